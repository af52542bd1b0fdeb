// WhipShot: curling chains of seven links. A chain leaves its muzzle as one, each link at its own speed, so it
// stretches along one path while the heading curls for a fixed time and then runs straight; the links drift
// apart sideways as they go. The chain ends when its slowest link, link 0, leaves the area around the screen:
// then every link is cleared, ready to be fired again. Whips have no bomb clear.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/bullet_rules.h"
#include "game/bullet_slots.h"
#include "enemies/shooter.h"

constexpr int kWhipLinks = 7;

// Minus: the links move by minus cos and sin of the heading, the heading turns by minus the step and x drifts
// by minus the drift. Plus: the mirror image about the vertical.
enum class WhipSense : uint8_t { Minus, Plus };

struct WhipShotRow {
  std::span<BulletSlot64> links;  // chains of kWhipLinks, chain i fired from the shooter's slot i
  Shooter shooter;
  Muzzle muzzle;
  WhipSense sense;
  float startAngle;                       // radians
  std::array<float, kWhipLinks> speeds;   // pixels per second, link 0 slowest
  float turnEnd;                          // the heading turns while 0 <= turn timer <= turnEnd
  float turnDivisor;                      // by 2 pi / turnDivisor per frame
  bool parksOnClear;                      // a cleared link is parked, or left where it was
  ShipBox box;
  const int32_t* picture;                 // links 0 to 5
  const int32_t* headPicture;             // link 6
};

// The area link 0 must stay in: x + 30 >= 0, x <= 800, y + 30 >= 0, y <= 600.
constexpr BulletArea kWhipArea{30.0f, 800.0f};
// The turn timer runs at 20 a second.
constexpr float kWhipTurnRate = 20.0f;
constexpr int32_t kWhipCell = 30;

// Fills every free link of every chain at its shooter's muzzle.
void FireWhipShot(const WhipShotRow& row);
// Moves every link, clears the chains whose link 0 has left the area and tests the ship, link by link.
void MoveWhipShot(const WhipShotRow& row);
// Draws the links in flight, turned along their heading.
void DrawWhipShot(const WhipShotRow& row);

// The whole-degree angle a link is drawn at.
int32_t WhipDrawDegrees(WhipSense sense, float angle);
