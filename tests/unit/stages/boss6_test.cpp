// Boss6 on the boss machinery: its script's windows and bounds, the frames of its entry and of its dance cycle at
// 60 frames a second, and what its draw shows: the three damage flames from 60 energy down, and the sights of
// both sets of five markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kIntroColour = 0x001F;

// The picture that rises before the boss comes in shows a colour of its own.
class Boss6Test : public BossPicturesTest<gImgBoss51, 380, 460> {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    StandIn(gImgBos511, 480, 480, kIntroColour);
  }
};

// A frame time of 1/64 s steps the timer by 0.15625 and moves 100 pixels a second by 1.5625, 80 by 1.25 and 50
// by 0.78125, all exact, so each case lands on the bound it names.
TEST_F(Boss6Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;  // where the boss stands before each step
  const ScriptStep steps[] = {
      {59.84375f, kStart, kStart, 60.0f},            // 60 is outside the placing above the field
      {60.0f, 210, -460, 60.15625f},                 // just after 60 it is placed
      {90.0f, kStart, kStart, 90.15625f},            // between 90 and 91 nothing moves
      {90.84375f, kStart, kStart + 1.5625f, 91.0f},  // the descent from 91 on, at 100 a second
      {134.84375f, 210, 0, 135.0f},                  // at 135 the descent steps, then the placing wins
      {161.84375f, 211.25f, 0, 162.0f},              // at 162 placed, then the first sway step
      {171.0f, kStart, kStart, 171.15625f},          // between sways nothing moves
      {172.0f, kStart - 1.25f, kStart, 172.15625f},
      {191.0f, kStart + 1.25f, kStart, 191.15625f},
      {205.0f, kStart + 1.5625f, kStart + 0.78125f, 205.15625f},
      {215.0f, kStart - 1.5625f, kStart - 0.78125f, 215.15625f},
      {225.0f, kStart - 1.5625f, kStart + 0.78125f, 225.15625f},
      {235.0f, kStart + 1.5625f, kStart - 0.78125f, 235.15625f},
      {240.84375f, kStart, kStart, 151.0f},  // at 241 the timer goes back into the resting window
  };
  ExpectScriptSteps(Boss::Boss6, MoveBoss6, steps, kStart);
}

// From the reset, one step a frame at 1/60 s, as the float timer counts it.
TEST_F(Boss6Test, TheFlyPastTheEntryAndTheDanceFallOnTheFramesOfTheFloatTimer) {
  int rises = 0, gone = 0, placed = 0, descends = 0, settles = 0, introShows = 0;
  std::vector<int> rewinds;
  std::vector<std::array<float, 2>> restsAt;  // the frame after each rewind
  float lowestAfterRewind = 1000.0f, yBeforeSettling = 0.0f;
  for (int frame = 1; frame <= 2100; ++frame) {
    const float y = gBoss6.y, timer = gBoss6.scriptTimer, introY = gBoss6Intro.y;
    zoDraw::Clear(0);
    MoveBoss6();
    if (Back(400, 300) == kIntroColour) ++introShows;
    if (!rises && gBoss6Intro.y < introY && introY == 600.0f) rises = frame;
    if (!gone && rises && gBoss6Intro.y == kParkY) gone = frame;
    if (!placed && gBoss6.y == -460.0f) placed = frame;
    if (!descends && placed && gBoss6.y > -460.0f) descends = frame;
    if (!settles && descends && gBoss6.y == 0.0f) {
      settles = frame;
      yBeforeSettling = y;
    }
    if (!rewinds.empty() && rewinds.back() == frame - 1) restsAt.push_back({gBoss6.x, gBoss6.y});
    if (gBoss6.scriptTimer < timer) rewinds.push_back(frame);
    if (!rewinds.empty()) lowestAfterRewind = std::min(lowestAfterRewind, gBoss6.scriptTimer);
  }
  EXPECT_EQ(rises, 127) << "2 seconds below the field";
  EXPECT_EQ(gone, 289) << "1080 pixels up at 400 a second";
  EXPECT_EQ(introShows, 73) << "480 pixels high, over the middle of the field";
  EXPECT_EQ(placed, 360);
  EXPECT_EQ(descends, 547);
  EXPECT_EQ(settles, 811);
  EXPECT_NEAR(yBeforeSettling, -20.0f, 0.5f) << "440 pixels down in 4.4 seconds";
  EXPECT_EQ(rewinds, (std::vector<int>{1446, 1986})) << "one dance is 540 frames, 9 seconds";
  EXPECT_GE(lowestAfterRewind, 151.0f) << "the fly-past and the descent run once";
  for (const auto& at : restsAt) EXPECT_EQ(at, (std::array<float, 2>{210, 0})) << "back at rest";
}

// Three flames from 60 energy down, at the shoulders and lower in the middle, each 28 pixels further down per
// flame frame.
TEST_F(Boss6Test, FlamesShowFrom60DownAndSlideWithTheirFrame) {
  struct Case {
    float hp;
    bool shown;
  };
  for (const Case c : {Case{60.5f, false}, Case{60, true}, Case{0.5f, true}, Case{0, false}, Case{-2, false}}) {
    constexpr int32_t kFrame = 3;  // the flames stand 84 pixels down
    gBoss6.x = 210.0f;
    gBoss6.y = 0.0f;
    gBoss6.hp = c.hp;
    gBoss6.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss6();
    SCOPED_TRACE(c.hp);
    // A flame's 80 by 80 cell: its top-left corner and the pixel just above it.
    const auto shows = [](int x, int y) { return Back(x, y) == kFlameColour && Back(x, y - 1) != kFlameColour; };
    EXPECT_EQ(shows(210 + 30, 20 + 84), c.shown);
    EXPECT_EQ(shows(210 + 270 + 79, 20 + 84), c.shown);
    EXPECT_EQ(shows(210 + 150, 100 + 84), c.shown);
    EXPECT_EQ(Back(210 + 10, 450), kBodyColour);
    EXPECT_EQ(gBoss6.flameFrame, kFrame + 1);
  }
}

TEST_F(Boss6Test, SightsShowOnTheLockedMarkersOfBothSetsOfFive) {
  gBoss6LockA[0] = {200, 400, 0, 0};
  gBoss6LockA[4] = {300, 200, 1, 0};
  gBoss6LockB[4] = {420, 300, 1, 0};
  gBoss6.y = 2550.0f;  // the body out of the way
  DrawBoss6();
  EXPECT_NE(Back(230, 430), kSightColour);
  EXPECT_EQ(Back(330, 230), kSightColour);
  EXPECT_EQ(Back(450, 330), kSightColour);
}

}  // namespace
