// The pieces of the ship's explosion: five rings of 16.
#pragma once
#include <cstdint>

struct DebrisPiece {
  float x, y, angle, speed;
  uint32_t launched;
  int32_t column, row;  // cell of the explosion picture
  int32_t timer, life;
};

constexpr int kDebrisRings = 5;
constexpr int kDebrisPerRing = 16;
inline DebrisPiece gPlayerDebris[kDebrisRings * kDebrisPerRing];
