#include "enemies/families/spread_shot.h"

#include "engine/system.h"

namespace {

ShipBox BoxOf(const SpreadShotRow& row) { return {14.0f, 30.0f, row.boxTop, 30.0f}; }

}  // namespace

void FireSpreadShot(const SpreadShotRow& row) {
  for (size_t i = 0; i < row.bullets.size(); ++i) {
    BulletSlot32& b = row.bullets[i];
    if (b.active != 0) continue;
    b.active = 1;
    const ShooterPoint at = MuzzlePoint(row.shooter, static_cast<int>(i), row.muzzle);
    b.x = at.x;
    b.y = at.y;
    b.vy = PickSpeed(row.fall);
    b.vx = row.heading == SpreadHeading::Straight ? 0.0f : row.sideSpeed;
  }
}

void MoveSpreadShot(const SpreadShotRow& row) {
  const float dt = gFrameSeconds;
  const ShipBox box = BoxOf(row);
  for (BulletSlot32& b : row.bullets) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      if (row.heading == SpreadHeading::Left) b.x = b.x - b.vx * dt;
      if (row.heading == SpreadHeading::Right) b.x = b.x + b.vx * dt;
    }
    if (b.y + kSpreadMargin < 0.0f || BelowField(b.y) || BombClears(row.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, box);
  }
}

void DrawSpreadShot(const SpreadShotRow& row) {
  for (BulletSlot32& b : row.bullets) {
    if (b.active == 0) continue;
    const int32_t cell = row.cells > 0 ? WrapCell(b.frame, row.cells) : 0;
    BlitCell(Blit::Additive, WholePixel(b.x), WholePixel(b.y), *row.picture,
             StripCell(cell, kSpreadCell, kSpreadCell));
    if (row.cells > 0) {
      b.frame = b.frame + 1;
      if (b.frame >= row.cells) b.frame = 0;
    }
  }
}
