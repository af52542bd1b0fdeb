/*
 * Runs one direction of a spread. FireSpreadShot gives each free bullet a fall speed picked from
 * the row's range and a side speed. MoveSpreadShot adds both each frame and lets EndFallWithMargin
 * retire the bullet. DrawSpreadShot blits the live bullets additively and steps their animation.
 */
#include "enemies/families/spread_shot.h"

#include "enemies/families/bound_fire.h"
#include "enemies/families/family_common.h"
#include "engine/system.h"

void FireSpreadShot(const SpreadShotRow& row) {
  FireFreeRecords(row.group, [&](BulletSlot32& b, int) {
    b.vy = PickSpeed(row.fall);
    // vx holds only a magnitude; the move picks its sign from the heading, and Straight keeps it
    // at zero.
    b.vx = row.heading == SpreadHeading::Straight ? 0.0f : row.sideSpeed;
  });
}

void MoveSpreadShot(const SpreadShotRow& row) {
  const float dt = gFrameSeconds;
  for (BulletSlot32& b : row.group.pool.records) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      if (row.heading == SpreadHeading::Left) b.x = b.x - b.vx * dt;
      if (row.heading == SpreadHeading::Right) b.x = b.x + b.vx * dt;
    }
    // This runs for every record, outside the active check, so parked bullets pass through it too.
    EndFallWithMargin(b, row.group);
  }
}

void DrawSpreadShot(const SpreadShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (BulletSlot32& b : group.pool.records) {
    if (b.active == 0) continue;
    // With cells 0 the bullet always shows cell 0 and its frame is never advanced.
    const int32_t n = row.cells > 0 ? CellOfFrame(b.frame, row.cells) : 0;
    BlitCell(Blit::Additive, WholePixel(b.x), WholePixel(b.y), *group.picture.handle, StripCell(n, group.picture.cell));
    if (row.cells > 0) {
      // The frame wraps to 0 when it reaches cells; with 4 cells it runs 0, 1, 2, 3, 0.
      b.frame = b.frame + 1;
      if (b.frame >= row.cells) b.frame = 0;
    }
  }
}
