// Pools fresh from the object reset, scoring on, at a frame time of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include "engine/system.h"
#include "game/object_reset.h"
#include "game/score.h"
#include "platform/platform.h"

constexpr float kFrame = 1.0f / 60.0f;

class FreshPoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    ResetObjectsA();
    ResetObjectsB();
    gScore = gHiScore = 0;
    gGameMode = 1;
    gGameSubMode = 0;
    gFrameSeconds = kFrame;
  }
  void TearDown() override { plat::Shutdown(); }
};
