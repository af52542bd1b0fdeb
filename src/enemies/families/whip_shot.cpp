/*
 * Flies the whip chains. FireWhipShot resets every free link and gives it its speed by link index.
 * MoveWhipShot walks each shooter's chain link by link through Fly and clears every link once link
 * 0 leaves the area. DrawWhipShot blits each live link rotated by its heading. The turn timer,
 * heading and drifts live in each link's record, and both Fire and Clear reset them, so a chain
 * always restarts from the start angle.
 */
#include "enemies/families/whip_shot.h"

#include <cmath>

#include "enemies/families/bound_fire.h"
#include "engine/draw/rotate.h"
#include "engine/system.h"

namespace {

float Sign(WhipSense sense) { return sense == WhipSense::Plus ? 1.0f : -1.0f; }

// Returns a link to its fired state; its position moves to the park point only when the row asks
// for it.
void Clear(BulletSlot64& link, const WhipShotRow& row) {
  link.active = 0;
  link.turnTimer = 0.0f;
  link.angle = row.startAngle;
  link.driftX = 0.0f;
  link.driftY = 0.0f;
  if (row.parksOnClear) {
    link.x = kParkX;
    link.y = kParkY;
  }
}

// One frame of flight. The step turns the heading once per frame, whatever the frame's length; the drifts are
// read before they are set, so they act from the second move on.
void Fly(BulletSlot64& link, int j, const WhipShotRow& row) {
  const float dt = gFrameSeconds;
  const float sign = Sign(row.sense);
  link.y = link.y + sign * std::sin(link.angle) * link.speed * dt;
  link.x = link.x + sign * std::cos(link.angle) * link.speed * dt;
  // At kWhipTurnRate 20 and 60 frames a second the timer gains 1/3 per frame, so a turnEnd of 10
  // turns the heading for about 30 frames.
  link.turnTimer = link.turnTimer + kWhipTurnRate * dt;
  if (link.turnTimer >= 0.0f && link.turnTimer <= row.turnEnd) {
    link.angle = link.angle + sign * (2.0f * kPi / row.turnDivisor);
  }
  // Pinning the timer above turnEnd stops all further turning until Clear or Fire sets it back to
  // 0.
  if (link.turnTimer >= row.turnEnd) link.turnTimer = row.turnEnd + 1.0f;
  // The drift falls with the link index: 16 for link 0, then 9, 2, -5 and on down to -26 for link
  // 6.
  const float drift = static_cast<float>(16 - 7 * j);
  link.y = link.y - link.driftY * dt;
  link.driftY = drift;
  link.x = link.x + sign * link.driftX * dt;
  link.driftX = drift;
}

}  // namespace

void FireWhipShot(const WhipShotRow& row) {
  FireFreeRecords(row.group, [&](BulletSlot64& link, int j) {
    link.turnTimer = 0.0f;
    link.angle = row.startAngle;
    link.driftX = 0.0f;
    link.driftY = 0.0f;
    // j is the link's index within its chain, so speeds[j] gives each link the same speed in every
    // chain.
    link.speed = row.speeds[static_cast<std::size_t>(j)];
  });
}

void MoveWhipShot(const WhipShotRow& row) {
  const BulletGroup<BulletSlot64>& group = row.group;
  for (int i = 0; i < group.shooter.count; ++i) {
    const std::span<BulletSlot64> chain = group.OfShooter(i);
    for (int j = 0; j < kWhipLinks; ++j) {
      BulletSlot64& link = chain[static_cast<std::size_t>(j)];
      if (link.active != 0) Fly(link, j, row);
      // Link 0 is tested first, so the whole chain goes in the pass in which it leaves.
      if (LeftArea(chain[0].x, chain[0].y, group.bounds)) Clear(link, row);
      // The ship is tested against every link, whether it is live or has just been cleared.
      TestShip(link.x, link.y, group.shipBox);
    }
  }
}

int32_t WhipDrawDegrees(WhipSense sense, float angle) {
  // For example, a heading of pi/2 draws at 360 - 90 = 270 for Plus and at -90 for Minus.
  const float degrees = sense == WhipSense::Minus ? -angle * 180.0f / kPi : 360.0f - angle * 180.0f / kPi;
  return static_cast<int32_t>(degrees);
}

void DrawWhipShot(const WhipShotRow& row) {
  const BulletGroup<BulletSlot64>& group = row.group;
  const Cell& cell = group.picture.cell;
  for (std::size_t k = 0; k < group.pool.records.size(); ++k) {
    const BulletSlot64& link = group.pool.records[k];
    if (link.active == 0) continue;
    // The link at index 6 of each run of seven in the pool takes the head picture; all the others
    // use the group's picture.
    const bool head = k % kWhipLinks == kWhipLinks - 1;
    const int32_t x = WholePixel(link.x), y = WholePixel(link.y);
    zoDraw::BltRotated(x, y, x + cell.Width(), y + cell.Height(), WhipDrawDegrees(row.sense, link.angle),
                       head ? *row.headPicture : *group.picture.handle, cell.left, cell.top, cell.right, cell.bottom);
  }
}
