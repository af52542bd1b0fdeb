// The player's other weapons are tested by calling them directly, on pools fresh from the object reset, at a
// frame time of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include "engine/system.h"
#include "platform/platform.h"
#include "player/bomb_burst.h"
#include "player/ship.h"
#include "shell/object_reset.h"
#include "shell/options.h"
#include "shell/score.h"

constexpr float kFrame = 1.0f / 60.0f;

class WeaponsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    ResetObjectsA();
    ResetObjectsB();
    gScore = gHiScore = 0;
    gGameMode = 1;
    gGameSubMode = 0;
    gFrameSeconds = kFrame;
    gSpeedMode = 1;
    gPlayerAlive = 1;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
  }
  void TearDown() override { plat::Shutdown(); }
};
