// Shot collision and scoring: the one place where the ship's shots and the bomb volley's missiles strike.
#pragma once
#include <cstdint>

#include "player/strike_tables.h"

// Tests one point against every enemy kind and then every boss, in the tables' order: each target whose box
// holds it is marked by its hit function and scores; a boss also loses energy. Nothing stops after a hit, so
// one point can strike several targets. Returns true when a boss stopped the striker (shots of pool A or B).
bool StrikeAt(Striker striker, int32_t sx, int32_t sy, const StrikeTables& tables = kStrikeTables);

// Once per stage frame, after the present: the capsule pick-up, then every active shot of pool A, of pool B
// and every volley missile, each moved and then tested.
void UpdatePlayerShots();
void UpdatePlayerShots(const StrikeTables& tables);
