// The rotated blits: each destination pixel is turned back about the destination's centre into the source,
// whose centre sits there. With 360 as the unit, s and c are 360 sin and 360 cos of the angle; destination
// pixel (i, j) reads source column trunc(U / 360) - ox and row trunc(V / 360) - oy, where
//   U = 360 hw + (i - hw) c - (j - hh) s,   V = 360 hh + (i - hw) s + (j - hh) c.
#include "engine/draw/rotate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw/pixel_format.h"
#include "engine/draw/rotation_math.h"
#include "engine/draw/surface.h"
#include "engine/draw/tables.h"

namespace {

// Destination rectangles up to this side take the fast path of BltRotated (its float division is exact there).
constexpr int64_t kFastSide = 2048;
static_assert(360 * (kFastSide / 2 + 2 * kFastSide) < kDiv360Limit);

struct Rotation {
  int result = 1;  // what the blit returns when draw is false
  bool draw = false;
  const Surface* src = nullptr;
  int64_t left = 0, top = 0;
  int64_t width = 0, height = 0;        // destination rectangle
  int64_t srcLeft = 0, srcTop = 0, srcWidth = 0, srcHeight = 0;
  int64_t skipX = 0, limitX = 0, skipY = 0, limitY = 0;  // destination pixels drawn: skip <= i < limit
  int64_t s = 0, c = 0, ox = 0, oy = 0, u0 = 0, v0 = 0;

  int64_t U(int64_t i, int64_t j) const { return u0 - j * s + i * c; }
  int64_t V(int64_t i, int64_t j) const { return v0 + j * c + i * s; }
  // The source pixel at (sx, sy) of the source rectangle, or 0 outside the picture.
  uint16_t SourceAt(int64_t sx, int64_t sy) const {
    const int64_t px = srcLeft + sx, py = srcTop + sy;
    if (px < 0 || py < 0 || px >= src->width || py >= src->height) return 0;
    return src->Row(static_cast<int>(py))[px];
  }
  uint16_t* DstRow(int64_t j) const { return gBackBuffer.Row(static_cast<int>(top + j)); }
};

// The clip of a destination rectangle: only pixels inside the clip rectangle (and the back buffer) are drawn.
Rotation PrepareRotation(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop,
                         int srcRight, int srcBottom) {
  Rotation r;
  r.left = left;
  r.top = top;
  r.width = int64_t{right} - left;
  r.height = int64_t{bottom} - top;
  r.limitX = r.left + r.width > gClipRight ? gClipRight - r.left : r.width;
  r.limitY = r.top + r.height > gClipBottom ? gClipBottom - r.top : r.height;
  r.skipX = r.left < gClipLeft ? gClipLeft - r.left : 0;
  r.skipY = r.top < gClipTop ? gClipTop - r.top : 0;
  if (r.limitX < r.skipX || r.limitY < r.skipY) return r;
  r.src = zoDraw::ObjectSurface(handle);
  if (!r.src || gBackBuffer.pixels.empty()) {
    r.result = 0;
    return r;
  }
  r.skipX = std::max(r.skipX, -r.left);
  r.skipY = std::max(r.skipY, -r.top);
  r.limitX = std::min(r.limitX, gBackBuffer.width - r.left);
  r.limitY = std::min(r.limitY, gBackBuffer.height - r.top);
  if (r.width <= 0 || r.height <= 0 || r.skipX >= r.limitX || r.skipY >= r.limitY) return r;
  r.draw = true;
  r.srcLeft = srcLeft;
  r.srcTop = srcTop;
  r.srcWidth = int64_t{srcRight} - srcLeft;
  r.srcHeight = int64_t{srcBottom} - srcTop;
  const int a = ReduceAngle(angle);
  r.s = gSinTable[a];
  r.c = gSinTable[a + 90];
  const int64_t hw = FloorDiv(r.width, 2), hh = FloorDiv(r.height, 2);
  r.ox = FloorDiv(r.width - r.srcWidth, 2);
  r.oy = FloorDiv(r.height - r.srcHeight, 2);
  r.u0 = kSineUnit * hw - hw * r.c + hh * r.s;
  r.v0 = kSineUnit * hh - hw * r.s - hh * r.c;
  return r;
}

constexpr int kNothing = -1;
int Drawn(uint16_t pixel) { return pixel != 0 ? pixel : kNothing; }

// Visits every drawn destination pixel with the quotients trunc(U / 360) and trunc(V / 360); pixel(qx, qy, j)
// gives the value to write there, or kNothing.
template <class Pixel>
void DrawRotated(const Rotation& r, Pixel&& pixel) {
  for (int64_t j = r.skipY; j < r.limitY; ++j) {
    uint16_t* row = r.DstRow(j);
    for (int64_t i = r.skipX; i < r.limitX; ++i) {
      const int p = pixel(r.U(i, j) / kSineUnit, r.V(i, j) / kSineUnit, j);
      if (p != kNothing) row[r.left + i] = static_cast<uint16_t>(p);
    }
  }
}

// A float quotient truncated to an integer; false when it is out of any sensible range (or not a number).
bool Truncate(float value, int64_t& out) {
  if (!(std::fabs(value) < 2147483648.0f)) return false;
  out = static_cast<int64_t>(value);
  return true;
}

// The rows of the picture that every game sprite turns: only the columns whose source pixel lies inside the
// source rectangle and the picture are visited, found per row from the quotient bounds; the source offsets of
// a row are computed first, in a loop the compiler vectorises, then the pixels are copied.
void DrawRotatedFast(const Rotation& r) {
  const Surface& src = *r.src;
  const int64_t sxLo = std::max<int64_t>(0, -r.srcLeft), sxHi = std::min<int64_t>(r.srcWidth, src.width - r.srcLeft);
  const int64_t syLo = std::max<int64_t>(0, -r.srcTop), syHi = std::min<int64_t>(r.srcHeight, src.height - r.srcTop);
  if (sxLo >= sxHi || syLo >= syHi) return;
  const int pitch = src.width;
  const int columnBase = static_cast<int>(r.srcLeft - r.ox);
  const int rowBase = static_cast<int>(r.srcTop - r.oy);
  const int c = static_cast<int>(r.c), s = static_cast<int>(r.s);
  const uint16_t* pixels = src.pixels.data();
  int32_t offsets[kFastSide];
  for (int64_t j = r.skipY; j < r.limitY; ++j) {
    const int64_t ur = r.U(0, j), vr = r.V(0, j);
    const IndexRange xs = IndicesWithQuotientIn(ur, r.c, sxLo + r.ox, sxHi - 1 + r.ox);
    const IndexRange ys = IndicesWithQuotientIn(vr, r.s, syLo + r.oy, syHi - 1 + r.oy);
    const int64_t first = std::max({r.skipX, xs.first, ys.first});
    const int64_t end = std::min({r.limitX, xs.end, ys.end});
    if (first >= end) continue;
    const int n = static_cast<int>(end - first);
    int u = static_cast<int>(ur + first * r.c);
    int v = static_cast<int>(vr + first * r.s);
    for (int k = 0; k < n; ++k) {
      offsets[k] = (rowBase + Div360(static_cast<float>(v))) * pitch + columnBase + Div360(static_cast<float>(u));
      u += c;
      v += s;
    }
    uint16_t* d = r.DstRow(j) + r.left + first;
    for (int k = 0; k < n; ++k) {
      const uint16_t p = pixels[offsets[k]];
      d[k] = p != 0 ? p : d[k];
    }
  }
}

}  // namespace

namespace zoDraw {

int BltRotated(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop,
               int srcRight, int srcBottom) {
  const Rotation r = PrepareRotation(left, top, right, bottom, angle, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!r.draw) return r.result;
  if (r.width <= kFastSide && r.height <= kFastSide) {
    DrawRotatedFast(r);
    return 1;
  }
  DrawRotated(r, [&r](int64_t qx, int64_t qy, int64_t) {
    const int64_t sx = qx - r.ox, sy = qy - r.oy;
    if (sx < 0 || sy < 0 || sx >= r.srcWidth || sy >= r.srcHeight) return kNothing;
    return Drawn(r.SourceAt(sx, sy));
  });
  return 1;
}

int BltRotatedTiled(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop,
                    int srcRight, int srcBottom) {
  const Rotation r = PrepareRotation(left, top, right, bottom, angle, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!r.draw || r.srcWidth <= 0 || r.srcHeight <= 0) return r.result;
  DrawRotated(r, [&r](int64_t qx, int64_t qy, int64_t) {
    return Drawn(r.SourceAt(std::llabs(qx - r.ox) % r.srcWidth, std::llabs(qy - r.oy) % r.srcHeight));
  });
  return 1;
}

int BltRotatedScaled(int left, int top, int right, int bottom, int angle, float scale, int handle, int srcLeft,
                     int srcTop, int srcRight, int srcBottom) {
  Rotation r = PrepareRotation(left, top, right, bottom, angle, handle, srcLeft, srcTop, srcRight, srcBottom);
  int64_t scaledWidth = 0, scaledHeight = 0;
  if (!r.draw || scale == 0.0f || !Truncate(static_cast<float>(r.srcWidth) * scale, scaledWidth) ||
      !Truncate(static_cast<float>(r.srcHeight) * scale, scaledHeight)) {
    return r.result;
  }
  // Centred by the picture's scaled size.
  r.ox = FloorDiv(r.width - scaledWidth, 2);
  r.oy = FloorDiv(r.height - scaledHeight, 2);
  DrawRotated(r, [&r, scale](int64_t qx, int64_t qy, int64_t) {
    int64_t sx = 0, sy = 0;
    if (!Truncate(static_cast<float>(qx - r.ox) / scale, sx) || !Truncate(static_cast<float>(qy - r.oy) / scale, sy)) {
      return kNothing;
    }
    if (sx < 0 || sy < 0 || sx >= r.srcWidth || sy >= r.srcHeight) return kNothing;
    return Drawn(r.SourceAt(sx, sy));
  });
  return 1;
}

int BltRotatedScaledTiled(int left, int top, int right, int bottom, int angle, float scale, int handle,
                          int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const Rotation r = PrepareRotation(left, top, right, bottom, angle, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!r.draw || r.srcWidth <= 0 || r.srcHeight <= 0 || scale == 0.0f) return r.result;
  DrawRotated(r, [&r, scale](int64_t qx, int64_t qy, int64_t) {
    int64_t sx = 0, sy = 0;
    if (!Truncate(static_cast<float>(qx - r.ox) / scale, sx) || !Truncate(static_cast<float>(qy - r.oy) / scale, sy)) {
      return kNothing;
    }
    return Drawn(r.SourceAt(std::llabs(sx) % r.srcWidth, std::llabs(sy) % r.srcHeight));
  });
  return 1;
}

int BltRotatedPlane(int left, int top, int right, int bottom, int angle, float scaleX, float scaleXStep,
                    float scaleY, float scaleYStep, float redFactor, float greenFactor, float blueFactor, int handle,
                    int srcLeft, int srcTop, int srcRight, int srcBottom) {
  const Rotation r = PrepareRotation(left, top, right, bottom, angle, handle, srcLeft, srcTop, srcRight, srcBottom);
  if (!r.draw || r.srcWidth <= 0 || r.srcHeight <= 0) return r.result;
  const float factors[3] = {redFactor, greenFactor, blueFactor};
  // The scales of a row are stepped from row 0 on, whether or not the rows above it are drawn.
  int64_t scaledRow = 0;
  auto scalesOf = [&](int64_t j) {
    for (; scaledRow < j; ++scaledRow) {
      scaleX += scaleXStep;
      scaleY += scaleYStep;
    }
  };
  DrawRotated(r, [&](int64_t qx, int64_t qy, int64_t j) {
    scalesOf(j);
    int64_t sx = 0, sy = 0;
    if (!Truncate(static_cast<float>(qx - r.ox) / scaleX, sx) || !Truncate(static_cast<float>(qy - r.oy) / scaleY, sy)) {
      return kNothing;
    }
    const uint16_t p = r.SourceAt(std::llabs(sx) % r.srcWidth, std::llabs(sy) % r.srcHeight);
    if (p == 0) return kNothing;
    uint32_t out = 0;
    for (int ch = 0; ch < 3; ++ch) {
      int64_t level = 0;
      if (!Truncate(static_cast<float>(gPixelToRgb5[p][ch]) * factors[ch], level)) level = 0;
      out |= static_cast<uint32_t>(std::clamp<int64_t>(level, 0, kMaxLevel)) << gRgb5Shifts[ch];
    }
    return static_cast<int>(out);
  });
  return 1;
}

}  // namespace zoDraw
