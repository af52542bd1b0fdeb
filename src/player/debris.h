// The pieces of the ship's explosion: five rings of 16 that burst from the ship 10 frames apart.
#pragma once
#include <cstdint>

#include "game/debris_pieces.h"

// Frames of a death: the ship is alive again (and respawning) at the end of the 50th.
constexpr int32_t kDeathFrames = 50;
// Energy a death costs, one per piece of the last ring.
constexpr int32_t kDeathEnergy = kDebrisPerRing;

// One frame of the death, called by DrawPlayer in this order while the ship is dying: count the frame and
// launch the ring that is due, draw every piece, move the launched ones.
void RunPlayerDeath();
void DrawPlayerDebris();
void MovePlayerDebris();
// Every piece back to rest, off the screen (at the end of a respawn).
void ClearPlayerDebris();
