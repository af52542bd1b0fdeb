// The continue prompt that stops a stage when the energy is gone, and the answer Y that goes on.
#pragma once
#include <cstdint>

#include "game/scene.h"

// What a continue gives: the energy, the score it starts from again and the bombs (fewer in the last stage).
constexpr int32_t kContinueEnergy = 111;
constexpr int32_t kContinueBombs = 5;
constexpr int32_t kLastStageContinueBombs = 3;

// Once per stage frame, after the score digits and before the present: with the energy gone, draws the prompt
// into this frame and pauses the stage.
void ShowGameOver();
// The paused stage's one test: with the prompt up and Y the current key, the game goes on with the continue's
// values and the ship respawning.
void TestContinueKey(int32_t bombs);
