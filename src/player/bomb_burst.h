// The bomb burst: eight rings of ten shards.
#pragma once
#include <cstdint>

struct BombShard {
  int32_t x, y;
  int32_t speed;  // pixels per frame
  uint32_t active;
  float angle;
};

inline BombShard gBombShards[80];
inline uint32_t gBombBurstActive;
inline uint32_t gBombBurstFrame;
