/*
 * Runs the spiral emitter. FireSpiralShot counts one call on the owner's counter, launches each
 * record whose tick equals that count, then wraps the counter. LaunchSpiralShot sets a record's
 * muzzle position, its turn's speed and its heading. MoveSpiralShot flies the bullet and parks it
 * at its turn's bounds, and DrawSpiralShot draws every record in one of three styles.
 */
#include "enemies/families/spiral_shot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/system.h"

namespace {

constexpr float kFullTurnDegrees = 360.0f;

// The turn of 36 records a record belongs to (a pool holds three at the most).
int TurnOf(int i) { return std::min(i / kSpiralSteps, kMostSpiralTurns - 1); }

// Returns the draw angle in whole degrees: minus the heading for Minus, 360 minus it for Plus.
// TurnedWholeDegrees truncates first and stores the result in r.degrees; the other form truncates
// the final value. For example, 0.5 rad is about 28.6 degrees, so Plus gives 360 - 28 = 332 in one
// form and int(331.4) = 331 in the other.
int32_t TurnDegrees(const SpiralShotRow& row, AngleBulletSlot& r) {
  const float degrees = r.angle * 180.0f / kPi;
  if (row.draw == SpiralDraw::TurnedWholeDegrees) {
    r.degrees = static_cast<int32_t>(degrees);
    return row.sense == Sense::Minus ? -r.degrees : 360 - r.degrees;
  }
  return static_cast<int32_t>(row.sense == Sense::Minus ? -degrees : kFullTurnDegrees - degrees);
}

}  // namespace

void FireSpiralShot(const SpiralShotRow& row) {
  int32_t& counter = *row.counter;
  CountCall(counter, row.cycle);
  const SpiralTicks& t = row.ticks;
  const int count = static_cast<int>(row.records.size());
  for (int i = 0; i < count; ++i) {
    const int step = i % kSpiralSteps, turn = i / kSpiralSteps;
    if (step < t.firstStep || step > t.lastStep) continue;
    // The counter has already been counted but not yet wrapped. For example, with base 10, spacing
    // 4 and turnStride 200, step 3 of turn 1 (record 39) is due at count 10 + 12 + 200 = 222.
    if (counter == t.base + t.spacing * step + t.turnStride * turn) {
      // With stepIsRecord the record index is passed as the step, so record 39 heads 390 degrees
      // instead of 30.
      LaunchSpiralShot(row, i, t.stepIsRecord ? i : step);
    }
  }
  WrapAfterTest(counter, row.cycle);
}

void LaunchSpiralShot(const SpiralShotRow& row, int i, int step) {
  AngleBulletSlot& r = row.records[i];
  if (r.active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  r.active = 1;
  r.x = owner.x + row.muzzle.x;
  r.y = owner.y + row.muzzle.y;
  // The speed comes from the record's turn. TurnOf clamps the turn, so records past the third turn
  // take the third speed.
  r.speed = row.speeds[TurnOf(i)];
  const int sign = row.sense == Sense::Minus ? -1 : 1;
  // Step k heads k * 10 degrees, and Minus negates it. For example, step 9 gives -pi/2.
  r.angle = static_cast<float>(sign * step * (2.0 * std::numbers::pi / kSpiralSteps));
}

void MoveSpiralShot(const SpiralShotRow& row) {
  const float dt = gFrameSeconds;
  const int count = static_cast<int>(row.records.size());
  for (int i = 0; i < count; ++i) {
    AngleBulletSlot& r = row.records[i];
    if (r.active == 0) continue;
    // Both axes shift by the row's sense, so the Minus form runs against the heading.
    Shift(r.y, row.sense, std::sin(r.angle) * r.speed * dt);
    Shift(r.x, row.sense, std::cos(r.angle) * r.speed * dt);
    const SpiralFar& far = row.far[TurnOf(i)];
    // The bounds are strict, and the far bounds are chosen per turn. A bomb clear parks every live
    // bullet it reaches here.
    if (r.x > far.right || r.x < row.edge || r.y > far.bottom || r.y < row.edge || BombClears(true)) {
      ParkBullet(r);
    }
    // The ship is tested at the position left after any parking.
    TestShip(r.x, r.y, row.box);
  }
}

void DrawSpiralShot(const SpiralShotRow& row) {
  for (AngleBulletSlot& r : row.records) {
    if (row.draw == SpiralDraw::Sprite) {
      DrawSprite(row.sprite, r.x, r.y, r.frame);
    } else {
      DrawTurned(row.sprite, r.x, r.y, TurnDegrees(row, r));
    }
  }
}
