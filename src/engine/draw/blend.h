// zoDraw: the blended software blits onto the back buffer. They take the blit convention of blit.h and its
// clip rule, and draw the part of the blit that lies inside the picture and the back buffer. A source pixel of
// value 0 is never drawn, whatever the picture's colour key. Each returns 1 when done (also when nothing was
// left to draw) and 0 when there is no picture or no back buffer. Levels are held to 0..31 and weights and
// strengths to 0..1.
#pragma once
#include <cstdint>

namespace zoDraw {

// Half the source plus half the destination; each channel loses its lowest bit.
int BltTranslucent(int x, int y, int handle, int left, int top, int right, int bottom);
// The levels added, each held at 31.
int BltAdditive(int x, int y, int handle, int left, int top, int right, int bottom);
// As BltAdditive, the source first darkened by 31 - strength * 31 levels.
int BltAdditiveLevel(int x, int y, float strength, int handle, int left, int top, int right, int bottom);
// Every destination level darkened by the source's red level.
int BltSubtractive(int x, int y, int handle, int left, int top, int right, int bottom);
// Level 31 shows the source, level 0 the destination; in between, source less (31 - level) plus destination
// less level.
int BltCrossFade(int x, int y, int level, int handle, int left, int top, int right, int bottom);
int BltCrossFadeRGB(int x, int y, int redLevel, int greenLevel, int blueLevel, int handle, int left, int top, int right,
                    int bottom);
// As BltCrossFadeRGB, the levels falling towards the destination along the rows (vertical 0) or down the
// columns: past index start, by one every step indexes.
int BltCrossFadeGradient(int x, int y, int redLevel, int greenLevel, int blueLevel, int vertical, uint16_t start,
                         int step, int handle, int left, int top, int right, int bottom);
// Each full-width channel weight * source + (1 - weight) * destination, truncated.
int BltAlpha(int x, int y, float weight, int handle, int left, int top, int right, int bottom);
int BltAlphaRGB(int x, int y, float redWeight, float greenWeight, float blueWeight, int handle, int left, int top,
                int right, int bottom);
// As BltAlphaRGB, the weights rising by 1/32 every step indexes past start.
int BltAlphaGradient(int x, int y, float redWeight, float greenWeight, float blueWeight, int vertical, uint16_t start,
                     int step, int handle, int left, int top, int right, int bottom);
// The source, with its outline averaged with the background beside it.
int BltSmoothEdges(int x, int y, int handle, int left, int top, int right, int bottom);
// The source as it is (mode 0), mirrored left to right (1), upside down (2) or both (3).
int BltFlip(int x, int y, int mode, int handle, int left, int top, int right, int bottom);
// Half the back buffer plus half the colour over the rectangle, cut to the clip rectangle.
int BlendRect(int left, int top, int right, int bottom, uint16_t colour);

}  // namespace zoDraw
