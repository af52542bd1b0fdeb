// The records of the enemy and boss bullet families, word for word. The spare words are part of the records:
// the resets leave some of them as they are, so their values carry over from one stage to the next.
#pragma once
#include <cstdint>

// Column, spread, drop and stack bullets.
struct BulletSlot32 {
  int32_t frame, spare1;
  float x, y, vx, vy;
  int32_t spare2, active;
};

// Aimed bullets of the spinners and of Szak1B.
struct BulletSlot56 {
  int32_t frame, spare1;
  float x, y;
  int32_t random1, random2;
  float dx, dy, x0, y0, angle, speed;
  int32_t spare2, active;
};

// Aimed bullets and aimed lines.
struct BulletSlot60 {
  int32_t frame, spare1;
  float x, y;
  int32_t random1, random2;
  float dx, dy, x0, y0, angle, speed;
  int32_t spare2, spare3, active;
};

// One link of a whip.
struct BulletSlot64 {
  int32_t frame, spare1;
  float x, y;
  int32_t spare2, spare3, spare4, spare5;
  float driftX, driftY, angle, speed;
  int32_t spare6;
  float turnTimer;
  int32_t spare7, active;
};

// The inline wave of the gunships.
struct WaveBulletSlot56 {
  int32_t frame;
  float x, y;
  int32_t spare1, spare2, spare3, waveTimer, active;
  float dx, dy, x0, y0, angle, speed;
};

// Animated fans and rings.
struct FanBulletSlot56 {
  int32_t frame, tick;
  float x, y;
  int32_t spare1, spare2, spare3;
  float dx, dy, x0, y0, angle, speed;
  int32_t active;
};

// Falling pairs. The sixth spare word lies where a fan bullet keeps its angle, and the reset treats it so.
struct PairBulletSlot56 {
  int32_t frame, tick;
  float x, y, vx, speed;
  int32_t spare1, spare2, spare3, spare4, spare5;
  float spare6;
  int32_t spare7, active;
};

// Rotated fans and spirals, with a whole-degree copy of the heading.
struct AngleBulletSlot {
  int32_t frame, spare1, tick, degrees;
  float x, y;
  int32_t spare2, spare3;
  float dx, dy, x0, y0, angle, speed;
  int32_t spare4, active;
};

static_assert(sizeof(BulletSlot32) == 32 && sizeof(BulletSlot56) == 56 && sizeof(BulletSlot60) == 60);
static_assert(sizeof(BulletSlot64) == 64 && sizeof(WaveBulletSlot56) == 56 && sizeof(FanBulletSlot56) == 56);
static_assert(sizeof(PairBulletSlot56) == 56 && sizeof(AngleBulletSlot) == 64);
