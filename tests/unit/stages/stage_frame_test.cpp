// The stage frame: pause and continue, the capsule windows, the stage frame counter, the boss's attack counter,
// and every stage's end by its boss's defeat, by time-out or by the ship's shots.
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "platform/keys.h"
#include "player/shots.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"

namespace {

class StageFrameTest : public StageTest {
 protected:
  static const BossView& BossOf(int scene) { return BossDescriptionOf(StageProgramOf(scene).boss.boss).view; }
};

TEST_F(StageFrameTest, AStageWithTheEnergyGoneShowsThePromptOnceAndThenOnlyWaitsForY) {
  gEnergy = 0;
  const int64_t presented = plat::headless::FrameCount();
  Run(5, 3);
  EXPECT_EQ(plat::headless::FrameCount(), presented + 1);
  EXPECT_EQ(gContinuePrompt, 1u);
  const float clock = gStageClock;
  gKey = vk::Letter('Y');
  Run(5);
  EXPECT_EQ(gEnergy, 111);
  EXPECT_EQ(gBombs, 5);
  EXPECT_EQ(gStageClock, clock) << "the frame of the answer runs nothing else";
  Run(5);
  EXPECT_GT(gStageClock, clock);
}

TEST_F(StageFrameTest, TheLastStageContinuesWithThreeBombs) {
  gEnergy = 0;
  Run(8);
  gKey = vk::Letter('Y');
  Run(8);
  EXPECT_EQ(gBombs, 3);
}

TEST_F(StageFrameTest, OnlyTheFirstStageClearsAPauseOnItsFirstFrame) {
  for (const int scene : {2, 3}) {
    gPaused = 1;
    gSceneChanged = 1;
    const int64_t presented = plat::headless::FrameCount();
    Run(scene);
    EXPECT_EQ(plat::headless::FrameCount() - presented, scene == 2 ? 1 : 0) << scene;
  }
}

struct WindowCase {
  int scene;
  float clock;
  bool in;
};

TEST_F(StageFrameTest, TheLastCapsuleWindowEndsEarlierInTheFirstStage) {
  using Case = WindowCase;
  for (const Case c : {Case{2, 975, true}, Case{3, 975, false}, Case{2, 1025, false}, Case{3, 1025, true},
                       Case{6, 100, true}, Case{6, 99.9f, false}, Case{6, 1050, true}}) {
    RunFrozenAt(c.scene, c.clock);
    EXPECT_EQ(gPowerUp.active, c.in ? 1u : 0u) << c.scene << " at " << c.clock;
  }
}

TEST_F(StageFrameTest, EachSceneRunsItsOwnProgram) {
  for (int scene = 2; scene <= 9; ++scene) EXPECT_EQ(StageProgramOf(scene).scene, scene);
}

TEST_F(StageFrameTest, TheStageFrameCountsInThePlayedStagesOnlyAndWraps) {
  for (const int scene : {2, 3, 4, 5, 6, 7, 8, 9}) {
    gStageFrame = kStageFrameWrap - 1;
    Run(scene);
    const bool counts = scene != 4 && scene != 7 && scene != 9;
    EXPECT_EQ(gStageFrame, counts ? 0 : kStageFrameWrap - 1) << scene;
  }
}

TEST_F(StageFrameTest, TheAttackCounterRunsBelowTheGateAndWrapsByDifficulty) {
  gFrameSeconds = 0.0f;
  gStageClock = 2000.0f;
  const BossView& boss = BossOf(3);
  Run(3);
  EXPECT_EQ(*boss.attackCounter, 0) << "at its start energy the boss does not attack";
  *boss.hp = 979.0f;
  for (const int32_t difficulty : {1, 3}) {
    gDifficulty = difficulty;
    *boss.attackCounter = 1298;
    Run(3);
    EXPECT_EQ(*boss.attackCounter, 1299);
    Run(3);
    EXPECT_EQ(*boss.attackCounter, difficulty == 1 ? 0 : 1300);
  }
}

// The time-out forces the energy to 0 and steps the defeat twice a frame: 3.5 seconds to the next stage.
TEST_F(StageFrameTest, EveryStageEndsByItsTimeOutInTheNextSceneWithItsTransition) {
  struct Case {
    int scene, next, steps;
  };
  for (const Case c : {Case{2, 3, 30}, Case{3, 5, 60}, Case{4, 5, 30}, Case{5, 6, 30}, Case{6, 8, 30}, Case{7, 8, 30},
                       Case{8, 10, 30}, Case{9, 10, 60}}) {
    TearDown();
    SetUp();
    gStageClock = StageProgramOf(c.scene).boss.timeOut;
    int frames = 0;
    gScene = c.scene;
    while (gScene == c.scene && frames < 1000) {
      RunStageFrame(StageProgramOf(c.scene));
      ++frames;
    }
    EXPECT_EQ(gScene, c.next) << c.scene;
    EXPECT_EQ(gWipeSteps, c.steps) << c.scene;
    EXPECT_EQ(gWipeCounter, c.steps - 1) << c.scene << ": the frame's own present drew the first step";
    EXPECT_NEAR(frames, 210, 2) << c.scene;
    EXPECT_EQ(gStageClock, 0.0f) << "the reset ran inside the frame";
    EXPECT_GT(*BossOf(c.scene).hp, 0.0f);
  }
}

TEST_F(StageFrameTest, ShotsBringTheBossDownAndItsDefeatLeadsOnAfterSevenSeconds) {
  gStageClock = 1200.0f;
  gBoss2.hp = 3.0f;
  gBoss2.scriptTimer = 140.0f;  // settled at the top of the field, where the shots reach it
  gPlayerX = 330.0f;
  gLButton = 1;
  int frames = 0;
  gScene = 2;
  while (gBoss2.hp > 0.0f && frames < 300) {
    RunStageFrame(StageProgramOf(2));
    ++frames;
  }
  EXPECT_LE(gBoss2.hp, 0.0f);
  EXPECT_GT(gScore, 0);
  gLButton = 0;
  frames = 0;
  while (gScene == 2 && frames < 1000) {
    RunStageFrame(StageProgramOf(2));
    ++frames;
  }
  EXPECT_EQ(gScene, 3);
  EXPECT_NEAR(frames, 420, 2);
  EXPECT_EQ(gBoss2.hp, 1020.0f);
}

}  // namespace
