/*
 * Empty ship routines and the ship state they would share.
 */
#include "shell/player_stand_in.h"

uint32_t gFireHeld = 0;
int32_t gDifficulty = 0;
LaunchRecord gLaunchShip1, gLaunchShip2;
void MovePlayer() {}
void DrawPlayer() {}
void DrawPlayerShots() {}
void FireBombVolley() {}
