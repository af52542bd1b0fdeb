// Boss8 on the boss machinery: its script's windows and bounds, its entry and cycle at 60 frames a second, its
// two pairs of damage flames from two strips, and its sights from both sets of markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bosses.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "support/boss_checks.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kBodyColour = 0x0011, kMiddleFlameColour = 0xF800, kWingFlameColour = 0x001F, kSightColour = 0x07E0;

class Boss8Test : public BossDrawTest {
 protected:
  void SetUp() override {
    BossDrawTest::SetUp();
    StandIn(gImgBoss31, 460, 380, kBodyColour);
    StandIn(gImgZbak3b, 800, 80, kMiddleFlameColour);
    StandIn(gImgZbak4b, 800, 80, kWingFlameColour);
    StandIn(gImgRock1, 60, 60, kSightColour);
  }
};

// A frame time of 1/64 s steps the timer by 0.15625 and moves 77 pixels a second by 1.203125, 80 by 1.25, 100 by
// 1.5625 and 50 by 0.78125, all exact, so each case lands on the bound it names.
TEST_F(Boss8Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;
  const ScriptStep steps[] = {
      {0.0f, 170, -380, 0.15625f},                                // above the field
      {30.84375f, 170, -380 + 1.203125f, 31.0f},                  // at 31 placed, then the first step down
      {74.84375f, kStart, kStart + 1.203125f, 75.0f},             // at 75 the last step down
      {75.0f, 170, 0, 75.15625f},                                 // just after 75 set to (170, 0)
      {160.84375f, 170, 0, 161.0f},                               // up to 161
      {161.0f, kStart, kStart, 161.15625f},                       // between 161 and 162 nothing moves
      {161.84375f, kStart + 1.25f, kStart, 162.0f},               // the sway: right
      {172.0f, kStart - 1.25f, kStart, 172.15625f},               // left
      {191.0f, kStart + 1.25f, kStart, 191.15625f},               // right
      {201.0f, kStart + 1.5625f, kStart + 0.78125f, 201.15625f},  // the diamond: right and down
      {211.0f, kStart - 1.5625f, kStart - 0.78125f, 211.15625f},  // left and up
      {221.0f, kStart - 1.5625f, kStart + 0.78125f, 221.15625f},  // left and down
      {231.0f, kStart + 1.5625f, kStart - 0.78125f, 231.15625f},  // right and up
      {240.84375f, kStart, kStart, 160.0f},                       // at 241 the timer goes back to 160
      {160.0f, 170, 0, 160.15625f},                               // which snaps the boss back to (170, 0)
  };
  ExpectScriptSteps(Boss::Boss8, MoveBoss8, steps, kStart);
}

// A first frame of no time leaves the timer at 0, where no row acts: the boss stays parked that frame.
TEST_F(Boss8Test, AFrameOfNoTimeAtTheStartLeavesTheBossParked) {
  gFrameSeconds = 0.0f;
  MoveBoss8();
  EXPECT_EQ(gBoss8.x, kParkX);
  EXPECT_EQ(gBoss8.y, kParkY);
}

// From the reset at 1/60 s a frame: 3.1 seconds above the field, 4.4 seconds down to about -41, then (170, 0),
// and a cycle of 8.1 seconds that never goes back below 160.
TEST_F(Boss8Test, TheEntryAndTheCycleFallOnTheFramesOfTheFloatTimer) {
  int descends = 0, settles = 0;
  float yBeforeSettling = 0.0f, lowest = 1e9f;
  std::vector<int> rewinds;
  for (int frame = 1; frame <= 2000; ++frame) {
    const float y = gBoss8.y, timer = gBoss8.scriptTimer;
    MoveBoss8();
    if (!descends && gBoss8.y > -380.0f) descends = frame;
    if (!settles && descends && gBoss8.y == 0.0f) {
      settles = frame;
      yBeforeSettling = y;
    }
    if (gBoss8.scriptTimer < timer) rewinds.push_back(frame);
    if (!rewinds.empty()) lowest = std::min(lowest, gBoss8.scriptTimer);
  }
  // The float timer falls just short of 31 on frame 186 and just past 75 on frame 450.
  EXPECT_EQ(descends, 187);
  EXPECT_EQ(settles, 450);
  EXPECT_NEAR(yBeforeSettling, -41.0f, 1.5f);
  ASSERT_GE(rewinds.size(), 2u);
  EXPECT_NEAR(rewinds[1] - rewinds[0], 486, 1);
  EXPECT_GE(lowest, 160.0f);
}

TEST_F(Boss8Test, MiddleFlamesShowFrom90AndWingFlamesFrom70AndSlideWithTheirFrame) {
  struct Case {
    float hp;
    bool middle, wings;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}}) {
    constexpr int32_t kFrame = 2;  // the flames stand 56 pixels down
    gBoss8.x = 170.0f;
    gBoss8.y = 20.0f;
    gBoss8.hp = c.hp;
    gBoss8.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss8();
    SCOPED_TRACE(c.hp);
    EXPECT_EQ(FlameCornerAt(170 + 150, 20 + 60 + 56, kMiddleFlameColour), c.middle);
    EXPECT_EQ(Back(170 + 230 + 79, 20 + 60 + 56) == kMiddleFlameColour, c.middle);
    EXPECT_EQ(FlameCornerAt(170 + 70, 20 + 10 + 56, kWingFlameColour), c.wings);
    EXPECT_EQ(FlameCornerAt(170 + 310, 20 + 10 + 56, kWingFlameColour), c.wings);
    EXPECT_EQ(Back(190, 25), kBodyColour);
    EXPECT_EQ(gBoss8.flameFrame, kFrame + 1);
  }
}

TEST_F(Boss8Test, SightsShowOnTheLockedMarkersOfBothSets) {
  gBoss8LockA[0] = {200, 100, 1, 0};
  gBoss8LockA[1] = {300, 100, 0, 0};
  gBoss8LockB[4] = {420, 300, 1, 0};
  DrawBoss8();  // the body still parked
  EXPECT_EQ(Back(230, 130), kSightColour);
  EXPECT_NE(Back(330, 130), kSightColour);
  EXPECT_EQ(Back(450, 330), kSightColour);
}

}  // namespace
