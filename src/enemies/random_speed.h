// A speed drawn when a bullet or an enemy starts: base + Rand() % range, the integer sum made a float. A range
// of 0 is the constant base and draws no number, so it leaves the random order alone.
#pragma once
#include <cstdint>

#include "engine/random.h"

struct RandomSpeed {
  int32_t base, range;
};

inline float PickSpeed(const RandomSpeed& speed) {
  return static_cast<float>(speed.range > 0 ? speed.base + Rand() % speed.range : speed.base);
}
