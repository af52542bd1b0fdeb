// The fifth stage's frame: Boss8's attack gate, its counter's wrap by difficulty and every attack window that
// holds the counter, guards included; the shot kinds moved on every frame of the stage; its first wave; the
// continue with three bombs; and the defeat that leads to the ending.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/draw/present.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/guards.h"
#include "game/parking.h"
#include "game/pools/boss3_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/pools/small_kinds.h"
#include "game/scene.h"
#include "game/score.h"
#include "game/ship_state.h"
#include "platform/music.h"
#include "stages/boss.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"

namespace {

class Scene8Test : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gStageFrame = 0;
    gScene = Scene::Stage5;
    plat::music::TraceCommands(true);
  }
  void TearDown() override {
    plat::music::TraceCommands(false);
    zoSound::StopMidi();
    StageTest::TearDown();
  }

  static void Frame() { Run(Scene::Stage5); }
  // Boss8 at rest at the top of the field, its script in its cycle.
  static void Settle(float hp) {
    gBoss8.scriptTimer = 160.0f;
    gBoss8.x = 170.0f;
    gBoss8.y = 0.0f;
    gBoss8.hp = hp;
  }
};

TEST_F(Scene8Test, TheBossAttacksOnlyBelow1480AndItsCounterWrapsAfter3000OrOnTheHarderDifficulties4390) {
  struct Case {
    float hp;
    int32_t difficulty, counterBefore, counterAfter;
  };
  for (const Case c :
       {Case{1480, 1, 0, 0}, Case{1479.9f, 1, 0, 1}, Case{0, 1, 7, 7}, Case{700, 1, 2999, 0}, Case{700, 2, 2999, 3000},
        Case{700, 3, 2999, 3000}, Case{700, 3, 4389, 0}, Case{700, 2, 4389, 0}}) {
    gStageClock = 2000.0f;
    gDifficulty = c.difficulty;
    Settle(c.hp);
    gBoss8.attackCounter = c.counterBefore;
    Frame();
    EXPECT_EQ(gBoss8.attackCounter, c.counterAfter) << c.hp << " from " << c.counterBefore << " on " << c.difficulty;
  }
}

// The operations that the attack windows call on one counter value, in the frame's order.
std::vector<void (*)(int)> FiredOn(int32_t counter) {
  std::vector<void (*)(int)> fired;
  for (const Attack& attack : StageProgramOf(Scene::Stage5).boss.attacks) {
    if (!attack.window.Holds(counter) || !GuardHolds(attack.guard)) continue;
    for (const StageCall& call : attack.calls) fired.push_back(call.one);
  }
  return fired;
}

TEST_F(Scene8Test, EveryAttackWindowThatHoldsTheCounterActsInTableOrderUnderItsDifficulty) {
  using Ops = std::vector<void (*)(int)>;
  const auto with = [](Ops a, const Ops& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Ops streams = {FireBoss8Shot01, FireBoss8Shot02, FireBoss8Shot03, FireBoss8Shot04,
                       FireBoss8Shot05, FireBoss8Shot06, FireBoss8Shot07, FireBoss8Shot08};
  const Ops small = {FireBoss8Shot09, FireBoss8Shot10, FireBoss8Shot11, FireBoss8Shot12};
  const Ops large = {FireBoss8Shot13, FireBoss8Shot14, FireBoss8Shot15, FireBoss8Shot16};
  const Ops rings = {FireBoss8Shot17, FireBoss8Shot18};
  const Ops side = {FireBoss8Shot30, FireBoss8Shot31}, low = {FireBoss8Shot32, FireBoss8Shot33};
  const Ops drops = {FireBoss8Shot21, FireBoss8Shot22};
  struct Case {
    int32_t counter, difficulty;
    Ops fired;
  };
  const Case cases[] = {
      {1, 1, streams},
      {4, 3, streams},
      {5, 1, with({FireBoss8Shot13, FireBoss8Shot14}, streams)},
      {700, 1, with(side, side)},
      {700, 3, with(with(side, side), drops)},
      {1500, 1, with(small, {FireBoss8Shot25})},
      {1500, 3, with(drops, {FireBoss8Shot25, FireBoss8Shot23, FireBoss8Shot24})},
      {2500, 1, with(with(small, large), streams)},
      {2510, 1, with(streams, rings)},
      {3000, 1, rings},
      {3000, 3, with(small, large)},
      {3300, 2, with(small, large)},
      {3310, 2, rings},
      {4390, 3, streams},
  };
  for (const Case& c : cases) {
    gDifficulty = c.difficulty;
    EXPECT_EQ(FiredOn(c.counter), c.fired) << c.counter << " on difficulty " << c.difficulty;
  }
}

// Boss8's kinds and the parked Boss3 kinds are moved on every frame of the stage, long before the boss comes.
TEST_F(Scene8Test, TheShotKindsMoveOnEveryFrameBeforeTheBossComes) {
  gStageClock = 10.0f;
  gBoss8Shot29[0].active = 1;
  gBoss8Shot29[0].x = gBoss8Shot29[0].y = 300.0f;
  gBoss8Shot13[0].active = 1;
  gBoss8Shot13[0].x = gBoss8Shot13[0].y = 300.0f;
  gBoss8Shot13[0].speed = 110.0f;
  gBoss8Shot13[0].angle = 0.0f;
  gBoss3Shot33[0].active = 1;
  gBoss3Shot33[0].x = gBoss3Shot33[0].y = 300.0f;
  Frame();
  EXPECT_GT(gBoss8Shot29[0].y, 300.0f);
  EXPECT_LT(gBoss8Shot13[0].x, 300.0f);
  EXPECT_GT(gBoss3Shot33[0].y, 300.0f);
  EXPECT_EQ(gBoss8.x, kParkX) << "no boss before 1260";
}

TEST_F(Scene8Test, Szak10ComesStrictlyInsideItsWindow) {
  for (const auto& [clock, comes] : {std::pair{100.0f, false}, std::pair{100.01f, true}, std::pair{200.0f, false}}) {
    RunFrozenAt(Scene::Stage5, clock);
    bool alive = false;
    for (const auto& slot : gSzak10) alive = alive || slot.alive;
    EXPECT_EQ(alive, comes) << clock;
  }
}

TEST_F(Scene8Test, TheContinueInTheLastStageGivesThreeBombs) {
  gPaused = gContinuePrompt = 1;
  gKey = 'Y';
  gBombs = 0;
  gScore = 1234;
  Frame();
  EXPECT_EQ(gBombs, 3);
  EXPECT_EQ(gEnergy, 111);
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gPaused, 0u);
}

// Shot down, the boss explodes for 420 frames, the music stops on the 300th, and the ending comes in behind a
// transition of 30 steps.
TEST_F(Scene8Test, TheDefeatByEnergyLasts420FramesAndLeadsToTheEnding) {
  Frame();
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  gStageClock = 2000.0f;
  Settle(0.0f);
  int musicStopped = 0, frames = 0;
  while (gScene == Scene::Stage5 && frames < 1000) {
    Frame();
    ++frames;
    if (!musicStopped && gMidiOpen == 0) musicStopped = frames;
  }
  EXPECT_EQ(frames, 420);
  EXPECT_EQ(musicStopped, 300);
  EXPECT_EQ(gScene, Scene::Ending);
  EXPECT_EQ(gWipeSteps, 30);
  EXPECT_EQ(gBoss8.hp, kBoss8StartEnergy);
}

}  // namespace
