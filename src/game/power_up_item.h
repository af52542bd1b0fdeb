// The power-up capsule's record and the side shots it switches on.
#pragma once
#include <cstdint>

struct PowerUpItem {
  float x, y, speed;
  uint32_t active;
  uint32_t taken;  // from the pick-up until the capsule is applied in the next frame
};

inline PowerUpItem gPowerUp;
inline uint32_t gSideShots;
inline int32_t gPowerUpCount;  // capsules spawned since the last death or new game, caught or not
