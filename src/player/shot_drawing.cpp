// The player's shots, missiles and muzzle flashes, all drawn additively.
#include "engine/draw/blend.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "player/ship.h"
#include "player/shots.h"

namespace {

struct Sprite {
  const int32_t* picture;
  int width, height;
  int offsetX, offsetY;  // where it is drawn relative to the record's position

  void Draw(int32_t x, int32_t y) const {
    zoDraw::BltAdditive(x + offsetX, y + offsetY, *picture, 0, 0, width, height);
  }
};

// Missiles of groups 0 and 1 are the larger ones, centred on their position.
const Sprite kMissileLarge{&gImgVex1, 30, 30, -5, -5};
const Sprite kMissileSmall{&gImgVex2, 20, 20, 0, 0};

// Per weapon: the main, left and right band's pictures, and the muzzle flash; weapon B brightens on the
// hardest difficulty.
struct WeaponLook {
  Sprite bands[3];
  Sprite flash;
};
constexpr int kFlashWidth = 70, kFlashHeight = 36, kFlashX = -5, kFlashY = -15;
const WeaponLook kLookA{{{&gImgFlw1_3, 120, 60, -30, 0}, {&gImgFlw2_1, 60, 60, 0, 0}, {&gImgFlw3_2, 60, 60, 0, 0}},
                        {&gImgFlhst2, kFlashWidth, kFlashHeight, kFlashX, kFlashY}};
const WeaponLook kLookB{{{&gImgSflh1, 60, 60, 0, 0}, {&gImgSflh2, 60, 60, 0, 0}, {&gImgSflh3, 60, 60, 0, 0}},
                        {&gImgFlhst, kFlashWidth, kFlashHeight, kFlashX, kFlashY}};
const WeaponLook kLookBHard{{{&gImgSflh11, 60, 60, 0, 0}, {&gImgSflh22, 60, 60, 0, 0}, {&gImgSflh33, 60, 60, 0, 0}},
                            {&gImgFlhst3, kFlashWidth, kFlashHeight, kFlashX, kFlashY}};

constexpr int32_t kHardDifficulty = 3;
// Shots and missiles have pictures only for the difficulties of play.
bool PlayedDifficulty() { return gDifficulty >= 1 && gDifficulty <= kHardDifficulty; }

void DrawMissiles(int from, int to) {
  for (int i = from; i < to; ++i) {
    const MissileSlot& m = gVolleyMissiles[i];
    if (m.active == 0) continue;
    (i < 2 * kMissileGroupSize ? kMissileLarge : kMissileSmall).Draw(m.x, m.y);
  }
}

// flashAlways: weapon A's flash shows whatever the difficulty.
void DrawWeapon(const ShotSlot (&pool)[kShotSlots], uint32_t& flash, const WeaponLook& look, bool flashAlways) {
  if (flash != 0 && (flashAlways || PlayedDifficulty())) {
    look.flash.Draw(static_cast<int32_t>(gPlayerX), static_cast<int32_t>(gPlayerY));
  }
  flash = 0;
  if (!PlayedDifficulty()) return;
  for (int i = 0; i < kShotSlots; ++i) {
    if (pool[i].active != 0) look.bands[i / kShotBandSize].Draw(pool[i].x, pool[i].y);
  }
}

}  // namespace

void DrawPlayerShots() {
  if (gSpeedMode != 1) return;
  if (PlayedDifficulty()) {
    DrawMissiles(2 * kMissileGroupSize, kMissileSlots);
    DrawMissiles(0, 2 * kMissileGroupSize);
  }
  DrawWeapon(gPlayerShotsB, gMuzzleFlashB, gDifficulty == kHardDifficulty ? kLookBHard : kLookB, false);
  DrawWeapon(gPlayerShotsA, gMuzzleFlashA, kLookA, true);
}
