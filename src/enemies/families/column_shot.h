// ColumnShot: columns of five. Each shooter slot has a row of five bullets; a fire call sends every free bullet
// of every row out of its shooter's muzzle, each falling at its own speed, so a row spreads into a line as it
// falls. In the sideways forms every bullet also drifts: all at one speed, or each at its own falling speed,
// which lays the five along a slant.
#pragma once
#include <cstdint>

#include "enemies/bullet_group.h"
#include "enemies/families/family.h"
#include "enemies/sprite_blit.h"
#include "game/bullet_slots.h"

constexpr int kColumnBullets = 5;

// Bullet j of a row falls at 140 + 20 j pixels per second.
constexpr float ColumnFallSpeed(int j) { return static_cast<float>(140 + 20 * j); }

enum class ColumnSideways : uint8_t {
  None,      // x never changes
  Constant,  // every bullet drifts at the row's sideways speed
  Ladder,    // bullet j drifts at its falling speed, times the row's sign
};

struct ColumnShotRow {
  // A row of kColumnBullets per shooter slot ([slots][5]). Of the bounds only the margin counts: a bullet goes
  // once y + margin < 0 or y > 600, whatever its x.
  BulletGroup<BulletSlot32> group;
  ColumnSideways sideways;
  float sideSpeed;  // Constant: the drift, pixels per second; Ladder: +1 or -1
  Blit blit;
};

// Whether every row's pool holds a row of five per shooter slot.
template <std::size_t N>
consteval bool EveryColumnHoldsRowsOfFive(const ColumnShotRow (&rows)[N]) {
  for (const ColumnShotRow& row : rows) {
    if (row.group.pool.run != kColumnBullets || !FitsShooter(row.group.pool, row.group.shooter)) return false;
  }
  return true;
}

// Fills every free bullet of every row at its shooter's muzzle.
void FireColumnShot(const ColumnShotRow& row);
// Moves, removes and tests every bullet, bullet by bullet.
void MoveColumnShot(const ColumnShotRow& row);
// Draws the bullets in flight.
void DrawColumnShot(const ColumnShotRow& row);

template <>
struct Family<ColumnShotRow> {
  static constexpr auto Fire = FireColumnShot;
  static constexpr auto Move = MoveColumnShot;
  static constexpr auto Draw = DrawColumnShot;
};
