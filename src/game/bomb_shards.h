// The bomb burst's shards and its flags. While gBombBurstActive is set the enemies' bullets vanish.
#pragma once
#include <cstdint>

struct BombShard {
  int32_t x, y;
  int32_t speed;  // pixels per frame
  uint32_t active;
  float angle;
};

constexpr int kShardsPerRing = 10;
constexpr int kShardRings = 8;
constexpr int kBombShards = kShardsPerRing * kShardRings;

inline BombShard gBombShards[kBombShards];
inline uint32_t gBombBurstActive;
inline uint32_t gBombBurstFrame;
