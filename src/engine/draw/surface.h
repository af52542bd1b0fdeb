// zoDraw: the display, the back buffer and the table of picture surfaces.
#pragma once
#include <cstdint>

extern int32_t gScreenWidth, gScreenHeight, gBitsPerPixel;

namespace zoDraw {
int Screen(int width, int height, int memoryMode);
void Release();
// Every blit is cut to this rectangle (right and bottom exclusive).
int SetClip(int left, int top, int right, int bottom);
// Fills the whole back buffer (the clip rectangle does not apply).
void Clear(uint16_t pixel = 0);
uint16_t* BackBufferPixels();
int BackBufferPitch();  // in pixels
}  // namespace zoDraw
