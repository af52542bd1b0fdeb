// The stand-in boss that a stage runs until its boss's own code is in: it stands at the top of the play field
// while its window is open, shows its picture, takes the weapons' hits and is defeated like the real one.
#pragma once
#include "game/bosses.h"

// Puts the boss at its stand.
template <Boss B>
void MoveStandIn();
// Draws the boss's picture, turns a hit mark into the hit seen, then steps the boss's defeat.
template <Boss B>
void DrawStandIn();
