#include "enemies/families/spread_shot.h"

#include "engine/system.h"

void FireSpreadShot(const SpreadShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (int i = 0; i < group.shooter.count; ++i) {
    for (BulletSlot32& b : group.OfShooter(i)) {
      if (b.active != 0) continue;
      b.active = 1;
      const ShooterPoint at = MuzzlePoint(group.shooter, i, group.muzzle);
      b.x = at.x;
      b.y = at.y;
      b.vy = PickSpeed(row.fall);
      b.vx = row.heading == SpreadHeading::Straight ? 0.0f : row.sideSpeed;
    }
  }
}

void MoveSpreadShot(const SpreadShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  const float dt = gFrameSeconds;
  for (BulletSlot32& b : group.pool.records) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      if (row.heading == SpreadHeading::Left) b.x = b.x - b.vx * dt;
      if (row.heading == SpreadHeading::Right) b.x = b.x + b.vx * dt;
    }
    if (b.y + group.bounds.margin < 0.0f || BelowField(b.y) || BombClears(group.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, group.shipBox);
  }
}

void DrawSpreadShot(const SpreadShotRow& row) {
  const BulletGroup<BulletSlot32>& group = row.group;
  for (BulletSlot32& b : group.pool.records) {
    if (b.active == 0) continue;
    const int32_t n = row.cells > 0 ? WrapCell(b.frame, row.cells) : 0;
    BlitCell(Blit::Additive, WholePixel(b.x), WholePixel(b.y), *group.picture.handle, StripCell(n, group.picture.cell));
    if (row.cells > 0) {
      b.frame = b.frame + 1;
      if (b.frame >= row.cells) b.frame = 0;
    }
  }
}
