// Lines, rectangles, polygons, Bézier curves and single pixels on the back buffer.
#include "engine/text/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/pixel_format.h"
#include "engine/text/raster.h"

namespace zoDraw {
namespace {

// All level bits set, so GetPixel reports 255 in every channel for a point outside the back
// buffer.
constexpr uint32_t kInvalidColor = 0xFFFFFFFF;
constexpr double kCurveTolerance = 0.25;  // how far a flattened curve may stray from the true one, in pixels
// Caps the steps of each curve segment, however sharply it bends.
constexpr int kMaxCurveSteps = 256;

// A pixel's levels spread over 0 to 255 (31 and 63 become 255).
void PixelToLevels(uint16_t pixel, int* red, int* green, int* blue) {
  // Reads the channel layout from the pixel format's shifts and masks and scales each level by 255
  // / max with truncation: 16 of 31 gives 131. A channel whose mask is 0 reads 0.
  const int r = (pixel >> gRedShift) & gRedMax, g = (pixel >> gGreenShift) & gGreenMax,
            b = (pixel >> gBlueShift) & gBlueMax;
  const auto spread = [](int level, uint32_t max) { return max == 0 ? 0 : static_cast<int>(level * 255 / max); };
  *red = spread(r, gRedMax);
  *green = spread(g, gGreenMax);
  *blue = spread(b, gBlueMax);
}

// The diagonal cross hatch, 8 by 8 pixels from the surface's origin: both diagonals of every cell.
bool HatchAt(int x, int y) {
  // The two diagonals never share a pixel, because u == v == 7 - v would need 2v = 7, so every row
  // of a cell marks exactly two pixels of its eight.
  const int u = x & 7, v = y & 7;
  return u == v || u == 7 - v;
}

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2, uint32_t color, int width) {
  raster::PenLine(BackBufferView(), x1, y1, x2, y2, width, ColorToPixel(color));
}

void DrawRect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t lineColor, int lineWidth) {
  const PixelView view = BackBufferView();
  // Reversed corners are swapped first, so either order draws the same rectangle.
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  // A zero width or height draws nothing, outline included.
  if (right == left || bottom == top) return;
  raster::FillBox(view, {left, top, right, bottom}, ColorToPixel(fillColor));
  const uint16_t line = ColorToPixel(lineColor);
  // A thin outline is four one-pixel strips just inside the box edges, so it stays within the
  // filled area.
  if (lineWidth <= 1) {
    raster::FillBox(view, {left, top, right, top + 1}, line);
    raster::FillBox(view, {left, bottom - 1, right, bottom}, line);
    raster::FillBox(view, {left, top, left + 1, bottom}, line);
    raster::FillBox(view, {right - 1, top, right, bottom}, line);
    return;
  }
  // A wide outline joins the centres of the edge pixels, and the round ends fill the corners; part
  // of each stroke lies outside the fill.
  const Point corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  for (int i = 0; i < 4; ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % 4];
    raster::WideLine(view, a.x, a.y, b.x, b.y, lineWidth, line);
  }
}

void DrawPolygon(const Point* points, int count, uint32_t color, uint32_t backColor, int lineWidth, int style) {
  if (points == nullptr || count < 2 || count > kMaxShapePoints) return;
  const PixelView view = BackBufferView();
  const uint16_t ink = ColorToPixel(color);
  if (style == 1 || style == 2) {
    // Static storage shared by every call, sized for the largest accepted point count.
    static raster::PointF corners[kMaxShapePoints];
    for (int i = 0; i < count; ++i) corners[i] = {static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
    const bool opaque = style == 1;
    const uint16_t back = ColorToPixel(backColor);
    // The hatch is tested in surface coordinates, so neighbouring polygons continue the same
    // pattern.
    raster::ScanPolygon(corners, count, raster::Bounds(view), [&](int y, int x0, int x1) {
      uint16_t* row = view.Row(y);
      for (int x = x0; x < x1; ++x) {
        if (HatchAt(x, y)) {
          row[x] = ink;
        } else if (opaque) {
          row[x] = back;
        }
      }
    });
  }
  // The outline is drawn after any fill and closes from the last point back to the first; two
  // points give a line drawn there and back.
  for (int i = 0; i < count; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % count];
    raster::PenLine(view, a.x, a.y, b.x, b.y, lineWidth, ink);
  }
}

void DrawBezier(const Point* points, int count, uint32_t color, int width) {
  // Only 1 + 3k points with k at least 1 are drawn: 4, 7 and 10 are accepted, while 5 or 6 draw
  // nothing.
  if (points == nullptr || count < 4 || count > kMaxShapePoints || (count - 1) % 3 != 0) return;
  const PixelView view = BackBufferView();
  const uint16_t ink = ColorToPixel(color);
  for (int s = 0; s + 3 < count; s += 3) {
    const double x0 = points[s].x, y0 = points[s].y, x1 = points[s + 1].x, y1 = points[s + 1].y;
    const double x2 = points[s + 2].x, y2 = points[s + 2].y, x3 = points[s + 3].x, y3 = points[s + 3].y;
    // Enough straight steps that none strays more than the tolerance from the curve.
    const double bend = std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                                 std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
    // For example, a bend of 12 gives ceil(sqrt(0.75 * 12 / 0.25)) = sqrt(36) = 6 steps, held
    // between 1 and kMaxCurveSteps.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kCurveTolerance))), 1,
                                 kMaxCurveSteps);
    int px = points[s].x, py = points[s].y;
    for (int k = 1; k <= steps; ++k) {
      const double t = static_cast<double>(k) / steps, u = 1.0 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      // The last step lands exactly on the end point, so consecutive segments meet without a
      // rounding gap.
      const int qx = k == steps ? points[s + 3].x : static_cast<int>(std::lround(a * x0 + b * x1 + c * x2 + d * x3));
      const int qy = k == steps ? points[s + 3].y : static_cast<int>(std::lround(a * y0 + b * y1 + c * y2 + d * y3));
      // Steps that round to the same pixel are skipped, so a wide pen stamps no extra disc there.
      if (qx != px || qy != py) raster::PenLine(view, px, py, qx, qy, width, ink);
      px = qx;
      py = qy;
    }
  }
}

void InvertRect(int left, int top, int right, int bottom) {
  const PixelView view = BackBufferView();
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const raster::Box box = raster::Intersect({left, top, right, bottom}, raster::Bounds(view));
  if (box.Empty()) return;
  for (int y = box.top; y < box.bottom; ++y) {
    uint16_t* row = view.Row(y);
    // Every bit flips, so inverting the same area twice restores it.
    for (int x = box.left; x < box.right; ++x) row[x] = static_cast<uint16_t>(~row[x]);
  }
}

void GetPixel(int x, int y, int* red, int* green, int* blue) {
  const PixelView view = BackBufferView();
  // Starts from the invalid colour's levels, which are kept when the point is outside the buffer
  // or the buffer has no pixels.
  int r = kInvalidColor & 0xFF, g = (kInvalidColor >> 8) & 0xFF, b = (kInvalidColor >> 16) & 0xFF;
  if (view.pixels != nullptr && x >= 0 && y >= 0 && x < view.width && y < view.height) {
    PixelToLevels(view.Row(y)[x], &r, &g, &b);
  }
  // Null outputs are skipped, so a caller may ask for only some channels.
  if (red != nullptr) *red = r;
  if (green != nullptr) *green = g;
  if (blue != nullptr) *blue = b;
}

void SetPixel(int x, int y, uint32_t color) {
  const PixelView view = BackBufferView();
  // Points off the buffer, and a buffer with no pixels, are ignored.
  if (view.pixels == nullptr || x < 0 || y < 0 || x >= view.width || y >= view.height) return;
  view.Row(y)[x] = ColorToPixel(color);
}

}  // namespace zoDraw
