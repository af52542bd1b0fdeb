// The small kinds' operations and those of their bullet groups. The pools and the hit marks are in
// game/pools/small_kinds.h.
#pragma once
#include "game/kind.h"
#include "game/pools/small_kinds.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of a small kind (Szak10 to Szak9), or nullptr for a kind of another Part.
const EnemyKindRow* SmallKindRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SmallKindCalls(Kind kind);

// The kinds' operations. Each takes an argument it does not read; the hit operations above take the slot.
void SpawnSzak10(int), MoveSzak10(int), DrawSzak10(int);
void SpawnSzak3(int), MoveSzak3(int), DrawSzak3(int);
void SpawnSzak4(int), MoveSzak4(int), DrawSzak4(int);
void SpawnSzak1A(int), MoveSzak1A(int), DrawSzak1A(int);
void SpawnSzak1B(int), MoveSzak1B(int), DrawSzak1B(int);
void SpawnSzak6A(int), MoveSzak6A(int), DrawSzak6A(int);
void SpawnSzak6B(int), MoveSzak6B(int), DrawSzak6B(int);
void SpawnSzak6C(int), MoveSzak6C(int), DrawSzak6C(int);
void SpawnSzak9(int), MoveSzak9(int), DrawSzak9(int);

// The bullet groups' operations, each with arguments it does not read (two for the columns).
// Whips: a curling chain of seven from each descender, to the left (A) and to the right (B).
void FireSzak10ShotA(int), MoveSzak10ShotA(int), DrawSzak10ShotA(int);
void FireSzak10ShotB(int), MoveSzak10ShotB(int), DrawSzak10ShotB(int);
// Columns of five.
void FireSzak10ShotC(int, int), MoveSzak10ShotC(int, int), DrawSzak10ShotC(int, int);
void FireSzak9ShotA(int, int), MoveSzak9ShotA(int, int), DrawSzak9ShotA(int, int);
// One aimed bullet per shooter.
void FireSzak1AShotA(int), MoveSzak1AShotA(int), DrawSzak1AShotA(int);
void FireSzak1BShotA(int), MoveSzak1BShotA(int), DrawSzak1BShotA(int);
void FireSzak6AShotA(int), MoveSzak6AShotA(int), DrawSzak6AShotA(int);
void FireSzak6BShotA(int), MoveSzak6BShotA(int), DrawSzak6BShotA(int);
void FireSzak6CShotA(int), MoveSzak6CShotA(int), DrawSzak6CShotA(int);
// The 3-way spread of Szak9: straight down, down-left, down-right.
void FireSzak9ShotB(int), MoveSzak9ShotB(int), DrawSzak9ShotB(int);
void FireSzak9ShotC(int), MoveSzak9ShotC(int), DrawSzak9ShotC(int);
void FireSzak9ShotD(int), MoveSzak9ShotD(int), DrawSzak9ShotD(int);
