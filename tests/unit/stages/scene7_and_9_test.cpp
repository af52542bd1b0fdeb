// The two stages that no scene change selects: scene 7 starts its song on entry, even paused, scene 9 is silent,
// neither counts stage frames; their bosses' attack gates, wraps and windows as the frame tests them, and both
// ends, Boss7's defeat into scene 8 and Boss9's into the ending. Frame numbers are those of the float clocks at
// 1/60 s.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/draw/present.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/guards.h"
#include "game/options.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "platform/music.h"
#include "stages/boss.h"
#include "stages/scene9/boss9_shots.h"
#include "stages/scene7/boss7_shots.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"
#include "unit/draw/draw_fixture.h"

namespace {

class Scene7And9Test : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gStageFrame = 0;
    plat::music::TraceCommands(true);
  }
  void TearDown() override {
    plat::music::TraceCommands(false);
    zoSound::StopMidi();
    StageTest::TearDown();
  }
  // The scene's boss at rest at the top of the field, its script in the loop.
  static const BossView& Settle(Scene scene, float hp) {
    const BossView& v = BossDescriptionOf(StageProgramOf(scene).boss.boss).view;
    *v.scriptTimer = scene == Scene::Boss7Stage ? 151.0f : 80.0f;
    *v.x = scene == Scene::Boss7Stage ? 170.0f : 160.0f;
    *v.y = 0.0f;
    *v.hp = hp;
    return v;
  }
};

TEST_F(Scene7And9Test, Scene7StartsItsSongOnEntryEvenPausedScene9IsSilentAndNeitherCountsFrames) {
  gSceneChanged = 1;
  gPaused = 1;
  Run(Scene::Boss7Stage);
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  EXPECT_EQ(gStageClock, 0.0f) << "paused";
  gPaused = 0;
  gSceneChanged = 0;
  Run(Scene::Boss7Stage, 3);
  zoSound::StopMidi();
  plat::music::TakeTrace();
  gSceneChanged = 1;
  Run(Scene::Boss9Stage, 3);
  EXPECT_EQ(plat::music::TakeTrace(), "");
  EXPECT_EQ(gStageFrame, 0);
  EXPECT_GT(gStageClock, 0.0f);
}

// The option holds 0 or 1; with any other value the stage draws no backdrop at all.
TEST_F(Scene7And9Test, TheBackdropIsThePictureOnZeroTheStreaksOnOneAndNothingOtherwise) {
  const int32_t saved = gImgBackdropScene7;
  gImgBackdropScene7 = MakeFilled(640, 480, 0x1234);
  for (const int32_t option : {0, 1, 2}) {
    gSimpleBackdrop = option;
    gFrameSeconds = 0.0f;
    zoDraw::SetVSync(0);
    Run(Scene::Boss7Stage);
    int picture = 0;
    for (int y = 100; y < 200; ++y) picture += Back(400, y) == 0x1234 ? 1 : 0;
    EXPECT_EQ(picture > 0, option == 0) << option;
  }
  gSimpleBackdrop = 0;
  gImgBackdropScene7 = saved;
}

TEST_F(Scene7And9Test, EachBossAttacksOnlyInsideItsGateAndWrapsOnEveryDifficulty) {
  struct Case {
    Scene scene;
    float hp;
    int32_t difficulty, before, after;
  };
  using enum Scene;
  for (const Case c :
       {Case{Boss7Stage, 1380, 1, 0, 0}, Case{Boss7Stage, 1379.9f, 1, 0, 1}, Case{Boss7Stage, 0, 1, 7, 7},
        Case{Boss7Stage, 500, 1, 1608, 1609}, Case{Boss7Stage, 500, 3, 1609, 0}, Case{Boss9Stage, 1200, 1, 0, 0},
        Case{Boss9Stage, 1199.9f, 3, 0, 1}, Case{Boss9Stage, 500, 1, 1219, 0}, Case{Boss9Stage, 500, 3, 1219, 0}}) {
    gStageClock = 2000.0f;
    gDifficulty = c.difficulty;
    const BossView& v = Settle(c.scene, c.hp);
    *v.attackCounter = c.before;
    Run(c.scene);
    EXPECT_EQ(*v.attackCounter, c.after) << c.scene << ": " << c.hp << " from " << c.before;
  }
}

// An operation of a list, whether it takes an argument or not.
using Op = std::pair<void (*)(), void (*)(int)>;
Op Of(void (*f)(int)) { return {nullptr, f}; }
using Ops = std::vector<Op>;
Ops With(Ops a, const Ops& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The operations that the attack windows call on one counter value, in the frame's order.
Ops CallsOn(Scene scene, int32_t counter) {
  Ops fired;
  for (const Attack& attack : StageProgramOf(scene).boss.attacks) {
    if (!attack.window.Holds(counter) || !GuardHolds(attack.guard)) continue;
    for (const StageCall& call : attack.calls) fired.push_back({call.none, call.one});
  }
  return fired;
}

TEST_F(Scene7And9Test, Boss7sWindowsActInTableOrderOnTheirBounds) {
  const Ops pairs = {Of(FireBoss7Shot01), Of(FireBoss7Shot02)};
  const Ops bolts12 = {Of(SpawnBoss7Shot10), Of(SpawnBoss7Shot11)};
  const Ops bolts24 = {Of(SpawnBoss7Shot12), Of(SpawnBoss7Shot13)};
  const Ops bolts36 = {Of(SpawnBoss7Shot14), Of(SpawnBoss7Shot15)};
  const Ops sideVolleys = {Of(FireBoss7Shot06), Of(FireBoss7Shot07)};
  const Ops innerVolleys = {Of(FireBoss7Shot04), Of(FireBoss7Shot05)};
  struct Case {
    int32_t counter;
    Ops fired;
  };
  const Case cases[] = {
      {1, pairs},
      {29, pairs},
      {30, With(bolts12, pairs)},
      {100, With(With(bolts12, {Of(FireBoss7Shot03)}), pairs)},
      {171, {}},
      {600, With({Of(FireBoss7Shot16), Of(FireBoss7Shot08), Of(FireBoss7Shot09)}, pairs)},
      {900, With(With(With(pairs, sideVolleys), With({Of(FireBoss7Shot03)}, innerVolleys)), bolts12)},
      {950, With(With(With(pairs, innerVolleys), With(With(bolts12, bolts24), bolts36)), sideVolleys)},
      {1600, {Of(FireBoss7Shot16)}},
      {1610, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CallsOn(Scene::Boss7Stage, c.counter), c.fired) << c.counter;
}

TEST_F(Scene7And9Test, Boss9sWindowsActInTableOrderAndBothActOnASharedBound) {
  const Ops outer = {Of(FireBoss9Shot04), Of(FireBoss9Shot05)};
  const Ops inner = {Of(FireBoss9Shot02), Of(FireBoss9Shot03)};
  const Ops sprays = {Of(SpawnBoss9Shot06), Of(SpawnBoss9Shot07), Of(SpawnBoss9Shot08),
                      Of(SpawnBoss9Shot09), Of(SpawnBoss9Shot10), Of(SpawnBoss9Shot11),
                      Of(SpawnBoss9Shot12), Of(SpawnBoss9Shot13), Of(SpawnBoss9Shot14)};
  struct Case {
    int32_t counter;
    Ops fired;
  };
  const Case cases[] = {
      {19, {}},
      {20, outer},
      {80, With(outer, inner)},
      {360, {Of(FireBoss8Shot41), Of(FireBoss9Shot01)}},
      {390, With({Of(FireBoss9Shot01)}, sprays)},
      {800, With(With({Of(FireBoss8Shot41)}, outer), With(outer, inner))},
      {1051, With(outer, inner)},
      {1140, With(With(outer, inner), sprays)},
      {1220, With(outer, inner)},
  };
  for (const Case& c : cases) EXPECT_EQ(CallsOn(Scene::Boss9Stage, c.counter), c.fired) << c.counter;
}

// Shot down, each boss explodes for 420 frames and hands over to its next scene behind its transition.
TEST_F(Scene7And9Test, TheDefeatsLeadToScene8AndToTheEnding) {
  struct Case {
    Scene scene, next;
    int32_t wipeSteps;
  };
  for (const Case c : {Case{Scene::Boss7Stage, Scene::Stage5, 30}, Case{Scene::Boss9Stage, Scene::Ending, 60}}) {
    TearDown();
    SetUp();
    gStageClock = 2000.0f;
    const BossView& v = Settle(c.scene, 0.0f);
    int frames = 0;
    do {
      Run(c.scene);
      ++frames;
    } while (gScene == c.scene && frames < 1000);
    EXPECT_EQ(frames, 420) << c.scene;
    EXPECT_EQ(gScene, c.next);
    EXPECT_EQ(gWipeSteps, c.wipeSteps);
    EXPECT_EQ(*v.x, kParkX);
  }
}

}  // namespace
