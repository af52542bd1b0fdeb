#include "enemies/families/column_shot.h"

#include "engine/system.h"

void FireColumnShot(const ColumnShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (int i = 0; i < group.shooter.count; ++i) {
    const std::span<BulletSlot32> bullets = group.OfShooter(i);
    for (int j = 0; j < kColumnBullets; ++j) {
      BulletSlot32& b = bullets[static_cast<std::size_t>(j)];
      if (b.active != 0) continue;
      b.active = 1;
      const ShooterPoint at = MuzzlePoint(group.shooter, i, group.muzzle);
      b.x = at.x;
      b.y = at.y;
      b.vy = ColumnFallSpeed(j);
      switch (row.sideways) {
        case ColumnSideways::None: b.vx = 0.0f; break;
        case ColumnSideways::Constant: b.vx = row.sideSpeed; break;
        case ColumnSideways::Ladder: b.vx = row.sideSpeed * ColumnFallSpeed(j); break;
      }
    }
  }
}

void MoveColumnShot(const ColumnShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  const float dt = gFrameSeconds;
  for (BulletSlot32& b : group.pool.records) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      if (row.sideways != ColumnSideways::None) b.x = b.x + b.vx * dt;
    }
    // The sides are never tested: a drifting bullet flies on unseen until it passes the bottom.
    if (b.y + group.bounds.margin < 0.0f || BelowField(b.y) || BombClears(group.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, group.shipBox);
  }
}

void DrawColumnShot(const ColumnShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (const BulletSlot32& b : group.pool.records) {
    if (b.active != 0) BlitCell(row.blit, WholePixel(b.x), WholePixel(b.y), *group.picture.handle, group.picture.cell);
  }
}
