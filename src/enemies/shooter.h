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
template <auto& Pool, int Slot>
ShooterPoint OneSlotPoint(int) {
  return {Pool[Slot].x, Pool[Slot].y};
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

// One slot of a kind's pool, e.g. SlotOf<gSzak30A, 0>() for a group that only ship 0 of a formation fires.
template <auto& Pool, int Slot>
constexpr Shooter SlotOf() {
  static_assert(Slot >= 0 && Slot < static_cast<int>(std::size(Pool)));
  return {shooter_detail::OneSlotPoint<Pool, Slot>, 1};
}

// Where shooter slot `slot` fires from now: its top-left corner plus the group's muzzle offset.
inline ShooterPoint MuzzlePoint(const Shooter& shooter, int slot, const ShooterPoint& muzzle) {
  const ShooterPoint at = shooter.at(slot);
  return {at.x + muzzle.x, at.y + muzzle.y};
}
