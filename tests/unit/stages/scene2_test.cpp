// The first stage's frame: the boss window and the time-out, the attack gate and the counter's wrap, which
// attack windows act on a counter, the waves' and the capsules' windows, the kinds moved more than once, the
// pause and the continue, the music, and both ends of the stage: the defeat by energy and the double defeat at the
// time-out, each with its length in frames, what the defeat's snapshot holds and the frame that runs on after the
// reset. Frame numbers are those of the float clocks at 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "game/guards.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "game/pools/formations.h"
#include "game/pools/heavies.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/pools/wave_kinds.h"
#include "game/score.h"
#include "platform/keys.h"
#include "platform/music.h"
#include "player/power_up.h"
#include "stages/boss.h"
#include "stages/scene2/boss2_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kBodyColour = 0x0011, kShipColour = 0x07E0, kBlastColour = 0xF800;

class Scene2Test : public SceneTest<Scene::Stage1> {
 protected:
  // Frames until the scene changes (at most limit); returns how many ran.
  static int FramesToTheNextScene(int limit = 1000) {
    int frames = 0;
    while (gScene == Scene::Stage1 && frames < limit) {
      Frame();
      ++frames;
    }
    return frames;
  }
  // Boss2 settled at the top of the field, its script in the hold before the sway.
  static void Settle(float hp) {
    gBoss2.scriptTimer = 140.0f;
    gBoss2.x = 180.0f;
    gBoss2.y = 0.0f;
    gBoss2.hp = hp;
  }
};

// The boss window is open at both ends, the time-out closed at its start.
TEST_F(Scene2Test, TheBossRunsStrictlyInsideItsWindowAndTheTimeOutActsFrom10000) {
  struct Case {
    float clock;
    bool boss, timeOut;
  };
  for (const Case c : {Case{1100, false, false}, Case{1100.01f, true, false}, Case{9999.99f, true, false},
                       Case{10000, true, true}, Case{10099.99f, true, true}, Case{10100, false, false}}) {
    FrozenFrameAt(c.clock);
    // The first step of the script stands the entry picture below the field.
    EXPECT_EQ(gBoss2Intro.x, c.boss ? 160.0f : kParkX) << c.clock;
    EXPECT_EQ(gBoss2.hp, c.timeOut ? 0.0f : kBoss2StartEnergy) << c.clock;
  }
}

TEST_F(Scene2Test, TheBossAttacksOnlyBelow1010AndAboveNothingAndItsCounterWrapsAt4300) {
  struct Case {
    float hp;
    int32_t difficulty, counterBefore, counterAfter;
  };
  for (const Case c : {Case{1010, 1, 0, 0}, Case{1009.9f, 1, 0, 1}, Case{0.5f, 1, 7, 8}, Case{0, 1, 7, 7},
                       Case{500, 1, 4299, 0}, Case{500, 3, 4299, 0}, Case{500, 3, 0, 1}, Case{500, 1, 4300, 0}}) {
    EXPECT_EQ(AttackCounterAfterAFrame(Scene::Stage1, Settle, c.hp, c.difficulty, c.counterBefore), c.counterAfter)
        << c.hp << " from " << c.counterBefore;
  }
}

TEST_F(Scene2Test, EveryAttackWindowThatHoldsTheCounterActsInTableOrder) {
  using Fired = std::vector<void (*)(int)>;
  struct Case {
    int32_t counter, difficulty, subMode;
    Fired fired;
  };
  const Fired kSixLines = {FireBoss2Shot03, FireBoss2Shot04, FireBoss2Shot05,
                           FireBoss2Shot06, FireBoss2Shot07, FireBoss2Shot08};
  auto with = [](Fired a, const Fired& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {1, 1, 0, {FireBoss2Shot14, FireBoss2Shot17, FireBoss2Shot19}},
      {20, 1, 0, {FireBoss2Shot14, FireBoss2Shot17, FireBoss2Shot19}},
      {20, 3, 0, {FireBoss2Shot14, FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot32, FireBoss2Shot33}},
      {200, 1, 0, with(with({FireBoss2Shot14, FireBoss2Shot17, FireBoss2Shot19}, kSixLines), {FireBoss2Shot27})},
      {200, 1, 1,
       with(with({FireBoss2Shot14, FireBoss2Shot17, FireBoss2Shot19}, kSixLines),
            {FireBoss2Shot01, FireBoss2Shot02, FireBoss2Shot27})},
      {3600, 1, 0,
       with(with({FireBoss2Shot09, FireBoss2Shot10}, kSixLines),
            {FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20})},
      {4300, 1, 0, {FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20}},
      // Each window's last counter acts and the next does not.
      {201, 1, 0, {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot27}},
      {280,
       3,
       0,
       {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot32, FireBoss2Shot33, FireBoss2Shot27, FireBoss2Shot28}},
      {281, 3, 0, {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot27, FireBoss2Shot28}},
      {500,
       1,
       1,
       {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot29, FireBoss2Shot01, FireBoss2Shot02, FireBoss2Shot11,
        FireBoss2Shot12}},
      {501, 1, 1, {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot29, FireBoss2Shot11, FireBoss2Shot12}},
      {3000,
       1,
       0,
       {FireBoss2Shot17, FireBoss2Shot19, FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20}},
      {3001, 1, 0, {FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20}},
      {4250, 1, 0, with(kSixLines, {FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20})},
      {4251, 1, 0, {FireBoss2Shot15, FireBoss2Shot16, FireBoss2Shot18, FireBoss2Shot20}},
  };
  for (const Case& c : cases) {
    gDifficulty = c.difficulty;
    gGameSubMode = c.subMode;
    EXPECT_EQ(FiredOn(Scene::Stage1, c.counter), c.fired) << c.counter << " on difficulty " << c.difficulty;
  }
}

// The guarded windows in play: from counter 100 the side lines go out on their first call, when the mode allows
// them, and after ten calls the first pair of drops, on difficulties 2 and 3.
TEST_F(Scene2Test, TheGuardedWindowsFireOnlyOnTheirDifficultiesAndModes) {
  struct Case {
    int32_t difficulty, gameMode, subMode;
    bool drops, sideLines;
  };
  for (const Case c : {Case{1, 1, 0, false, false}, Case{2, 1, 0, true, false}, Case{3, 1, 0, true, false},
                       Case{1, 2, 0, false, true}, Case{3, 1, 1, true, true}, Case{1, 3, 0, false, false}}) {
    TearDown();
    SetUp();
    gStageClock = 2000.0f;
    gDifficulty = c.difficulty;
    gGameMode = c.gameMode;
    gGameSubMode = c.subMode;
    Settle(500.0f);
    gBoss2.attackCounter = 99;
    Run(Scene::Stage1, 10);
    EXPECT_EQ(gBoss2Shot32[0].active == 1 && gBoss2Shot33[0].active == 1, c.drops) << c.difficulty;
    EXPECT_EQ(gBoss2Shot01[0].active == 1 && gBoss2Shot02[0].active == 1, c.sideLines) << c.gameMode << c.subMode;
  }
  gGameMode = 1;
  gGameSubMode = 0;
}

TEST_F(Scene2Test, TheWavesAreOpenOnTheClock) {
  struct Case {
    float clock;
    bool szak10, szak6A, szak6C;
  };
  for (const Case c :
       {Case{120, false, false, false}, Case{120.01f, true, false, false}, Case{169.99f, true, false, false},
        Case{170, false, false, false}, Case{250.01f, true, false, false}, Case{650, false, false, false},
        Case{650.01f, false, true, false}, Case{1150, false, false, false}, Case{1150.01f, false, false, true},
        Case{1180, false, false, false}}) {
    FrozenFrameAt(c.clock);
    EXPECT_EQ(AnyAlive(gSzak10), c.szak10) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak6A), c.szak6A) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak6C), c.szak6C) << c.clock;
  }
}

// The formations' and the waves of five's windows count one call of their ticks; the drifters' spawn.
TEST_F(Scene2Test, TheFormationsTicksAndTheDriftersSpawnsRunOnlyInsideTheirWindows) {
  struct Case {
    float clock;
    const char* ticked;  // the kinds whose tick counted this frame
    bool drifters;
  } const cases[] = {
      {160, "", false},
      {160.01f, "30B", false},
      {199.99f, "30B", false},
      {200, "", false},
      {200.01f, "31B", false},
      {400.01f, "32B", false},
      {500.01f, "33B", false},
      {550, "", false},
      {550.01f, "", true},
      {600.01f, "40A 41A", false},
      {650, "", false},
      {900.01f, "30B 31B", false},
      {950.01f, "30B 31B 32B 33B", true},
      {1049.99f, "", true},
      {1050.01f, "21C 22C", false},
      {1150, "", false},
      {1150.01f, "32B 33B", false},
      {1199.99f, "32B 33B", false},
      {1200, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksCountedAt(Scene::Stage1, c.clock), c.ticked) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak21B) && AnyAlive(gSzak22B), c.drifters) << c.clock;
  }
}

// In sub-mode 1 the bursts of Szak53A and Szak53B fall twice as fast, and Szak51's group F is moved and drawn.
TEST_F(Scene2Test, SubMode1MovesTheHeaviesBurstsTwiceAndRunsSzak51sGroupF) {
  for (const int32_t subMode : {0, 1}) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    gSzak53AShotC[0] = {};
    gSzak53AShotC[0].active = 1;
    gSzak53AShotC[0].x = 300.0f;
    gSzak53AShotC[0].y = 100.0f;
    gSzak51ShotF[0].active = 1;
    gSzak51ShotF[0].speed = 60.0f;
    gSzak51ShotF[0].angle = 0.0f;
    gSzak51ShotF[0].x = 300.0f;
    gSzak51ShotF[0].y = 100.0f;
    Frame();
    EXPECT_FLOAT_EQ(gSzak53AShotC[0].y, 100.0f + (subMode == 1 ? 2 : 1) * 140.0f / 60.0f) << subMode;
    EXPECT_FLOAT_EQ(gSzak51ShotF[0].x, subMode == 1 ? 301.0f : 300.0f) << subMode;
  }
  gGameSubMode = 0;
}

// Szak10 is moved twice every frame; Szak6C once, and twice more while its waves are open.
TEST_F(Scene2Test, TheRosterMovesSzak10TwiceAndSzak6CThreeTimesInItsWaves) {
  struct Case {
    float clock;
    float szak10Drop, szak6CDrop;  // in one frame, at 60 pixels a second
  };
  for (const Case c : {Case{700, 2, 1}, Case{850, 2, 3}, Case{1160, 2, 3}}) {
    TearDown();
    SetUp();
    gStageClock = c.clock;
    FillFalling(gSzak10);
    FillFalling(gSzak6C);
    Frame();
    EXPECT_FLOAT_EQ(gSzak10[0].y - 100.0f, c.szak10Drop) << c.clock;
    EXPECT_FLOAT_EQ(gSzak6C[0].y - 100.0f, c.szak6CDrop) << c.clock;
  }
}

TEST_F(Scene2Test, ThePowerUpWindowsAreClosedOnTheClock) {
  struct Case {
    float clock;
    bool spawns;
  };
  for (const Case c : {Case{99.99f, false}, Case{100, true}, Case{150, true}, Case{150.01f, false}, Case{950, true},
                       Case{1000, true}, Case{1000.01f, false}}) {
    FrozenFrameAt(c.clock);
    EXPECT_EQ(gPowerUp.active, c.spawns ? 1u : 0u) << c.clock;
  }
}

// Y answers only the continue prompt; a paused frame runs nothing else, and the continue does not start the
// music again.
TEST_F(Scene2Test, OnlyTheContinuePromptTakesYAndTheStageGoesOnWhereItStood) {
  Frame();
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  struct Case {
    uint32_t prompt;
    bool resumes;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    gPaused = 1;
    gContinuePrompt = c.prompt;
    gEnergy = c.prompt ? 0 : 500;
    gKey = vk::Letter('Y');
    const float clock = gStageClock;
    const int32_t frame = gStageFrame;
    Frame();
    EXPECT_EQ(gStageClock, clock);
    EXPECT_EQ(gStageFrame, frame);
    EXPECT_EQ(gPaused, c.resumes ? 0u : 1u);
    EXPECT_EQ(gEnergy, c.resumes ? 111 : 500);
    gKey = 0;
    gPaused = 0;
    Frame();
    EXPECT_GT(gStageClock, clock);
  }
  EXPECT_EQ(gBombs, 5);
  EXPECT_EQ(gPlayerAlive, 1u);
  EXPECT_EQ(plat::music::TakeTrace(), "") << "the music started once";
}

// Shot down, the boss explodes for 420 frames (the death timer passes 70 on its 420th step of 1/6) and the music
// stops on the 300th.
TEST_F(Scene2Test, TheDefeatByEnergyLasts420FramesAndStopsTheMusicOnce) {
  Frame();
  plat::music::TakeTrace();
  gStageClock = 2000.0f;
  Settle(0.0f);
  int musicStopped = 0;
  int frames = 0;
  while (gScene == Scene::Stage1 && frames < 1000) {
    Frame();
    ++frames;
    if (!musicStopped && gMidiOpen == 0) musicStopped = frames;
  }
  EXPECT_EQ(frames, 420);
  EXPECT_EQ(musicStopped, 300);
  EXPECT_EQ(plat::music::TakeTrace(), "stop close");
  EXPECT_EQ(gScene, Scene::Stage2);
  EXPECT_EQ(gWipeSteps, 30);
}

// At the time-out the defeat steps twice a frame: once from the draw, once from the time-out, but only once on
// the time-out's first frame, whose draw still finds the boss alive. Its 420th step comes from the draw of
// frame 211, and the reset in it leaves the time-out nothing to do: the rest of that frame runs at clock 0.
TEST_F(Scene2Test, TheTimeOutDefeatStepsTwiceAFrameAndEndsOnFrame211) {
  gStageClock = 10000.0f;
  Settle(kBoss2StartEnergy);
  Frame();
  EXPECT_EQ(gBoss2.hp, 0.0f);
  EXPECT_EQ(gBoss2BigBlasts[0].frame, 1);
  Frame();
  EXPECT_EQ(gBoss2BigBlasts[0].frame, 3) << "two steps of the blast animation in one frame";
  EXPECT_EQ(FramesToTheNextScene() + 2, 211);
  EXPECT_EQ(gScene, Scene::Stage2);
  EXPECT_EQ(gBoss2.hp, kBoss2StartEnergy);
  EXPECT_EQ(gBoss2.deathTimer, 0.0f) << "no step after the reset";
  EXPECT_EQ(gStageClock, 0.0f);
}

// The snapshot is taken in the boss block: it holds the backdrop, the boss and the blasts of that step, but not
// what the frame draws after it (the ship); the frame then runs on with every pool parked and presents the
// transition's first step.
TEST_F(Scene2Test, TheDefeatsSnapshotHoldsTheFrameUpToTheBossAndTheFrameRunsOnAfterTheReset) {
  const int32_t saved[] = {gImgBoss11, gImgMyme1, gImgBbak1b};
  gImgBoss11 = MakeFilled(440, 360, kBodyColour);
  gImgMyme1 = MakeFilled(400, 100, kShipColour);
  gImgBbak1b = MakeFilled(640, 160, kBlastColour);
  gStageClock = 2000.0f;
  Settle(0.0f);
  gBoss2.deathTimer = 69.7f;
  Frame();
  ASSERT_EQ(gScene, Scene::Stage1);
  EXPECT_EQ(Back(int(gPlayerX) + 5, int(gPlayerY) + 5), kShipColour) << "a frame draws the ship";
  for (BigBlast& blast : gBoss2BigBlasts) blast = {0, 0, kParkX, kParkY};
  gBoss2BigBlasts[0] = {0, 0, 300.0f, 100.0f};  // where the previous step put it
  gPowerUp = {300.0f, 100.0f, 100.0f, 1, 0};
  Frame();
  gImgBoss11 = saved[0];
  gImgMyme1 = saved[1];
  gImgBbak1b = saved[2];

  ASSERT_EQ(gScene, Scene::Stage2);
  const zoDraw::PixelView snapshot = zoDraw::ObjectView(kSnapshotObject);
  EXPECT_EQ(snapshot.Row(20)[190], kBodyColour);
  EXPECT_EQ(snapshot.Row(int(gPlayerY) + 5)[int(gPlayerX) + 5], 0) << "the ship is drawn after the boss block";
  EXPECT_EQ(snapshot.Row(110)[310], kBlastColour);
  EXPECT_EQ(gStageClock, 0.0f);
  EXPECT_EQ(gPowerUp.active, 0u) << "parked by the reset in the middle of the frame";
  EXPECT_EQ(gBoss2.attackCounter, 0) << "the boss back at its start energy does not attack";
  EXPECT_EQ(gWipeCounter, 29) << "the frame's own present drew the first step";
}

}  // namespace
