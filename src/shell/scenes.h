// The twelve scene functions. Each clears, draws and presents its own frame and changes the scene itself.
#pragma once
#include <array>

#include "game/scene.h"
#include "stages/stage_frame.h"

// Every scene change of the game breaks the old frame up into shifted lines; the speed select's uses pattern 1.
constexpr int kLineShiftWipe = 3;

void SceneTitle();
void SceneEnding();
void SceneMenu();
void SceneSpeedSelect();

using SceneFunction = void (*)();
// Indexed by scene number; entry 0 (Scene::None) is empty. Tests may put their own scene functions in.
extern std::array<SceneFunction, kSceneCount + 1> gSceneTable;
