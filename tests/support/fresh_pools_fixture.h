// Pools fresh from the object reset, scoring on, at a frame time of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include "engine/system.h"
#include "game/object_reset.h"
#include "game/score.h"
#include "platform/platform.h"
#include "support/test_reset.h"

constexpr float kFrame = 1.0f / 60.0f;

class FreshPoolsTest : public ::testing::Test {
 protected:
  // Fresh again each time, also when a test sets up anew for its next case.
  void SetUp() override {
    ResetForTest();
    ResetObjectsA();
    ResetObjectsB();
    gGameMode = 1;
    gFrameSeconds = kFrame;
  }
  void TearDown() override { plat::Shutdown(); }
};
