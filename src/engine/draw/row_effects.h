// zoDraw: picture effects drawn one row (or one tile) at a time, each row a separate clipped blit of blit.h: a
// row blit of source row r at (X, Y) is BltKeyed(X, Y, handle, left, r, right, r + 1) (BltOpaque for the drum).
// The animated effects keep their phase and offsets from call to call, one set per effect, and advance them by
// the frame time after drawing. Rows outside the picture are not visited (their blits would draw nothing); sizes
// that make no sense (a tile or block below 1, a drum under 2 rows high) draw nothing and advance nothing.
#pragma once
#include <cstdint>

namespace zoDraw {

// Each row shifted sideways by cos(phase + k degrees) * amplitude, k the source row (or the source row / divisor
// when divisor is not 0). alternate: every other row to the other side; the sign carries over to the next call.
void BltWave(int x, int y, int amplitude, int divisor, float speed, int handle, int left, int top, int right,
             int bottom, int alternate);
// The rectangle tiled over the whole screen from its top-left corner, scrolling by the speeds (pixels a second).
void TileScroll(float speedX, float speedY, int handle, int left, int top, int right, int bottom);
// BltWave whose rows also scroll down inside the rectangle (scroll speed in rows a second), wrapping around.
void BltWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed, int handle, int left,
                   int top, int right, int bottom);
// Screen rows bandTop to bandBottom - 1 tiled with the rectangle's rows, scrolling and waving as BltWaveScroll.
void TileWaveBand(int bandTop, int bandBottom, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                  int handle, int left, int top, int right, int bottom);
// Every n-th source row drawn n times: a vertical mosaic.
void BltRowBlocks(int x, int y, int n, int handle, int left, int top, int right, int bottom);
// Only every n-th row (n > 0), or rows a random 1 to -n apart (n < 0); never the top row. n = 0 draws nothing.
void BltRowSkip(int x, int y, int n, int handle, int left, int top, int right, int bottom);
// Each row shifted sideways by a random -n to n - 1 pixels; n <= 0 draws the rectangle as one BltKeyed.
void BltRowJitter(int x, int y, int n, int handle, int left, int top, int right, int bottom);
// The rows as if wrapped around a horizontal drum that turns (speed in rows a second; reverse turns it the other
// way); the drum spans rows y to y + 2 * (h / 2).
void BltDrum(int x, int y, int reverse, float speed, int handle, int left, int top, int right, int bottom);

}  // namespace zoDraw

// The effects' animation state: 0 (the wave's sign +1) when the program starts, changed only by each effect's
// own calls, after it has drawn.
struct RowEffectState {
  float wavePhase = 0.0f;                                 // degrees
  int32_t waveSign = 1;                                   // the alternating wave's sign for its next first row
  float tileOffsetX = 0.0f, tileOffsetY = 0.0f;           // pixels, -tile size .. 0
  float waveScrollPhase = 0.0f, waveScrollOffset = 0.0f;  // degrees; rows, 0 .. h
  float bandPhase = 0.0f, bandOffset = 0.0f;              // degrees; rows, 0 .. h
  float drumPhase = 0.0f;                                 // rows, 0 .. h
};
extern RowEffectState gRowEffectState;

// The two blits the row effects draw with (BltKeyed and BltOpaque); a test may put recorders in their place.
using RowBlitFn = void (*)(int x, int y, int handle, int left, int top, int right, int bottom);
extern RowBlitFn gRowBlitKeyed;
extern RowBlitFn gRowBlitOpaque;
