// The lockable gunships Szak6D (in from the left) and Szak6E (in from the right) and their seven bullet groups.
// The pools, the markers and the hit marks are in game/pools/gunships.h.
#pragma once
#include "game/kind.h"
#include "game/pools/gunships.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of Szak6D or Szak6E, or nullptr for another kind.
const EnemyKindRow* GunshipRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* GunshipCalls(Kind kind);

// The kinds' operations. Each takes an argument it does not read; the hit operations above take the slot.
void SpawnSzak6D(int), MoveSzak6D(int), DrawSzak6D(int);
void SpawnSzak6E(int), MoveSzak6E(int), DrawSzak6E(int);

// The bullet groups' operations, each with an argument it does not read.
// A: a fast aimed line of five from every gunship.
void FireSzak6DShotA(int), MoveSzak6DShotA(int), DrawSzak6DShotA(int);
void FireSzak6EShotA(int), MoveSzak6EShotA(int), DrawSzak6EShotA(int);
// B and C: slower aimed lines of four from gunship 0 and of five from gunship 1.
void FireSzak6DShotB(int), MoveSzak6DShotB(int), DrawSzak6DShotB(int);
void FireSzak6DShotC(int), MoveSzak6DShotC(int), DrawSzak6DShotC(int);
void FireSzak6EShotB(int), MoveSzak6EShotB(int), DrawSzak6EShotB(int);
void FireSzak6EShotC(int), MoveSzak6EShotC(int), DrawSzak6EShotC(int);
// D to F: a 3-way spread from every gunship: straight down, down-left, down-right.
void FireSzak6DShotD(int), MoveSzak6DShotD(int), DrawSzak6DShotD(int);
void FireSzak6DShotE(int), MoveSzak6DShotE(int), DrawSzak6DShotE(int);
void FireSzak6DShotF(int), MoveSzak6DShotF(int), DrawSzak6DShotF(int);
void FireSzak6EShotD(int), MoveSzak6EShotD(int), DrawSzak6EShotD(int);
void FireSzak6EShotE(int), MoveSzak6EShotE(int), DrawSzak6EShotE(int);
void FireSzak6EShotF(int), MoveSzak6EShotF(int), DrawSzak6EShotF(int);
// G: five fans of five from gunship 0 every 250 calls; the emitter launches them itself.
void FireSzak6DShotG(int), MoveSzak6DShotG(int), DrawSzak6DShotG(int);
void FireSzak6EShotG(int), MoveSzak6EShotG(int), DrawSzak6EShotG(int);
