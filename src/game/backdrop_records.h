// The records of the backdrop that the object reset scatters or parks: the falling star streaks and the boss
// parade (which no scene starts).
#pragma once
#include <cstdint>

struct StreakParticle {
  int32_t frame;  // cell of the streak picture, 0 to 6
  float x, y;
  float vx;     // added to x each frame, then cleared
  float speed;  // pixels per second
};

struct ParadeRecord {
  int32_t counter, spare1;
  float x, y;
  int32_t spare2;
  float speed;
  int32_t spare3, active;
};

inline StreakParticle gStarStreaks[100];
inline ParadeRecord gBossParade[8];
