#include "enemies/families/aimed_shot.h"

#include <cmath>

#include "engine/draw/rotate.h"
#include "engine/system.h"
#include "enemies/sprite_blit.h"

namespace {

template <typename Bullet>
void Fire(std::span<Bullet> bullets, const AimedShotRow& row) {
  for (size_t i = 0; i < bullets.size(); ++i) {
    Bullet& b = bullets[i];
    if (b.active != 0) continue;
    b.active = 1;
    const ShooterPoint at = MuzzlePoint(row.shooter, static_cast<int>(i), row.muzzle);
    b.x = at.x;
    b.y = at.y;
    b.x0 = b.x;
    b.y0 = b.y;
    b.speed = PickSpeed(row.speed);
    b.dx = (gPlayerX + row.aim) - b.x;
    b.dy = (gPlayerY + row.aim) - b.y;
    b.angle = AimAngle(b.dx, b.dy);
  }
}

template <typename Bullet>
void Move(std::span<Bullet> bullets, const AimedShotRow& row) {
  const float dt = gFrameSeconds;
  for (Bullet& b : bullets) {
    if (b.active != 0) {
      b.y = b.y + std::sin(b.angle) * b.speed * dt;
      b.x = b.x + std::cos(b.angle) * b.speed * dt;
    }
    if (LeftArea(b.x, b.y, row.area) || BombClears(row.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, row.box);
  }
}

template <typename Bullet>
void Draw(std::span<Bullet> bullets, const AimedShotRow& row) {
  for (Bullet& b : bullets) {
    if (b.active == 0) continue;
    const int32_t x = WholePixel(b.x), y = WholePixel(b.y);
    if (row.draw == AimedDraw::Rotated) {
      zoDraw::BltRotated(x, y, x + kAimedCell, y + kAimedCell, AimedDrawDegrees(b.angle), *row.picture, 0, 0,
                         kAimedCell, kAimedCell);
      continue;
    }
    BlitCell(Blit::Additive, x, y, *row.picture,
             StripCell(WrapCell(b.frame, row.cells), kAimedStripCell, kAimedStripCell));
    b.frame = b.frame + 1;
    if (b.frame >= row.cells) b.frame = 0;
  }
}

}  // namespace

void FireAimedShot(const AimedShotRow& row) {
  std::visit([&](auto bullets) { Fire(bullets, row); }, row.bullets);
}

void MoveAimedShot(const AimedShotRow& row) {
  std::visit([&](auto bullets) { Move(bullets, row); }, row.bullets);
}

void DrawAimedShot(const AimedShotRow& row) {
  std::visit([&](auto bullets) { Draw(bullets, row); }, row.bullets);
}
