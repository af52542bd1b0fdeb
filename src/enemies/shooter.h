// Where a bullet group fires from: the slots of a kind (record i of the group bound to slot i) or one record
// (a heavy, a boss). A group's row holds one of these, so one family serves every owner whatever its record
// type; the owner's flags are never read, only its position.
#pragma once
#include <cstddef>

struct ShooterPoint {
  float x, y;
};

struct Shooter {
  ShooterPoint (*at)(int slot);  // the owner's top-left corner now
  int count;                     // slots (1 for a single record)
};

namespace shooter_detail {
template <auto& Pool>
ShooterPoint SlotPoint(int slot) {
  return {Pool[slot].x, Pool[slot].y};
}
template <auto& Record>
ShooterPoint RecordPoint(int) {
  return {Record.x, Record.y};
}
}  // namespace shooter_detail

// The slots of a kind's pool, e.g. SlotsOf<gSzak10>().
template <auto& Pool>
constexpr Shooter SlotsOf() {
  return {shooter_detail::SlotPoint<Pool>, static_cast<int>(std::size(Pool))};
}

// One record with x and y: a heavy or a boss, e.g. RecordOf<gBoss2>().
template <auto& Record>
constexpr Shooter RecordOf() {
  return {shooter_detail::RecordPoint<Record>, 1};
}
