#include "game/stage_end.h"

#include "game/object_reset.h"
#include "game/scene.h"

void EndStage(int nextScene, int wipeSteps) {
  ResetObjectsA();
  ResetObjectsB();
  ChangeScene(nextScene, kStageEndTransition, wipeSteps);
}
