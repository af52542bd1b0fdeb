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
#include "support/test_reset.h"

class PlayerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Fresh again each time, also when a test sets up anew for its next case.
  void SetUp() override {
    ResetForTest();
    ResetObjectsA();
    ResetObjectsB();
    gEnergy = 999;
    gBombs = 5;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
    gGameMode = 1;
    gSpeedMode = 1;
    gKeyboardControl = 1;
    gDifficulty = 1;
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
