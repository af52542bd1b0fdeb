// Bursts: a heavy enemy drops 4 or 6 bullets at once from fixed points of its body while it hovers to fire.
// They fall straight down; in most instances the outer ones also drift sideways, so the burst opens (or
// closes) as it falls.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

constexpr int kMostBurstRecords = 6;

struct BurstShotRow {
  std::span<BulletSlot32> records;
  Shooter shooter;
  std::array<Offset, kMostBurstRecords> points;  // the fixed point of each record on the owner
  float fall;                                    // px/s
  // Sideways rate of each record (px/s, positive to the right, 0 for none). It is applied in the pass of every
  // live record, so a drifting record moves that many times over per call, parked or not.
  std::array<float, kMostBurstRecords> drift;
  ShipBox box;
  Sprite sprite;
};

// Each free record goes live and pulls every record of the burst, in flight or not, back to its fixed point.
void FireBurstShot(const BurstShotRow& row);
void MoveBurstShot(const BurstShotRow& row);
void DrawBurstShot(const BurstShotRow& row);

template <>
struct Family<BurstShotRow> {
  static constexpr auto Fire = FireBurstShot;
  static constexpr auto Move = MoveBurstShot;
  static constexpr auto Draw = DrawBurstShot;
};
