// The rotated blits: each destination pixel is turned back about the destination's centre into the source,
// whose centre sits there. With 360 as the unit, s and c are 360 sin and 360 cos of the angle; destination
// pixel (i, j) reads source column trunc(U / 360) - ox and row trunc(V / 360) - oy, where
//   U = 360 hw + (i - hw) c - (j - hh) s,   V = 360 hh + (i - hw) s + (j - hh) c.
#include "engine/draw/rotate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZO_X86_DISPATCH 1
#endif

#include "engine/draw/pixel_format.h"
#include "engine/draw/rotation_math.h"
#include "engine/draw/surface.h"
#include "engine/draw/tables.h"

namespace {

// Destination rectangles up to this side take the fast path of BltRotated (its float division is exact there).
constexpr int64_t kFastSide = 2048;
// Pixels a step of its copy loop.
constexpr int kStep = 8;
static_assert(360 * (kFastSide / 2 + 2 * kFastSide) < kDiv360Limit);

struct Rotation {
  int result = 1;  // what the blit returns when draw is false
  bool draw = false;
  const Surface* src = nullptr;
  int64_t left = 0, top = 0;
  int64_t width = 0, height = 0;  // destination rectangle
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

// The copy of the non-zero source pixels at the offsets of one row.
void CopyAtOffsets(uint16_t* d, const uint16_t* pixels, const int32_t* offsets, int n) {
  for (int k = 0; k < n; ++k) {
    const uint16_t p = pixels[offsets[k]];
    const uint16_t keep = p == 0 ? 0xFFFF : 0;
    d[k] = static_cast<uint16_t>(p | (d[k] & keep));
  }
}

#ifdef ZO_X86_DISPATCH
// The same with AVX2, eight pixels a step: one gather reads each pixel with its right neighbour (which the blank
// pixels past the picture keep inside), the neighbour is masked off and the eight are packed to 16 bits. The
// offsets run on to a multiple of eight with the blank, so the last step writes back what it read there (the
// blank pixels past the back buffer keep that inside too).
__attribute__((target("avx2"))) void CopyAtOffsetsAvx2(uint16_t* d, const uint16_t* pixels, const int32_t* offsets,
                                                       int n) {
  const __m256i low = _mm256_set1_epi32(0xFFFF);
  for (int k = 0; k < n; k += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + k));
    const __m256i wide = _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(pixels), at, 2), low);
    const __m128i p = _mm_packus_epi32(_mm256_castsi256_si128(wide), _mm256_extracti128_si256(wide, 1));
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + k));
    const __m128i transparent = _mm_cmpeq_epi16(p, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + k), _mm_or_si128(p, _mm_and_si128(transparent, old)));
  }
}
#endif

using CopyRow = void (*)(uint16_t*, const uint16_t*, const int32_t*, int);
CopyRow ChooseCopyRow() {
#ifdef ZO_X86_DISPATCH
  if (__builtin_cpu_supports("avx2")) return CopyAtOffsetsAvx2;
#endif
  return CopyAtOffsets;
}

// The rotation that every game sprite goes through, in two steps per row: the source offset of each destination
// pixel (the blank pixel where it shows nothing), in a loop that the compiler vectorises, then the copy.
// Built twice where the compiler can: once for AVX2, whose eight lanes halve the offset loop, picked at run time.
#ifdef ZO_X86_DISPATCH
__attribute__((target_clones("avx2", "default")))
#endif
void DrawRotatedFast(const Rotation& r) {
  static const CopyRow copyRow = ChooseCopyRow();
  const Surface& src = *r.src;
  // Source columns and rows that lie inside both the source rectangle and the picture.
  const int64_t sxLo = std::max<int64_t>(0, -r.srcLeft), sxHi = std::min<int64_t>(r.srcWidth, src.width - r.srcLeft);
  const int64_t syLo = std::max<int64_t>(0, -r.srcTop), syHi = std::min<int64_t>(r.srcHeight, src.height - r.srcTop);
  if (sxLo >= sxHi || syLo >= syHi) return;
  // Those as quotients trunc(U / 360) and trunc(V / 360), counted from the first.
  const int qxLo = static_cast<int>(sxLo + r.ox), qyLo = static_cast<int>(syLo + r.oy);
  const uint32_t columns = static_cast<uint32_t>(sxHi - sxLo), rows = static_cast<uint32_t>(syHi - syLo);
  const int pitch = src.width;
  const int base = static_cast<int>((r.srcTop + syLo) * pitch + r.srcLeft + sxLo);
  const int blank = src.BlankIndex();
  const int c = static_cast<int>(r.c), s = static_cast<int>(r.s);
  const int n = static_cast<int>(r.limitX - r.skipX);
  const int steps = (n + kStep - 1) / kStep * kStep;
  int32_t offsets[kFastSide + kStep];
  for (int64_t j = r.skipY; j < r.limitY; ++j) {
    // U and V step in whole numbers (so the loop vectorises) and stay below 2^24, which floats hold exactly.
    int u = static_cast<int>(r.U(r.skipX, j));
    int v = static_cast<int>(r.V(r.skipX, j));
    for (int k = 0; k < steps; ++k) {
      const uint32_t x = static_cast<uint32_t>(Div360(static_cast<float>(u)) - qxLo);
      const uint32_t y = static_cast<uint32_t>(Div360(static_cast<float>(v)) - qyLo);
      offsets[k] = x < columns && y < rows && k < n ? base + static_cast<int>(y) * pitch + static_cast<int>(x) : blank;
      u += c;
      v += s;
    }
    copyRow(r.DstRow(j) + r.left + r.skipX, src.pixels.data(), offsets, n);
  }
}

}  // namespace

namespace zoDraw {

int BltRotated(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop, int srcRight,
               int srcBottom) {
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

int BltRotatedScaledTiled(int left, int top, int right, int bottom, int angle, float scale, int handle, int srcLeft,
                          int srcTop, int srcRight, int srcBottom) {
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

int BltRotatedPlane(int left, int top, int right, int bottom, int angle, float scaleX, float scaleXStep, float scaleY,
                    float scaleYStep, float redFactor, float greenFactor, float blueFactor, int handle, int srcLeft,
                    int srcTop, int srcRight, int srcBottom) {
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
    if (!Truncate(static_cast<float>(qx - r.ox) / scaleX, sx) ||
        !Truncate(static_cast<float>(qy - r.oy) / scaleY, sy)) {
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
