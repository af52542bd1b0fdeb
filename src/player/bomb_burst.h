// The bomb burst: eight rings of ten shards that fly out from the ship over 48 frames, strike every enemy and
// boss they cross, and end by taking one bomb. While its flag is set the enemies' bullets vanish.
#pragma once
#include <cstdint>

#include "game/bomb_shards.h"

// One step of the burst's schedule; the stages call it once a frame while gBombBurstActive is 1.
void RunBombBurst();
// Launches shard i (0 to 79) from the ship unless it still flies.
void SpawnBombShard(int i);
// Every frame: moves the shards whole pixels, parks those that leave the field, strikes with the rest.
void MoveBombShards();
// Every frame, before the boss: every shard, parked ones falling outside the clip.
void DrawBombShards();

// The ring launched when the burst's counter shows this value, or -1 for none.
constexpr int RingLaunchedAt(uint32_t counter) {
  constexpr uint32_t kRingStep = 3;
  constexpr uint32_t kLastLaunch = 45;
  if (counter == 0 || counter > kLastLaunch || counter % kRingStep != 0) return -1;
  return static_cast<int>(counter / kRingStep) % kShardRings;
}
