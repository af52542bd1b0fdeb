// Stand-ins for the title, start menu, speed select and ending until their pictures exist:
// each clears, presents and leaves on its key.
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/scenes.h"

namespace {
void ClearAndPresent(uint16_t colour) {
  zoDraw::Clear(colour);
  zoDraw::SetVSync(1);
  zoDraw::Present();
}
}  // namespace

void SceneTitle() {
  ClearAndPresent(0x0010);
  if (gKey == vk::kEnter) ChangeScene(11, 3, 26);
}

void SceneMenu() {
  ClearAndPresent(0x0400);
  if (gKey == vk::Function(1) || gKey == vk::Function(2)) ChangeScene(2, 3, 26);
}

void SceneSpeedSelect() {
  ClearAndPresent(0x4000);
  if (gKey == vk::Function(5) || gKey == vk::Function(6)) ChangeScene(11, 1, 26);
}

void SceneEnding() {
  ClearAndPresent(0x4208);
  if (gKey == vk::kSpace) ChangeScene(1, 3, 60);
}
