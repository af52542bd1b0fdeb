// The player's other weapons are tested by calling them directly, on pools fresh from the object reset, at a
// frame time of 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include "engine/system.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/score.h"
#include "platform/platform.h"
#include "player/bomb_burst.h"
#include "player/ship.h"
#include "support/fresh_pools_fixture.h"

class WeaponsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gSpeedMode = 1;
    gPlayerAlive = 1;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
  }
};
