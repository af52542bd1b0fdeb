// The one-line entry points of a kind and of its columns, defined from their rows (the other groups' are those
// of group_entry_points.h).
#pragma once
#include "enemies/group_entry_points.h"
#include "enemies/kind_template.h"

// Spawn, Move and Draw of a kind from its row; row(kind) gives the kind's EnemyKindRow.
#define ZANTOREX_KIND_ENTRIES(name, row) \
  void Spawn##name(int) { SpawnKind(row(Kind::name)); } \
  void Move##name(int) { MoveKind(row(Kind::name)); } \
  void Draw##name(int) { DrawKind(row(Kind::name)); }

// The columns' operations take two arguments, neither read.
#define ZANTOREX_COLUMN_ENTRIES(table, name) \
  static_assert(FirstRecord(table[k##name]) == static_cast<const void*>(&g##name)); \
  void Fire##name(int, int) { FireColumnShot(table[k##name]); } \
  void Move##name(int, int) { MoveColumnShot(table[k##name]); } \
  void Draw##name(int, int) { DrawColumnShot(table[k##name]); }
