// The two weapons' fire schedules and the bomb volley's.
#include "engine/sound/sound.h"
#include "game/picture_catalogue.h"
#include "player/bomb_burst.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shots.h"

namespace {

// A shot comes out this far above the ship's top edge and climbs this many pixels a frame.
constexpr int32_t kMuzzleY = 38;
constexpr int32_t kShotStep = 10;
// The volley's missiles leave from under the ship's wings.
constexpr int32_t kMissileLeftX = 12, kMissileRightX = 28, kMissileY = 10;

// What tells the two weapons apart.
struct Weapon {
  ShotSlot* pool;
  uint32_t* frame;
  uint32_t* flash;
  int32_t sideOffset;  // side shots start this far left and right of the ship
  int32_t sideStep;    // and drift this far sideways a frame
};
const Weapon kWeaponA{gPlayerShotsA, &gShotsAFrame, &gMuzzleFlashA, 30, 3};
const Weapon kWeaponB{gPlayerShotsB, &gShotsBFrame, &gMuzzleFlashB, 15, 2};

int32_t ShipX() { return static_cast<int32_t>(gPlayerX); }
int32_t ShipY() { return static_cast<int32_t>(gPlayerY); }

void Place(ShotSlot& shot, int32_t x) {
  shot.active = 1;
  shot.x = x;
  shot.y = ShipY() - kMuzzleY;
  shot.dy = kShotStep;
}

void Spawn(const Weapon& weapon, int a, int b, int c) {
  ShotSlot* pool = weapon.pool;
  if (pool[a].active == 0) {
    *weapon.flash = 1;
    Place(pool[a], ShipX());
    zoSound::Play(gSndShot, -1);  // only for the main shot
  }
  if (gSideShots != 1) return;
  if (pool[b].active == 0) {
    Place(pool[b], ShipX() - weapon.sideOffset);
    pool[b].dx = weapon.sideStep;
  }
  if (pool[c].active == 0) {
    Place(pool[c], ShipX() + weapon.sideOffset);
    pool[c].dx = weapon.sideStep;
  }
}

void Fire(const Weapon& weapon, void (*spawn)(int, int, int)) {
  uint32_t& frame = *weapon.frame;
  frame += 1;
  if (frame % kShotEvery == 0 && frame <= kShotCycle) {
    const int i = static_cast<int>(frame / kShotEvery);
    spawn(i, i + kShotBandSize, i + 2 * kShotBandSize);
  }
  if (frame == kShotCycle) frame = 0;
}

void Launch(MissileSlot& missile, int32_t offsetX) {
  if (missile.active != 0) return;
  missile.active = 1;
  missile.x = ShipX() + offsetX;
  missile.y = ShipY() + kMissileY;
}

}  // namespace

void SpawnPlayerShotsA(int a, int b, int c) { Spawn(kWeaponA, a, b, c); }
void SpawnPlayerShotsB(int a, int b, int c) { Spawn(kWeaponB, a, b, c); }
void FirePlayerShotsA() { Fire(kWeaponA, SpawnPlayerShotsA); }
void FirePlayerShotsB() { Fire(kWeaponB, SpawnPlayerShotsB); }

void SpawnVolleyMissiles(int a, int b, int c, int d) {
  Launch(gVolleyMissiles[a], kMissileLeftX);
  Launch(gVolleyMissiles[b], kMissileRightX);
  Launch(gVolleyMissiles[c], kMissileLeftX);
  Launch(gVolleyMissiles[d], kMissileRightX);
}

void FireBombVolley() {
  gBombVolleyFrame += 1;
  if (gBombVolleyFrame % kVolleyEvery == 0 && gBombVolleyFrame <= kVolleyFrames) {
    const int i = static_cast<int>(gBombVolleyFrame / kVolleyEvery);
    SpawnVolleyMissiles(i, i + kMissileGroupSize, i + 2 * kMissileGroupSize, i + 3 * kMissileGroupSize);
  }
  if (gBombVolleyFrame == kVolleyFrames) {
    gBombVolleyFrame = 0;
    gBombVolleyActive = 0;
    gBombBurstActive = 0;
    gShotsBArmed = 1;
    gShotsAArmed = 1;
  }
}

void PlayBomSound() { zoSound::Play(gSndBom, -1); }
