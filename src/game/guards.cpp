/*
 * Tests a guard against the current difficulty and mode flags.
 */
#include "game/guards.h"

#include "game/options.h"
#include "game/score.h"

bool GuardHolds(const Guard& guard) { return guard.Holds(gDifficulty, gGameMode, gGameSubMode); }
