#include "player/ship.h"

#include <span>

#include "engine/draw/blit.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/backdrop_records.h"
#include "game/input.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/scene.h"
#include "platform/keys.h"
#include "player/bomb_burst.h"
#include "player/debris.h"
#include "player/power_up.h"
#include "player/shots.h"

namespace {

constexpr int kPolledKeys[kPlayerKeyCount] = {
    vk::kLeft,       vk::kRight,      vk::kUp,    vk::kDown,    vk::Letter('C'),
    vk::Letter('V'), vk::Letter('B'), vk::kShift, vk::kControl,
};
// Only a held key acts, so a key does nothing in the frame of its press.
constexpr int32_t kHeld = 3;

bool Held(PlayerKey key) { return gPlayerKeys[key] == kHeld; }

// Speed mode 1 plays; 2 flies faster; any other mode keeps the ship where it is.
float ShipSpeed() {
  switch (gSpeedMode) {
    case 1: return kShipSpeedMode1;
    case 2: return kShipSpeedMode2;
    default: return 0.0f;
  }
}

// Banking slides the backdrop's wide strips sideways, each list at its own speed (pixels per second): Left moves
// them right, Right left. Only the lists that drift act on it; the others keep the shift unread.
struct BankedStrips {
  StripRecord* list;
  float shift;
};
constexpr BankedStrips kBankedStrips[] = {
    {gStripsScene7, 50.0f}, {gStripsWideA, 55.0f}, {gStripsBback6s, 60.0f}, {gStripsWideB, 65.0f}};

void SlideBankedStrips(float direction) {
  for (const BankedStrips& banked : kBankedStrips) {
    for (StripRecord& strip : std::span(banked.list, kStripCount)) strip.shift = direction * banked.shift;
  }
}

bool BombKey() { return (Held(kKeyV) && Held(kKeyC)) || gLDoubleClick != 0 || (Held(kKeyCtrl) && Held(kKeyShift)); }

void StartBombVolley() {
  gBombBurstActive = 0;
  gBombBurstFrame = 0;
  gShotsBArmed = 0;
  gShotsAArmed = 0;
  gBombVolleyActive = 1;
  gBombVolleyFrame = 0;
}

void StepRespawn() {
  gRespawnTimer += 1;
  if (gRespawnTimer < kRespawnFrames) return;
  gRespawnTimer = 0;
  gPlayerAlive = 1;
  gPlayerRespawning = 0;
  ClearPlayerDebris();
}

void StepDeath() {
  RunPlayerDeath();
  DrawPlayerDebris();
  MovePlayerDebris();
  zoSound::Play(gSndBom, -1);  // restarted in every frame of the explosion
  gSideShots = 0;
  gPowerUpCount = 0;
}

}  // namespace

void ReadPlayerInput() {
  for (int k = 0; k < kPlayerKeyCount; ++k) zoSystem::UpdateKeyState(kPolledKeys[k], &gPlayerKeys[k]);
  if (gPlayTimeOver != 0) {
    for (int32_t& state : gPlayerKeys) state = 0;
  }

  const float speed = ShipSpeed();
  if (Held(kKeyLeft)) {
    gPlayerBankDir = +1;
    gPlayerVX = -speed;
    SlideBankedStrips(+1.0f);
  }
  if (Held(kKeyRight)) {
    gPlayerBankDir = -1;
    gPlayerVX = +speed;
    SlideBankedStrips(-1.0f);
  }
  if (Held(kKeyUp)) gPlayerVY = -speed;
  if (Held(kKeyDown)) gPlayerVY = +speed;

  if (gBombVolleyActive == 0 && BombKey()) StartBombVolley();

  // Each key of a weapon advances its schedule, so both keys of one weapon fire it twice as fast.
  if (gSpeedMode != 1) return;
  if (gShotsBArmed == 1 && (Held(kKeyShift) || gLButton != 0)) FirePlayerShotsB();
  if (gShotsAArmed == 1 && (Held(kKeyCtrl) || gRButton != 0)) FirePlayerShotsA();
  if (gShotsBArmed == 1 && Held(kKeyC)) FirePlayerShotsB();
  if (gShotsAArmed == 1 && Held(kKeyV)) FirePlayerShotsA();
}

void MovePlayer() {
  gPlayerBankFrame += gPlayerBankDir;
  if (gPlayerBankFrame < 0) gPlayerBankFrame = 0;
  if (gPlayerBankFrame > kShipCells - 1) gPlayerBankFrame = kShipCells - 1;
  if (gPlayerBankFrame == kLevelBank) gPlayerBankDir = 0;

  gPlayerVX = gPlayerVY = 0.0f;
  ReadPlayerInput();

  gPlayerX += gPlayerVX * gFrameSeconds;
  if (gPlayerX < kShipLeft) gPlayerX = kShipLeft;
  if (gPlayerX > kShipRight) gPlayerX = kShipRight;
  gPlayerY += gPlayerVY * gFrameSeconds;
  if (gPlayerY < kShipTop) gPlayerY = kShipTop;
  if (gPlayerY > kShipBottom) gPlayerY = kShipBottom;

  // A bank runs on to its extreme; only a ship standing still rolls back to level.
  const bool still = gPlayerVX == 0.0f && gPlayerVY == 0.0f;
  if (still && (gPlayerBankFrame == 0 || gPlayerBankFrame == kShipCells - 1)) gPlayerBankDir = -gPlayerBankDir;
}

void DrawPlayer() {
  const int cellLeft = kShipWidth * gPlayerBankFrame;
  if (gKeyboardControl == 1) {
    zoDraw::BltKeyed(static_cast<int>(gPlayerX), static_cast<int>(gPlayerY), gImgMyme1, cellLeft, 0,
                     cellLeft + kShipWidth, kShipHeight);
  }
  if (gMouseControl == 1) {
    zoDraw::BltKeyed(static_cast<int>(gPlayerX), static_cast<int>(gPlayerY), gImgMyme1, cellLeft, 0,
                     cellLeft + kShipWidth, kShipHeight);
    gPlayerX = static_cast<float>(gMouseX - kMouseGrip);
    gPlayerY = static_cast<float>(gMouseY - kMouseGrip);
  }

  if (gPlayerAlive != 0) {
    if (gPlayerRespawning != 0) StepRespawn();
  } else if (gPlayerRespawning != 0) {
    gPlayerAlive = 1;  // a hit during the respawn is undone
  } else if (gInvincible != 1) {
    StepDeath();
  }
  // Survives hits: the ship stays not alive, so nothing can hit it again, until the next object reset.
}
