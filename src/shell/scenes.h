// The twelve scene functions. Each clears, draws and presents its own frame and changes the scene itself.
#pragma once

void SceneTitle();
void SceneStage2();
void SceneStage3();
void SceneStage4();
void SceneStage5();
void SceneStage6();
void SceneStage7();
void SceneStage8();
void SceneStage9();
void SceneEnding();
void SceneMenu();
void SceneSpeedSelect();

using SceneFunction = void (*)();
// Indexed by scene number; entry 0 is empty. Tests may put their own scene functions in.
extern SceneFunction gSceneTable[13];
