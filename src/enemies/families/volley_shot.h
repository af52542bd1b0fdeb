// Volleys: on a table of ticks a boss places groups of 5 or 7 bullets under itself as a downward arch (the
// middle one lowest); each falls at one speed and opens sideways into a fan as its outer members drift apart.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

constexpr int kMostVolleyMembers = 7;

enum class VolleyPlacement : uint8_t {
  Arch,       // the launched record at the muzzle's x; the volley starts as a column
  FanPlaced,  // every member at its own x offset, already in the shape of the arch
};
// Member cells: member m of every volley shows cell m of the picture (a still sprite of one cell per member).
enum class VolleyCells : uint8_t { Sprite, ByMember };

struct VolleyShotRow {
  std::span<BulletSlot32> records;  // volley g is records g * members onward
  int32_t members;                  // 5 or 7
  Shooter shooter;
  VolleyPlacement placement;
  float muzzleX;                                  // Arch: from the owner's x
  std::array<float, kMostVolleyMembers> memberX;  // FanPlaced: each member's x from the owner's
  std::array<float, kMostVolleyMembers> archY;    // each member's y from the owner's
  TickCycle cycle;
  DueTicks due;  // of volleys 0 onward
  // Each member's drift per pass; the move makes one pass per member, over live and parked records alike.
  std::array<float, kMostVolleyMembers> drift;
  float fall;    // px/s
  float slide;   // written into vx of every live record and moved by (0: none)
  Sense slides;  // Minus subtracts vx from x
  ShipBox box;
  Sprite sprite;
  VolleyCells cells;
};

void FireVolleyShot(const VolleyShotRow& row);
// Record i goes live; every member of its volley (from record first), in flight or not, is put back on the
// arch: its y always, its x too in the fan-placed form.
void LaunchVolleyShot(const VolleyShotRow& row, int i, int first);
void MoveVolleyShot(const VolleyShotRow& row);
void DrawVolleyShot(const VolleyShotRow& row);

template <>
struct Family<VolleyShotRow> {
  static constexpr auto Fire = FireVolleyShot;
  static constexpr auto Launch = LaunchVolleyShot;
  static constexpr auto Move = MoveVolleyShot;
  static constexpr auto Draw = DrawVolleyShot;
};
