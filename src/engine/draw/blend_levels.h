// Helpers shared by the blends: holding levels and weights to their ranges, and the gradient's stepping.
#pragma once
#include <cstdint>

#include "engine/draw/tables.h"

inline int ClampLevel(int level) { return level < 0 ? 0 : level > kMaxLevel ? kMaxLevel : level; }

// NaN counts as 0.
inline float ClampWeight(float weight) { return weight >= 0.0f ? (weight <= 1.0f ? weight : 1.0f) : 0.0f; }

// The stepping of the gradient blends along the stepping index (the column inside a row, or the row): past
// index start the counter grows by one, and each time it reaches step it starts again and the blend moves on.
struct GradientCounter {
  int start;
  int step;
  int counter = 0;
  // True when the blend moves on at this index.
  bool Advance(int index) {
    if (index <= start) return false;
    if (++counter < step) return false;
    counter = 0;
    return true;
  }
};
