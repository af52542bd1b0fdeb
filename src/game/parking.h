// Where free records wait: out of sight of the play field (x 180-619, y 0-599) and outside every removal bound,
// kill box and player-hit box, so that draws and weapons can rely on the position rather than on the flags.
#pragma once
#include <cstdint>

constexpr float kParkX = -500.0f;
constexpr float kParkY = 2550.0f;
constexpr float kParkAboveY = -500.0f;  // Szak9, Szak12 and the formations
constexpr int32_t kParkShotX = -500;    // the integer positions of shots, missiles, shards, markers, streams
constexpr int32_t kParkShotY = 500;
