// The set-up of a new game: the title's Enter, the start menu's F1 and F2 and the end of the ending run it
// beside the object reset.
#pragma once
#include <cstdint>

// Lays the backdrops' strip lists, clears the difficulty and the stages' fire flag, gives the score, the
// energy and the bombs their start values, puts the ship at its start and parks the capsule and the launch
// pictures. The high score stays.
void ResetNewGame();

constexpr int32_t kNewGameBombs = 5;
constexpr int32_t kNewGameEnergy = 999;
constexpr float kNewGameShipX = 370.0f, kNewGameShipY = 520.0f;
