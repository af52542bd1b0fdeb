// The row loops of the blits that the game draws with every frame. Each works on one row of w pixels; the
// source and destination rows never overlap.
#pragma once
#include <cstdint>

namespace zoDraw {
// Every source pixel but the key.
void KeyedRow(uint16_t* dst, const uint16_t* src, int w, uint16_t key);
// ((s >> 1) & gHalfMask) + ((d >> 1) & gHalfMask) where s is not 0.
void TranslucentRow(uint16_t* dst, const uint16_t* src, int w);
// The saturating sum of the levels, gAddTable[c][0][s][d], where s is not 0.
void AdditiveRow(uint16_t* dst, const uint16_t* src, int w);
}  // namespace zoDraw
