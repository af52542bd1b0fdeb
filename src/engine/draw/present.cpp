// Stand-in present until the drawing engine lands: shows the back buffer as it is.
#include "engine/draw/present.h"

#include "engine/draw/surface.h"
#include "platform/window.h"

int32_t gWipeKind = 0, gWipeCounter = 0, gWipeStep = 0, gWipeSteps = 0;
uint32_t gTileOverlay = 0, gTileOverlayKey = 0, gVSync = 1;
int32_t gClipWipeActive = 0;
int32_t gSavedClip[4] = {0, 0, 0, 0};

namespace zoDraw {
int Present() {
  if (gWipeCounter != 0) {
    gWipeCounter += gWipeStep;
    if (gWipeStep < 0 && gWipeCounter < 1) gWipeCounter = 0;
    if (gWipeStep > 0 && gWipeCounter > 10) {
      gWipeCounter = 0;
      gWipeStep = 0;
    }
  }
  plat::SetVSync(gVSync != 0);
  plat::PresentFrame(BackBufferPixels(), BackBufferPitch());
  return 1;
}
int SetVSync(int on) {
  gVSync = static_cast<uint32_t>(on);
  return 1;
}
int Snapshot(int, int, int, int, int) { return 1; }
int StartWipeOut() {
  gWipeCounter = 1;
  gWipeStep = 1;
  return 1;
}
int StartWipeIn() {
  gWipeCounter = 10;
  gWipeStep = -1;
  return 1;
}
}  // namespace zoDraw
