#include "enemies/families/column_shot.h"

#include "engine/system.h"

void FireColumnShot(const ColumnShotRow& row) {
  for (size_t k = 0; k < row.bullets.size(); ++k) {
    BulletSlot32& b = row.bullets[k];
    if (b.active != 0) continue;
    const int i = static_cast<int>(k) / kColumnBullets;
    const int j = static_cast<int>(k) % kColumnBullets;
    b.active = 1;
    const ShooterPoint at = MuzzlePoint(row.shooter, i, row.muzzle);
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

void MoveColumnShot(const ColumnShotRow& row) {
  const float dt = gFrameSeconds;
  for (BulletSlot32& b : row.bullets) {
    if (b.active != 0) {
      b.y = b.y + b.vy * dt;
      if (row.sideways != ColumnSideways::None) b.x = b.x + b.vx * dt;
    }
    // The sides are never tested: a drifting bullet flies on unseen until it passes the bottom.
    if (b.y + row.margin < 0.0f || BelowField(b.y) || BombClears(row.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, row.box);
  }
}

void DrawColumnShot(const ColumnShotRow& row) {
  for (const BulletSlot32& b : row.bullets) {
    if (b.active != 0) BlitCell(row.blit, WholePixel(b.x), WholePixel(b.y), *row.picture, row.cell);
  }
}
