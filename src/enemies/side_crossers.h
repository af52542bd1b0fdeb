// The lockable side crossers Szak13A (in from the left) and Szak13B (in from the right) and their six bullet
// groups. The pools, the markers and the hit marks are in game/pools/side_crossers.h.
#pragma once
#include "game/kind.h"
#include "game/pools/side_crossers.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of Szak13A or Szak13B, or nullptr for another kind.
const EnemyKindRow* SideCrosserRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SideCrosserCalls(Kind kind);

// The kinds' operations. Each takes an argument it does not read; the hit operations above take the slot.
void SpawnSzak13A(int), MoveSzak13A(int), DrawSzak13A(int);
void SpawnSzak13B(int), MoveSzak13B(int), DrawSzak13B(int);

// The bullet groups' operations, each with an argument it does not read.
// A: one aimed bullet from every crosser.
void FireSzak13AShotA(int), MoveSzak13AShotA(int), DrawSzak13AShotA(int);
void FireSzak13BShotA(int), MoveSzak13BShotA(int), DrawSzak13BShotA(int);
// B and C: aimed lines of four from crosser 0 and of five from crosser 1.
void FireSzak13AShotB(int), MoveSzak13AShotB(int), DrawSzak13AShotB(int);
void FireSzak13AShotC(int), MoveSzak13AShotC(int), DrawSzak13AShotC(int);
void FireSzak13BShotB(int), MoveSzak13BShotB(int), DrawSzak13BShotB(int);
void FireSzak13BShotC(int), MoveSzak13BShotC(int), DrawSzak13BShotC(int);
// D to F: a 3-way spread from every crosser: straight down, down-left, down-right.
void FireSzak13AShotD(int), MoveSzak13AShotD(int), DrawSzak13AShotD(int);
void FireSzak13AShotE(int), MoveSzak13AShotE(int), DrawSzak13AShotE(int);
void FireSzak13AShotF(int), MoveSzak13AShotF(int), DrawSzak13AShotF(int);
void FireSzak13BShotD(int), MoveSzak13BShotD(int), DrawSzak13BShotD(int);
void FireSzak13BShotE(int), MoveSzak13BShotE(int), DrawSzak13BShotE(int);
void FireSzak13BShotF(int), MoveSzak13BShotF(int), DrawSzak13BShotF(int);
