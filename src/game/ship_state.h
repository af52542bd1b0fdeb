// The ship's state that the enemies' bullets, the resets and the stages read and write. Like every global of
// the game it starts at 0; the object reset and the new-game set-up give it its values.
#pragma once
#include <cstdint>

inline float gPlayerX, gPlayerY;    // top-left corner of the 60 by 70 cell
inline float gPlayerVX, gPlayerVY;  // pixels per second
inline int32_t gPlayerBankFrame;    // cell of the ship picture, 3 level
inline int32_t gPlayerBankDir;
inline uint32_t gPlayerAlive;  // every enemy bullet clears it when it touches the ship
inline uint32_t gPlayerRespawning;
inline int32_t gRespawnTimer;

// The bank cell of a ship flying straight.
constexpr int32_t kLevelBank = 3;
