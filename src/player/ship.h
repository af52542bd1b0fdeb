// The ship's state.
#pragma once
#include <cstdint>

inline float gPlayerX = 0.0f, gPlayerY = 0.0f;    // top-left corner of the 60 by 70 cell
inline float gPlayerVX = 0.0f, gPlayerVY = 0.0f;  // pixels per second
inline int32_t gPlayerBankFrame = 3;              // cell of the ship picture, 3 level
inline int32_t gPlayerBankDir = 0;
inline uint32_t gPlayerAlive = 1;  // every enemy bullet clears it when it touches the ship
inline uint32_t gPlayerRespawning = 0;
inline int32_t gRespawnTimer = 0;
