// Score keeping.
#pragma once
#include <cstdint>

extern int32_t gScore, gHiScore, gEnergy, gBombs;
