// Scene 11, the start menu: single keys set the options, F1 or F2 starts the first stage at the difficulty
// they name. Nothing shows which options are set, and none can be switched back here.
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/front_scenes.h"
#include "shell/new_game.h"
#include "shell/scenes.h"

namespace {

constexpr int32_t kNormalDifficulty = 1;
constexpr int32_t kHardDifficulty = 3;

// The ship's picture is loaded afresh on every visit, always into the record the start-up loader gave it, so
// the handle stays and the engine's table never fills however often the menu comes round.
constexpr int kShipRecord = kInternalObjects + kPlaceMyme1;
constexpr const char* kShipFile = "IMAGE/MYME1.BMP";
constexpr int kPictureMode = 1;

void ReloadShipPicture() {
  // A picture that cannot be read leaves the handle 0, so the ship draws the engine's object 0 as at start-up.
  gImgMyme1 = zoDraw::SwapObject(kShipFile, kShipRecord, kPictureMode) ? kShipRecord : 0;
}

void StartPlay(int32_t difficulty) {
  ResetObjectsA();
  ResetObjectsB();
  ResetNewGame();
  gDifficulty = difficulty;
  ChangeScene(Scene::Stage1, kLineShiftWipe, kFrontSceneWipeSteps);
}

}  // namespace

void SceneMenu() {
  if (gSceneChanged) {
    ReloadShipPicture();
    gSpeedMode = 1;
  }
  zoDraw::Clear();
  DrawFrontPicture(gImgLevel1);
  PresentAndRest(kFrontSceneRestMs);
  // F1 and F2 leave the key as it is; the first stage listens only for Y.
  if (gKey == vk::Function(1)) StartPlay(kNormalDifficulty);
  if (gKey == vk::Function(2)) StartPlay(kHardDifficulty);
  if (gKey == vk::kSpace) {
    gSimpleBackdrop = 1;
    gKey = 0;
  }
  if (gKey == vk::Letter('M')) {
    gMouseControl = 1;
    gKeyboardControl = 0;
    gKey = 0;
  }
  if (gKey == vk::Letter('K')) {
    gMouseControl = 0;
    gKeyboardControl = 1;
    gKey = 0;
  }
  if (gKey == vk::Letter('O')) {
    gInvincible = 1;
    gKey = 0;
  }
}
