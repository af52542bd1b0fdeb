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
  static const BossView& BossOf(Scene scene) { return BossDescriptionOf(StageProgramOf(scene).boss.boss).view; }
};

// With the energy at 0, the three frames of this run present only once and raise the prompt flag
// to 1. Answering Y restores the energy to 111 and the bombs to 5, and that frame leaves the clock
// where it was. The frame after it advances the clock again.
TEST_F(StageFrameTest, AStageWithTheEnergyGoneShowsThePromptOnceAndThenOnlyWaitsForY) {
  gEnergy = 0;
  const int64_t presented = plat::headless::FrameCount();
  Run(Scene::Stage3, 3);
  EXPECT_EQ(plat::headless::FrameCount(), presented + 1);
  EXPECT_EQ(gContinuePrompt, 1u);
  const float clock = gStageClock;
  gKey = vk::Letter('Y');
  Run(Scene::Stage3);
  EXPECT_EQ(gEnergy, 111);
  EXPECT_EQ(gBombs, 5);
  EXPECT_EQ(gStageClock, clock) << "the frame of the answer runs nothing else";
  Run(Scene::Stage3);
  EXPECT_GT(gStageClock, clock);
}

// The last stage's program gives 3 bombs on a continue, where Stage3 gives 5.
TEST_F(StageFrameTest, TheLastStageContinuesWithThreeBombs) {
  gEnergy = 0;
  Run(Scene::Stage5);
  gKey = vk::Letter('Y');
  Run(Scene::Stage5);
  EXPECT_EQ(gBombs, 3);
}

// Both flags are set before each scene. Stage1 still presents one frame, while Stage2 presents
// none and stays paused.
TEST_F(StageFrameTest, OnlyTheFirstStageClearsAPauseOnItsFirstFrame) {
  for (const Scene scene : {Scene::Stage1, Scene::Stage2}) {
    gPaused = 1;
    gSceneChanged = 1;
    const int64_t presented = plat::headless::FrameCount();
    Run(scene);
    EXPECT_EQ(plat::headless::FrameCount() - presented, scene == Scene::Stage1 ? 1 : 0) << scene;
  }
}

// The stage clock to run at, and whether the capsule, read from gPowerUp.active, must be up at
// that moment.
struct WindowCase {
  Scene scene;
  float clock;
  bool in;
};

// At 975 only Stage1's window is open, and at 1025 only Stage2's, so the two last windows meet
// between those times. Stage4 opens at 100: 99.9 is outside and 100 is inside.
TEST_F(StageFrameTest, TheLastCapsuleWindowEndsEarlierInTheFirstStage) {
  using Case = WindowCase;
  using enum Scene;
  for (const Case c :
       {Case{Stage1, 975, true}, Case{Stage2, 975, false}, Case{Stage1, 1025, false}, Case{Stage2, 1025, true},
        Case{Stage4, 100, true}, Case{Stage4, 99.9f, false}, Case{Stage4, 1050, true}}) {
    RunFrozenAt(c.scene, c.clock);
    EXPECT_EQ(gPowerUp.active, c.in ? 1u : 0u) << c.scene << " at " << c.clock;
  }
}

TEST_F(StageFrameTest, EachSceneRunsItsOwnProgram) {
  for (const Scene scene : kStageScenes) EXPECT_EQ(StageProgramOf(scene).scene, scene);
}

// One frame from kStageFrameWrap - 1 takes a counting scene to 0. The three boss-only scenes leave
// the count untouched.
TEST_F(StageFrameTest, TheStageFrameCountsInThePlayedStagesOnlyAndWraps) {
  for (const Scene scene : kStageScenes) {
    gStageFrame = kStageFrameWrap - 1;
    Run(scene);
    const bool counts = scene != Scene::Boss4Stage && scene != Scene::Boss7Stage && scene != Scene::Boss9Stage;
    EXPECT_EQ(gStageFrame, counts ? 0 : kStageFrameWrap - 1) << scene;
  }
}

// With hp at 979, just under the gate, the counter runs. From 1298 the first frame gives 1299 and
// the next gives 1300. On difficulty 1 that value wraps to 0 after the windows, while difficulty 3
// keeps 1300.
TEST_F(StageFrameTest, TheAttackCounterRunsBelowTheGateAndWrapsByDifficulty) {
  gFrameSeconds = 0.0f;
  gStageClock = 2000.0f;
  const BossView& boss = BossOf(Scene::Stage2);
  Run(Scene::Stage2);
  EXPECT_EQ(*boss.attackCounter, 0) << "at its start energy the boss does not attack";
  *boss.hp = 979.0f;
  for (const int32_t difficulty : {1, 3}) {
    gDifficulty = difficulty;
    *boss.attackCounter = 1298;
    Run(Scene::Stage2);
    EXPECT_EQ(*boss.attackCounter, 1299);
    Run(Scene::Stage2);
    EXPECT_EQ(*boss.attackCounter, difficulty == 1 ? 0 : 1300);
  }
}

// The time-out forces the energy to 0 and steps the defeat twice a frame: 3.5 seconds to the next stage.
TEST_F(StageFrameTest, EveryStageEndsByItsTimeOutInTheNextSceneWithItsTransition) {
  // The scene the stage must reach, and the wipe step count its transition starts with.
  struct Case {
    Scene scene, next;
    int steps;
  };
  using enum Scene;
  // The boss-only scenes lead back to the stage after them: Boss4Stage to Stage3, Boss7Stage to
  // Stage5, Boss9Stage to Ending. Stage2 and Boss9Stage use 60 wipe steps, the others 30.
  for (const Case c : {Case{Stage1, Stage2, 30}, Case{Stage2, Stage3, 60}, Case{Boss4Stage, Stage3, 30},
                       Case{Stage3, Stage4, 30}, Case{Stage4, Stage5, 30}, Case{Boss7Stage, Stage5, 30},
                       Case{Stage5, Ending, 30}, Case{Boss9Stage, Ending, 60}}) {
    // Resets the shared globals so that each case starts from fresh state.
    TearDown();
    SetUp();
    // Starting at the time-out makes the first frame trigger it.
    gStageClock = StageProgramOf(c.scene).boss.timeOut;
    int frames = 0;
    gScene = c.scene;
    // The cap of 1000 frames ends a stage that never changes scene.
    while (gScene == c.scene && frames < 1000) {
      RunStageFrame(StageProgramOf(c.scene));
      ++frames;
    }
    EXPECT_EQ(gScene, c.next) << c.scene;
    EXPECT_EQ(gWipeSteps, c.steps) << c.scene;
    EXPECT_EQ(gWipeCounter, c.steps - 1) << c.scene << ": the frame's own present drew the first step";
    // 210 frames are the 3.5 seconds at 60 frames a second.
    EXPECT_NEAR(frames, 210, 2) << c.scene;
    EXPECT_EQ(gStageClock, 0.0f) << "the reset ran inside the frame";
    // The scene change leaves the boss with positive energy again, though the time-out had forced
    // it to 0.
    EXPECT_GT(*BossOf(c.scene).hp, 0.0f);
  }
}

// Holding fire at x 330 with 3 energy left brings the boss down within 300 frames and scores.
// After fire is released, about 420 frames, seven seconds at 60 a frame, lead to Stage2. The boss
// comes back with 1020 energy.
TEST_F(StageFrameTest, ShotsBringTheBossDownAndItsDefeatLeadsOnAfterSevenSeconds) {
  gStageClock = 1200.0f;
  gBoss2.hp = 3.0f;
  gBoss2.scriptTimer = 140.0f;  // settled at the top of the field, where the shots reach it
  gPlayerX = 330.0f;
  gLButton = 1;
  int frames = 0;
  gScene = Scene::Stage1;
  while (gBoss2.hp > 0.0f && frames < 300) {
    RunStageFrame(StageProgramOf(Scene::Stage1));
    ++frames;
  }
  EXPECT_LE(gBoss2.hp, 0.0f);
  EXPECT_GT(gScore, 0);
  gLButton = 0;
  frames = 0;
  while (gScene == Scene::Stage1 && frames < 1000) {
    RunStageFrame(StageProgramOf(Scene::Stage1));
    ++frames;
  }
  EXPECT_EQ(gScene, Scene::Stage2);
  EXPECT_NEAR(frames, 420, 2);
  EXPECT_EQ(gBoss2.hp, 1020.0f);
}

}  // namespace
