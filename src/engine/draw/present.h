// zoDraw: the end-of-frame present and the screen transitions.
#pragma once
#include <cstdint>

extern int32_t gWipeKind, gWipeCounter, gWipeStep, gWipeSteps;
extern uint32_t gTileOverlay, gTileOverlayKey, gVSync;
extern int32_t gClipWipeActive;
extern int32_t gSavedClip[4];

namespace zoDraw {
int Present();
int SetVSync(int on);
int Snapshot(int handle, int left, int top, int right, int bottom);
int StartWipeOut();
int StartWipeIn();
}  // namespace zoDraw
