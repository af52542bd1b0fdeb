#include "engine/draw/row_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/draw/pixel_format.h"
#include "engine/draw/tables.h"

namespace zoDraw {

// Written as plain selects over whole rows so that the compiler turns each into vector code.

void KeyedRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int w, uint16_t key) {
  for (int i = 0; i < w; ++i) {
    const uint16_t s = src[i];
    dst[i] = s != key ? s : dst[i];
  }
}

void TranslucentRow(uint16_t* __restrict dst, const uint16_t* __restrict src, int w) {
  const uint16_t mask = static_cast<uint16_t>(gHalfMask);
  for (int i = 0; i < w; ++i) {
    const uint16_t s = src[i];
    const uint16_t d = dst[i];
    const uint16_t half = static_cast<uint16_t>(((s >> 1) & mask) + ((d >> 1) & mask));
    dst[i] = s != 0 ? half : d;
  }
}

namespace {

template <int shift>
uint16_t AddLevels(uint16_t s, uint16_t d) {
  const uint16_t sum = static_cast<uint16_t>(((s >> shift) & kMaxLevel) + ((d >> shift) & kMaxLevel));
  return static_cast<uint16_t>((sum < kMaxLevel ? sum : kMaxLevel) << shift);
}

void AdditiveRowByTable(uint16_t* dst, const uint16_t* src, int w) {
  for (int i = 0; i < w; ++i) {
    const uint16_t s = src[i];
    if (s == 0) continue;
    const uint8_t* a = gPixelToRgb5[s];
    const uint8_t* b = gPixelToRgb5[dst[i]];
    dst[i] = gAddTable[0][0][a[0]][b[0]] | gAddTable[1][0][a[1]][b[1]] | gAddTable[2][0][a[2]][b[2]];
  }
}

// The levels sit at fixed shifts, so the sum is computed in place of the table reads, with the same result.
template <int rs, int gs, int bs>
void AdditiveRowAtShifts(uint16_t* __restrict dst, const uint16_t* __restrict src, int w) {
  for (int i = 0; i < w; ++i) {
    const uint16_t s = src[i];
    const uint16_t d = dst[i];
    const uint16_t sum = AddLevels<rs>(s, d) | AddLevels<gs>(s, d) | AddLevels<bs>(s, d);
    dst[i] = s != 0 ? sum : d;
  }
}

#if defined(__SSE2__)
// The same for 565, eight pixels at a time: each level is moved to the top five bits of a 16-bit lane, where an
// unsigned saturating add holds the sum at 31 (0xFFFF, cut back to the level's five bits), and moved back.
void AdditiveRow565(uint16_t* dst, const uint16_t* src, int w) {
  const __m128i top5 = _mm_set1_epi16(static_cast<int16_t>(0xF800));
  const __m128i greenField = _mm_set1_epi16(0x07C0);
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 8 <= w; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i red = _mm_and_si128(_mm_adds_epu16(_mm_and_si128(s, top5), _mm_and_si128(d, top5)), top5);
    const __m128i green = _mm_and_si128(
        _mm_srli_epi16(
            _mm_adds_epu16(_mm_and_si128(_mm_slli_epi16(s, 5), top5), _mm_and_si128(_mm_slli_epi16(d, 5), top5)), 5),
        greenField);
    const __m128i blue = _mm_srli_epi16(_mm_adds_epu16(_mm_slli_epi16(s, 11), _mm_slli_epi16(d, 11)), 11);
    const __m128i sum = _mm_or_si128(_mm_or_si128(red, green), blue);
    const __m128i transparent = _mm_cmpeq_epi16(s, zero);
    const __m128i out = _mm_or_si128(_mm_and_si128(transparent, d), _mm_andnot_si128(transparent, sum));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  AdditiveRowAtShifts<11, 6, 0>(dst + i, src + i, w - i);
}
#else
void AdditiveRow565(uint16_t* dst, const uint16_t* src, int w) { AdditiveRowAtShifts<11, 6, 0>(dst, src, w); }
#endif

bool Is565() { return gLevelsAtShifts && gRgb5Shifts[0] == 11 && gRgb5Shifts[1] == 6 && gRgb5Shifts[2] == 0; }
bool Is555() { return gLevelsAtShifts && gRgb5Shifts[0] == 10 && gRgb5Shifts[1] == 5 && gRgb5Shifts[2] == 0; }

}  // namespace

void AdditiveRow(uint16_t* dst, const uint16_t* src, int w) {
  if (Is565()) {
    AdditiveRow565(dst, src, w);
  } else if (Is555()) {
    AdditiveRowAtShifts<10, 5, 0>(dst, src, w);
  } else {
    AdditiveRowByTable(dst, src, w);
  }
}

}  // namespace zoDraw
