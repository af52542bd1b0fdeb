/*
 * Puts the player, score and capsule state back to a new game's values; gHiScore is not touched.
 */
#include "shell/new_game.h"

#include "game/options.h"
#include "game/pool_reset.h"
#include "game/score.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shots.h"
#include "stages/backdrops.h"

void ResetNewGame() {
  LayStripLists();
  gFireHeld = 0;
  gDifficulty = 0;  // the start menu sets it as the game starts
  gScore = 0;
  gBombs = kNewGameBombs;
  gEnergy = kNewGameEnergy;
  gPlayerX = kNewGameShipX;
  gPlayerY = kNewGameShipY;
  gPowerUp.x = kParkX;
  gPowerUp.y = kParkY;
  gPowerUp.speed = 0.0f;
  gPowerUp.active = 0;
  gPowerUp.taken = 0;
  gSideShots = 0;
  gPowerUpCount = 0;
  // Both launch records start parked, not done, at frame 0.
  gLaunchShip1 = {.frame = 0, .done = 0, .x = kParkX, .y = kParkY};
  gLaunchShip2 = gLaunchShip1;
}
