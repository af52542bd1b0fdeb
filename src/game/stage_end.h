// The end of a stage, which its boss's defeat signals: every pool goes back to rest and the next scene comes in
// behind the old frame broken up into shifted lines.
#pragma once
#include "game/scene.h"

// The transition of every stage's end.
constexpr int kStageEndTransition = 3;

// Runs ResetObjectsA, then ResetObjectsB, then changes to nextScene with a transition of wipeSteps frames. It is
// called in the middle of a frame, and the rest of that frame runs on with every pool parked, the stage clock at
// 0 and the boss back at its start energy; the frame's own present already lays the transition's first step.
void EndStage(Scene nextScene, int wipeSteps);
