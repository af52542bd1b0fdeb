// The power-up capsule: its spawn, fall and removal, the pick-up test, and the bombs it gives by count.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "player/power_up.h"
#include "player/shot_collision.h"
#include "support/player_fixture.h"

namespace {

using PowerUpTest = PlayerTest;

TEST_F(PowerUpTest, ATakenCapsuleGivesBombsByTheNumberSpawnedSinceTheLastDeath) {
  struct Case {
    int32_t count;
    int32_t bombsAdded;
    int32_t countAfter;
  };
  // From the cases: a count of 0 or of 3 and more adds two bombs, 1 or 2 adds one; only a count of
  // 0 changes, rising to 1.
  for (const Case c : {Case{0, 2, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{3, 2, 3}, Case{9, 2, 9}}) {
    // SetUp runs again for each case, so every case starts from the fixture's five bombs.
    SetUp();
    // The fields are x, y, speed, active and taken, so this is a capsule already taken, which
    // DrawPowerUp pays out and then parks.
    gPowerUp = {300.0f, 200.0f, 150.0f, 1, 1};
    gPowerUpCount = c.count;
    DrawPowerUp();
    EXPECT_EQ(gBombs - 5, c.bombsAdded) << "count " << c.count;
    EXPECT_EQ(gPowerUpCount, c.countAfter);
    EXPECT_EQ(gSideShots, 1u);
    EXPECT_EQ(gPowerUp.active + gPowerUp.taken, 0u);
    EXPECT_EQ(gPowerUp.x, -500.0f);
    EXPECT_EQ(gPowerUp.y, 2550.0f);
  }
}

TEST_F(PowerUpTest, SpawnDrawsXThenSpeedAndCountsEveryCapsule) {
  SeedRand(77);
  const int rx = Rand(), rs = Rand();
  SeedRand(77);
  SpawnPowerUp();
  // x = Rand() % 320 + 210 lands in 210..529 and speed = Rand() % 130 + 100 in 100..229, drawn in
  // that order.
  EXPECT_EQ(gPowerUp.x, static_cast<float>(rx % 320 + 210));
  EXPECT_EQ(gPowerUp.speed, static_cast<float>(rs % 130 + 100));
  EXPECT_EQ(gPowerUp.y, -60.0f);
  EXPECT_EQ(gPowerUpCount, 1);
  // Spawning while a capsule is out draws no random number, so the draw count stays at two.
  SpawnPowerUp();  // one is out: nothing
  EXPECT_EQ(gPowerUpCount, 1);
  EXPECT_EQ(RandDrawCount(), 2u);
}

TEST_F(PowerUpTest, TheCapsuleFallsUntilItIsBelowTheScreen) {
  gPowerUp = {300.0f, 590.0f, 600.0f, 1, 0};
  gFrameSeconds = 1.0f / 60.0f;
  // 590 + 600 / 60 = 600: at exactly the screen's bottom it stays active.
  MovePowerUp();
  EXPECT_EQ(gPowerUp.y, 600.0f);
  EXPECT_EQ(gPowerUp.active, 1u);
  gPowerUp.y = 600.5f;
  gPowerUp.speed = 0.0f;
  // At 600.5 it is past the bottom, so it is removed and parked.
  MovePowerUp();
  EXPECT_EQ(gPowerUp.active, 0u);
  EXPECT_EQ(gPowerUp.y, 2550.0f);
}

TEST_F(PowerUpTest, TheShipCatchesItOnlyBelowTheTopAndWithinReach) {
  struct Case {
    float shipY;  // the mouse can take the ship this high
    float capsuleX, capsuleY;
    bool caught;
  };
  // Edges the cases show: a capsule at y 50 is out of reach and at 50.5 in; x 430 is caught and
  // 431 not; y 580 is caught and 581 not.
  for (const Case c : {Case{60, 370, 50, false}, Case{60, 370, 50.5f, true}, Case{520, 430, 460, true},
                       Case{520, 431, 460, false}, Case{520, 310, 580, true}, Case{520, 370, 581, false}}) {
    SetUp();
    gPlayerY = c.shipY;
    gPowerUp = {c.capsuleX, c.capsuleY, 0.0f, 1, 0};
    UpdatePlayerShots();
    EXPECT_EQ(gPowerUp.taken, c.caught ? 1u : 0u) << c.capsuleX << "," << c.capsuleY;
    // A catch scores 500.
    EXPECT_EQ(gScore, c.caught ? 500 : 0);
  }
}

TEST_F(PowerUpTest, ADeathDuringTheFlightMakesThatCapsuleWorthTwo) {
  SpawnPowerUp();
  SpawnPowerUp();
  gPowerUp.active = 0;
  SpawnPowerUp();  // the third spawned
  gPlayerAlive = 0;
  DrawPlayer();  // the first frame of the death clears the count
  EXPECT_EQ(gPowerUpCount, 0);
  gPowerUp.taken = 1;
  DrawPowerUp();
  // The cleared count pays two bombs, as a count of 0 does: 5 + 2 = 7.
  EXPECT_EQ(gBombs, 7);
}

}  // namespace
