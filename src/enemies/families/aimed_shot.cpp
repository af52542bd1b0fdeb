/*
 * Template bodies for the aimed shot family. The macro at the end instantiates them for
 * BulletSlot60 and BulletSlot56, which pairs with the header's extern declarations. Fire leans on
 * FireFreeRecords to place each free bullet at its muzzle, then sets its speed and heading. Move
 * flies live bullets along that heading, and Draw either rotates or animates them according to the
 * row.
 */
#include "enemies/families/aimed_shot.h"

#include <cmath>

#include "enemies/families/bound_fire.h"
#include "enemies/families/family_common.h"
#include "enemies/sprite_blit.h"
#include "engine/draw/rotate.h"
#include "engine/system.h"

template <typename Record>
void FireAimedShot(const AimedShotRow<Record>& row) {
  FireFreeRecords(row.group, [&](Record& b, int) {
    b.x0 = b.x;
    b.y0 = b.y;
    // The speed is drawn once, at firing, and kept for the whole flight.
    b.speed = PickSpeed(row.speed);
    b.dx = (gPlayerX + row.aim) - b.x;
    b.dy = (gPlayerY + row.aim) - b.y;
    // The heading is set only here, at firing; later frames never re-aim it.
    b.angle = AimAngle(b.dx, b.dy);
  });
}

template <typename Record>
void MoveAimedShot(const AimedShotRow<Record>& row) {
  const BulletGroup<Record>& group = row.group;
  const float dt = gFrameSeconds;
  for (Record& b : group.pool.records) {
    if (b.active != 0) {
      b.y = b.y + std::sin(b.angle) * b.speed * dt;
      b.x = b.x + std::cos(b.angle) * b.speed * dt;
    }
    // Every record outside the bounds is parked, live or not.
    if (LeftArea(b.x, b.y, group.bounds) || BombClears(group.bombClear)) ParkBullet(b);
    TestShip(b.x, b.y, group.shipBox);
  }
}

template <typename Record>
void DrawAimedShot(const AimedShotRow<Record>& row) {
  const BulletGroup<Record>& group = row.group;
  const Cell& cell = group.picture.cell;
  for (Record& b : group.pool.records) {
    if (b.active == 0) continue;
    const int32_t x = WholePixel(b.x), y = WholePixel(b.y);
    if (row.draw == AimedDraw::Rotated) {
      zoDraw::BltRotated(x, y, x + cell.Width(), y + cell.Height(), AimedDrawDegrees(b.angle), *group.picture.handle,
                         cell.left, cell.top, cell.right, cell.bottom);
      continue;
    }
    BlitCell(Blit::Additive, x, y, *group.picture.handle, StripCell(CellOfFrame(b.frame, row.cells), cell));
    // Only the Animated form steps the frame, wrapping it to 0 after the last of the row's cells.
    b.frame = b.frame + 1;
    if (b.frame >= row.cells) b.frame = 0;
  }
}

#define ZANTOREX_AIMED_SHOT(Record) \
  template void FireAimedShot(const AimedShotRow<Record>&); \
  template void MoveAimedShot(const AimedShotRow<Record>&); \
  template void DrawAimedShot(const AimedShotRow<Record>&);
ZANTOREX_AIMED_SHOT(BulletSlot60)
ZANTOREX_AIMED_SHOT(BulletSlot56)
#undef ZANTOREX_AIMED_SHOT
