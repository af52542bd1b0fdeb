// Boss9 on the boss machinery: its script's windows and bounds, its entry and loop at 60 frames a second, its
// 480 by 400 body, its four damage flames in two pairs and its sights, which only the second set of markers
// shows.
#include <gtest/gtest.h>

#include "game/bosses.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "support/boss_entry.h"
#include "unit/draw/draw_fixture.h"

namespace {

using Boss9Test = BossPicturesTest<gImgBoss9Body, 480, 400>;

// At 1/64 s a step the timer moves by 0.15625, 86 pixels a second by 1.34375 and 40 by 0.625.
TEST_F(Boss9Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;
  const ScriptStep steps[] = {
      {29.84375f, 160, -400, 30.0f},                  // at 30 still put above the field
      {30.0f, kStart, kStart, 30.15625f},             // between 30 and 31 nothing moves
      {30.84375f, kStart, kStart + 1.34375f, 31.0f},  // the descent from 31
      {74.84375f, 160, 0, 75.0f},                     // set at y 0 from 75
      {99.84375f, 160, 0, 100.0f},
      {100.0f, kStart, kStart, 100.15625f},  // between 100 and 101 nothing moves
      {100.84375f, kStart + 0.625f, kStart, 101.0f},
      {131.0f, kStart - 0.625f, kStart, 131.15625f},
      {191.0f, kStart + 0.625f, kStart, 191.15625f},
      {219.84375f, kStart + 0.625f, kStart, 220.0f},
      {220.0f, kStart, kStart, 220.15625f},
      {220.84375f, kStart, kStart, 80.0f},  // at 221 the timer goes back to 80, after the other rows
      {80.0f, 160, 0, 80.15625f},
  };
  ExpectScriptSteps(Boss::Boss9, MoveBoss9, steps, kStart);
}

// From the reset at 1/60 s a frame: three seconds above the field, 4.3 seconds down to about y -30, set at 0,
// then loops of 14.1 seconds that never go back below 80.
TEST_F(Boss9Test, TheEntryAndTheLoopsFallOnTheFramesOfTheFloatTimer) {
  // wait y, frames; descends, settles; y before settling, within; least rewinds, cycle, loop point
  ExpectPlainEntry(Boss::Boss9, MoveBoss9, {-400.0f, 3000, 186, 450, -30.0f, 2.0f, 2, 846, 80.0f});
}

TEST_F(Boss9Test, TwoFlamesShowFrom90AndTwoMoreFrom70OverTheFullBody) {
  struct Case {
    float hp;
    bool middle, outer;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}}) {
    constexpr int32_t kFrame = 1;  // 28 pixels down
    gBoss9.x = 160.0f;
    gBoss9.y = 0.0f;
    gBoss9.hp = c.hp;
    gBoss9.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss9();
    SCOPED_TRACE(c.hp);
    // The middle pair by the outer corners of their bottom rows (the outer flames cover their tops), the outer
    // pair by their top-left corners.
    const auto bottomCorner = [](int x, int y, int outward) {
      return Back(x, y) == kFlameColour && Back(x + outward, y) != kFlameColour && Back(x, y + 1) != kFlameColour;
    };
    EXPECT_EQ(bottomCorner(160 + 180, 130 + 28 + 79, -1), c.middle);
    EXPECT_EQ(bottomCorner(160 + 220 + 79, 130 + 28 + 79, 1), c.middle);
    EXPECT_EQ(FlameCornerAt(160 + 120, 70 + 28, kFlameColour), c.outer);
    EXPECT_EQ(FlameCornerAt(160 + 280, 70 + 28, kFlameColour), c.outer);
    EXPECT_EQ(Back(200, 399), kBodyColour) << "the body's last row";
    EXPECT_NE(Back(200, 400), kBodyColour);
  }
}

TEST_F(Boss9Test, SightsShowOnTheLockedMarkersOfTheSecondSetOnly) {
  ExpectSightsOfTheSecondSetOnly(gBoss9LockA, gBoss9LockB, 4, DrawBoss9);
}

}  // namespace
