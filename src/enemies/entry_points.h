// The one-line entry points of the enemy kinds, their bullet groups and the bosses' shot kinds, defined over their
// rows by macros that take every name whole: `grep -rn FireBoss5Shot40 src` finds the line that defines it. A row
// is named by its table and the pool it fires, RowHolding(kFans, gBoss5Shot40), so an entry point cannot be bound
// to a row out of place: a pool that no row of the table holds, or that two rows hold, does not compile.
#pragma once
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <variant>

#include "enemies/families/family.h"
#include "enemies/kind_template.h"

// The address of a row's first record, whichever way its family holds its records.
template <typename Row>
constexpr const void* FirstRecordOf(const Row& row) {
  if constexpr (requires { row.group.pool.records; }) {
    return row.group.pool.records.data();
  } else if constexpr (requires { row.record; }) {
    return row.record;
  } else if constexpr (requires { row.nodes.line(0); }) {
    return row.nodes.line(0);
  } else if constexpr (requires { row.records.line(0); }) {
    return row.records.line(0);
  } else if constexpr (requires { row.records.data(); }) {
    return row.records.data();
  } else {
    return std::visit([](auto records) -> const void* { return records.data(); }, row.records);
  }
}

// Whether the row holds the pool: an array of records (of one or two dimensions) or a single record. The pools are
// inline variables, and GCC does not fold the comparison of two different ones' addresses while it checks for
// undefined behaviour; such a comparison is never the one that matches, so it counts as no match.
template <typename Row, typename Pool>
consteval bool RowHolds(const Row& row, const Pool& pool) {
  const void* first = FirstRecordOf(row);
  const void* wanted = &pool;
  return __builtin_constant_p(first == wanted) && first == wanted;
}

// The row of `table` that holds `pool`; `table` may also be a single row, which must hold it. It counts rows rather
// than keep a pointer to the one found, as GCC, while it checks for undefined behaviour, does not hold the address
// of an inline table (a boss's rows) to be other than null.
template <typename Table, typename Pool>
consteval const auto& RowHolding(const Table& table, const Pool& pool) {
  if constexpr (requires { std::begin(table); }) {
    std::size_t found = std::size(table), i = 0;
    for (const auto& row : table) {
      if (RowHolds(row, pool)) {
        if (found != std::size(table)) throw "two rows of the table hold the pool";
        found = i;
      }
      ++i;
    }
    if (found == std::size(table)) throw "no row of the table holds the pool";
    return std::begin(table)[found];
  } else {
    if (!RowHolds(table, pool)) throw "the row does not hold the pool";
    return table;
  }
}

// The operations of a row's family (enemies/families/family.h), found by the row's type.
template <typename Row>
void FireRow(const Row& row) {
  Family<Row>::Fire(row);
}
template <typename Row>
void LaunchRow(const Row& row, int i, int first) {
  Family<Row>::Launch(row, i, first);
}
template <typename Row>
void MoveRow(const Row& row) {
  Family<Row>::Move(row);
}
template <typename Row>
void DrawRow(const Row& row) {
  Family<Row>::Draw(row);
}

// The move and draw that every group and shot kind has over its family's row, each taking an argument it does not
// read: ZANTOREX_MOVE_DRAW_ENTRIES(kVolleys, gBoss2Shot37, MoveBoss2Shot37, DrawBoss2Shot37).
#define ZANTOREX_MOVE_DRAW_ENTRIES(table, pool, move, draw) \
  void move(int) { MoveRow(RowHolding(table, pool)); } \
  void draw(int) { DrawRow(RowHolding(table, pool)); }

// A group or shot kind whose one call sends out what is due, its family's Fire (an emitter, or the schedule's
// spawn of a spray, a whip or a lightning chain), with its move and draw.
#define ZANTOREX_GROUP_ENTRIES(table, pool, fire, move, draw) \
  void fire(int) { FireRow(RowHolding(table, pool)); } \
  ZANTOREX_MOVE_DRAW_ENTRIES(table, pool, move, draw)

// A group or shot kind whose emitter hands each record that is due to a launch of its own: the record and the
// first record of its wave, pair, stack or volley (a spiral's: the record and its step; a drop's: the record
// twice), whatever the launch is called (LaunchSzak51ShotA, SpawnBoss3Shot19).
#define ZANTOREX_TIMED_ENTRIES(table, pool, fire, launch, move, draw) \
  ZANTOREX_GROUP_ENTRIES(table, pool, fire, move, draw) \
  void launch(int i, int first) { LaunchRow(RowHolding(table, pool), i, first); }

// A ring's launch takes the record alone: its place in the whole pool is its place in the ring, and its wave's
// first record follows from the wave's size.
#define ZANTOREX_RING_ENTRIES(table, pool, fire, launch, move, draw) \
  ZANTOREX_GROUP_ENTRIES(table, pool, fire, move, draw) \
  void launch(int i) { LaunchRow(RowHolding(table, pool), i, i - i % RowHolding(table, pool).waveSize); }

// A weave stream's spawn fills the record alone.
#define ZANTOREX_STREAM_ENTRIES(table, pool, fire, spawn, move, draw) \
  ZANTOREX_GROUP_ENTRIES(table, pool, fire, move, draw) \
  void spawn(int i) { SpawnWeaveStream(RowHolding(table, pool), i); }

// The columns' operations take two arguments, neither read.
#define ZANTOREX_COLUMN_ENTRIES(table, pool, fire, move, draw) \
  void fire(int, int) { FireRow(RowHolding(table, pool)); } \
  void move(int, int) { MoveRow(RowHolding(table, pool)); } \
  void draw(int, int) { DrawRow(RowHolding(table, pool)); }

// Spawn, Move and Draw of a kind over its row of the kind template, each taking an argument it does not read.
#define ZANTOREX_KIND_ENTRIES(row, spawn, move, draw) \
  void spawn(int) { SpawnKind(row); } \
  void move(int) { MoveKind(row); } \
  void draw(int) { DrawKind(row); }
