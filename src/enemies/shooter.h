// Where a bullet group fires from: the slots of a kind (record i of the group bound to slot i) or one record
// (a heavy, a boss). A group's row holds one of these, so one family serves every owner whatever its record
// type; the owner's flags are never read, only its position.
#pragma once
#include <cstddef>
#include <span>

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

// Where a group's bullets leave from: an offset from the shooter's top-left corner.
struct Muzzle {
  float x, y;
};

// The muzzle of the shooter's slot `slot`, where it lies now.
inline ShooterPoint MuzzlePoint(const Shooter& shooter, int slot, const Muzzle& muzzle) {
  const ShooterPoint at = shooter.at(slot);
  return {at.x + muzzle.x, at.y + muzzle.y};
}

// Every record of a group's array, row after row where it has two dimensions.
template <typename Record, std::size_t N>
constexpr std::span<Record> AllRecords(Record (&records)[N]) {
  return {records, N};
}
template <typename Record, std::size_t Rows, std::size_t Columns>
constexpr std::span<Record> AllRecords(Record (&records)[Rows][Columns]) {
  return {&records[0][0], Rows * Columns};
}
