// zoDraw: simple shapes on the back buffer. Colours are COLORREF values (0x00BBGGRR). Every shape is clipped to
// the back buffer, not to the engine's clip rectangle. A pen width of 0 or 1 draws one-pixel lines that leave
// out their end point; wider pens draw round-ended strokes as wide as the width.
#pragma once
#include <cstdint>

namespace zoDraw {

struct Point {
  int32_t x, y;
};

// Shapes take at most this many points; a longer list draws nothing.
constexpr int kMaxShapePoints = 4096;

void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int width);
// Fills (left, top)-(right, bottom), right and bottom exclusive, and outlines it.
void DrawRect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t lineColor, int lineWidth);
// The closed outline through count points (at least 2). Style 0: outline only; 1: filled with a diagonal
// cross hatch of color over backColor; 2: the hatch alone, its gaps left as they are.
void DrawPolygon(const Point* points, int count, uint32_t color, uint32_t backColor, int lineWidth, int style);
// Cubic Bézier curves through 1 + 3k points (k >= 1): start, two control points, end, two control points, ...
void DrawBezier(const Point* points, int count, uint32_t color, int width);
// Inverts every bit of the pixels of (left, top)-(right, bottom).
void InvertRect(int left, int top, int right, int bottom);
// Reads one pixel as 8-bit levels; outside the back buffer all three read 255 (an invalid colour).
void GetPixel(int x, int y, int* red, int* green, int* blue);
void SetPixel(int x, int y, uint32_t color);

}  // namespace zoDraw
