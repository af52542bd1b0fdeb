// What the lockable gunships that enter beside the field share (Szak6D and Szak13A from the left, Szak6E and
// Szak13B from the right): their way out, their lock-on markers, the aimed lines that two fixed ships fire and
// the 3-way spread of every ship.
#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "enemies/bullet_group.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/kind_template.h"
#include "game/lock_marker.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"

// They start on the kill box's side bounds (x 90 and 620, the picture beside the field) and are freed once past
// either; one that passes y 600 first leaves through the bottom with its marker left alone. Both ways park the
// slot below the middle of the field.
constexpr float kSideEntryLeft = 90.0f, kSideEntryRight = 620.0f;
constexpr float kSideParkX = 360.0f;
constexpr KindMove SideCrossing(Drift drift) {
  return {.drift = drift,
          .steer = 0.0f,
          .kill = {kSideEntryLeft, kSideEntryRight, -kNoBound, kNoBound},
          .parkX = kSideParkX,
          .parkY = kParkY,
          .dropOut = 600.0f};
}
// The same crossing at a level height: y never changes.
constexpr KindMove LevelSideCrossing(Drift drift) {
  KindMove move = SideCrossing(drift);
  move.level = true;
  return move;
}

// A locked marker sits 10 pixels inside the ship's corner. It comes to rest unlocked at (290, 0) when the
// explosion ends, and at (370, 0) when the ship leaves through a side with its marker outside x 110 to 620; the
// spawn leaves it alone.
constexpr KindLock SideGunshipLock(std::span<LockMarker> markers) {
  using Whole = std::numeric_limits<int32_t>;
  return {.markers = markers,
          .followX = 10,
          .followY = 10,
          .restX = 290,
          .restY = 0,
          .awayX = 370,
          .awayY = 0,
          .markerBox = {110, 620, Whole::min(), Whole::max()},
          .sight = &gImgRock1,
          .sightCell = {0, 0, 60, 60},
          .spawnRests = false};
}

// Groups B and C: an aimed line from one fixed ship (slot 0 or 1), each record going on its own, as single aimed
// bullets once the line has thinned out; drawn as the 7-cell strip of VAL201.
using LineSpeeds = std::array<float, kMostLineRecords>;
constexpr LineSpeeds kLineOfFour = {120, 160, 200, 240};
constexpr LineSpeeds kLineOfFive = {120, 160, 200, 240, 280};
constexpr AimedLineShotRow FixedShipLine(LineRecords records, Shooter ships, int32_t slot, Offset muzzle,
                                         const LineSpeeds& speeds) {
  return {.records = records,
          .shooter = ships,
          .firstSlot = slot,
          .muzzle = muzzle,
          .speeds = speeds,
          .aim = 22.0f,
          .turn = 0.0f,
          .swerve = Swerve::None,
          .end = LineEnd::EachRecord,
          .area = {20.0f, 620.0f},
          .bombClear = true,
          .freed = Freed::Parked,
          .box = {10.0f, 30.0f, 20.0f, 30.0f},
          .draw = LineDraw::Strip,
          .sprite = {&gImgVal201, 20, 20, 7, SpriteBlit::Additive}};
}

// Groups D to F: straight down, down-left and down-right at 30 pixels per second sideways, from (32, 50) of every
// ship, each bullet falling at its own random speed, cleared by the bomb.
constexpr float kSpreadSide = 30.0f;
constexpr SpreadShotRow SideGunshipSpread(GroupPool<BulletSlot32> bullets, Shooter ships, SpreadHeading heading,
                                          const int32_t* picture, RandomSpeed fall) {
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = ships,
                                           .muzzle = {32, 50},
                                           .picture = {picture, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, 24, 30},
                                           .bounds = {16, 800},
                                           .bombClear = true};
  return {group, heading, heading == SpreadHeading::Straight ? 0.0f : kSpreadSide, fall, 0};
}
