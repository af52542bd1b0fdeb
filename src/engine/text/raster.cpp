/*
 * Implements the clipped rasterisers. Boxes are held to the int range and intersected with the
 * view's bounds before filling. ThinLine steps a line in closed form over only its on-surface
 * steps, and WideLine builds each row's span as the union of two end discs and the band between
 * them. PenLine picks between the two by width. A view with null pixels has empty bounds, and
 * every routine here draws nothing on it.
 */
#include "engine/text/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zoDraw::raster {

Box MakeBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  // Clamping rather than casting means a box far off the surface stays far off and comes out empty
  // against it instead of wrapping around.
  const auto hold = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return {hold(left), hold(top), hold(right), hold(bottom)};
}

Box Bounds(const PixelView& view) {
  if (view.pixels == nullptr) return {};
  return {0, 0, view.width, view.height};
}

Box Intersect(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void FillBox(const PixelView& view, const Box& box, uint16_t pixel) {
  const Box cut = Intersect(box, Bounds(view));
  if (cut.Empty()) return;
  for (int y = cut.top; y < cut.bottom; ++y) std::fill(view.Row(y) + cut.left, view.Row(y) + cut.right, pixel);
}

// Step i of the line (0 <= i < major) lies at major offset i and minor offset round(i * minor / major), halves
// rounded up. Written in closed form so that a clipped line starts at its first visible step directly.
void ThinLine(const PixelView& view, int x1, int y1, int x2, int y2, uint16_t pixel) {
  if (view.pixels == nullptr) return;
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
  const bool xMajor = adx >= ady;
  const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  // A zero-length line draws nothing, since its only pixel would be the end point that is left
  // out.
  if (major == 0) return;
  const int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1, minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t majorLimit = xMajor ? view.width : view.height, minorLimit = xMajor ? view.height : view.width;
  // The steps whose major coordinate lies on the surface.
  int64_t first = 0, last = major - 1;
  if (majorStep > 0) {
    first = std::max<int64_t>(first, -majorStart);
    last = std::min<int64_t>(last, majorLimit - 1 - majorStart);
  } else {
    first = std::max<int64_t>(first, majorStart - (majorLimit - 1));
    last = std::min<int64_t>(last, majorStart);
  }
  const int pitch = view.pitch;
  for (int64_t i = first; i <= last; ++i) {
    const int64_t m = majorStart + majorStep * i;
    // 128 bits: with coordinates far off the surface the product passes 2^63.
    const auto offset = static_cast<int64_t>((static_cast<__int128>(2 * i) * minor + major) / (2 * major));
    const int64_t n = minorStart + minorStep * offset;
    // The minor coordinate is not trimmed ahead of the loop, so steps that fall off the surface
    // across the line are skipped one at a time.
    if (n < 0 || n >= minorLimit) continue;
    const int64_t x = xMajor ? m : n, y = xMajor ? n : m;
    view.pixels[y * pitch + x] = pixel;
  }
}

namespace {

struct Interval {
  // The default lo > hi is the empty interval.
  double lo = 1.0, hi = -1.0;
  bool Empty() const { return lo > hi; }
};

Interval Join(const Interval& a, const Interval& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// Gives an empty interval (lo > hi) when the two do not overlap.
Interval Cut(const Interval& a, const Interval& b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

// The x for which lo < slope * x + offset < hi, for a row.
Interval Between(double slope, double offset, double lo, double hi) {
  // With a zero slope the condition does not depend on x, so it holds for every x or for none.
  if (slope == 0) return (offset > lo && offset < hi) ? Interval{-1e300, 1e300} : Interval{};
  // A negative slope swaps the two bounds, hence the min and max.
  const double a = (lo - offset) / slope, b = (hi - offset) / slope;
  return {std::min(a, b), std::max(a, b)};
}

Interval DiscRow(double cx, double cy, double r, double row) {
  const double d = row - cy;
  if (std::fabs(d) >= r) return {};
  const double half = std::sqrt(r * r - d * d);
  return {cx - half, cx + half};
}

}  // namespace

void WideLine(const PixelView& view, int x1, int y1, int x2, int y2, int width, uint16_t pixel) {
  if (view.pixels == nullptr || width < 1) return;
  // Odd widths move the ends to pixel centres; width 3 gives r 1.5 around (x1 + 0.5, y1 + 0.5),
  // while even widths stay on corners.
  const double shift = (width & 1) ? 0.5 : 0.0;
  const double ax = x1 + shift, ay = y1 + shift, bx = x2 + shift, by = y2 + shift;
  const double r = width / 2.0;
  const double length = std::hypot(bx - ax, by - ay);
  // A zero-length segment keeps a unit direction, but only the end discs are used for it.
  const double ux = length > 0 ? (bx - ax) / length : 1.0, uy = length > 0 ? (by - ay) / length : 0.0;
  const Box clip = Bounds(view);
  // Rows run over the ends' y range widened by r and one more pixel, cut to the surface.
  const int rowBegin = static_cast<int>(std::max<double>(clip.top, std::floor(std::min(ay, by) - r - 1)));
  const int rowEnd = static_cast<int>(std::min<double>(clip.bottom, std::ceil(std::max(ay, by) + r + 1)));
  for (int y = rowBegin; y < rowEnd; ++y) {
    const double row = y + 0.5;
    Interval span = Join(DiscRow(ax, ay, r, row), DiscRow(bx, by, r, row));
    if (length > 0) {
      // Across the stroke: |(p - a) x u| < r; along it: 0 <= (p - a) . u <= length.
      const Interval across = Between(-uy, (row - ay) * ux + ax * uy, -r, r);
      const Interval along = Between(ux, (row - ay) * uy - ax * ux, 0.0, length);
      span = Join(span, Cut(across, along));
    }
    if (span.Empty()) continue;
    // A pixel is filled when its centre lies strictly inside the span: a span of 2.0 to 5.0 gives
    // x0 = floor(1.5) + 1 = 2 and x1e = ceil(4.5) = 5, so pixels 2 to 4 are filled.
    const double x0 = std::max<double>(clip.left, std::floor(span.lo - 0.5) + 1);
    const double x1e = std::min<double>(clip.right, std::ceil(span.hi - 0.5));
    if (x0 >= x1e) continue;
    std::fill(view.Row(y) + static_cast<int>(x0), view.Row(y) + static_cast<int>(x1e), pixel);
  }
}

void PenLine(const PixelView& view, int x1, int y1, int x2, int y2, int width, uint16_t pixel) {
  // Widths of 0 and below also take the one-pixel line.
  if (width <= 1) {
    ThinLine(view, x1, y1, x2, y2, pixel);
  } else {
    WideLine(view, x1, y1, x2, y2, width, pixel);
  }
}

}  // namespace zoDraw::raster
