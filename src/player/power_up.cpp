#include "player/power_up.h"
#include "engine/draw/blend.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"

namespace {

// A capsule comes in above the field somewhere over its middle, at a random speed.
constexpr int kSpawnXRange = 320, kSpawnXBase = 210;
constexpr int kSpeedRange = 130, kSpeedBase = 100;
constexpr float kSpawnY = -60.0f;
constexpr float kFallenY = 600.0f;
constexpr int kCell = 60;

void Park() {
  gPowerUp.active = 0;
  gPowerUp.x = kParkX;
  gPowerUp.y = kParkY;
}

// Four tests, each seeing what the ones before changed: so the first capsule after a death gives two bombs,
// the next two one each, and every one from the fourth spawned on two again.
void Apply() {
  if (gPowerUpCount == 0) {
    gSideShots = 1;
    gPowerUpCount = 1;
    gBombs += 1;
  }
  if (gPowerUpCount == 1) {
    gSideShots = 1;
    gBombs += 1;
  }
  if (gPowerUpCount >= 2) {
    gSideShots = 1;
    gBombs += 1;
  }
  if (gPowerUpCount >= 3) {
    gSideShots = 1;
    gBombs += 1;
  }
}

}  // namespace

void SpawnPowerUp() {
  if (gPowerUp.active != 0) return;
  gPowerUp.x = static_cast<float>(Rand() % kSpawnXRange + kSpawnXBase);
  gPowerUp.y = kSpawnY;
  gPowerUp.speed = static_cast<float>(Rand() % kSpeedRange + kSpeedBase);
  gPowerUp.active = 1;
  gPowerUp.taken = 0;
  gPowerUpCount += 1;
}

void MovePowerUp() {
  if (gPowerUp.active != 0) gPowerUp.y += gPowerUp.speed * gFrameSeconds;
  if (gPowerUp.y > kFallenY) Park();
}

void DrawPowerUp() {
  if (gPowerUp.taken == 0) {
    zoDraw::BltAdditive(static_cast<int>(gPowerUp.x), static_cast<int>(gPowerUp.y), gImgSpower1, 0, 0, kCell, kCell);
    return;
  }
  Apply();
  gPowerUp.taken = 0;
  Park();
}

void TakePowerUp() {
  gPowerUp.taken = 1;
  zoSound::Play(gSndBom, -1);
}
