// Sprays: two to four small bombs that a boss drops together from one muzzle; they fall at one speed and
// spread sideways, each at its own rate, so a spray opens into a small fan.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

constexpr int kMostSprayRecords = 4;

struct SprayShotRow {
  std::span<BulletSlot32> records;  // 2 to 4
  Shooter shooter;
  Offset muzzle;
  // Each record's drift per pass. The move makes one pass per record and drifts every record, live or parked,
  // at the start of each pass, so record p is handled after p + 1 of the call's drift steps.
  std::array<float, kMostSprayRecords> drift;
  float fall;  // px/s
  ShipBox box;
  Sprite sprite;
};

// Every free record takes off from the muzzle.
void FireSprayShot(const SprayShotRow& row);
void MoveSprayShot(const SprayShotRow& row);
void DrawSprayShot(const SprayShotRow& row);

template <>
struct Family<SprayShotRow> {
  static constexpr auto Fire = FireSprayShot;
  static constexpr auto Move = MoveSprayShot;
  static constexpr auto Draw = DrawSprayShot;
};
