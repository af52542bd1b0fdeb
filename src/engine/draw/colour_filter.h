// zoDraw: software blits that draw a picture with its colours changed pixel by pixel, and the glow. They take the
// blit convention of blit.h with their own arguments between the point and the handle, cut to the clip rectangle
// and to both surfaces as the blends of blend.h are, and never draw a source pixel of value 0. The written value
// replaces the destination pixel (the glow's trails add to it). Each returns 1 when done (also with nothing to
// draw) and 0 when there is no picture or no back buffer. Levels are 5-bit (0..31, held to that range); the
// functions that work through levels lose the lowest bit of a 6-bit green.
#pragma once
#include <cstdint>

// The glow's position in gNoiseTable: advanced for every pixel it draws, back to 0 at the table's end.
extern int32_t gLightTrailNoisePosition;

namespace zoDraw {

// The source AND the masks of the kept channels (flag non-zero); none kept draws the picture black.
int BltChannelMask(int x, int y, int red, int green, int blue, int handle, int left, int top, int right, int bottom);
// Each full-width channel times the factor (held to 0..1), truncated.
int BltBrightness(int x, int y, float factor, int handle, int left, int top, int right, int bottom);
int BltBrightnessRGB(int x, int y, float redFactor, float greenFactor, float blueFactor, int handle, int left, int top,
                     int right, int bottom);
// Each level lowered by 31 - level, not below 0: level 31 keeps the picture, level 0 draws it black.
int BltDarken(int x, int y, int level, int handle, int left, int top, int right, int bottom);
int BltDarkenRGB(int x, int y, int redLevel, int greenLevel, int blueLevel, int handle, int left, int top, int right,
                 int bottom);
// Each pixel the mean levels of the n x n block of source pixels below and right of it, the block moved back
// inside the clipped rectangle at its right and bottom edges (and no larger than that rectangle). n below 1
// draws nothing.
int BltBlur(int x, int y, int n, int handle, int left, int top, int right, int bottom);
// Grey: the mean of the three levels in all three.
int BltGrey(int x, int y, int handle, int left, int top, int right, int bottom);

// The glow's directions, one bit each.
enum LightTrailDirection {
  kTrailDownLeft = 0x01,
  kTrailDown = 0x02,
  kTrailDownRight = 0x04,
  kTrailLeft = 0x08,
  kTrailRight = 0x10,
  kTrailUpLeft = 0x20,
  kTrailUp = 0x40,
  kTrailUpRight = 0x80,
};
// Every source pixel (drawn itself when drawSource is non-zero) sends trails of light in the chosen directions:
// its levels shifted right by the shifts (held to 0..31), less a noise value, then one level less at every step,
// added to the back buffer (held at 31) for up to 31 steps, inside the clip rectangle. At step k a diagonal trail
// is k columns to the side and k + 1 rows up or down; the sideways trails start on the pixel itself. The noise
// position carries over from call to call.
int BltLightTrails(int x, int y, int redShift, int greenShift, int blueShift, int directions, int drawSource,
                   int handle, int left, int top, int right, int bottom);

}  // namespace zoDraw
