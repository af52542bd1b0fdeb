/*
 * Runs the sprays. FireSprayShot relaunches every free record from the owner's muzzle in one call.
 * MoveSprayShot drifts all records and drops the live ones, and DrawSprayShot shows every record,
 * live or parked.
 */
#include "enemies/families/spray_shot.h"

#include "engine/system.h"

void FireSprayShot(const SprayShotRow& row) {
  const ShooterPoint owner = row.shooter.at(0);
  for (BulletSlot32& r : row.records) {
    // A record still in flight keeps its place; only free ones restart at the muzzle.
    if (r.active != 0) continue;
    r.active = 1;
    r.x = owner.x + row.muzzle.x;
    r.y = owner.y + row.muzzle.y;
  }
}

void MoveSprayShot(const SprayShotRow& row) {
  const float dt = gFrameSeconds;
  const int count = static_cast<int>(row.records.size());
  for (BulletSlot32& r : row.records) {
    for (int k = 0; k < count; ++k) {
      if (row.drift[k] != 0.0f) row.records[k].x += row.drift[k] * dt;
    }
    if (r.active == 0) continue;
    Fall(r, row.fall);
    EndFall(r, true, &row.box);
  }
}

void DrawSprayShot(const SprayShotRow& row) {
  for (BulletSlot32& r : row.records) DrawSprite(row.sprite, r.x, r.y, r.frame);
}
