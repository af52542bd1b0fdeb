// The scene switch and the state of the stage in play: which scene runs, the stage's clock and frame count,
// its pause and continue prompt, and the play timer of the second stage.
#pragma once
#include <cstdint>

// Scenes: 1 title, 2 to 9 stages, 10 ending, 11 start menu, 12 speed select.
extern int32_t gScene, gPrevScene, gNextScene, gSceneChanged;

// The stage scenes' clock and frame counter.
extern float gStageClock;
extern int32_t gStageFrame;

// The stage stands still while paused (the key S, or the continue prompt that is up).
extern uint32_t gPaused;
extern uint32_t gContinuePrompt;

// The play timer of the second stage (its timer mode is never switched on).
extern int32_t gTimerMode, gPlayTimeLeft, gPlayTimeOver;
extern float gGameOverSeconds;

// Makes target the scene. Kind 0 plays the wipe-out first and changes when it ends; any other kind keeps the
// back buffer for the transition (except kind 13) and changes at once, the transition running over steps frames.
void ChangeScene(int target, int kind, int steps);
// Once per frame of the second stage: counts the play timer down and returns to the title when time is over.
void UpdatePlayTimer();
