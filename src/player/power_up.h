// The power-up capsule: it falls at set moments of every stage; caught, it switches the side shots on and adds
// bombs.
#pragma once
#include <cstdint>

#include "game/power_up_item.h"

// In every frame of the stage's capsule windows: a new capsule at the top when none is out.
void SpawnPowerUp();
// Every stage frame: the capsule falls, and is taken away once below the screen.
void MovePowerUp();
// Every stage frame: draws the capsule, or applies a taken one.
void DrawPowerUp();
// The ship has touched the capsule.
void TakePowerUp();
