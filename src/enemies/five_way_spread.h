// The five-way spread of the side drifters and the waves of five: five groups of one bullet per slot, fired
// from muzzles about the ship's middle: straight down, then 20 and 40 pixels per second to the left and to the
// right, all falling at 130. No bomb clear; the last lane meets the ship over a taller box.
#pragma once
#include <array>

#include "enemies/families/spread_shot.h"
#include "game/picture_catalogue.h"

struct SpreadLane {
  ShooterPoint muzzle;
  SpreadHeading heading;
  float side;    // pixels per second
  float boxTop;  // the ship box's top, below the ship's corner
};

// clang-format off
constexpr SpreadLane kFiveWayLanes[] = {
    {{37, 40}, SpreadHeading::Straight, 0,  24},
    {{37, 44}, SpreadHeading::Left,     20, 24},
    {{37, 44}, SpreadHeading::Right,    20, 24},
    {{37, 30}, SpreadHeading::Left,     40, 24},
    {{42, 30}, SpreadHeading::Right,    40, 20},
};
// clang-format on
constexpr int kFiveWay = static_cast<int>(std::size(kFiveWayLanes));

// Lane `lane` of the spread, one bullet per slot of the shooter.
constexpr SpreadShotRow FiveWayLane(GroupPool<BulletSlot32> bullets, Shooter shooter, int lane) {
  const SpreadLane& l = kFiveWayLanes[lane];
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = shooter,
                                           .muzzle = l.muzzle,
                                           .picture = {&gImgVal13, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, l.boxTop, 30},
                                           .bounds = {16, 800},
                                           .bombClear = false};
  return {group, l.heading, l.side, {130, 0}, 0};
}

// The five lanes of one kind, its groups' arrays in lane order.
template <auto& Shooters, auto&... Lanes>
constexpr std::array<SpreadShotRow, kFiveWay> FiveWaySpread() {
  static_assert(sizeof...(Lanes) == kFiveWay);
  int lane = 0;
  return {FiveWayLane(PoolOf(Lanes), SlotsOf<Shooters>(), lane++)...};
}
