/*
 * Drops are launched by tick: every call advances each record's shared count, and the record whose
 * due tick is met goes live at the muzzle. Move then lets it fall, optionally slanting, until it
 * passes the bottom.
 */
#include "enemies/families/drop_shot.h"

#include <array>

#include "engine/system.h"

namespace {

constexpr std::array<int32_t, kDropRecords> kDropDue = [] {
  std::array<int32_t, kDropRecords> due{};
  // Due ticks run 10, 20, ..., 200; due[19] = 200 equals the period, and the counter wraps to 10
  // before the test, so record 19 is never due.
  for (int k = 0; k < kDropRecords; ++k) due[k] = 10 * (k + 1);
  return due;
}();

}  // namespace

void FireDropShot(const DropShotRow& row) {
  // With a group size of 1 each record is its own group, so the launch receives (i, i).
  EmitDueGroups(row.records, kDropCycle, 1, kDropDue, [&row](int i, int) { LaunchDropShot(row, i, i); });
}

void LaunchDropShot(const DropShotRow& row, int i, int k) {
  // A drop still in flight when its tick comes round is skipped for that cycle.
  if (row.records[i].active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  row.records[i].active = 1;
  row.records[k].x = owner.x + row.muzzle.x;
  row.records[k].y = owner.y + row.muzzle.y;
}

void MoveDropShot(const DropShotRow& row) {
  const float dt = gFrameSeconds;
  for (BulletSlot32& r : row.records) {
    if (r.active == 0) continue;
    Fall(r, row.fall);
    // A sideways value of 0 leaves vx and x untouched.
    if (row.sideways != 0.0f) {
      r.vx = row.sideways;
      r.x += r.vx * dt;
    }
    // The bomb clear is always on; the ship box is passed only when the row hits the ship.
    EndFall(r, true, row.hitsShip ? &row.box : nullptr);
  }
}

void DrawDropShot(const DropShotRow& row) {
  for (BulletSlot32& r : row.records) DrawSprite(row.sprite, r.x, r.y, r.frame);
}
