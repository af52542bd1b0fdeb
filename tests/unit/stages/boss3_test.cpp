// Boss3 on the boss machinery: its script's windows and bounds, its entry at 60 frames a second, its damage
// flames by energy and slide, and its sights, which only the second set of markers shows.
#include <gtest/gtest.h>

#include "game/bosses.h"
#include "game/parking.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "support/boss_entry.h"
#include "unit/draw/draw_fixture.h"

namespace {

using Boss3Test = BossPicturesTest<gImgBoss71, 500, 400>;

// A frame time of 1/64 s steps the timer by 0.15625 and moves 80 pixels a second by 1.25, 100 by 1.5625 and 93
// by 1.453125, all exact, so each case lands on the bound it names.
TEST_F(Boss3Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;  // where the boss stands before each step
  const ScriptStep steps[] = {
      {59.84375f, kStart, kStart, 60.0f},              // 60 is outside the placing above the field
      {60.0f, 150, -400, 60.15625f},                   // just after 60 it is placed
      {90.0f, kStart, kStart, 90.15625f},              // between 90 and 91 nothing moves
      {90.84375f, kStart, kStart + 1.453125f, 91.0f},  // the descent from 91 on
      {134.84375f, 150, 0, 135.0f},                    // at 135 the descent steps, then the placing wins
      {161.84375f, 151.25f, 0, 162.0f},                // at 162 placed, then the first sway step
      {171.0f, kStart, kStart, 171.15625f},            // between sways nothing moves
      {172.0f, kStart - 1.25f, kStart, 172.15625f},
      {191.0f, kStart + 1.25f, kStart, 191.15625f},
      {205.0f, kStart + 1.5625f, kStart, 205.15625f},
      {215.0f, kStart - 1.5625f, kStart, 215.15625f},
      {225.0f, kStart - 1.5625f, kStart, 225.15625f},
      {235.0f, kStart + 1.5625f, kStart, 235.15625f},
      {240.84375f, 150, 0, 241.0f},  // the rest at (150, 0)
      {249.84375f, 150, 0, 250.0f},
      {250.0f, kStart, kStart, 250.15625f},            // between 250 and 251 nothing moves
      {260.0f, kStart + 1.5625f, kStart, 260.15625f},  // the wide sway
      {280.0f, kStart - 1.5625f, kStart, 280.15625f},
      {300.0f, kStart - 1.5625f, kStart, 300.15625f},
      {330.0f, kStart, kStart, 330.15625f},  // between 330 and 331 nothing moves
      {330.84375f, kStart, kStart, 145.0f},  // at 331 the timer goes back into the hold
      {145.0f, 150, 0, 145.15625f},          // which snaps the boss back to (150, 0)
  };
  ExpectScriptSteps(Boss::Boss3, MoveBoss3, steps, kStart);
}

// The entry picture (the body's own) is drawn first where the reset parked it, stands just below the field up
// to 13 and rises at 500 pixels a second after 14, drawn where the previous step left it, until its top has
// passed -480.
TEST_F(Boss3Test, TheEntryPictureStandsRisesAndIsParkedOnceGone) {
  const IntroStep steps[] = {
      {0.0f, {kParkX, kParkY, 0, 0}, {150, 600, 0, 500}, false},
      {12.84375f, {150, 600, 0, 500}, {150, 600, 0, 500}, false},  // at 13 it still stands
      {13.84375f, {150, 100, 0, 500}, {150, 100, 0, 500}, false},  // at 14 nothing
      {14.0f, {150, 100, 0, 500}, {150, 92.1875f, 0, 500}, true},  // drawn at 100, then up by 500 / 64
      {40.0f, {150, -472, 0, 500}, {150, -479.8125f, 0, 500}, false},
      {40.0f, {150, -473, 0, 500}, {kParkX, kParkY, 0, 0}, false},
      {58.84375f, {150, 100, 0, 500}, {150, 92.1875f, 0, 500}, true},  // at 59 still
      {59.0f, {150, 100, 0, 500}, {150, 100, 0, 500}, false},          // past 59 no more
  };
  ExpectIntroSteps(Boss::Boss3, MoveBoss3, gBoss3Intro, steps, kBodyColour);
}

// From the reset, one step a frame at 1/60 s, as the float timer counts it: the entry picture rises for about
// 2.2 seconds, the boss waits above the field from 6 seconds, comes down for 4.4 and then sways in loops of
// 18.6 seconds (1116 frames) that never go back below 145.
TEST_F(Boss3Test, TheEntryAndTheFirstLoopsFallOnTheFramesOfTheFloatTimer) {
  const EntryFrames e = RunEntry(Boss::Boss3, MoveBoss3, gBoss3Intro, -400.0f, 4400);
  EXPECT_EQ(e.rises, 84);
  EXPECT_EQ(e.gone, 213) << "1080 pixels up at 500 a second";
  EXPECT_EQ(e.placed, 360);
  EXPECT_EQ(e.descends, 547);
  EXPECT_EQ(e.settles, 811);
  EXPECT_NEAR(e.yBeforeSettling, 9.2f, 0.1f) << "409 pixels down at 93 a second, past 0, then placed at 0";
  ASSERT_EQ(e.rewinds.size(), 3u);
  EXPECT_NEAR(e.rewinds[1] - e.rewinds[0], 1116, 1);
  EXPECT_GE(e.lowestAfterRewind, 145.0f) << "the entry and the descent run once";
}

TEST_F(Boss3Test, FlamesShowFrom90AtTheMiddleAndFrom70AtTheEdgesAndSlideWithTheirFrame) {
  struct Case {
    float hp;
    bool middle, edges;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}, Case{-3, false, false}}) {
    constexpr int32_t kFrame = 3;  // the flames stand 84 pixels down
    gBoss3.x = 200.0f;
    gBoss3.y = 50.0f;
    gBoss3.hp = c.hp;
    gBoss3.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss3();
    SCOPED_TRACE(c.hp);
    // A flame's 80 by 80 cell by its top-left corner, the middle ones' by their bottom row, which the edge
    // flames do not overlap.
    const auto bottomRow = [](int x, int y) { return Back(x, y) == kFlameColour && Back(x, y + 1) != kFlameColour; };
    EXPECT_EQ(bottomRow(200 + 150 + 79, 50 + 70 + 84 + 79), c.middle);
    EXPECT_EQ(bottomRow(200 + 270, 50 + 70 + 84 + 79), c.middle);
    EXPECT_EQ(FlameCornerAt(200 + 90, 50 + 84, kFlameColour), c.edges);
    EXPECT_EQ(FlameCornerAt(200 + 330 + 79, 50 + 84, kFlameColour), c.edges);
    EXPECT_EQ(Back(200 + 5, 55), kBodyColour);
    EXPECT_EQ(gBoss3.flameFrame, kFrame + 1);
  }
}

TEST_F(Boss3Test, SightsShowOnTheLockedMarkersOfTheSecondSetOnly) {
  ExpectSightsOfTheSecondSetOnly(gBoss3LockA, gBoss3LockB, 4, DrawBoss3);
}

}  // namespace
