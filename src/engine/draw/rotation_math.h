// The arithmetic of the rotated blits: a rotation in fixed point with 360 as its unit, through the sine table.
#pragma once
#include <cmath>
#include <cstdint>

// The angle brought into one turn, 0 to 359.
inline int ReduceAngle(int angle) {
  const int a = angle % 360;
  return a < 0 ? a + 360 : a;
}

// Integer division rounding down and up, for any sign of the divisor (not 0).
inline int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// u / 360 truncated toward zero, in float arithmetic that vectorises, for |u| < kDiv360Limit. (|u| + 0.5) / 360
// lies at least 0.5 / 360 away from every whole number, which is more than the float product can be off by
// in that range, so truncating the product gives the integer quotient (a test checks every u of the range).
constexpr int64_t kDiv360Limit = 4100000;
inline int Div360(float u) { return static_cast<int>((u + std::copysign(0.5f, u)) * (1.0f / 360.0f)); }

// The smallest and largest u with trunc(u / 360) at least q, and at most q.
inline int64_t FirstWithQuotient(int64_t q) { return q > 0 ? 360 * q : 360 * (q - 1) + 1; }
inline int64_t LastWithQuotient(int64_t q) { return q >= 0 ? 360 * q + 359 : 360 * q; }

// The i, first <= i < end, for which trunc((start + i * step) / 360) lies in [lo, hi].
struct IndexRange {
  int64_t first;
  int64_t end;
};
inline IndexRange IndicesWithQuotientIn(int64_t start, int64_t step, int64_t lo, int64_t hi) {
  constexpr IndexRange kNone{0, 0};
  if (lo > hi) return kNone;
  const int64_t ulo = FirstWithQuotient(lo), uhi = LastWithQuotient(hi);
  if (step == 0) return start >= ulo && start <= uhi ? IndexRange{INT64_MIN / 4, INT64_MAX / 4} : kNone;
  if (step > 0) return {CeilDiv(ulo - start, step), FloorDiv(uhi - start, step) + 1};
  return {CeilDiv(uhi - start, step), FloorDiv(ulo - start, step) + 1};
}
