// The game's one aiming rule: the heading, in radians, that points along (dx, dy) with y growing downward.
// Motion then adds cos(heading) to x and sin(heading) to y.
#pragma once
#include <cmath>
#include <numbers>

constexpr float kPi = std::numbers::pi_v<float>;

// Straight down or up when dx is 0 (a zero vector counts as up); otherwise the arctangent of dy / dx, turned
// by half a circle when the target lies to the left.
inline float AimAngle(float dx, float dy) {
  if (dx == 0.0f) return dy > 0.0f ? kPi / 2.0f : kPi / 2.0f + kPi;
  const float angle = std::atan(dy / dx);
  return dx < 0.0f ? angle + kPi : angle;
}
