// The patterns of the screen transitions: the old picture, kept in the snapshot object, laid over the new
// scene's frame and broken up a little more at every present until it has gone.
#include <algorithm>

#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/draw/transition.h"
#include "engine/random.h"

int32_t gWipeTilePicture = 0;

namespace {

constexpr int kTileWidth = 64;
constexpr int kTileHeight = 48;
constexpr int kFadeTiles = 10;  // ten by ten tiles

void CopyOld(int x, int y, int left, int top, int right, int bottom) {
  zoDraw::BltOpaque(x, y, kSnapshotObject, left, top, right, bottom);
}

// A sideways shake of up to spread pixels either way: one number of the game's generator per call.
int Shake(int spread) { return Rand() % (2 * spread) - spread; }

}  // namespace

namespace zoDraw {

void ResetTransitionPictures() {
  gWipeTilePicture = 0;
  gOverlayPicture = 0;
  gOverlayTiles = 0;
  gOverlayLength = 0;
}

void DrawWipe() {
  const int c = gWipeCounter;
  // A transition shorter than its counter (a wipe-out runs the counter to 10 whatever the length) is taken as
  // long as the counter, so no pattern divides by zero or shakes by a negative spread.
  const int steps = std::max({gWipeSteps, c, 1});
  const int k = steps - c + 1;
  const int w = gScreenWidth, h = gScreenHeight;
  switch (gWipeKind) {
    case 0:
      for (int i = 0; i < kFadeTiles; ++i) {
        for (int j = 0; j < kFadeTiles; ++j) {
          BltKeyed(kTileWidth * i, kTileHeight * j, gWipeTilePicture, kTileWidth * (c - 1), 0, kTileWidth * c,
                   kTileHeight);
        }
      }
      break;
    case 1:
    case 3:
      for (int y = 0; y < h; ++y) {
        if (y % c == 0) continue;
        CopyOld(gWipeKind == 3 ? Shake(steps - c + 1) : 0, y, 0, y, w, y + 1);
      }
      break;
    case 2:
    case 4:
      for (int y = 0; y < h; y += steps) CopyOld(gWipeKind == 4 ? Shake(steps - c + 1) : 0, y, 0, y, w, y + c + 1);
      break;
    case 5: CopyOld(0, (-h) / steps * k, 0, 0, w, h); break;
    case 6: CopyOld(0, h / steps * k, 0, 0, w, h); break;
    case 7: CopyOld((-w) / steps * k, 0, 0, 0, w, h); break;
    case 8: CopyOld(w / steps * k, 0, 0, 0, w, h); break;
    case 9:
      CopyOld(0, (-h) / 2 / steps * k, 0, 0, w, h / 2);
      CopyOld(0, h / 2 + h / 2 / steps * k, 0, h / 2, w, h);
      break;
    case 10:
      CopyOld((-w) / 2 / steps * k, 0, 0, 0, w / 2, h);
      CopyOld(w / 2 + w / 2 / steps * k, 0, w / 2, 0, w, h);
      break;
    case 11: CopyOld(0, 0, 0, 0, w / steps * c, h); break;
    case 12: CopyOld(w / steps * k, 0, w / steps * k, 0, w, h); break;
    default: break;
  }
}

}  // namespace zoDraw
