/*
 * Column shots: Fire sets each bullet's fall speed from its place j in the row and its sideways
 * speed from the row's mode. Move applies both speeds, then EndFallWithMargin removes the bullet
 * and tests the ship.
 */
#include "enemies/families/column_shot.h"

#include "enemies/families/bound_fire.h"
#include "engine/system.h"

void FireColumnShot(const ColumnShotRow& row) {
  FireFreeRecords(row.group, [&](BulletSlot32& b, int j) {
    // For j = 0 to 4 the fall speeds are 140, 160, 180, 200 and 220.
    b.vy = ColumnFallSpeed(j);
    switch (row.sideways) {
      case ColumnSideways::None: b.vx = 0.0f; break;
      case ColumnSideways::Constant: b.vx = row.sideSpeed; break;
      // For example, sideSpeed -1 with j = 2 gives vx = -180, so each bullet drifts as fast as it
      // falls.
      case ColumnSideways::Ladder: b.vx = row.sideSpeed * ColumnFallSpeed(j); break;
    }
  });
}

void MoveColumnShot(const ColumnShotRow& row) {
  const float dt = gFrameSeconds;
  for (BulletSlot32& b : row.group.pool.records) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      // None skips the x step entirely.
      if (row.sideways != ColumnSideways::None) b.x = b.x + b.vx * dt;
    }
    EndFallWithMargin(b, row.group);
  }
}

void DrawColumnShot(const ColumnShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (const BulletSlot32& b : group.pool.records) {
    if (b.active != 0) BlitCell(row.blit, WholePixel(b.x), WholePixel(b.y), *group.picture.handle, group.picture.cell);
  }
}
