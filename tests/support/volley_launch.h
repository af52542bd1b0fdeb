// The check of a boss's volleys that every boss shares: a volley leaves on the emitter call of its first due tick,
// its five members where the row places them, and one move at 1/64 s (exact steps of the ladder) opens and drops
// them by their drift and fall.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "engine/system.h"
#include "game/bullet_slots.h"

struct VolleyLaunch {
  void (*fire)(int);
  void (*move)(int);
  BulletSlot32* records;
  int firstCall;
  float x[5], y[5], drift[5], fall;
};

inline void ExpectVolleyLaunches(std::span<const VolleyLaunch> launches) {
  for (const VolleyLaunch& c : launches) {
    SCOPED_TRACE(c.firstCall);
    for (int call = 1; call < c.firstCall; ++call) c.fire(0);
    EXPECT_EQ(c.records[0].active, 0);
    c.fire(0);
    const float frame = gFrameSeconds;
    gFrameSeconds = 1.0f / 64.0f;
    c.move(0);
    gFrameSeconds = frame;
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(c.records[m].active, 1);
      EXPECT_FLOAT_EQ(c.records[m].x, c.x[m] + c.drift[m] / 64.0f) << m;
      EXPECT_FLOAT_EQ(c.records[m].y, c.y[m] + c.fall / 64.0f) << m;
    }
    EXPECT_EQ(c.records[5].active, 0);
  }
}
