#include "player/power_up.h"

// The capsule is applied by its draw in the next frame; the pick-up only marks it (and plays the boom sound,
// which arrives with the ship's sounds).
void TakePowerUp() { gPowerUp.taken = 1; }
