// Boss5 on the boss machinery: its script's windows and bounds and the loop point that settles the boss in the
// same step, the frames of its entry at 60 frames a second, and the damage flames by energy and slide.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "unit/draw/draw_fixture.h"

namespace {

using Boss5Test = BossPicturesTest<gImgBoss41, 440, 380>;

// At 1/64 s a frame 104 pixels a second move by 1.625, 60 by 0.9375, 80 by 1.25, 100 by 1.5625, 50 by 0.78125,
// 150 by 2.34375 and 200 by 3.125, all exact.
TEST_F(Boss5Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;  // where the boss stands before each step
  const ScriptStep steps[] = {
      {-0.15625f, kStart, kStart, 0.0f},            // 0 itself is outside the wait above the field
      {0.0f, 180, -480, 0.15625f},                  // just after 0 it waits at (180, -480)
      {29.84375f, 180, -480, 30.0f},                // up to 30
      {30.0f, kStart, kStart, 30.15625f},           // between 30 and 31 nothing moves
      {30.84375f, kStart, kStart + 1.625f, 31.0f},  // the descent from 31 on
      {74.84375f, 180, 0, 75.0f},                   // at 75 the descent steps, then the settling wins
      {90.0f, kStart, kStart, 90.15625f},           // between 90 and 91 nothing moves
      {91.0f, kStart, kStart + 0.9375f, 91.15625f},
      {115.0f, kStart, kStart, 115.15625f},
      {116.0f, kStart, kStart - 0.9375f, 116.15625f},
      {140.84375f, 180, 0, 141.0f},
      {161.84375f, 181.25f, 0, 162.0f},  // at 162 placed, then the first sway step
      {172.0f, kStart - 1.25f, kStart, 172.15625f},
      {205.0f, kStart + 1.5625f, kStart + 0.78125f, 205.15625f},
      {215.0f, kStart - 1.5625f, kStart - 0.78125f, 215.15625f},
      {225.0f, kStart - 1.5625f, kStart + 0.78125f, 225.15625f},
      {239.84375f, 180, 0, 240.0f},          // the last dive steps, then the placing wins
      {249.84375f, 182.34375f, 0, 250.0f},   // placed, then the wide sway
      {260.5f, kStart, kStart, 260.65625f},  // between 260 and 261 nothing moves
      {265.0f, kStart - 2.34375f, kStart, 265.15625f},
      {295.0f, kStart + 3.125f, kStart + 1.5625f, 295.15625f},
      {305.0f, kStart - 3.125f, kStart - 1.5625f, 305.15625f},
      {315.0f, kStart - 3.125f, kStart + 1.5625f, 315.15625f},
      {329.84375f, kStart + 3.125f, kStart - 1.5625f, 330.0f},
      {330.0f, kStart, kStart, 330.15625f},  // between 330 and 331 nothing moves
      {330.84375f, 180, 0, 80.0f},           // at 331 back to 80, and settled in the same step
  };
  ExpectScriptSteps(Boss::Boss5, MoveBoss5, steps, kStart);
}

// From the reset, one step a frame at 1/60 s, as the float timer counts it: three seconds of waiting, 263 frames
// of descent to 24 pixels above its rest, then a loop of 25 seconds that always starts from (180, 0).
TEST_F(Boss5Test, TheEntryAndTheLoopFallOnTheFramesOfTheFloatTimer) {
  int placed = 0, descends = 0, settles = 0;
  float yBeforeSettling = 0.0f, deepest = 0.0f;
  std::vector<int> rewinds;
  for (int frame = 1; frame <= 4000; ++frame) {
    const float y = gBoss5.y, timer = gBoss5.scriptTimer;
    MoveBoss5();
    if (!placed && gBoss5.y == -480.0f) placed = frame;
    if (!descends && placed && gBoss5.y > -480.0f) descends = frame;
    if (!settles && descends && gBoss5.y == 0.0f) {
      settles = frame;
      yBeforeSettling = y;
    }
    if (gBoss5.scriptTimer < timer) {
      rewinds.push_back(frame);
      EXPECT_EQ(gBoss5.x, 180.0f);
      EXPECT_EQ(gBoss5.y, 0.0f);
    }
    if (settles) deepest = std::max(deepest, gBoss5.y);
  }
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(descends, 187);
  EXPECT_EQ(settles, 450);
  EXPECT_NEAR(yBeforeSettling, -480.0f + 263 * 104.0f / 60.0f, 0.01f) << "104 pixels a second from -480";
  EXPECT_EQ(rewinds, (std::vector<int>{1987, 3494})) << "a loop of 1507 frames, 25 seconds";
  EXPECT_NEAR(deepest, 145.0f, 1.5f) << "the dip is the deepest point of the loop";
}

TEST_F(Boss5Test, FlamesShowBelow90And70AndSlideWithTheirFrame) {
  struct Case {
    float hp;
    bool middle, flanks;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}, Case{-3, false, false}}) {
    gBoss5.x = 180.0f;
    gBoss5.y = 0.0f;
    gBoss5.hp = c.hp;
    gBoss5.flameFrame = 2;  // the middle flames stand 56 pixels down, the flank ones 38
    zoDraw::Clear(0);
    DrawBoss5();
    SCOPED_TRACE(c.hp);
    const auto shows = [](int x, int y) { return FlameCornerAt(x, y, kFlameColour); };
    EXPECT_EQ(shows(180 + 140, 70 + 56), c.middle);
    EXPECT_EQ(shows(180 + 220 + 79, 70 + 56), c.middle);
    EXPECT_EQ(shows(180 + 60, 150 + 38), c.flanks);
    EXPECT_EQ(shows(180 + 300 + 79, 150 + 38), c.flanks);
    EXPECT_EQ(Back(180 + 10, 10), kBodyColour);
    EXPECT_EQ(Back(180 + 10, 379), kBodyColour);
    EXPECT_NE(Back(180 + 10, 380), kBodyColour);
  }
}

}  // namespace
