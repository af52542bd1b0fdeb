// zoDraw: the display, the back buffer and the table of picture surfaces.
#pragma once
#include <cstddef>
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

// Direct access to a surface's RGB565 pixels, for the engine's own drawing code (text, effects).
// A view with pixels == nullptr means there is nothing to draw on (bad handle, no surface, no display).
struct PixelView {
  uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  uint16_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
};
PixelView BackBufferView();
PixelView ObjectView(int handle);
}  // namespace zoDraw
