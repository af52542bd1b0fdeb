// A stage scene's frame on the headless display: the ship at its new-game place in a freshly reset game, the
// play field as clip rectangle, the stage unpaused at clock 0 and not on its first frame.
#pragma once
#include "engine/draw/surface.h"
#include "game/scene.h"
#include "game/shot_pools.h"
#include "stages/stage_frame.h"
#include "support/player_fixture.h"

class StageTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    zoDraw::Screen(800, 600, 2);
    zoDraw::SetClip(180, 0, 620, 600);
    gSceneChanged = 0;
    gPaused = gContinuePrompt = 0;
    gStageClock = 0.0f;
    gFireHeld = 0;  // a test that holds fire must not leave the next stage firing at its boss
  }
  void TearDown() override {
    zoDraw::Release();
    PlayerTest::TearDown();
  }

  static void Run(int scene, int frames = 1) {
    gScene = scene;
    for (int i = 0; i < frames; ++i) RunStageFrame(StageProgramOf(scene));
  }
  // One frame of a fresh stage whose clock stands at `clock`, in which no time passes.
  void RunFrozenAt(int scene, float clock) {
    TearDown();
    SetUp();
    gFrameSeconds = 0.0f;
    gStageClock = clock;
    Run(scene);
  }
};
