#include "engine/draw/row_kernels.h"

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

bool Is565() { return gLevelsAtShifts && gRgb5Shifts[0] == 11 && gRgb5Shifts[1] == 6 && gRgb5Shifts[2] == 0; }
bool Is555() { return gLevelsAtShifts && gRgb5Shifts[0] == 10 && gRgb5Shifts[1] == 5 && gRgb5Shifts[2] == 0; }

}  // namespace

void AdditiveRow(uint16_t* dst, const uint16_t* src, int w) {
  if (Is565()) {
    AdditiveRowAtShifts<11, 6, 0>(dst, src, w);
  } else if (Is555()) {
    AdditiveRowAtShifts<10, 5, 0>(dst, src, w);
  } else {
    AdditiveRowByTable(dst, src, w);
  }
}

}  // namespace zoDraw
