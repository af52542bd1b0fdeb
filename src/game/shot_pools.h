// The ship's two weapons and the missiles of the bomb volley: their records, pools and schedule state.
#pragma once
#include <cstdint>

struct ShotSlot {
  int32_t x, y;
  int32_t dx;  // sideways step of the side shots
  int32_t dy;  // upward step
  uint32_t active;
};

struct MissileSlot {
  int32_t x, y;
  float t;  // path time: picks the missile's step
  uint32_t active;
};

// Slots 0-25 fly straight up, 26-51 up and left, 52-77 up and right.
constexpr int kShotBandSize = 26;
constexpr int kShotSlots = 3 * kShotBandSize;
// Four groups of 50, each with its own path.
constexpr int kMissileGroupSize = 50;
constexpr int kMissileSlots = 4 * kMissileGroupSize;

inline ShotSlot gPlayerShotsA[kShotSlots];  // V, Ctrl or the right button
inline ShotSlot gPlayerShotsB[kShotSlots];  // C, Shift or the left button
inline MissileSlot gVolleyMissiles[kMissileSlots];

inline uint32_t gShotsAFrame, gShotsBFrame;
inline uint32_t gBombVolleyFrame, gBombVolleyActive;
inline uint32_t gShotsAArmed, gShotsBArmed;
inline uint32_t gMuzzleFlashA, gMuzzleFlashB;

// The stages' own fire flag: while it is 1 a stage fires and launches in its own block. Only 0 is ever stored.
inline uint32_t gFireHeld;
