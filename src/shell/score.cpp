/*
 * Storage for the score, high score, energy and bombs that every scene shares.
 */
#include "shell/score.h"

int32_t gScore = 0, gHiScore = 0, gEnergy = 0, gBombs = 0;
