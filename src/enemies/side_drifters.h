// The side drifters Szak21A, Szak21B (from the left) and Szak22A, Szak22B (from the right) and their bullet
// groups. The pools and the hit marks are in game/pools/side_drifters.h.
#pragma once
#include "game/kind.h"
#include "game/pools/side_drifters.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of a side drifter, or nullptr for another kind.
const EnemyKindRow* SideDrifterRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SideDrifterCalls(Kind kind);

void SpawnSzak21A(int), MoveSzak21A(int), DrawSzak21A(int);
void SpawnSzak21B(int), MoveSzak21B(int), DrawSzak21B(int);
void SpawnSzak22A(int), MoveSzak22A(int), DrawSzak22A(int);
void SpawnSzak22B(int), MoveSzak22B(int), DrawSzak22B(int);

// A slanting stream of five from each slot (two arguments, neither read).
void FireSzak21AShotA(int, int), MoveSzak21AShotA(int, int), DrawSzak21AShotA(int, int);
void FireSzak21BShotA(int, int), MoveSzak21BShotA(int, int), DrawSzak21BShotA(int, int);
void FireSzak22AShotA(int, int), MoveSzak22AShotA(int, int), DrawSzak22AShotA(int, int);
void FireSzak22BShotA(int, int), MoveSzak22BShotA(int, int), DrawSzak22BShotA(int, int);
// The five-way spread: B straight down, C and E to the left, D and F to the right.
void FireSzak21AShotB(int), MoveSzak21AShotB(int), DrawSzak21AShotB(int);
void FireSzak21AShotC(int), MoveSzak21AShotC(int), DrawSzak21AShotC(int);
void FireSzak21AShotD(int), MoveSzak21AShotD(int), DrawSzak21AShotD(int);
void FireSzak21AShotE(int), MoveSzak21AShotE(int), DrawSzak21AShotE(int);
void FireSzak21AShotF(int), MoveSzak21AShotF(int), DrawSzak21AShotF(int);
void FireSzak21BShotB(int), MoveSzak21BShotB(int), DrawSzak21BShotB(int);
void FireSzak21BShotC(int), MoveSzak21BShotC(int), DrawSzak21BShotC(int);
void FireSzak21BShotD(int), MoveSzak21BShotD(int), DrawSzak21BShotD(int);
void FireSzak21BShotE(int), MoveSzak21BShotE(int), DrawSzak21BShotE(int);
void FireSzak21BShotF(int), MoveSzak21BShotF(int), DrawSzak21BShotF(int);
void FireSzak22AShotB(int), MoveSzak22AShotB(int), DrawSzak22AShotB(int);
void FireSzak22AShotC(int), MoveSzak22AShotC(int), DrawSzak22AShotC(int);
void FireSzak22AShotD(int), MoveSzak22AShotD(int), DrawSzak22AShotD(int);
void FireSzak22AShotE(int), MoveSzak22AShotE(int), DrawSzak22AShotE(int);
void FireSzak22AShotF(int), MoveSzak22AShotF(int), DrawSzak22AShotF(int);
void FireSzak22BShotB(int), MoveSzak22BShotB(int), DrawSzak22BShotB(int);
void FireSzak22BShotC(int), MoveSzak22BShotC(int), DrawSzak22BShotC(int);
void FireSzak22BShotD(int), MoveSzak22BShotD(int), DrawSzak22BShotD(int);
void FireSzak22BShotE(int), MoveSzak22BShotE(int), DrawSzak22BShotE(int);
void FireSzak22BShotF(int), MoveSzak22BShotF(int), DrawSzak22BShotF(int);
