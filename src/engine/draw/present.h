// zoDraw: the end-of-frame present and the screen transitions, the picture overlay, the clip-rectangle wipe,
// the frame-rate meter and the screenshot.
#pragma once
#include <cstdint>
#include <string>

// The running transition: gWipeKind is the pattern (1 to 12, 0 the tiled fade, any other value draws nothing
// while the counter runs); gWipeCounter counts down from gWipeSteps to 1 (gWipeStep -1, over the new scene) or
// up from 1 to 10 (gWipeStep +1, the wipe-out before gNextScene); 0 when none runs.
extern int32_t gWipeKind, gWipeCounter, gWipeStep, gWipeSteps;
extern uint32_t gTileOverlay, gTileOverlayKey, gVSync;
// The clip wipe: -1 closed, 0 idle, 1 opening, 2 closing; gSavedClip is the rectangle it works towards.
extern int32_t gClipWipeActive;
extern int32_t gSavedClip[4];

namespace zoDraw {

// Draws one step of the running transition and the overlay onto the back buffer, then shows the back buffer.
int Present();
int SetVSync(int on);
// Copies that rectangle of the back buffer to (0, 0) of the object.
int Snapshot(int handle, int left, int top, int right, int bottom);
int StartWipeOut();
int StartWipeIn();

// The tiled fade's picture: a strip of 64x48 frames side by side.
int LoadWipeTiles(const std::string& file);
// A tall picture shown over the clip rectangle on a drifting tile background, scrolled with the arrow keys.
int LoadOverlay(const std::string& pictureFile, const std::string& tileFile, int length);
int ToggleOverlay();

// Opens (direction 0) or closes the clip rectangle in one of nine ways (kind 0: a random one) at speed pixels
// a second. 1, or 0 while one runs.
int StartClipWipe(int direction, int kind, float speed, int size);
// Shuts the clip rectangle at once; nothing is drawn until the next clip wipe.
int CloseClip();
// One step of the clip wipe; 1 after a step, 0 when none runs.
int UpdateClipWipe();

// Counts a frame; the frames per second are sampled every two seconds.
int DrawFrameRate();
// The top-left width x height pixels of the back buffer as a 24-bit BMP file in the program folder.
// 0 when there is no back buffer.
int SaveScreenshot(const std::string& fileName, int width, int height);

}  // namespace zoDraw
