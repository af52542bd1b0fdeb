// The scene-4 stage's frame where it differs from the first stage's: the music on entry even when paused, no
// pause cleared, the side panels over everything, the shard burst without the disarm test, the bomb volley, no
// fire block; its boss window, attack gate and counter wrap, which attack windows act on a counter, its kinds'
// windows and the kinds moved more than once, what the sub-mode moves twice or instead, and its end into scene 5.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "game/bomb_shards.h"
#include "game/guards.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss4_shots.h"
#include "game/pools/heavies.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/shot_pools.h"
#include "platform/music.h"
#include "stages/boss.h"
#include "stages/scene4/boss4_shots.h"
#include "stages/scene3/boss3_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kPanelColour = 0x0011, kShipColour = 0x07E0;

class Scene4Test : public SceneTest<Scene::Boss4Stage> {
 protected:
  // Boss4 at the top of the field, its script in the hold after the sallies.
  static void Settle(float hp) {
    gBoss4.scriptTimer = 145.0f;
    gBoss4.x = 180.0f;
    gBoss4.y = 0.0f;
    gBoss4.hp = hp;
  }
};

// The first call starts the song before the pause test, and the pause stays: nothing is drawn or presented.
TEST_F(Scene4Test, TheFirstCallStartsTheMusicAndKeepsAPause) {
  gSceneChanged = 1;
  gPaused = 1;
  const int64_t presented = plat::headless::FrameCount();
  Frame();
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  EXPECT_EQ(gPaused, 1u);
  EXPECT_EQ(plat::headless::FrameCount(), presented);
  EXPECT_EQ(gStageClock, 0.0f);
  gSceneChanged = 0;
  gPaused = 0;
  Frame();
  EXPECT_EQ(plat::music::TakeTrace(), "") << "the song starts on entry only";
  EXPECT_EQ(plat::headless::FrameCount(), presented + 1);
}

// The side panels are drawn last: over the ship where the right one reaches into the field (columns 540 to 619,
// rows 0 to 479), and nowhere else.
TEST_F(Scene4Test, TheSidePanelsLieOverTheShip) {
  const int32_t saved[] = {gImgSidePanels, gImgMyme1};
  gImgSidePanels = MakeFilled(100, 480, kPanelColour);
  gImgMyme1 = MakeFilled(400, 100, kShipColour);
  struct Case {
    float x, y;
    uint16_t seen;
  };
  for (const Case c : {Case{300, 300, kShipColour}, Case{560, 300, kPanelColour}, Case{560, 500, kShipColour}}) {
    gPlayerX = c.x;
    gPlayerY = c.y;
    Frame();
    EXPECT_EQ(Back(int(c.x) + 5, int(c.y) + 5), c.seen) << c.x << ", " << c.y;
  }
  gImgSidePanels = saved[0];
  gImgMyme1 = saved[1];
}

// After the present: the shard burst runs with the weapons armed (the first stage waits for them to be
// disarmed), the bomb volley runs, and a held fire button fires nothing of the stage's own.
TEST_F(Scene4Test, TheBurstRunsArmedTheVolleyRunsAndThereIsNoFireBlock) {
  struct Case {
    Scene scene;
    uint32_t burstFrames;
  };
  for (const Case c : {Case{Scene::Stage1, 0}, Case{Scene::Boss4Stage, 1}}) {
    TearDown();
    SetUp();
    gShotsBArmed = 1;
    gBombBurstActive = 1;
    gBombVolleyActive = 1;
    gFireHeld = 1;
    Run(c.scene);
    EXPECT_EQ(gBombBurstFrame, c.burstFrames) << c.scene;
    EXPECT_EQ(gBombVolleyFrame, 1u) << c.scene;
    EXPECT_EQ(gShotsBFrame != 0, c.scene == Scene::Stage1) << c.scene << ": the fire block fires weapon B";
    gFireHeld = 0;
  }
}

// The boss window is open at both ends, the time-out closed at its start.
TEST_F(Scene4Test, TheBossRunsStrictlyInsideItsWindowAndTheTimeOutActsFrom11000) {
  struct Case {
    float clock;
    bool boss, timeOut;
  };
  for (const Case c : {Case{1050, false, false}, Case{1050.01f, true, false}, Case{10999.99f, true, false},
                       Case{11000, true, true}, Case{11099.99f, true, true}, Case{11100, false, false}}) {
    FrozenFrameAt(c.clock);
    // With no time passing the script stays at 0, where no row acts; the draw still plays the sparks' frame.
    EXPECT_EQ(gBoss4.flameFrame, c.boss ? 1 : 0) << c.clock;
    EXPECT_EQ(gBoss4.hp, c.timeOut ? 0.0f : kBoss4StartEnergy) << c.clock;
  }
}

TEST_F(Scene4Test, TheBossAttacksOnlyBelow590AndAboveNothingAndItsCounterWrapsAt1100) {
  struct Case {
    float hp;
    int32_t difficulty, counterBefore, counterAfter;
  };
  for (const Case c : {Case{590, 1, 0, 0}, Case{589.9f, 1, 0, 1}, Case{0.5f, 1, 7, 8}, Case{0, 1, 7, 7},
                       Case{500, 1, 1099, 0}, Case{500, 3, 1099, 0}, Case{500, 3, 1100, 0}}) {
    EXPECT_EQ(AttackCounterAfterAFrame(Scene::Boss4Stage, Settle, c.hp, c.difficulty, c.counterBefore), c.counterAfter)
        << c.hp << " from " << c.counterBefore;
  }
}

TEST_F(Scene4Test, EveryAttackWindowThatHoldsTheCounterActsInTableOrder) {
  using Fired = std::vector<void (*)(int)>;
  struct Case {
    int32_t counter, gameMode;
    Fired fired;
  };
  const Case cases[] = {
      {1, 1, {FireBoss3Shot01, FireBoss3Shot02}},
      {100, 1, {FireBoss3Shot01, FireBoss3Shot02, FireBoss3Shot03, FireBoss3Shot04}},
      {100, 2, {FireBoss3Shot01, FireBoss3Shot02, FireBoss3Shot03, FireBoss3Shot04, FireBoss4Shot08, FireBoss4Shot12}},
      {300,
       2,
       {FireBoss4Shot04, FireBoss4Shot05, FireBoss4Shot03, FireBoss4Shot08, FireBoss4Shot09, FireBoss4Shot10,
        FireBoss4Shot11, FireBoss4Shot12}},
      {370, 2, {FireBoss4Shot03}},
      {371, 2, {}},
      {379, 2, {}},
      {380, 1, {FireBoss3Shot01, FireBoss3Shot02}},
      {600, 1, {FireBoss3Shot01, FireBoss3Shot02, FireBoss4Shot06, FireBoss4Shot07}},
      {600,
       2,
       {FireBoss3Shot01, FireBoss3Shot02, FireBoss4Shot06, FireBoss4Shot07, FireBoss4Shot08, FireBoss4Shot09,
        FireBoss4Shot12}},
      {1100, 1, {FireBoss3Shot01, FireBoss3Shot02, FireBoss4Shot03}},
  };
  for (const Case& c : cases) {
    gGameMode = c.gameMode;
    EXPECT_EQ(FiredOn(Scene::Boss4Stage, c.counter), c.fired) << c.counter << " in game mode " << c.gameMode;
  }
}

// In play: the sprays go out only outside the first game mode; the volleys move twice a frame in the sub-mode.
TEST_F(Scene4Test, TheSpraysNeedAnotherGameModeAndTheSubModeMovesTheVolleysTwice) {
  struct Case {
    int32_t gameMode, subMode;
    bool sprays;
    float drop;  // of 04's first arch in the frame after it went out, at 100 pixels a second
  };
  for (const Case c :
       {Case{1, 0, false, 100.0f / 60.0f}, Case{2, 0, true, 100.0f / 60.0f}, Case{1, 1, false, 200.0f / 60.0f}}) {
    TearDown();
    SetUp();
    gGameMode = c.gameMode;
    gGameSubMode = c.subMode;
    gStageClock = 2000.0f;
    Settle(500.0f);
    gBoss4.attackCounter = 49;
    Frame();
    EXPECT_EQ(gBoss4Shot08[0].active == 1, c.sprays) << c.gameMode;
    // 04's tenth call, at counter 209, sends its first arch; the next frame moves it.
    gBoss4.attackCounter = 199;
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(gBoss4Shot04[2].active, 1);
    const float y = gBoss4Shot04[2].y;
    Frame();
    EXPECT_NEAR(gBoss4Shot04[2].y - y, c.drop, 1e-4f) << c.subMode;
  }
}

TEST_F(Scene4Test, TheWavesAreOpenOnTheClock) {
  struct Case {
    float clock;
    bool szak10, szak1, szak9;
  };
  for (const Case c :
       {Case{50, false, false, false}, Case{50.01f, true, false, false}, Case{100, false, false, false},
        Case{150.01f, false, true, false}, Case{200, false, false, false}, Case{200.01f, false, false, true},
        Case{300, false, false, false}, Case{839.99f, false, true, false}}) {
    FrozenFrameAt(c.clock);
    EXPECT_EQ(AnyAlive(gSzak10), c.szak10) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak1A) && AnyAlive(gSzak1B), c.szak1) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak9), c.szak9) << c.clock;
  }
}

// The formations' and the waves of five's windows count one call of their ticks; the drifters' spawn.
TEST_F(Scene4Test, TheFormationsTicksAndTheDriftersSpawnsRunOnlyInsideTheirWindows) {
  struct Case {
    float clock;
    const char* ticked;  // the kinds whose tick counted this frame
    bool drifters;
  } const cases[] = {
      {100, "", false},
      {100.01f, "40A 21C 22C", false},
      {150.01f, "21C 22C", false},
      {200, "", false},
      {300.01f, "32A 33A", false},
      {400.01f, "21C 22C", false},
      {500.01f, "32A 33A", false},
      {550.01f, "30B 31B", false},
      {600.01f, "32B 33B", false},
      {650.01f, "41A", false},
      {700.01f, "", true},
      {750, "", false},
      {750.01f, "32B 33B", false},
      {800.01f, "30B 31B", false},
      {850.01f, "30B 31B", true},
      {999.99f, "", true},
      {1000.01f, "30B 31B", false},
      {1099.99f, "30B 31B", false},
      {1100, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksCountedAt(Scene::Boss4Stage, c.clock), c.ticked) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak21A) && AnyAlive(gSzak22A), c.drifters) << c.clock;
  }
}

// Szak51's groups G and H are moved and drawn only in sub-mode 1, its F, D and E only outside it.
TEST_F(Scene4Test, TheSubModeChoosesWhichOfSzak51sGroupsMove) {
  for (const int32_t subMode : {0, 1}) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    for (FanBulletSlot56* r : {&gSzak51ShotF[0], &gSzak51ShotG[0]}) {
      *r = {};
      r->active = 1;
      r->speed = 60.0f;
      r->x = 300.0f;
      r->y = 100.0f;
    }
    Frame();
    EXPECT_FLOAT_EQ(gSzak51ShotF[0].x, subMode == 1 ? 300.0f : 301.0f) << subMode;
    EXPECT_FLOAT_EQ(gSzak51ShotG[0].x, subMode == 1 ? 301.0f : 300.0f) << subMode;
  }
}

// In Szak51's window every call of a group counts its records' ticks: the pairs D count in every mode, the pairs
// E only in the sub-mode, as the fans G and H do.
TEST_F(Scene4Test, Szak51sSecondPairsFireOnlyInTheSubMode) {
  struct Ticks {
    int32_t d, e, g;
  };
  const auto ticksAfterAFrameAt = [this](float clock, int32_t subMode) {
    FrozenFrameAt(clock, subMode);
    return Ticks{gSzak51ShotD[0].tick, gSzak51ShotE[0].tick, gSzak51ShotG[0].tick};
  };
  for (const int32_t subMode : {0, 1}) {
    const Ticks before = ticksAfterAFrameAt(500.0f, subMode);  // before the window: as the reset left them
    const Ticks in = ticksAfterAFrameAt(700.0f, subMode);
    EXPECT_NE(in.d, before.d) << subMode;
    EXPECT_EQ(in.e != before.e, subMode == 1) << subMode;
    EXPECT_EQ(in.g != before.g, subMode == 1) << subMode;
  }
}

// Szak10 moves three times every frame; Szak9 once, and once more in its wave; Szak6C once, and twice more in
// its wave.
TEST_F(Scene4Test, TheKindsMoveAsManyTimesAsTheirRowsSay) {
  struct Case {
    float clock;
    float szak10Drop, szak9Drop, szak6CDrop;  // in one frame, at 60 pixels a second
  };
  for (const Case c : {Case{20, 3, 1, 1}, Case{250, 3, 2, 1}, Case{625, 3, 1, 3}}) {
    TearDown();
    SetUp();
    gStageClock = c.clock;
    FillFalling(gSzak10);
    FillFalling(gSzak9);
    FillFalling(gSzak6C);
    Frame();
    EXPECT_FLOAT_EQ(gSzak10[0].y - 100.0f, c.szak10Drop) << c.clock;
    EXPECT_FLOAT_EQ(gSzak9[0].y - 100.0f, c.szak9Drop) << c.clock;
    EXPECT_FLOAT_EQ(gSzak6C[0].y - 100.0f, c.szak6CDrop) << c.clock;
  }
}

// Shot down, the boss explodes for 420 frames, its blasts within 280 rows under its top, and the game goes on to
// scene 5 behind a 30-step transition with every pool reset.
TEST_F(Scene4Test, TheDefeatLeadsOnToScene5) {
  gStageClock = 2000.0f;
  Settle(0.0f);
  int frames = 0;
  bool blastsInside = true;
  while (gScene == Scene::Boss4Stage && frames < 1000) {
    Frame();
    ++frames;
    for (const SmallBlast& blast : gBoss4SmallBlasts) {
      if (gScene == Scene::Boss4Stage && (blast.y < gBoss4.y || blast.y >= gBoss4.y + 280.0f)) blastsInside = false;
    }
  }
  EXPECT_EQ(frames, 420);
  EXPECT_TRUE(blastsInside);
  EXPECT_EQ(gScene, Scene::Stage3);
  EXPECT_EQ(gWipeSteps, 30);
  EXPECT_EQ(gBoss4.hp, kBoss4StartEnergy);
  EXPECT_EQ(gBoss4.x, kParkX);
  EXPECT_EQ(gStageClock, 0.0f);
}

}  // namespace
