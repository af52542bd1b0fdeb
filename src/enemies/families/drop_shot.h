// Drops: a boss releases big sprites one at a time, ten calls apart, from one fixed point under its body, so
// they fall in single file, straight down or at a slant. Each drop destroys the ship over a large box.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

// Every drop group counts the same way: drop k (0 to 18) is due at tick 10 (k + 1), and the counter restarts
// at 10 once it reaches 200, which releases drop 0 again on that call. Record 19 never flies.
constexpr int kDropRecords = 20;
constexpr TickCycle kDropCycle = {200, 10, Wrap::BeforeTest};

struct DropShotRow {
  std::span<BulletSlot32> records;  // 20
  Shooter shooter;
  Offset muzzle;
  float fall;      // px/s
  float sideways;  // px/s, negative to the left; 0 for the straight form
  ShipBox box;
  bool hitsShip;  // whether touching the box destroys the ship
  Sprite sprite;  // the whole picture, drawn every record
};

void FireDropShot(const DropShotRow& row);
// Record i goes live and record k is put at the muzzle (the emitter always passes k = i).
void LaunchDropShot(const DropShotRow& row, int i, int k);
// No side bound: a slanting drop that leaves the field at a side flies on until it passes the bottom.
void MoveDropShot(const DropShotRow& row);
void DrawDropShot(const DropShotRow& row);

template <>
struct Family<DropShotRow> {
  static constexpr auto Fire = FireDropShot;
  static constexpr auto Launch = LaunchDropShot;
  static constexpr auto Move = MoveDropShot;
  static constexpr auto Draw = DrawDropShot;
};
