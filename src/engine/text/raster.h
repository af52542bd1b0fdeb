// The rasterisers under text and shapes: filled boxes, one-pixel and wide lines, and even-odd polygon fills.
// Everything is clipped to a box inside the surface before any pixel is touched.
#pragma once
#include <cstdint>

#include "engine/draw/surface.h"

namespace zoDraw::raster {

// Pixels [left, right) x [top, bottom).
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};
// A box from coordinates that may lie far outside any surface, held to the int range.
Box MakeBox(int64_t left, int64_t top, int64_t right, int64_t bottom);
Box Bounds(const PixelView& view);
Box Intersect(const Box& a, const Box& b);

void FillBox(const PixelView& view, const Box& box, uint16_t pixel);

// A one-pixel line from (x1, y1) towards (x2, y2), the end point left out.
void ThinLine(const PixelView& view, int x1, int y1, int x2, int y2, uint16_t pixel);

// A stroke of the given width with round ends: every pixel whose centre lies closer than width / 2 to the
// segment. Odd widths centre on the pixels of the end points, even widths on their top-left corners.
void WideLine(const PixelView& view, int x1, int y1, int x2, int y2, int width, uint16_t pixel);

// A line as a pen of width draws it: one-pixel for widths up to 1, else wide.
void PenLine(const PixelView& view, int x1, int y1, int x2, int y2, int width, uint16_t pixel);

struct PointF {
  double x, y;
};
constexpr int kMaxPolygonPoints = 4096;

// Calls span(y, x0, x1) for the pixels [x0, x1) of row y whose centres lie inside the polygon (even-odd rule),
// inside clip. A vertex at (x, y) is a pixel corner: the square (0,0),(2,0),(2,2),(0,2) covers four pixels.
template <class Span>
void ScanPolygon(const PointF* points, int count, const Box& clip, Span&& span);

}  // namespace zoDraw::raster

#include "engine/text/raster_polygon.inl"
