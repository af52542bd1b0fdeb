// Stand-ins for what the new game and the ending need of the ship until the ship's own code is in.
#pragma once
#include <cstdint>

extern uint32_t gFireHeld;
extern int32_t gDifficulty;
struct LaunchRecord {
  int32_t frame, done;
  float x, y;
};
extern LaunchRecord gLaunchShip1, gLaunchShip2;
void MovePlayer();
void DrawPlayer();
void DrawPlayerShots();
void FireBombVolley();
