// The enemy kinds and bullet groups are tested by calling their operations directly, on pools fresh from the
// object reset, on the headless display with the play field as clip rectangle, at a frame time of 1/60 s, with
// the ship alive at (370, 520) and a fixed random sequence.
#pragma once
#include "engine/random.h"
#include "engine/system.h"
#include "game/bomb_shards.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/ship_state.h"
#include "unit/draw/draw_fixture.h"

// The shooter of the groups that a test builds: one record that stands wherever the test puts it.
struct TestShooter {
  float x, y;
};
inline TestShooter gTestShooter;

class EnemyTest : public DrawTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    DrawTest::SetUp();
    ResetObjectsA();
    ResetObjectsB();
    SeedRand(1);
    gFrameSeconds = kFrame;
    gPlayerAlive = 1;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
    gBombBurstActive = 0;
    gBlendEffects = 1;
    zoDraw::Clear(0);
  }

  // Whether a bullet in flight, standing still at (dx, dy) from the ship's corner, strikes the ship when its
  // group moves. The bullet stays where it is either way.
  template <typename Record, typename Move>
  static bool StrikesShip(Record& bullet, float dx, float dy, Move move) {
    bullet = {};
    bullet.x = gPlayerX + dx;
    bullet.y = gPlayerY + dy;
    bullet.active = 1;
    gPlayerAlive = 1;
    move();
    EXPECT_EQ(bullet.x, gPlayerX + dx);
    return gPlayerAlive == 0;
  }

  // Lit pixels of the back buffer.
  static int LitPixels() {
    int lit = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) lit += Back(x, y) != 0 ? 1 : 0;
    }
    return lit;
  }
};
