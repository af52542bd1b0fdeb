// AimedShot: one aimed bullet per shooter slot. A fire call sends every free bullet out of its shooter's muzzle
// toward where the ship is at that moment, at a speed drawn for each bullet; the bullet then flies straight on
// until it leaves its area. Its picture turns with its heading (or, in the formations' form, cycles through an
// animated strip).
#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include "enemies/bullet_rules.h"
#include "game/bullet_slots.h"
#include "enemies/random_speed.h"
#include "enemies/shooter.h"

// The two records of aimed bullets carry the same fields.
using AimedBullets = std::variant<std::span<BulletSlot60>, std::span<BulletSlot56>>;

enum class AimedDraw : uint8_t {
  Rotated,   // the 30 by 30 picture turned to 270 minus the heading in whole degrees
  Animated,  // additive, the cells of a strip of 16 by 16 cells one per draw
};

struct AimedShotRow {
  AimedBullets bullets;  // bullet i fired from the shooter's slot i
  Shooter shooter;
  Muzzle muzzle;
  float aim;             // the aim point is the ship's corner plus this, across and down
  RandomSpeed speed;     // pixels per second
  BulletArea area;
  ShipBox box;
  bool bombClear;
  const int32_t* picture;
  AimedDraw draw;
  int32_t cells;         // Animated: the strip's cells
};

constexpr int32_t kAimedCell = 30;
constexpr int32_t kAimedStripCell = 16;

// Fills every free bullet at its shooter's muzzle, aimed at the ship.
void FireAimedShot(const AimedShotRow& row);
// Moves, removes and tests every bullet, bullet by bullet.
void MoveAimedShot(const AimedShotRow& row);
// Draws the bullets in flight.
void DrawAimedShot(const AimedShotRow& row);
