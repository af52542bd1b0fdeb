// The bomb burst: its ring schedule, its end and bomb count, the shards' launch, flight bounds and strikes.
#include <cmath>
#include <vector>

#include "game/bosses.h"
#include "game/pool_reset.h"
#include "game/pools/small_kinds.h"
#include "player/bomb_burst.h"
#include "player/shots.h"
#include "weapons_fixture.h"

namespace {

using BombBurst = WeaponsTest;

// Which rings a step launched: shards that became active. Clears them afterwards, as if they had flown off.
std::vector<int> TakeLaunchedRings() {
  std::vector<int> rings;
  // Shards are stored ring by ring, so ring r owns the kShardsPerRing entries starting at r *
  // kShardsPerRing.
  for (int ring = 0; ring < kShardRings; ++ring) {
    int launched = 0;
    for (int i = 0; i < kShardsPerRing; ++i) {
      BombShard& shard = gBombShards[ring * kShardsPerRing + i];
      launched += shard.active != 0 ? 1 : 0;
      // Clearing the flag means the next call sees only rings launched by the next step, and a
      // ring whose shards are still active would not be launched again.
      shard.active = 0;
    }
    // A ring counts as launched only when all of its shards came up in the same step; a partly
    // launched ring fails the check below.
    if (launched == kShardsPerRing) rings.push_back(ring);
    EXPECT_TRUE(launched == 0 || launched == kShardsPerRing) << "ring " << ring << " launched in part";
  }
  return rings;
}

TEST_F(BombBurst, LaunchesRingsOnTheirScheduleAndEndsTakingOneBomb) {
  // Counter value -> ring: 1 to 7 every third frame, ring 0 at 24, then 1 to 7 again.
  const std::vector<std::pair<int, int>> schedule = {
      {3, 1},  {6, 2},  {9, 3},  {12, 4}, {15, 5}, {18, 6}, {21, 7}, {24, 0},
      {27, 1}, {30, 2}, {33, 3}, {36, 4}, {39, 5}, {42, 6}, {45, 7},
  };
  // Three bombs and both shot pools disarmed let the test see the single bomb taken and both pools
  // rearmed when the burst ends.
  gBombs = 3;
  gBombBurstActive = 1;
  gShotsAArmed = gShotsBArmed = 0;
  std::vector<std::pair<int, int>> seen;
  // The last ring goes out at counter 45 and the burst ends at 48, so 48 steps cover the whole
  // burst.
  for (int step = 1; step <= 48; ++step) {
    ASSERT_EQ(gBombBurstActive, 1u) << "step " << step;
    RunBombBurst();
    for (int ring : TakeLaunchedRings()) seen.emplace_back(step, ring);
    // On step 48 the counter returns to 0 and a bomb is taken, so the per-step checks apply only
    // before it.
    if (step < 48) {
      EXPECT_EQ(gBombBurstFrame, static_cast<uint32_t>(step));
      EXPECT_EQ(gBombs, 3);
    }
  }
  EXPECT_EQ(seen, schedule);
  EXPECT_EQ(gBombBurstActive, 0u);
  EXPECT_EQ(gBombBurstFrame, 0u);
  EXPECT_EQ(gBombs, 2);
  EXPECT_EQ(gShotsAArmed, 1u);
  EXPECT_EQ(gShotsBArmed, 1u);
}

TEST_F(BombBurst, TheLastBombRunsItsWholeBurstAndNoBombStopsAtOnce) {
  gBombs = 1;
  gBombBurstActive = 1;
  int steps = 0;
  // The cap of 100 steps keeps a burst that never ends from hanging the test.
  while (gBombBurstActive == 1 && steps < 100) {
    RunBombBurst();
    ++steps;
  }
  EXPECT_EQ(steps, 48);
  EXPECT_EQ(gBombs, 0);

  // With no bombs left, one step must end the burst, rearm both pools, launch no shard and leave
  // the count at 0 rather than going below it.
  for (BombShard& shard : gBombShards) shard.active = 0;
  gBombBurstActive = 1;
  gShotsAArmed = gShotsBArmed = 0;
  RunBombBurst();
  EXPECT_EQ(gBombBurstActive, 0u);
  EXPECT_EQ(gBombs, 0);
  EXPECT_EQ(gShotsAArmed + gShotsBArmed, 2u);
  for (const BombShard& shard : gBombShards) EXPECT_EQ(shard.active, 0u);
}

TEST_F(BombBurst, ShardLeavesFromTheShipAndIsNotRelaunchedWhileFlying) {
  gPlayerX = 370.7f;
  gPlayerY = 520.2f;
  SpawnBombShard(13);
  const BombShard& shard = gBombShards[13];
  EXPECT_EQ(shard.active, 1u);
  // The launch point is the ship position less 10, truncated: 370.7 gives 360 and 520.2 gives 510.
  EXPECT_EQ(shard.x, 360);
  EXPECT_EQ(shard.y, 510);
  EXPECT_EQ(shard.speed, 40);
  // 112.5 degrees plus 36 per shard.
  EXPECT_NEAR(shard.angle, (112.5 + 13 * 36.0) * M_PI / 180.0, 1e-5);

  gPlayerX = 200.0f;
  // Shard 13 is still in flight, so moving the ship does not restart it.
  SpawnBombShard(13);
  EXPECT_EQ(shard.x, 360);
  // Indexes -1 and 80 lie outside the shard array.
  SpawnBombShard(-1);
  SpawnBombShard(80);  // out of the pool: nothing happens
}

TEST_F(BombBurst, ShardFliesWholePixelsAndParksOffTheField) {
  constexpr float kDown = static_cast<float>(M_PI / 2), kRight = 0.0f;
  struct Case {
    int x, y;
    float angle;
    bool flies;
  } cases[] = {
      {800, 100, kDown, true},                              // x exactly 800 after the move
      {801, 100, kDown, false},                             // one beyond
      {-80, 100, kDown, true},                              // x exactly -80
      {-81, 100, kDown, false},   {300, 560, kDown, true},  // lands on y 600
      {300, 561, kDown, false},                             // lands on 601
      {300, 600, kRight, true},                             // y 600 exactly, moving sideways
      {-120, -80, kRight, true},                            // x -80 after the move, y -80
      {-120, -81, kRight, false},
  };
  // Each case moves one shard a single step of 40 pixels; it stays in flight only while x stays
  // within -80 to 800 and y within -80 to 600, both ends included.
  for (const Case& c : cases) {
    BombShard& shard = gBombShards[0];
    shard = {c.x, c.y, 40, 1, c.angle};
    MoveBombShards();
    EXPECT_EQ(shard.active != 0, c.flies) << c.x << "," << c.y;
    if (!c.flies) {
      EXPECT_EQ(shard.x, kParkShotX);
      EXPECT_EQ(shard.y, kParkShotY);
    }
  }
  BombShard& shard = gBombShards[1];
  shard = {300, 300, 40, 1, static_cast<float>(M_PI / 4)};
  MoveBombShards();
  EXPECT_EQ(shard.x, 328);  // 40 cos 45 = 28.28, truncated
  EXPECT_EQ(shard.y, 328);
}

TEST_F(BombBurst, ShardHeadingDownFromTheBottomIsRelaunchedInItsRingsSecondPass) {
  gPlayerY = 520.0f;
  gBombs = 5;
  gBombBurstActive = 1;
  const BombShard& shard = gBombShards[10];  // ring 1, heading 112.5 degrees: down and left
  std::vector<int> launches;
  bool wasActive = false;
  // Moving after every step lets shard 10 fly off the bottom and park, so the ring's second pass
  // at counter 27 can launch it again.
  for (int step = 1; step <= 48; ++step) {
    RunBombBurst();
    if (shard.active != 0 && !wasActive) launches.push_back(step);
    MoveBombShards();
    wasActive = shard.active != 0;
  }
  EXPECT_EQ(launches, (std::vector<int>{3, 27}));
}

TEST_F(BombBurst, ShardStrikesAsAShotOfPoolBWithItsOwnBossDamage) {
  constexpr float kDown = static_cast<float>(M_PI / 2);
  gSzak10[1].x = 300.0f;
  gSzak10[1].y = 300.0f;
  gBombShards[5] = {300, 260, 40, 1, kDown};  // lands on (300, 300): inside Szak10's pool-B box
  MoveBombShards();
  EXPECT_EQ(gSzak10[1].hit, 1);
  EXPECT_EQ(gScore, 50);
  EXPECT_EQ(gBombShards[5].active, 1u);  // a hit does not stop a shard

  struct BossCase {
    const char* name;
    BossState<0>* boss;
    float startEnergy, damagePerSecond;
  } bosses[] = {{"Boss7", &gBoss7, kBoss7StartEnergy, 35.0f},
                {"Boss3", &gBoss3, kBoss3StartEnergy, 35.0f},
                {"Boss4", &gBoss4, kBoss4StartEnergy, 40.0f},
                {"Boss9", &gBoss9, kBoss9StartEnergy, 40.0f}};
  for (const BossCase& c : bosses) {
    // All shards are parked first, so only shard 0 can strike this boss.
    for (BombShard& shard : gBombShards) shard = {kParkShotX, kParkShotY, 0, 0, 0.0f};
    // Szak10 is moved off the field so it cannot take the hit that is meant for the boss.
    gSzak10[1].x = -500.0f;
    c.boss->x = 200.0f;
    c.boss->y = 100.0f;
    c.boss->hitFlag = 0;
    gBombShards[0] = {300, 110, 40, 1, kDown};  // lands on (300, 150)
    MoveBombShards();
    EXPECT_EQ(c.boss->hitFlag, 1) << c.name;
    // One step removes the damage per second times the frame length: 35 or 40 units per second,
    // scaled by kFrame.
    EXPECT_FLOAT_EQ(c.boss->hp, c.startEnergy - c.damagePerSecond * kFrame) << c.name;
    // The boss is moved away so that the next case's shard, landing on (300, 150), strikes only
    // the next boss.
    c.boss->x = -500.0f;
    c.boss->y = 2550.0f;
  }
}

}  // namespace
