// The ship's two weapons and the missiles of the bomb volley: their records, pools and schedule state, and
// the rules by which they move (whole pixels per frame).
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

// Schedules: a main shot every 4 frames of a weapon's counter (slots 1 to 25 of each band in turn), the
// volley a group of four missiles every 3 frames until frame 147, when both weapons are armed again.
constexpr uint32_t kShotEvery = 4;
constexpr uint32_t kShotCycle = 100;
constexpr uint32_t kVolleyEvery = 3;
constexpr uint32_t kVolleyFrames = 147;

// One step of a weapon's fire schedule, once per frame and key that holds the weapon's fire.
void FirePlayerShotsA();
void FirePlayerShotsB();
// Places the main shot in slot a of the main band and, with the side shots on, b and c of the side bands;
// a busy slot is skipped.
void SpawnPlayerShotsA(int a, int b, int c);
void SpawnPlayerShotsB(int a, int b, int c);
// One step of the bomb volley, once per frame while it runs.
void FireBombVolley();
// Launches slots a, b, c, d of the four missile groups, each that is free.
void SpawnVolleyMissiles(int a, int b, int c, int d);
// The missiles and both weapons' shots with their muzzle flashes.
void DrawPlayerShots();
// The boom, once; nothing calls it.
void PlayBomSound();

// One frame of a shot's flight; slot is its index in its pool (the band follows from it).
void MoveShot(ShotSlot& shot, int slot);
// One frame of a volley missile's flight; slot is its index in gVolleyMissiles.
void MoveMissile(MissileSlot& missile, int slot);
