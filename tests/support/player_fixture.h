// The ship at its new-game place in a freshly reset game on the headless backend, with keys that tests press
// and release between frames.
#pragma once
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/score.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/continue_prompt.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "shell/app.h"
#include "shell/input.h"

class PlayerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    gWipeCounter = 0;
    gTileOverlay = 0;
    gKeyCapture = 0;
    ResetObjectsA();
    ResetObjectsB();
    gScore = 0;
    gEnergy = 999;
    gBombs = 5;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
    gSideShots = 0;
    gPowerUpCount = 0;
    gGameMode = 1;
    gGameSubMode = 0;
    gSpeedMode = 1;
    gKeyboardControl = 1;
    gMouseControl = 0;
    gInvincible = 0;
    gDifficulty = 1;
    gKey = 0;
    gLButton = gRButton = gLDoubleClick = 0;
    for (int32_t& state : gPlayerKeys) state = 0;
    gFrameSeconds = kFrame;
  }
  void TearDown() override { plat::Shutdown(); }

  // The key goes down (or up) before the next frame reads it.
  static void Key(int key, bool down) {
    plat::headless::PushKey(key, down);
    plat::Event event;
    while (plat::PollEvent(event)) {
    }
  }
  static void Frames(int n, void (*frame)()) {
    for (int i = 0; i < n; ++i) frame();
  }
};
