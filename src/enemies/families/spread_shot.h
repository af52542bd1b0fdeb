// SpreadShot: the small 16 by 16 bullets that enemies drop in several directions at once. One group is one
// direction (a 3-way spread is three groups), with one bullet per shooter slot; a bullet falls in a straight
// line at constant speeds until it passes the bottom (or top) bound.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/bullet_rules.h"
#include "game/bullet_slots.h"
#include "enemies/random_speed.h"
#include "enemies/shooter.h"
#include "enemies/sprite_blit.h"

enum class SpreadHeading : uint8_t { Straight, Left, Right };

struct SpreadShotRow {
  std::span<BulletSlot32> bullets;  // bullet i fired from the shooter's slot i
  Shooter shooter;
  Muzzle muzzle;
  SpreadHeading heading;
  float sideSpeed;   // pixels per second, subtracted from x (Left) or added (Right)
  RandomSpeed fall;  // pixels per second
  bool bombClear;
  float boxTop;      // the ship box is 14 <= x - gPlayerX <= 30 and boxTop <= y - gPlayerY <= 30
  const int32_t* picture;
  int32_t cells;     // 0: the fixed cell 0; else the bullet cycles through that many cells, one per draw
};

constexpr int32_t kSpreadCell = 16;
constexpr float kSpreadMargin = 16.0f;

// Fills every free bullet at its shooter's muzzle.
void FireSpreadShot(const SpreadShotRow& row);
// Moves, removes and tests every bullet, bullet by bullet.
void MoveSpreadShot(const SpreadShotRow& row);
// Draws the bullets in flight (and steps the animated ones).
void DrawSpreadShot(const SpreadShotRow& row);
