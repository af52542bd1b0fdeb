// The one-line entry points of a kind and of its bullet groups, defined from their rows. Each group's row is
// checked against its array by name, so that a row out of place in its table does not compile.
#pragma once
#include <cstddef>
#include <span>
#include <type_traits>
#include <variant>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/kind_template.h"

namespace entry_detail {
template <typename Pool>
constexpr auto* FirstRecord(Pool& pool) {
  if constexpr (std::rank_v<Pool> == 2) {
    return &pool[0][0];
  } else {
    return &pool[0];
  }
}
template <typename Record, typename Pool>
constexpr bool StartsAt(const Record* first, Pool& pool) {
  if constexpr (std::is_same_v<std::remove_cv_t<Record>, std::remove_all_extents_t<Pool>>) {
    return first == FirstRecord(pool);
  } else {
    return false;
  }
}
}  // namespace entry_detail

// Whether the row's records start at the array's first record.
template <typename Row, typename Pool>
requires requires(const Row& row) { row.group.pool.records; }
constexpr bool RowHolds(const Row& row, Pool& pool) {
  return entry_detail::StartsAt(row.group.pool.records.data(), pool);
}
template <typename Pool>
constexpr bool RowHolds(const AimedLineShotRow& row, Pool& pool) {
  return entry_detail::StartsAt(row.records.line(0), pool);
}
template <typename Pool>
constexpr bool RowHolds(const AimedFanShotRow& row, Pool& pool) {
  return std::visit([&pool](auto records) { return entry_detail::StartsAt(records.data(), pool); }, row.records);
}

// Spawn, Move and Draw of a kind from its row; row(kind) gives the kind's EnemyKindRow.
#define ZANTOREX_KIND_ENTRIES(name, row) \
  void Spawn##name(int) { SpawnKind(row(Kind::name)); } \
  void Move##name(int) { MoveKind(row(Kind::name)); } \
  void Draw##name(int) { DrawKind(row(Kind::name)); }

// Fire, Move and Draw of group `name`, row k<name> of `table`, handed to the family's operations.
#define ZANTOREX_GROUP_ENTRIES(family, table, name) \
  static_assert(RowHolds(table[k##name], g##name)); \
  void Fire##name(int) { Fire##family(table[k##name]); } \
  void Move##name(int) { Move##family(table[k##name]); } \
  void Draw##name(int) { Draw##family(table[k##name]); }

// The columns' operations take two arguments, neither read.
#define ZANTOREX_COLUMN_ENTRIES(table, name) \
  static_assert(RowHolds(table[k##name], g##name)); \
  void Fire##name(int, int) { FireColumnShot(table[k##name]); } \
  void Move##name(int, int) { MoveColumnShot(table[k##name]); } \
  void Draw##name(int, int) { DrawColumnShot(table[k##name]); }

// A timed fan's emitter also hands single records to its launch.
#define ZANTOREX_FAN_ENTRIES(table, name) \
  ZANTOREX_GROUP_ENTRIES(AimedFanShot, table, name) \
  void Launch##name(int i, int first) { LaunchAimedFanShot(table[k##name], i, first); }

// A kind Part's table of rows: row i holds the kind `first` + i, so that the row of a kind is found by its place.
template <std::size_t N>
consteval bool KindRowsFrom(Kind first, const EnemyKindRow (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].kind) != static_cast<std::size_t>(first) + i) return false;
  }
  return true;
}
// The row of `kind` in such a table, or nullptr when the table does not hold it.
template <std::size_t N>
constexpr const EnemyKindRow* KindRowIn(const EnemyKindRow (&rows)[N], Kind kind) {
  const auto i = static_cast<std::size_t>(kind) - static_cast<std::size_t>(rows[0].kind);
  return static_cast<std::size_t>(kind) >= static_cast<std::size_t>(rows[0].kind) && i < N ? &rows[i] : nullptr;
}
