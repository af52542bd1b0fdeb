// The entry points of a bullet group: Fire, Move and Draw followed by the group's name, each handing the
// group's row to its family's operation. The row stands in a table at the index k<name>, and must hold the
// array g<name>: a row out of place does not compile.
#pragma once
#include <variant>

// The first record of a row's array, whichever way the family's row holds it.
template <typename Row>
constexpr const void* FirstRecord(const Row& row) {
  if constexpr (requires { row.group.pool.records; }) {
    return row.group.pool.records.data();
  } else if constexpr (requires { row.records.line(0); }) {
    return row.records.line(0);
  } else if constexpr (requires { row.records.data(); }) {
    return row.records.data();
  } else {
    return std::visit([](auto records) -> const void* { return records.data(); }, row.records);
  }
}

#define ZANTOREX_GROUP_ENTRY(family, table, name) \
  static_assert(FirstRecord(table[k##name]) == static_cast<const void*>(&g##name)); \
  void Fire##name(int) { Fire##family(table[k##name]); } \
  void Move##name(int) { Move##family(table[k##name]); } \
  void Draw##name(int) { Draw##family(table[k##name]); }

// A group that fires in timed waves has a launch of one record besides, called by its emitter alone.
#define ZANTOREX_TIMED_GROUP_ENTRY(family, table, name) \
  ZANTOREX_GROUP_ENTRY(family, table, name) \
  void Launch##name(int record, int wave) { Launch##family(table[k##name], record, wave); }
