// The check of a boss's falling pairs that every boss shares: nothing leaves before the tenth emitter call, the
// first pair leaves on it, two bullets at their places, and one move drops them by their fall and parts them by
// their sideways speed, the parked records too.
#pragma once
#include <gtest/gtest.h>

#include <span>

#include "engine/system.h"
#include "game/bullet_slots.h"
#include "game/parking.h"

struct PairLaunch {
  void (*fire)(int);
  void (*move)(int);
  BulletSlot32* records;  // 20 at least
  float left, right, height, fall;
  float part = 0.0f;  // pixels a second each bullet moves away from the other
};

inline void ExpectPairLaunches(std::span<const PairLaunch> launches) {
  for (const PairLaunch& c : launches) {
    SCOPED_TRACE(c.left);
    for (int call = 1; call < 10; ++call) c.fire(0);
    EXPECT_EQ(c.records[0].active, 0);
    c.fire(0);
    EXPECT_FLOAT_EQ(c.records[0].x, c.left);
    EXPECT_FLOAT_EQ(c.records[1].x, c.right);
    EXPECT_FLOAT_EQ(c.records[1].y, c.height);
    EXPECT_EQ(c.records[2].active, 0);
    c.move(0);
    EXPECT_FLOAT_EQ(c.records[0].y, c.height + c.fall * gFrameSeconds);
    EXPECT_FLOAT_EQ(c.records[0].x, c.left - c.part * gFrameSeconds);
    EXPECT_FLOAT_EQ(c.records[19].x, kParkX + c.part * gFrameSeconds);
  }
}
