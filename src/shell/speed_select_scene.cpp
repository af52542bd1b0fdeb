// Scene 12, the speed select: F5 or F6 picks the ship's speed mode and leads to the start menu. No scene change
// leads here, and the start menu puts speed mode 1 back on entry whatever was picked.
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/front_scenes.h"
#include "shell/scenes.h"

namespace {
// The old frame thins out line by line, without the shift of the other scene changes.
constexpr int kPlainLineWipe = 1;

void PickSpeed(uint32_t mode) {
  gSpeedMode = mode;
  ChangeScene(Scene::Menu, kPlainLineWipe, kFrontSceneWipeSteps);
}
}  // namespace

void SceneSpeedSelect() {
  zoDraw::Clear();
  DrawFrontPicture(gImgLevel0);
  PresentAndRest(kFrontSceneRestMs);
  if (gKey == vk::Function(5)) PickSpeed(1);
  if (gKey == vk::Function(6)) PickSpeed(2);
}
