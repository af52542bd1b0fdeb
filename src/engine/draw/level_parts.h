// Pixels made of 5-bit levels: for each channel, a level turned into its part of a pixel (the level after a
// per-call change, at its channel's 5-bit position). A pixel is the OR of three parts, so an effect that changes
// levels builds these 96 entries once per call and does three reads a pixel.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/draw/pixel_format.h"
#include "engine/draw/tables.h"

struct LevelParts {
  uint16_t part[3][kLevels];

  uint16_t Pixel(const uint8_t* levels) const {
    return static_cast<uint16_t>(part[0][levels[0]] | part[1][levels[1]] | part[2][levels[2]]);
  }
  uint16_t Pixel(int red, int green, int blue) const {
    return static_cast<uint16_t>(part[0][red] | part[1][green] | part[2][blue]);
  }

  // Each level raised by add[c] (which may be negative), held to 0..31.
  static LevelParts Shifted(const int add[3]) {
    LevelParts parts{};
    for (int c = 0; c < 3; ++c) {
      for (int level = 0; level < kLevels; ++level) {
        const int changed = std::clamp(level + add[c], 0, kMaxLevel);
        parts.part[c][level] = static_cast<uint16_t>(changed << gRgb5Shifts[c]);
      }
    }
    return parts;
  }
  static LevelParts Unchanged() {
    constexpr int kNone[3] = {0, 0, 0};
    return Shifted(kNone);
  }
};
