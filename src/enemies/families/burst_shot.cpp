/*
 * Bursts place all their records relative to shooter slot 0's point, let them fall at the row's
 * speed with per-record drift, and draw each record.
 */
#include "enemies/families/burst_shot.h"

#include "engine/system.h"

void FireBurstShot(const BurstShotRow& row) {
  const ShooterPoint owner = row.shooter.at(0);
  const int count = static_cast<int>(row.records.size());
  for (BulletSlot32& r : row.records) {
    if (r.active != 0) continue;
    r.active = 1;
    // Each free record found rewrites the positions of all records, including those already in
    // flight.
    for (int k = 0; k < count; ++k) {
      row.records[k].x = owner.x + row.points[k].x;
      row.records[k].y = owner.y + row.points[k].y;
    }
  }
}

void MoveBurstShot(const BurstShotRow& row) {
  const float dt = gFrameSeconds;
  const int count = static_cast<int>(row.records.size());
  for (BulletSlot32& r : row.records) {
    if (r.active == 0) continue;
    // The fall speed is rewritten from the row every frame.
    r.vy = row.fall;
    for (int k = 0; k < count; ++k) {
      if (row.drift[k] != 0.0f) row.records[k].x += row.drift[k] * dt;
    }
    r.y += r.vy * dt;
    // The bomb clear is always on here, and the row's box is always tested.
    EndFall(r, true, &row.box);
  }
}

void DrawBurstShot(const BurstShotRow& row) {
  // Every record is drawn, live or not.
  for (BulletSlot32& r : row.records) DrawSprite(row.sprite, r.x, r.y, r.frame);
}
