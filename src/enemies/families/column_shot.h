// ColumnShot: columns of five. Each shooter slot has a row of five bullets; a fire call sends every free bullet
// of every row out of its shooter's muzzle, each falling at its own speed, so a row spreads into a line as it
// falls. In the sideways forms every bullet also drifts: all at one speed, or each at its own falling speed,
// which lays the five along a slant.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/bullet_rules.h"
#include "game/bullet_slots.h"
#include "enemies/shooter.h"
#include "enemies/sprite_blit.h"

constexpr int kColumnBullets = 5;

// Bullet j of a row falls at 140 + 20 j pixels per second.
constexpr float ColumnFallSpeed(int j) { return static_cast<float>(140 + 20 * j); }

enum class ColumnSideways : uint8_t {
  None,           // x never changes
  Constant,       // every bullet drifts at the row's sideways speed
  Ladder,         // bullet j drifts at its falling speed, times the row's sign
};

struct ColumnShotRow {
  std::span<BulletSlot32> bullets;  // rows of kColumnBullets, row i fired from the shooter's slot i
  Shooter shooter;
  Muzzle muzzle;
  ColumnSideways sideways;
  float sideSpeed;    // Constant: the drift, pixels per second; Ladder: +1 or -1
  float margin;       // removed once y + margin < 0 (or y > 600)
  ShipBox box;
  bool bombClear;
  const int32_t* picture;
  Cell cell;
  Blit blit;
};

// Fills every free bullet of every row at its shooter's muzzle.
void FireColumnShot(const ColumnShotRow& row);
// Moves, removes and tests every bullet, bullet by bullet.
void MoveColumnShot(const ColumnShotRow& row);
// Draws the bullets in flight.
void DrawColumnShot(const ColumnShotRow& row);
