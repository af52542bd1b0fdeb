// The state of the transitions, the overlay, the clip wipe and the meter, shared by their files.
#pragma once
#include <cstdint>

constexpr int kWipeOutSteps = 10;

extern int32_t gWipeTilePicture;
extern int32_t gOverlayPicture, gOverlayTiles, gOverlayLength;
extern float gOverlayScroll, gOverlayTileX, gOverlayTileY;
extern int32_t gClipWipeDirection, gClipWipeKind, gClipWipeSize;
extern float gClipWipeSpeed;
extern int32_t gFpsFrames;
extern float gFps, gFpsMax, gFpsMin;

namespace zoDraw {
// No transition or overlay picture loaded (the display was set up again).
void ResetTransitionPictures();
// One step of the running transition's pattern over the back buffer.
void DrawWipe();
// The overlay over the back buffer, moved on by one frame.
void DrawOverlay();
}  // namespace zoDraw
