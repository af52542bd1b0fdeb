// The scrollable picture overlay and the tiled fade's picture.
#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/draw/transition.h"
#include "engine/system.h"
#include "platform/keys.h"

// Draws a picture over the frame on top of a drifting tiled background, and lets arrow keys scroll
// the picture. LoadOverlay fills the two objects and sets the length. ToggleOverlay turns
// gTileOverlay on only once a non-zero length is loaded. Present calls DrawOverlay each frame
// while that flag is set. The tile offsets and the scroll position are globals that carry over
// between frames, and both move by gFrameSeconds, so their speeds are per second rather than per
// frame.
int32_t gOverlayPicture = 0, gOverlayTiles = 0, gOverlayLength = 0;
float gOverlayScroll = 0.0f, gOverlayTileX = 0.0f, gOverlayTileY = 0.0f;

namespace {
constexpr int kTileWidth = 64;
constexpr int kTileHeight = 48;
constexpr int kBackgroundTiles = 11;  // eleven by eleven, so the drift never shows an edge
constexpr float kTileDrift = 10.0f;   // pixels a second
constexpr float kLineScroll = 100.0f;
constexpr float kPageScroll = 300.0f;
}  // namespace

namespace zoDraw {

int LoadWipeTiles(const std::string& file) {
  SetLoadColorKey(0);
  gWipeTilePicture = LoadObject(file, 2);
  return 1;
}

int LoadOverlay(const std::string& pictureFile, const std::string& tileFile, int length) {
  SetLoadColorKey(0);
  // The first load creates both objects; later loads swap new pictures into the same handles, so
  // those handles stay valid.
  if (gOverlayPicture == 0) {
    gOverlayPicture = LoadObject(pictureFile, 2);
    gOverlayTiles = LoadObject(tileFile, 2);
  } else {
    SwapObject(pictureFile, gOverlayPicture, 2);
    SwapObject(tileFile, gOverlayTiles, 2);
  }
  gOverlayScroll = 0.0f;
  gOverlayLength = length;
  return 1;
}

int ToggleOverlay() {
  if (gTileOverlay) {
    gTileOverlay = 0;
  } else if (gOverlayLength != 0) {
    gTileOverlay = 1;
  }
  return 1;
}

void DrawOverlay() {
  for (int i = 0; i < kBackgroundTiles; ++i) {
    for (int j = 0; j < kBackgroundTiles; ++j) {
      BltKeyed(kTileWidth * i + static_cast<int>(gOverlayTileX), kTileHeight * j + static_cast<int>(gOverlayTileY),
               gOverlayTiles, 0, 0, kTileWidth, kTileHeight);
    }
  }
  gOverlayTileX -= kTileDrift * gFrameSeconds;
  gOverlayTileY -= kTileDrift * gFrameSeconds;
  // Wrapping by one tile keeps the offset in (-64, 0]: -64.3 becomes -0.3, and since every tile is
  // alike the jump does not show.
  if (gOverlayTileX <= -kTileWidth) gOverlayTileX += kTileWidth;
  if (gOverlayTileY <= -kTileHeight) gOverlayTileY += kTileHeight;

  const int clipWidth = gClipRight - gClipLeft, clipHeight = gClipBottom - gClipTop;
  const int scroll = static_cast<int>(gOverlayScroll);
  BltKeyed(gClipLeft, gClipTop, gOverlayPicture, 0, scroll, clipWidth, scroll + clipHeight);

  switch (gTileOverlayKey) {
    case vk::kUp: gOverlayScroll -= kLineScroll * gFrameSeconds; break;
    case vk::kDown: gOverlayScroll += kLineScroll * gFrameSeconds; break;
    case vk::kLeft: gOverlayScroll -= kPageScroll * gFrameSeconds; break;
    case vk::kRight: gOverlayScroll += kPageScroll * gFrameSeconds; break;
    default: break;
  }
  // The clamp to 0 comes last, so a picture shorter than the clip area stays at 0: length 300 with
  // clip height 480 gives last = -180, then 0; length 1000 gives a lowest top row of 520.
  const float last = static_cast<float>(gOverlayLength - clipHeight);
  if (gOverlayScroll > last) gOverlayScroll = last;
  if (gOverlayScroll < 0.0f) gOverlayScroll = 0.0f;
}

}  // namespace zoDraw
