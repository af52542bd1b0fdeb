// AimedShot: one aimed bullet per shooter slot. A fire call sends every free bullet out of its shooter's muzzle
// toward where the ship is at that moment, at a speed drawn for each bullet; the bullet then flies straight on
// until it leaves its area. Its picture turns with its heading (or, in the formations' form, cycles through an
// animated strip).
#pragma once
#include <cstdint>

#include "enemies/bullet_group.h"
#include "enemies/families/family.h"
#include "enemies/random_speed.h"
#include "game/bullet_slots.h"

enum class AimedDraw : uint8_t {
  Rotated,   // the picture's cell turned to 270 minus the heading in whole degrees
  Animated,  // additive, the cells of a strip laid right of the picture's cell, one per draw
};

// Record: BulletSlot60 or BulletSlot56, which carry the same fields.
template <typename Record>
struct AimedShotRow {
  BulletGroup<Record> group;  // one bullet per shooter slot
  float aim;                  // the aim point is the ship's corner plus this, across and down
  RandomSpeed speed;          // pixels per second
  AimedDraw draw;
  int32_t cells;  // Animated: the strip's cells
};

// Fills every free bullet at its shooter's muzzle, aimed at the ship.
template <typename Record>
void FireAimedShot(const AimedShotRow<Record>& row);
// Moves, removes and tests every bullet, bullet by bullet.
template <typename Record>
void MoveAimedShot(const AimedShotRow<Record>& row);
// Draws the bullets in flight.
template <typename Record>
void DrawAimedShot(const AimedShotRow<Record>& row);

template <typename Record>
struct Family<AimedShotRow<Record>> {
  static constexpr auto Fire = FireAimedShot<Record>;
  static constexpr auto Move = MoveAimedShot<Record>;
  static constexpr auto Draw = DrawAimedShot<Record>;
};

#define ZANTOREX_AIMED_SHOT(Record) \
  extern template void FireAimedShot(const AimedShotRow<Record>&); \
  extern template void MoveAimedShot(const AimedShotRow<Record>&); \
  extern template void DrawAimedShot(const AimedShotRow<Record>&);
ZANTOREX_AIMED_SHOT(BulletSlot60)
ZANTOREX_AIMED_SHOT(BulletSlot56)
#undef ZANTOREX_AIMED_SHOT
