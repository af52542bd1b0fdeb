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

// A volley placed as an arch: a column under x, its members at the heights given, opened by the shared ladder at
// 50 and 100 pixels a second.
inline VolleyLaunch ArchLaunch(void (*fire)(int), void (*move)(int), BulletSlot32* records, int firstCall, float x,
                               const float (&y)[5], float fall) {
  return {fire, move, records, firstCall, {x, x, x, x, x}, {y[0], y[1], y[2], y[3], y[4]}, {-100, -50, 0, 50, 100},
          fall};
}

// A fan-placed volley: its members 22 pixels apart about their centre from 50 to 80 below the boss, falling at
// the bosses' usual 180 pixels a second unless its row says otherwise, only the outermost two drifting apart.
inline VolleyLaunch FanPlacedLaunch(void (*fire)(int), void (*move)(int), BulletSlot32* records, int firstCall,
                                    float centreX, float outerDrift, float fall = 180) {
  return {fire,
          move,
          records,
          firstCall,
          {centreX - 44, centreX - 22, centreX, centreX + 22, centreX + 44},
          {50, 73, 80, 73, 50},
          {-outerDrift, 0, 0, 0, outerDrift},
          fall};
}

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
