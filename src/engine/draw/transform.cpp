// The transformed blits that take a destination point: the ripple, the edge stretch and the refraction.
#include <algorithm>
#include <cmath>

#include "engine/draw/blend_levels.h"
#include "engine/draw/clip.h"
#include "engine/draw/rotate.h"
#include "engine/draw/tables.h"

namespace {

// Plot ignores negative values, so a read outside the picture leaves the destination pixel as it
// was; real pixels are 16-bit and never negative.
constexpr int kOutside = -1;

// A pixel of the picture, or kOutside.
int PictureAt(const Surface& src, int64_t x, int64_t y) {
  // Takes 64-bit coordinates, so the ripple's float-derived positions cannot overflow before this
  // test.
  if (x < 0 || y < 0 || x >= src.width || y >= src.height) return kOutside;
  return src.Row(static_cast<int>(y))[x];
}

void Plot(int64_t x, int64_t y, int pixel) {
  // Checks only the back buffer's bounds, not the clip rectangle.
  if (pixel < 0 || x < 0 || y < 0 || x >= gBackBuffer.width || y >= gBackBuffer.height) return;
  gBackBuffer.Row(static_cast<int>(y))[x] = static_cast<uint16_t>(pixel);
}

// Keyed: pixel value 0 is not written.
void PlotKeyed(int64_t x, int64_t y, int pixel) {
  if (pixel != 0) Plot(x, y, pixel);
}

struct ClippedPoint {
  bool draw = false;
  int result = 1;
  const Surface* src = nullptr;
  BlitRect b{};
};

// The clip rule of the blit convention, then the surfaces; the source rectangle is left as clipped.
ClippedPoint ClipPoint(int x, int y, int handle, int left, int top, int right, int bottom) {
  // The result stays 1 when the clip leaves nothing to draw. It becomes 0 only when the handle has
  // no surface or there is no back buffer.
  ClippedPoint p;
  p.b = {x, y, left, top, right, bottom};
  if (!ClipToClipRect(p.b)) return p;
  p.src = zoDraw::ObjectSurface(handle);
  if (!p.src || gBackBuffer.pixels.empty()) {
    p.result = 0;
    return p;
  }
  // An empty clipped rectangle sets draw false but still keeps result 1.
  p.draw = p.b.Width() > 0 && p.b.Height() > 0;
  return p;
}

}  // namespace

namespace zoDraw {

int BltRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int handle, int srcLeft,
              int srcTop, int srcRight, int srcBottom) {
  const ClippedPoint p = ClipPoint(x, y, handle, srcLeft, srcTop, srcRight, srcBottom);
  // A step below 1 draws nothing, because the loops would never advance.
  if (!p.draw || step < 1) return p.result;
  const BlitRect& b = p.b;
  // The picture's size as seen from the clipped corner: the clip moves left and top only.
  const float sw = static_cast<float>(srcRight - b.left), sh = static_cast<float>(srcBottom - b.top);
  for (int64_t j = 0; j < b.Height(); j += step) {
    // Maps j onto -1 to 1 across the picture: with sh = 100, j = 50 gives 0.
    const float ny = (2.0f / sh) * static_cast<float>(j) - 1.0f;
    for (int64_t i = 0; i < b.Width(); i += step) {
      const float nx = (2.0f / sw) * static_cast<float>(i) - 1.0f;
      const float e = std::exp(ny * ny - nx * nx);
      const float r = std::sqrt(nx * nx + ny * ny);
      // At the centre nx = ny = 0, so e = 1 and cos(0) = 1, which makes lift = amplitude; lift
      // falls to 0 wherever cos * e = -1.
      const float lift = (std::cos(r * static_cast<float>(frequency)) * e + 1.0f) * static_cast<float>(amplitude) /
                         2.0f;
      // Each row slides right by j * shear, and scale then multiplies both offsets.
      const float fx = (static_cast<float>(i) + static_cast<float>(j) * shear) * scale;
      const float fy = (static_cast<float>(j) + lift) * scale;
      // Rejects NaN, infinite and huge values, since the comparison is false for NaN and the int64
      // casts need a value in range.
      if (!(std::fabs(fx) < 1e9f) || !(std::fabs(fy) < 1e9f)) continue;
      const int64_t px = b.x + static_cast<int64_t>(fx), py = b.y + static_cast<int64_t>(fy);
      // The clip rectangle is tested here, because Plot does not test it.
      if (px < gClipLeft || px >= gClipRight || py < gClipTop || py >= gClipBottom) continue;
      // Unkeyed, so a source pixel of 0 is written as well.
      Plot(px, py, PictureAt(*p.src, b.left + i, b.top + j));
    }
  }
  return 1;
}

int BltStretchEdge(int x, int y, int mode, int index, int handle, int srcLeft, int srcTop, int srcRight,
                   int srcBottom) {
  // Mode 0 sets the right edge to screen width minus left, and mode 2 sets the bottom the same way
  // from the screen height.
  if (mode == 0) srcRight = gScreenWidth - srcLeft;
  if (mode == 2) srcBottom = gScreenHeight - srcTop;
  const ClippedPoint p = ClipPoint(x, y, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!p.draw) return p.result;
  const BlitRect& b = p.b;
  // The index is read as 16 bits unsigned: -1 becomes 65535, names no column or row, and draws
  // nothing.
  const int64_t n = static_cast<uint16_t>(index);
  const int64_t w = b.Width(), h = b.Height();
  auto at = [&](int64_t a, int64_t row) { return PictureAt(*p.src, b.left + a, b.top + row); };
  // An index that names no column (or row) of the picture draws nothing.
  const bool byColumn = mode == 0 || mode == 1;
  if (byColumn ? b.left + n >= p.src->width : b.top + n >= p.src->height) return 1;
  switch (mode) {
    case 0:
      for (int64_t j = 0; j < h; ++j) {
        // Columns past n repeat column n, stretching it rightward.
        for (int64_t i = 0; i < w; ++i) PlotKeyed(b.x + i, b.y + j, at(std::min(i, n), j));
      }
      break;
    case 1:
      for (int64_t j = 0; j < h; ++j) {
        for (int64_t i = 0; i < w; ++i) PlotKeyed(b.x + i, b.y + j, at(i <= n ? n : i, j));
        // Screen columns 0 to b.x - 1 of each row get column n, unkeyed; in the loop above,
        // columns up to n also show column n.
        for (int64_t fill = 0; fill < b.x; ++fill) Plot(fill, b.y + j, at(n, j));
      }
      break;
    case 2:
      for (int64_t j = 0; j < h; ++j) {
        // Rows past n repeat row n, stretching it downward.
        for (int64_t i = 0; i < w; ++i) PlotKeyed(b.x + i, b.y + j, at(i, std::min(j, n)));
      }
      break;
    case 3:
      // Screen rows above b.y get row n, unkeyed, before the picture's own rows are drawn.
      for (int64_t fill = 0; fill < b.y; ++fill) {
        for (int64_t i = 0; i < w; ++i) Plot(b.x + i, fill, at(i, n));
      }
      for (int64_t j = 0; j < h; ++j) {
        for (int64_t i = 0; i < w; ++i) PlotKeyed(b.x + i, b.y + j, at(i, j <= n ? n : j));
      }
      break;
    // Any other mode draws nothing and returns 1.
    default: break;
  }
  return 1;
}

int BltRefract(int x, int y, float strength, int handle, int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!blit.draw) return blit.result;
  // A weight of 0.5 gives k = 15; a larger weight lowers k and lengthens the shifts.
  const int k = static_cast<int>(31.0f - 31.0f * ClampWeight(strength));
  for (int j = 0; j < blit.height; ++j) {
    const uint16_t* s = blit.SrcRow(j);
    uint16_t* d = blit.DstRow(j);
    for (int i = 0; i < blit.width; ++i) {
      if (s[i] == 0) continue;
      // The shift is the red level above k: red 20 with k = 15 moves the pixel 5 rows.
      int shift = std::max(0, gPixelToRgb5[s[i]][0] - k);
      // A shift reaching the last row or past it falls back to 0, so the pixel copies itself.
      if (shift >= blit.height - j) shift = 0;
      // Rows go from the top down, so the row read below has not been moved yet.
      d[i] = blit.DstRow(j + shift)[i];
    }
  }
  return 1;
}

}  // namespace zoDraw
