// The lightning a homing missile can be drawn as: seven segments from the ship's nose, bent by the missile's
// launch offsets, to the middle of its marker's sight, thinning from 7 pixels to 2 and flickering in colour.
#pragma once
#include <array>
#include <cstdint>

#include "game/homing.h"
#include "game/lock_marker.h"

struct LightningSegment {
  int32_t x1, y1, x2, y2;
  uint32_t color;  // 0x00BBGGRR
  int32_t width;
};
using LightningBolt = std::array<LightningSegment, 7>;

// The bolt for this frame; draws four random numbers, in the game's order.
LightningBolt MakeLightningBolt(const HomingSlot& missile, const LockMarker& marker);
void DrawLightning(const HomingSlot& missile, const LockMarker& marker);
