// One frame of a stage scene, the same for all eight stages: the entry work, the pause and its continue test,
// then the steps that the stage's program lists, in its order.
#pragma once
#include <cstdint>

#include "stages/stage_program.h"

// One call of a stage scene function.
void RunStageFrame(const StageProgram& stage);

// The number of frames of the played stages (Stage1 to Stage5) runs to this value and starts again at 0.
constexpr int32_t kStageFrameWrap = 100999999;

// The program of each stage scene (kStageScenes).
const StageProgram& StageProgramOf(Scene scene);

// The stage scenes' functions, each named by its scene's number: SceneStage2 runs Stage1, SceneStage4 Boss4Stage.
void SceneStage2();
void SceneStage3();
void SceneStage4();
void SceneStage5();
void SceneStage6();
void SceneStage7();
void SceneStage8();
void SceneStage9();
