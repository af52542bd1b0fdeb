// What the later bosses' shot kinds share beyond their families: the glowing ball most of them fly as, the
// volleys' arch with its drift ladder, the rings aimed at the ship, and the sprays, whose drift and fall go with
// their size. A boss's table builds its rows from these and gives only what is its own.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "game/picture_catalogue.h"

// The 24-cell glowing ball of VAL20241, added onto the picture.
inline constexpr Sprite kGlowBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};
// The ship box of the glowing balls.
inline constexpr ShipBox kGlowBallBox = {10, 30, 20, 30};

// Volleys placed as an arch: the outer members drift apart at 50 and 100 pixels a second (five passes of the
// ladder a move), the middle one falls straight.
using VolleyMembers = std::array<float, kMostVolleyMembers>;
inline constexpr VolleyMembers kArchDrift = {-20, -10, 0, 10, 20};

struct ArchVolley {
  float muzzleX;
  VolleyMembers archY;
  int32_t period;  // emitter calls
  DueTicks due;
  float fall;
  ShipBox box;
  Sprite sprite;
  VolleyCells cells = VolleyCells::Sprite;
};

constexpr VolleyShotRow ArchVolleyRow(std::span<BulletSlot32> records, Shooter shooter, const ArchVolley& v) {
  return {records,  5,       shooter, VolleyPlacement::Arch, v.muzzleX, {},       v.archY, {v.period, 0, Wrap::BeforeTest},
          v.due,    kArchDrift, v.fall, 0.0f,                Sense::Plus, v.box, v.sprite, v.cells};
}

// A ring of `size` bullets from one muzzle, its first bullet at 20 pixels right of and below the ship's corner,
// the others a full turn around; the glowing ball, gone once past -20 or the field's far edges.
struct AimedRing {
  Offset muzzle;
  float speed;
  int32_t size;
  TickCycle cycle;
  DueTicks due;
};

template <typename Record>
constexpr AimedFanShotRow AimedRingRow(std::span<Record> records, Shooter shooter, const AimedRing& r) {
  return {records,  shooter, 0,       r.muzzle, r.speed, 20.0f,        FanShape::Ring, r.size, 0,
          FanSum::StepsThenLead, r.size, r.cycle, r.due, -20.0f, kGlowBallBox, FanDraw::Sprite, kGlowBall};
}

// A spray's size sets its drift ladder (per pass, one pass per record) and its fall speed.
struct SpraySize {
  std::array<float, kMostSprayRecords> drift;
  float fall;
};
inline constexpr SpraySize kSprayOfTwo = {{-15, 15}, 140}, kSprayOfThree = {{-13, 0, 13}, 120},
                           kSprayOfFour = {{-7, 7, -20, 20}, 110};
inline constexpr ShipBox kSprayBox = {14, 30, 24, 30};

constexpr SprayShotRow SprayRow(std::span<BulletSlot32> records, Shooter shooter, Offset muzzle,
                                const SpraySize& size, const Sprite& sprite) {
  return {records, shooter, muzzle, size.drift, size.fall, kSprayBox, sprite};
}
