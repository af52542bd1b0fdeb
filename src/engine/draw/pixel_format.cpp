/*
 * Holds the display's channel layout in globals, starting as RGB565, so pictures convert the same
 * before and after a display exists. DetectPixelFormat replaces the layout from three channel
 * masks, but only after every mask passes its checks, so a refused format leaves the old layout
 * whole. ColorToPixel reads the shifts and gChannelBits, and UnpackPixel in the pack reader reads
 * gRgb5Shifts.
 */
#include "engine/draw/pixel_format.h"

#include <bit>

// The display is RGB565 from the start, so pictures decode the same before and after the display exists.
uint16_t gRedShift = 11, gGreenShift = 5, gBlueShift = 0;
uint32_t gRedMax = 31, gGreenMax = 63, gBlueMax = 31;
uint16_t gRgb5Shifts[3] = {11, 6, 0};
uint32_t gChannelMasks[3] = {0xF800, 0x07E0, 0x001F};
uint32_t gHalfMask = 0x7BEF;
uint32_t gWhitePixel = 0xFFFF;

namespace {
// Bit widths of the channels, for ColorToPixel.
int gChannelBits[3] = {5, 6, 5};

// Example: 0x07E0 has five trailing zeros, low = 0x3F, and 0x3F & 0x40 = 0, so it passes; 0xA0
// gives low = 5, and 5 & 6 = 4, so it fails.
bool IsRunOfBits(uint32_t mask) {
  if (mask == 0 || mask > 0xFFFF) return false;
  const uint32_t low = mask >> std::countr_zero(mask);
  return (low & (low + 1)) == 0;
}
}  // namespace

namespace zoDraw {

bool DetectPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  const uint32_t masks[3] = {redMask, greenMask, blueMask};
  for (uint32_t mask : masks) {
    if (!IsRunOfBits(mask)) return false;
  }
  if ((redMask & greenMask) || (redMask & blueMask) || (greenMask & blueMask)) return false;
  uint16_t shifts[3];
  uint32_t maxima[3];
  for (int c = 0; c < 3; ++c) {
    shifts[c] = static_cast<uint16_t>(std::countr_zero(masks[c]));
    maxima[c] = masks[c] >> shifts[c];
    gChannelMasks[c] = masks[c];
    gChannelBits[c] = std::popcount(masks[c]);
    // A 6-bit channel gets one more bit of shift, so a 5-bit level fills its top bits: green in
    // RGB565 goes from 5 to 6.
    gRgb5Shifts[c] = static_cast<uint16_t>(shifts[c] + (maxima[c] == 63 ? 1 : 0));
  }
  gRedShift = shifts[0];
  gGreenShift = shifts[1];
  gBlueShift = shifts[2];
  gRedMax = maxima[0];
  gGreenMax = maxima[1];
  gBlueMax = maxima[2];
  // For RGB565 this is (15 << 11) | (31 << 5) | 15 = 0x7BEF, the same as the default.
  gHalfMask = ((gRedMax >> 1) << gRedShift) | ((gGreenMax >> 1) << gGreenShift) | ((gBlueMax >> 1) << gBlueShift);
  gWhitePixel = redMask | greenMask | blueMask;
  return true;
}

uint16_t ColorToPixel(uint32_t colorref) {
  const uint32_t channels[3] = {colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF};
  const uint16_t shifts[3] = {gRedShift, gGreenShift, gBlueShift};
  uint32_t pixel = 0;
  for (int c = 0; c < 3; ++c) {
    const int bits = gChannelBits[c];
    // Example: green in RGB565 has 6 bits, so 0x80 becomes 0x80 >> 2 = 32 before it is shifted
    // into place.
    const uint32_t level = bits >= 8 ? channels[c] << (bits - 8) : channels[c] >> (8 - bits);
    pixel |= level << shifts[c];
  }
  return static_cast<uint16_t>(pixel);
}

}  // namespace zoDraw
