// Float positions meet whole-pixel boxes truncated toward zero. Values far off any field saturate (NaN counts
// as far off), so that a comparison stays defined for whatever a record holds.
#pragma once
#include <cmath>
#include <cstdint>

inline int32_t WholePixel(float v) {
  constexpr float kFar = 1.0e9f;
  if (!(std::fabs(v) < kFar)) return v > 0.0f ? static_cast<int32_t>(kFar) : -static_cast<int32_t>(kFar);
  return static_cast<int32_t>(v);
}
