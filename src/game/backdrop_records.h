// The records of the backdrop: the strip lists (which the ship's banking slides sideways), and what the object
// reset scatters or parks: the falling star streaks and the boss parade (which no scene starts).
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

// One strip of a strip list.
struct StripRecord {
  float x, y;  // top-left corner in screen pixels
  int32_t spare1;
  float shift;  // sideways speed (pixels per second) that the ship's steering sets; the drifting lists use it
  int32_t spare2;
};

// Enough strips that no game scrolls off the end of a list; each strip is as tall as its picture.
constexpr int kStripCount = 5000;
constexpr int kStripHeight = 480;

// Laid at every new game and never between stages, so a list that two stages use goes on where it was.
inline StripRecord gStripsBback1s[kStripCount];
inline StripRecord gStripsBback2s[kStripCount];
inline StripRecord gStripsBback3s[kStripCount];
inline StripRecord gStripsBback6s[kStripCount];
inline StripRecord gStripsScene4[kStripCount];
inline StripRecord gStripsScene7[kStripCount];
inline StripRecord gStripsWideA[kStripCount];
inline StripRecord gStripsWideB[kStripCount];
