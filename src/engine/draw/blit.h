// zoDraw: the sprite blits onto the back buffer (or onto another object), the scaled blits and the fills.
// Blit convention: x and y receive the top-left corner of the source rectangle left, top, right, bottom (right
// and bottom exclusive), and everything is cut to the clip rectangle first. A blit that would then read outside
// its picture or write outside its target is refused whole, as a display blitter refuses it. A handle outside
// 0 to 499, or an object without a picture, draws nothing; handle 0 draws the engine's object 0.
#pragma once
#include <cstdint>

namespace zoDraw {

// Every pixel but the picture's colour key.
void BltKeyed(int x, int y, int handle, int left, int top, int right, int bottom);
// Every pixel.
void BltOpaque(int x, int y, int handle, int left, int top, int right, int bottom);
// The same onto another object instead of the back buffer.
void BltKeyedTo(int dstHandle, int x, int y, int handle, int left, int top, int right, int bottom);
void BltOpaqueTo(int dstHandle, int x, int y, int handle, int left, int top, int right, int bottom);
// The source rectangle stretched to width by height at (x, y), keyed or not. While gStretchSupported is set it
// goes straight onto the back buffer, unclipped; otherwise through object 0 and clipped like any sprite.
void BltScaled(int x, int y, int handle, int left, int top, int right, int bottom, int width, int height);
void BltScaledOpaque(int x, int y, int handle, int left, int top, int right, int bottom, int width, int height);

// Fills; none of them is clipped to the clip rectangle, and a rectangle that leaves its target fills nothing.
void ClearObject(int handle);
void ClearRect(int left, int top, int right, int bottom);
// A one-pixel outline in pixel value 0.
void FrameRect(int left, int top, int right, int bottom);
void ClearWhite();
void FillRectWhite(int left, int top, int right, int bottom);
void FillRect(int left, int top, int right, int bottom, uint16_t pixel);

}  // namespace zoDraw
