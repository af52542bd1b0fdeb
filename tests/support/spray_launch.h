// The check of a boss's sprays that every boss shares: a spray's records all leave its muzzle on one spawn, spread
// by their size's ladder (one pass per record) as they fall, and a record that has fallen out leaves again with
// the next spawn while the others fly on.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "engine/system.h"
#include "game/bullet_slots.h"

// What one move at 1/64 s does to a spray of each size: each record's drift and the fall, in pixels a second.
struct SpraySpread {
  int records;
  float drift[4], fall;
};
inline constexpr SpraySpread kSpreadOfTwo = {2, {-30, 30}, 140}, kSpreadOfThree = {3, {-39, 0, 39}, 120},
                             kSpreadOfFour = {4, {-28, 28, -80, 80}, 110};

struct SprayLaunch {
  void (*spawn)(int);
  void (*move)(int);
  BulletSlot32* records;
  float x, y;
  SpraySpread spread;
};

inline void ExpectSprayLaunches(std::span<const SprayLaunch> launches) {
  const float frame = gFrameSeconds;
  gFrameSeconds = 1.0f / 64.0f;
  for (const SprayLaunch& c : launches) {
    SCOPED_TRACE(c.x);
    c.spawn(0);
    for (int k = 0; k < c.spread.records; ++k) {
      EXPECT_EQ(c.records[k].active, 1) << k;
      EXPECT_FLOAT_EQ(c.records[k].x, c.x) << k;
      EXPECT_FLOAT_EQ(c.records[k].y, c.y) << k;
    }
    c.move(0);
    for (int k = 0; k < c.spread.records; ++k) {
      EXPECT_FLOAT_EQ(c.records[k].x, c.x + c.spread.drift[k] / 64.0f) << k;
      EXPECT_FLOAT_EQ(c.records[k].y, c.y + c.spread.fall / 64.0f) << k;
    }
    c.records[0].y = 700.0f;
    c.move(0);
    c.spawn(0);
    EXPECT_FLOAT_EQ(c.records[0].y, c.y) << "fallen out and launched again";
    EXPECT_GT(c.records[1].y, c.y) << "still in flight";
  }
  gFrameSeconds = frame;
}
