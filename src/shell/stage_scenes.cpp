// Stand-ins for the eight stage scenes until the stages exist: each clears and presents, and a paused stage
// presents nothing, as the real ones do.
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/scenes.h"

namespace {
void StageStandIn() {
  if (gPaused) return;
  zoDraw::Clear(0);
  zoDraw::SetVSync(1);
  zoDraw::Present();
}
}  // namespace

void SceneStage2() { StageStandIn(); }
void SceneStage3() { StageStandIn(); }
void SceneStage4() { StageStandIn(); }
void SceneStage5() { StageStandIn(); }
void SceneStage6() { StageStandIn(); }
void SceneStage7() { StageStandIn(); }
void SceneStage8() { StageStandIn(); }
void SceneStage9() { StageStandIn(); }
