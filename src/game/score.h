// Score keeping.
#pragma once
#include <cstdint>

extern int32_t gScore, gHiScore, gEnergy, gBombs;
// Mode flags the title sets (1 and 0); AddScore counts points only in the modes of play.
extern int32_t gGameMode, gGameSubMode;

constexpr int32_t kScoreCap = 999999999;

// Adds points while the game mode allows it; caps the score and raises the high score in every case.
void AddScore(int32_t points);
// Adds points whatever the game mode, with the same cap and high score.
void AddScoreDirect(int32_t points);
