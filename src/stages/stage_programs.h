// The program of every stage scene, each in the folder of its stage.
#pragma once
#include "stages/stage_program.h"

extern const StageProgram kSceneStage2Program;  // stage1/: the first stage
extern const StageProgram kSceneStage4Program;  // stage1/: a stage no scene change selects
extern const StageProgram kSceneStage3Program;  // stage2/: the second stage
extern const StageProgram kSceneStage9Program;  // stage2/: a stage no scene change selects
extern const StageProgram kSceneStage5Program;  // stage3/: the third stage
extern const StageProgram kSceneStage6Program;  // stage4/: the fourth stage
extern const StageProgram kSceneStage7Program;  // stage4/: a stage no scene change selects
extern const StageProgram kSceneStage8Program;  // stage5/: the fifth and last stage
