// Boss2 on the boss machinery: its script's windows and bounds, the frames of its entry at 60 frames a second,
// and what its draw shows: the body, the damage flames by energy and slide, the flame frame, the hit mark and
// the lock-on sights; and every boss's description in its place.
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
#include "support/boss_entry.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kIntroColour = 0x001F;

// The entry picture in a colour of its own besides the shared ones.
class Boss2Test : public BossPicturesTest<gImgBoss11, 440, 360> {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    savedIntro_ = gImgBos111;
    gImgBos111 = MakeFilled(480, 480, kIntroColour);
  }
  void TearDown() override {
    gImgBos111 = savedIntro_;
    BossPicturesTest::TearDown();
  }
  // The boss at rest at the top of the field with that energy and flame frame, drawn once on a clear buffer.
  static void DrawAt(float hp, int32_t flameFrame) {
    gBoss2.x = 180.0f;
    gBoss2.y = 0.0f;
    gBoss2.hp = hp;
    gBoss2.flameFrame = flameFrame;
    zoDraw::Clear(0);
    DrawBoss2();
  }

 private:
  int32_t savedIntro_ = 0;
};

// Each description views its own boss's record.
TEST_F(Boss2Test, EveryBossDescriptionViewsItsOwnRecord) {
  struct Case {
    Boss boss;
    float startEnergy;
  };
  for (const Case c : {Case{Boss::Boss2, kBoss2StartEnergy}, Case{Boss::Boss4, kBoss4StartEnergy},
                       Case{Boss::Boss8, kBoss8StartEnergy}, Case{Boss::Boss5, kBoss5StartEnergy},
                       Case{Boss::Boss6, kBoss6StartEnergy}, Case{Boss::Boss7, kBoss7StartEnergy},
                       Case{Boss::Boss3, kBoss3StartEnergy}, Case{Boss::Boss9, kBoss9StartEnergy}}) {
    EXPECT_EQ(*BossDescriptionOf(c.boss).view.hp, c.startEnergy) << static_cast<int>(c.boss);
  }
}

// A frame time of 1/64 s steps the timer by 0.15625 and moves 80 pixels a second by 1.25, 100 by 1.5625 and 50
// by 0.78125, all exact, so each case lands on the bound it names.
TEST_F(Boss2Test, EachScriptRowActsInsideItsOwnBounds) {
  constexpr float kStart = 100.0f;  // where the boss stands before each step
  const ScriptStep steps[] = {
      {59.84375f, kStart, kStart, 60.0f},          // 60 is outside the placing above the field
      {60.0f, 180, -360, 60.15625f},               // just after 60 it is placed
      {90.0f, kStart, kStart, 90.15625f},          // between 90 and 91 nothing moves
      {90.84375f, kStart, kStart + 1.25f, 91.0f},  // the descent from 91 on
      {134.84375f, 180, 0, 135.0f},                // at 135 the descent steps, then the placing wins
      {161.84375f, 181.25f, 0, 162.0f},            // at 162 placed, then the first sway step
      {171.0f, kStart, kStart, 171.15625f},        // between sways nothing moves
      {172.0f, kStart - 1.25f, kStart, 172.15625f},
      {191.0f, kStart + 1.25f, kStart, 191.15625f},
      {205.0f, kStart + 1.5625f, kStart + 0.78125f, 205.15625f},
      {215.0f, kStart - 1.5625f, kStart - 0.78125f, 215.15625f},
      {225.0f, kStart - 1.5625f, kStart + 0.78125f, 225.15625f},
      {235.0f, kStart + 1.5625f, kStart - 0.78125f, 235.15625f},
      {240.84375f, kStart, kStart, 138.0f},  // at 241 the timer goes back to the hold; the boss stays
  };
  ExpectScriptSteps(Boss::Boss2, MoveBoss2, steps, kStart);
}

// The entry picture stands below the field up to 20, rises from just after 21 to 59, is drawn where the previous
// step left it, and is parked once its top has passed -480.
TEST_F(Boss2Test, TheEntryPictureStandsRisesAndIsParkedOnceGone) {
  const IntroStep steps[] = {
      {0.0f, {kParkX, kParkY, 0, 0}, {160, 600, 0, 400}, false},   // drawn where it was parked, then stood
      {20.84375f, {160, 100, 0, 400}, {160, 100, 0, 400}, false},  // at 21 nothing
      {21.0f, {160, 100, 0, 400}, {160, 93.75f, 0, 400}, true},    // drawn at 100, then up by 400 / 64
      {50.0f, {160, -473, 0, 400}, {160, -479.25f, 0, 400}, false},
      {50.0f, {160, -474, 0, 400}, {kParkX, kParkY, 0, 0}, false},
      {58.84375f, {160, 100, 0, 400}, {160, 93.75f, 0, 400}, true},  // at 59 still
      {59.0f, {160, 100, 0, 400}, {160, 100, 0, 400}, false},        // past 59 no more
  };
  ExpectIntroSteps(Boss::Boss2, MoveBoss2, gBoss2Intro, steps, kIntroColour);
}

// From the reset, one step a frame at 1/60 s, as the float timer counts it (not the closed forms 6 s, 2.1 s...).
TEST_F(Boss2Test, TheEntryAndTheFirstCyclesFallOnTheFramesOfTheFloatTimer) {
  const EntryFrames e = RunEntry(Boss::Boss2, MoveBoss2, gBoss2Intro, -360.0f, 2100);
  EXPECT_EQ(e.rises, 127);
  EXPECT_EQ(e.gone, 289);
  EXPECT_EQ(e.placed, 360);
  EXPECT_EQ(e.descends, 547);
  EXPECT_EQ(e.settles, 811);
  EXPECT_NEAR(e.yBeforeSettling, -8.0f, 0.01f) << "352 pixels down in 4.4 seconds";
  EXPECT_EQ(e.rewinds, (std::vector<int>{1446, 2064})) << "one cycle is 618 frames, 10.3 seconds";
  EXPECT_GE(e.lowestAfterRewind, 138.0f) << "the entry and the descent run once";
}

TEST_F(Boss2Test, FlamesShowBelow90And70AndSlideWithTheirFrame) {
  struct Case {
    float hp;
    bool upper, lower;
  };
  for (const Case c : {Case{91, false, false}, Case{90, true, false}, Case{70.5f, true, false}, Case{70, true, true},
                       Case{0.5f, true, true}, Case{0, false, false}, Case{-3, false, false}}) {
    constexpr int32_t kFrame = 2;  // the flames stand 56 pixels down
    DrawAt(c.hp, kFrame);
    SCOPED_TRACE(c.hp);
    // A flame's 80 by 80 cell: its top-left corner and the pixel just above it.
    const auto shows = [](int x, int y) { return Back(x, y) == kFlameColour && Back(x, y - 1) != kFlameColour; };
    EXPECT_EQ(shows(180 + 140, 50 + 56), c.upper);
    EXPECT_EQ(shows(180 + 220 + 79, 50 + 56), c.upper);
    EXPECT_EQ(shows(180 + 60, 100 + 56), c.lower);
    EXPECT_EQ(shows(180 + 300 + 79, 100 + 56), c.lower);
    EXPECT_EQ(Back(180 + 10, 10), kBodyColour);
  }
}

TEST_F(Boss2Test, TheFlameFrameRunsOnEveryDrawAndCountsItsCycles) {
  struct Case {
    int draws;
    int32_t frame, cycle;
  };
  for (const Case c : {Case{1, 1, 0}, Case{9, 9, 0}, Case{10, 0, 1}, Case{49, 9, 4}, Case{50, 0, 0}}) {
    gBoss2.flameFrame = gBoss2.flameCycle = 0;
    gBoss2.hp = 1020.0f;
    for (int i = 0; i < c.draws; ++i) DrawBoss2();
    EXPECT_EQ(gBoss2.flameFrame, c.frame) << c.draws;
    EXPECT_EQ(gBoss2.flameCycle, c.cycle) << c.draws;
  }
}

TEST_F(Boss2Test, HitMarksOfOneFrameAreConsumedByOneDrawThatLooksTheSame) {
  DrawAt(500, 0);
  const uint64_t unhit = plat::HashFrame(zoDraw::BackBufferPixels(), 800, 600, zoDraw::BackBufferPitch());
  HitBoss2();
  HitBoss2();
  HitBoss2();
  DrawAt(500, 0);
  EXPECT_EQ(gBoss2.hitFlag, 0);
  EXPECT_EQ(gBoss2.hitSeen, 1);
  EXPECT_EQ(plat::HashFrame(zoDraw::BackBufferPixels(), 800, 600, zoDraw::BackBufferPitch()), unhit);
}

TEST_F(Boss2Test, SightsShowOnTheLockedMarkersOfBothSets) {
  gBoss2LockA[0] = {200, 400, 0, 0};
  gBoss2LockA[1] = {300, 200, 1, 0};
  gBoss2LockB[2] = {420, 300, 1, 0};
  gBoss2.y = 2550.0f;  // the body out of the way
  DrawBoss2();
  EXPECT_NE(Back(230, 430), kSightColour);
  EXPECT_EQ(Back(330, 230), kSightColour);
  EXPECT_EQ(Back(450, 330), kSightColour);
}

}  // namespace
