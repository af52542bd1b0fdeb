// The twelve scene functions. Each clears, draws and presents its own frame and changes the scene itself.
#pragma once
#include "stages/stage_frame.h"

// The scene numbers that the scenes before and after play change to.
constexpr int kSceneTitle = 1;
constexpr int kSceneFirstStage = 2;
constexpr int kSceneEnding = 10;
constexpr int kSceneMenu = 11;
constexpr int kSceneSpeedSelect = 12;
// Every scene change of the game breaks the old frame up into shifted lines; the speed select's uses pattern 1.
constexpr int kLineShiftWipe = 3;

void SceneTitle();
void SceneEnding();
void SceneMenu();
void SceneSpeedSelect();

using SceneFunction = void (*)();
// Indexed by scene number; entry 0 is empty. Tests may put their own scene functions in.
extern SceneFunction gSceneTable[13];
