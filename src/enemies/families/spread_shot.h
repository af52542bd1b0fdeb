// SpreadShot: the small 16 by 16 bullets that enemies drop in several directions at once. One group is one
// direction (a 3-way spread is three groups), with one bullet per shooter slot; a bullet falls in a straight
// line at constant speeds until it passes the bottom (or top) bound.
#pragma once
#include <cstdint>

#include "enemies/bullet_group.h"
#include "enemies/families/family.h"
#include "enemies/random_speed.h"
#include "game/bullet_slots.h"

enum class SpreadHeading : uint8_t { Straight, Left, Right };

struct SpreadShotRow {
  // One bullet per shooter slot. Of the bounds only the margin counts (16 in every group): a bullet goes once
  // y + margin < 0 or y > 600, whatever its x. The picture's cell is cell 0 of an animated strip.
  BulletGroup<BulletSlot32> group;
  SpreadHeading heading;
  float sideSpeed;   // pixels per second, subtracted from x (Left) or added (Right)
  RandomSpeed fall;  // pixels per second
  int32_t cells;     // 0: the one cell; else the bullet cycles through that many cells, one per draw
};

// Fills every free bullet at its shooter's muzzle.
void FireSpreadShot(const SpreadShotRow& row);
// Moves, removes and tests every bullet, bullet by bullet.
void MoveSpreadShot(const SpreadShotRow& row);
// Draws the bullets in flight (and steps the animated ones).
void DrawSpreadShot(const SpreadShotRow& row);

template <>
struct Family<SpreadShotRow> {
  static constexpr auto Fire = FireSpreadShot;
  static constexpr auto Move = MoveSpreadShot;
  static constexpr auto Draw = DrawSpreadShot;
};
