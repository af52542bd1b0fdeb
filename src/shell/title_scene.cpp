// Scene 1, the title: the title picture until Enter, which sets up a new game and leads to the start menu.
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/front_scenes.h"
#include "shell/new_game.h"
#include "shell/scenes.h"

int32_t gTitleFrame = 0;

void SceneTitle() {
  if (gSceneChanged) {
    gTitleFrame = 0;
    ResetOptions();
  }
  zoDraw::Clear();
  gTitleFrame += 1;
  if (gTitleFrame >= 1 && gTitleFrame <= kTitlePictureFrames) DrawFrontPicture(gImgTitlec);
  if (gTitleFrame > kTitlePictureFrames) gTitleFrame = 0;
  PresentAndRest(kFrontSceneRestMs);
  if (gKey == vk::kEnter) {
    ResetNewGame();
    ResetObjectsA();
    ResetObjectsB();
    gGameMode = 1;
    gGameSubMode = 0;
    gSimpleBackdrop = 0;
    ChangeScene(Scene::Menu, kLineShiftWipe, kFrontSceneWipeSteps);
    // Cleared, so that holding Enter starts the game once.
    gKey = 0;
  }
}
