// Boss4 on the boss machinery: its script's rows and bounds, the script's restart from the wait above the field
// (not from the sway), and its sparks by energy; its defeat into scene 5 is in scene4_test.cpp.
#include <gtest/gtest.h>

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

constexpr uint16_t kBodyColour = 0x0011, kSparkColour = 0xF800;

class Boss4Test : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    saved_ = {gImgBoss4Body, gImgZbak4b};
    gImgBoss4Body = MakeFilled(440, 380, kBodyColour);
    gImgZbak4b = MakeFilled(800, 80, kSparkColour);
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = 1.0f / 60.0f;
    zoDraw::Clear(0);
  }
  void TearDown() override {
    gImgBoss4Body = saved_[0];
    gImgZbak4b = saved_[1];
    DrawTest::TearDown();
  }

 private:
  std::array<int32_t, 2> saved_{};
};

// At 1/64 s a frame the timer steps by 0.15625 and 78 pixels a second move by 1.21875, 100 by 1.5625, 50 by
// 0.78125 and 40 by 0.625, all exact.
TEST_F(Boss4Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;  // where the boss stands before each step
  const ScriptStep steps[] = {
      {0.0f, 180, -380, 0.15625f},                    // just after 0 it waits above the field
      {29.84375f, 180, -380, 30.0f},                  // still at 30
      {30.0f, kStart, kStart, 30.15625f},             // between 30 and 31 nothing moves
      {30.84375f, kStart, kStart + 1.21875f, 31.0f},  // the descent from 31 on
      {74.84375f, 180, 0, 75.0f},                     // at 75 the descent steps, then the placing wins
      {100.0f, kStart, kStart, 100.15625f},
      {101.0f, kStart + 1.5625f, kStart + 0.78125f, 101.15625f},  // down-right
      {111.0f, kStart - 1.5625f, kStart - 0.78125f, 111.15625f},  // and back
      {121.0f, kStart - 1.5625f, kStart + 0.78125f, 121.15625f},  // down-left
      {131.0f, kStart + 1.5625f, kStart - 0.78125f, 131.15625f},  // and back
      {140.84375f, 180, 0, 141.0f},
      {161.0f, kStart + 0.625f, kStart, 161.15625f},  // the sway: right, left, right
      {191.0f, kStart - 0.625f, kStart, 191.15625f},
      {251.0f, kStart + 0.625f, kStart, 251.15625f},
      {280.84375f, kStart, kStart, 0.0f},  // at 281 the timer goes back to the start; the boss stays
  };
  ExpectScriptSteps(Boss::Boss4, MoveBoss4, steps, kStart);
}

// A timer that does not move matches no row at 0: the boss keeps its parked place.
TEST_F(Boss4Test, ATimerOfExactlyZeroMatchesNoRow) {
  gFrameSeconds = 0.0f;
  MoveBoss4();
  EXPECT_EQ(gBoss4.x, kParkX);
  EXPECT_EQ(gBoss4.y, kParkY);
}

// At 60 frames a second the script restarts every 1687 frames of the float timer, each time from the wait above
// the field: the boss comes down again on every round.
TEST_F(Boss4Test, TheWholeScriptRepeatsFromTheWaitAboveTheField) {
  std::vector<int> rewinds, backAbove;
  for (int frame = 1; frame <= 3500; ++frame) {
    const float timer = gBoss4.scriptTimer, y = gBoss4.y;
    MoveBoss4();
    if (gBoss4.scriptTimer < timer) rewinds.push_back(frame);
    if (gBoss4.y == -380.0f && y != -380.0f) backAbove.push_back(frame);
  }
  ASSERT_EQ(rewinds.size(), 2u);
  EXPECT_NEAR(rewinds[1] - rewinds[0], 1686, 1) << "28.1 seconds";
  EXPECT_EQ(backAbove, (std::vector<int>{1, rewinds[0] + 1, rewinds[1] + 1}));
}

TEST_F(Boss4Test, SparksShowBelow90And70AndFallWithTheirFrame) {
  struct Case {
    float hp;
    bool middle, outer;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}}) {
    constexpr int32_t kFrame = 3;  // the sparks stand 84 pixels down
    gBoss4.x = 180.0f;
    gBoss4.y = 0.0f;
    gBoss4.hp = c.hp;
    gBoss4.flameFrame = kFrame;
    zoDraw::Clear(0);
    DrawBoss4();
    SCOPED_TRACE(c.hp);
    EXPECT_EQ(FlameCornerAt(180 + 140, 70 + 84, kSparkColour), c.middle);
    EXPECT_EQ(FlameCornerAt(180 + 220 + 79, 70 + 84, kSparkColour), c.middle);
    EXPECT_EQ(FlameCornerAt(180 + 60, 20 + 84, kSparkColour), c.outer);
    EXPECT_EQ(FlameCornerAt(180 + 300 + 79, 20 + 84, kSparkColour), c.outer);
    EXPECT_EQ(Back(180 + 10, 370), kBodyColour) << "the body is 380 high";
  }
}

}  // namespace
