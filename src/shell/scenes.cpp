#include "shell/scenes.h"

SceneFunction gSceneTable[13] = {
    nullptr,     SceneTitle,  SceneStage2, SceneStage3, SceneStage4, SceneStage5,      SceneStage6,
    SceneStage7, SceneStage8, SceneStage9, SceneEnding, SceneMenu,   SceneSpeedSelect,
};
