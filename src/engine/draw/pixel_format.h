// The display's 16-bit pixel format: where each colour channel sits in a pixel and how wide it is, and the
// one conversion of a colour into a pixel.
#pragma once
#include <cstdint>

// Channel values of the display format (565: shifts 11, 5, 0; maxima 31, 63, 31).
extern uint16_t gRedShift, gGreenShift, gBlueShift;
extern uint32_t gRedMax, gGreenMax, gBlueMax;
// The shift that puts a 5-bit level at the top of each channel (red, green, blue): a 6-bit channel's lowest bit
// stays 0.
extern uint16_t gRgb5Shifts[3];
extern uint32_t gChannelMasks[3];
// Each channel without its top bit: the 50 % blend halves both pixels with it.
extern uint32_t gHalfMask;
// Every channel at its largest value.
extern uint32_t gWhitePixel;

namespace zoDraw {

constexpr uint32_t kRgb565Masks[3] = {0xF800, 0x07E0, 0x001F};
constexpr uint32_t kRgb555Masks[3] = {0x7C00, 0x03E0, 0x001F};

// Takes the channel layout from the three masks of a pixel format. False, with nothing changed, for a format
// whose masks are not three separate runs of bits inside 16 bits (a palette format has none).
bool DetectPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);

// A colour as 0x00BBGGRR, converted to a pixel of the display format: each 8-bit channel keeps its top bits
// (255 stays full, 7 becomes 0). The picture loader and the colour keys go through here.
uint16_t ColorToPixel(uint32_t colorref);

}  // namespace zoDraw
