// The power-up capsule: it falls at set moments of every stage; caught, it switches the side shots on and adds
// bombs.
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

// In every frame of the stage's capsule windows: a new capsule at the top when none is out.
void SpawnPowerUp();
// Every stage frame: the capsule falls, and is taken away once below the screen.
void MovePowerUp();
// Every stage frame: draws the capsule, or applies a taken one.
void DrawPowerUp();
// The ship has touched the capsule.
void TakePowerUp();

// The stage clock's capsule windows (bounds included); the last one ends earlier in the first stage.
struct ClockWindow {
  float from, to;
  bool Holds(float clock) const { return clock >= from && clock <= to; }
};
constexpr ClockWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};
constexpr ClockWindow kFirstStageLastPowerUpWindow = {950, 1000};
