// WhipShot: curling chains of seven links. A chain leaves its muzzle as one, each link at its own speed, so it
// stretches along one path while the heading curls for a fixed time and then runs straight; the links drift
// apart sideways as they go. The chain ends when its slowest link, link 0, leaves the group's area: then every
// link is cleared, ready to be fired again. Whips have no bomb clear.
#pragma once
#include <array>
#include <cstdint>

#include "enemies/bullet_group.h"
#include "enemies/families/family.h"
#include "game/bullet_slots.h"

constexpr int kWhipLinks = 7;

// Minus: the links move by minus cos and sin of the heading, the heading turns by minus the step and x drifts
// by minus the drift. Plus: the mirror image about the vertical.
enum class WhipSense : uint8_t { Minus, Plus };

struct WhipShotRow {
  // A chain of kWhipLinks per shooter slot ([slots][7]), or one chain of a single shooter. The picture is that
  // of links 0 to 5; the area is the one link 0 must stay in.
  BulletGroup<BulletSlot64> group;
  WhipSense sense;
  float startAngle;                      // radians
  std::array<float, kWhipLinks> speeds;  // pixels per second, link 0 slowest
  float turnEnd;                         // the heading turns while 0 <= turn timer <= turnEnd
  float turnDivisor;                     // by 2 pi / turnDivisor per frame
  bool parksOnClear;                     // a cleared link is parked, or left where it was
  const int32_t* headPicture;            // link 6
};

// The turn timer runs at 20 a second.
constexpr float kWhipTurnRate = 20.0f;

// Whether every row's pool holds whole chains, one per shooter slot.
template <std::size_t N>
consteval bool EveryWhipHoldsChainsOfSeven(const WhipShotRow (&rows)[N]) {
  for (const WhipShotRow& row : rows) {
    const GroupPool<BulletSlot64>& pool = row.group.pool;
    const bool chains = pool.run == kWhipLinks || (row.group.shooter.count == 1 && pool.records.size() == kWhipLinks);
    if (!chains || !FitsShooter(pool, row.group.shooter)) return false;
  }
  return true;
}

// Fills every free link of every chain at its shooter's muzzle.
void FireWhipShot(const WhipShotRow& row);
// Moves every link, clears the chains whose link 0 has left the area and tests the ship, link by link.
void MoveWhipShot(const WhipShotRow& row);
// Draws the links in flight, turned along their heading.
void DrawWhipShot(const WhipShotRow& row);

// The whole-degree angle a link is drawn at.
int32_t WhipDrawDegrees(WhipSense sense, float angle);

template <>
struct Family<WhipShotRow> {
  static constexpr auto Fire = FireWhipShot;
  static constexpr auto Move = MoveWhipShot;
  static constexpr auto Draw = DrawWhipShot;
};
