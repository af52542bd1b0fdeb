/*
 * Parks both object pools, then hands the scene change to ChangeScene.
 */
#include "game/stage_end.h"

#include "game/object_reset.h"
#include "game/scene.h"

void EndStage(Scene nextScene, int wipeSteps) {
  ResetObjectsA();
  ResetObjectsB();
  ChangeScene(nextScene, kStageEndTransition, wipeSteps);
}
