// Falling pairs: on a table of ticks an emitter releases pairs of bullets side by side below a muzzle of the
// owner; each pair falls straight down, and in the spreading form its two bullets also drift apart.
#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

// Pair p is records 2p (left) and 2p + 1 (right): ten pairs.
using PairRecords = std::variant<std::span<BulletSlot32>, std::span<PairBulletSlot56>>;

struct PairShotRow {
  PairRecords records;
  Shooter shooter;
  float centreX;     // the pair's middle, from the owner's x
  float halfSpread;  // each bullet this far left or right of the middle
  float height;      // from the owner's y
  TickCycle cycle;
  DueTicks due;  // of pairs 0 to 9
  float fall;    // px/s
  float spread;  // px/s each bullet drifts outward (0: the plain form); parked records drift too
  ShipBox box;
  Sprite sprite;
  int32_t leftCell, rightCell;
};

void FirePairShot(const PairShotRow& row);
// Record i of the pair whose left record is first: places both bullets' x, and record i's y.
void LaunchPairShot(const PairShotRow& row, int i, int first);
void MovePairShot(const PairShotRow& row);
void DrawPairShot(const PairShotRow& row);

template <>
struct Family<PairShotRow> {
  static constexpr auto Fire = FirePairShot;
  static constexpr auto Launch = LaunchPairShot;
  static constexpr auto Move = MovePairShot;
  static constexpr auto Draw = DrawPairShot;
};
