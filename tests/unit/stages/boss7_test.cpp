// Boss7 on the boss machinery: its script's windows and bounds, its entry and loop at 60 frames a second, its
// three damage flames and its sights, which only the second set of markers shows.
#include <gtest/gtest.h>

#include "game/bosses.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "support/boss_entry.h"
#include "unit/draw/draw_fixture.h"

namespace {

using Boss7Test = BossPicturesTest<gImgBoss61, 460, 400>;

// At 1/64 s a step the timer moves by 0.15625 and 80, 100 and 50 pixels a second by 1.25, 1.5625 and 0.78125.
TEST_F(Boss7Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;
  const ScriptStep steps[] = {
      {89.84375f, 170, -400, 90.0f},               // waiting above the field up to 90
      {90.0f, kStart, kStart, 90.15625f},          // between 90 and 91 nothing moves
      {90.84375f, kStart, kStart + 1.25f, 91.0f},  // the descent from 91
      {134.84375f, 170, 0, 135.0f},                // at 135 the descent, then the placing
      {161.84375f, 171.25f, 0, 162.0f},            // at 162 the placing, then the first sway step
      {171.0f, kStart, kStart, 171.15625f},        // between sways nothing moves
      {172.0f, kStart - 1.25f, kStart, 172.15625f},
      {191.0f, kStart + 1.25f, kStart, 191.15625f},
      {205.0f, kStart + 1.5625f, kStart + 0.78125f, 205.15625f},  // the four dips
      {215.0f, kStart - 1.5625f, kStart - 0.78125f, 215.15625f},
      {225.0f, kStart - 1.5625f, kStart + 0.78125f, 225.15625f},
      {235.0f, kStart + 1.5625f, kStart - 0.78125f, 235.15625f},
      {240.0f, kStart, kStart, 240.15625f},
      {240.84375f, kStart, kStart, 151.0f},  // at 241 the timer goes back into the stop
      {151.0f, 170, 0, 151.15625f},          // which snaps the boss back to (170, 0)
  };
  ExpectScriptSteps(Boss::Boss7, MoveBoss7, steps, kStart);
}

// From the reset at 1/60 s a frame, as the float timer counts: nine seconds above the field, 4.4 seconds down
// to about y -48, then loops of 9 seconds that never go back below 151.
TEST_F(Boss7Test, TheEntryAndTheLoopsFallOnTheFramesOfTheFloatTimer) {
  // wait y, frames; descends, settles; y before settling, within; least rewinds, cycle, loop point
  ExpectPlainEntry(Boss::Boss7, MoveBoss7, {-400.0f, 3000, 546, 810, -48.0f, 1.5f, 3, 540, 151.0f});
}

TEST_F(Boss7Test, ThreeFlamesShowFrom70AndSlideWithTheirFrame) {
  for (const float hp : {71.0f, 70.0f, 0.5f, 0.0f}) {
    constexpr int32_t kFrame = 2;  // 56 pixels down
    gBoss7.x = 150.0f;
    gBoss7.y = 40.0f;
    gBoss7.hp = hp;
    gBoss7.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss7();
    const bool shown = hp > 0.0f && hp <= 70.0f;
    SCOPED_TRACE(hp);
    EXPECT_EQ(FlameCornerAt(150 + 70, 40 + 20 + 56, kFlameColour), shown);
    EXPECT_EQ(FlameCornerAt(150 + 310, 40 + 20 + 56, kFlameColour), shown);
    EXPECT_EQ(FlameCornerAt(150 + 190, 40 + 100 + 56, kFlameColour), shown);
    EXPECT_EQ(Back(150 + 455, 40 + 399), kBodyColour) << "the 460 by 400 body";
    EXPECT_EQ(gBoss7.flameFrame, kFrame + 1);
  }
}

TEST_F(Boss7Test, SightsShowOnTheLockedMarkersOfTheSecondSetOnly) {
  ExpectSightsOfTheSecondSetOnly(gBoss7LockA, gBoss7LockB, 8, DrawBoss7);
}

}  // namespace
