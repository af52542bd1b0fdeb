// What the families whose records are bound to shooter slots share: the fire that puts every free record of each
// slot in flight at that slot's muzzle, and the end of a falling bullet's move.
#pragma once
#include <cstddef>

#include "enemies/bullet_group.h"

// For every free record of every shooter slot, in order: active 1, x and y at the slot's muzzle where the slot
// lies now (its flags are not read), then start(record, j), j being the record's place in its slot's run. Records
// in flight are left alone.
template <typename Record, typename Start>
void FireFreeRecords(const BulletGroup<Record>& group, Start&& start) {
  for (int i = 0; i < group.shooter.count; ++i) {
    const std::span<Record> records = group.OfShooter(i);
    for (std::size_t j = 0; j < records.size(); ++j) {
      Record& r = records[j];
      if (r.active != 0) continue;
      r.active = 1;
      const ShooterPoint at = MuzzlePoint(group.shooter, i, group.muzzle);
      r.x = at.x;
      r.y = at.y;
      start(r, static_cast<int>(j));
    }
  }
}

// The end of a falling bullet's move, on every record whether in flight or not: gone once it lies above the top
// margin or below the field (its sides are never tested), or under the bomb where the group has the bomb clear;
// then the ship test.
template <typename Record>
void EndFallWithMargin(Record& r, const BulletGroup<Record>& group) {
  if (r.y + group.bounds.margin < 0.0f || BelowField(r.y) || BombClears(group.bombClear)) ParkBullet(r);
  TestShip(r.x, r.y, group.shipBox);
}
