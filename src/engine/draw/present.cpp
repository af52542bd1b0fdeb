#include "engine/draw/present.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/surface.h"
#include "engine/draw/transition.h"
#include "platform/window.h"

int32_t gWipeKind = 0, gWipeCounter = 0, gWipeStep = 0, gWipeSteps = 0;
uint32_t gTileOverlay = 0, gTileOverlayKey = 0, gVSync = 1;

namespace {
// What the window shows. It changes only at a present, so the window can show it again at any time until the
// next one, and a paused stage, which presents nothing, keeps its picture.
uint16_t gPrimary[plat::kFrameWidth * plat::kFrameHeight];

void StepWipe() {
  gWipeCounter += gWipeStep;
  const bool over = (gWipeStep < 0 && gWipeCounter < 1) || (gWipeStep > 0 && gWipeCounter > kWipeOutSteps);
  if (over) {
    gWipeCounter = 0;
    gWipeStep = 0;
  }
}
}  // namespace

namespace zoDraw {

int Present() {
  if (gWipeCounter != 0) {
    DrawWipe();
    StepWipe();
  }
  if (gTileOverlay) DrawOverlay();
  plat::SetVSync(gVSync != 0);
  if (gBackBuffer.pixels.empty()) {
    plat::PresentFrame(nullptr, 0);
    return 1;
  }
  const int w = std::min(gBackBuffer.width, plat::kFrameWidth);
  const int h = std::min(gBackBuffer.height, plat::kFrameHeight);
  for (int y = 0; y < h; ++y) {
    std::memcpy(gPrimary + static_cast<ptrdiff_t>(y) * plat::kFrameWidth, gBackBuffer.Row(y), w * sizeof(uint16_t));
  }
  plat::PresentFrame(gPrimary, plat::kFrameWidth);
  return 1;
}

int SetVSync(int on) {
  gVSync = static_cast<uint32_t>(on);
  return 1;
}

int Snapshot(int handle, int left, int top, int right, int bottom) {
  Surface* target = ObjectSurface(handle);
  if (!target || gBackBuffer.pixels.empty()) return 1;
  // As any surface-to-surface copy: refused whole when either rectangle leaves its surface.
  const bool inside = left >= 0 && top >= 0 && right <= gBackBuffer.width && bottom <= gBackBuffer.height &&
                      right - left <= target->width && bottom - top <= target->height;
  if (!inside || right <= left || bottom <= top) return 1;
  for (int y = top; y < bottom; ++y) {
    std::memcpy(target->Row(y - top), gBackBuffer.Row(y) + left, static_cast<size_t>(right - left) * sizeof(uint16_t));
  }
  return 1;
}

int StartWipeOut() {
  gWipeCounter = 1;
  gWipeStep = 1;
  return 1;
}

int StartWipeIn() {
  gWipeCounter = kWipeOutSteps;
  gWipeStep = -1;
  return 1;
}

}  // namespace zoDraw
