/*
 * Checks the frame gate on the headless clock. FrameGate returns 1 when a frame may run and 0
 * otherwise; when it opens, it sets gFrameSeconds to the time since the last opening, cut to
 * kMaxFrameSeconds. The fixture starts each test with the limiter on at 60 fps. The tests move the
 * virtual clock by ticks or milliseconds, then read the gate, NextGateTicks, gTicksPerFrame and
 * gVSync.
 */
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/headless_fixture.h"

using FrameGateTest = HeadlessTest;

namespace {
// Integer division, so a tick rate that 60 does not divide rounds the period down.
constexpr int64_t kPeriod = plat::headless::kTicksPerSecond / 60;  // ticks of one frame at 60 fps
}

TEST_F(FrameGateTest, OpensOncePerPeriodWithTheLimiterOn) {
  EXPECT_EQ(gTicksPerFrame, kPeriod);
  plat::headless::AdvanceTicks(kPeriod);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  // One tick short of a full period keeps the gate shut, and the last tick opens it.
  plat::headless::AdvanceTicks(kPeriod - 1);
  EXPECT_EQ(zoSystem::FrameGate(), 0);
  plat::headless::AdvanceTicks(1);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_EQ(zoSystem::NextGateTicks(), plat::Counter() + kPeriod);
}

TEST_F(FrameGateTest, LimiterOffOpensAtEveryCallWithTheMillisecondsSinceTheLast) {
  zoSystem::SetFrameLimiter(0);
  EXPECT_EQ(gVSync, 1u) << "the limiter and the vertical-blank wait exclude each other";
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  plat::headless::AdvanceMs(7);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 0.007f);
  zoSystem::SetFrameLimiter(1);
  EXPECT_EQ(gVSync, 0u);
}

TEST_F(FrameGateTest, RateZeroOpensAtEveryCall) {
  zoSystem::SetFrameRate(0);
  EXPECT_EQ(gTicksPerFrame, 0);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
}

// A frame that opens 40 ms late reports all 40 ms. The next period counts from that opening, so
// one tick short of a period after it still reads 0.
TEST_F(FrameGateTest, ALateFrameReportsItsLengthAndTheNextPeriodStartsThere) {
  plat::headless::AdvanceTicks(kPeriod);
  zoSystem::FrameGate();
  plat::headless::AdvanceMs(40);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 0.04f);
  plat::headless::AdvanceTicks(kPeriod - 1);
  EXPECT_EQ(zoSystem::FrameGate(), 0) << "the period runs from the late opening, not the missed deadline";
}

TEST_F(FrameGateTest, ResetFrameTimeKeepsALongAbsenceOutOfTheNextFrame) {
  plat::headless::AdvanceMs(10 * 60 * 1000);
  // Moves the reference point to now, so the ten minutes away are not counted and the next opening
  // reports only the 17 ms after it.
  zoSystem::ResetFrameTime();
  plat::headless::AdvanceMs(17);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, 0.017f);
}

TEST_F(FrameGateTest, FrameTimeIsCutToATenthOfASecond) {
  plat::headless::AdvanceMs(2500);
  EXPECT_EQ(zoSystem::FrameGate(), 1);
  EXPECT_FLOAT_EQ(gFrameSeconds, kMaxFrameSeconds);
}

TEST_F(FrameGateTest, SteadyRunReportsWholeMilliseconds) {
  for (int frame = 0; frame < 6; ++frame) {
    // Sleeping to each deadline gives periods of about 16.67 ms, which the gate reports as whole
    // milliseconds: 16 or 17.
    plat::SleepUntil(zoSystem::NextGateTicks());
    ASSERT_EQ(zoSystem::FrameGate(), 1);
    EXPECT_TRUE(gFrameSeconds == 0.016f || gFrameSeconds == 0.017f) << gFrameSeconds;
  }
}
