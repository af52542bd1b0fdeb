// COLORREF (0x00BBGGRR) to and from the back buffer's RGB565 pixels, by truncation of each channel.
// TODO(graphics): use the drawing engine's colour conversion once it is in.
#pragma once
#include <cstdint>

namespace zoDraw {

inline uint16_t ColorRefToPixel(uint32_t color) {
  const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The levels spread back over 0 to 255 (31 and 63 become 255).
inline void PixelToLevels(uint16_t pixel, int* red, int* green, int* blue) {
  const int r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
  *red = (r << 3) | (r >> 2);
  *green = (g << 2) | (g >> 4);
  *blue = (b << 3) | (b >> 2);
}

}  // namespace zoDraw
