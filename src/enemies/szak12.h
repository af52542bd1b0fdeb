// Szak12, the gunship that comes straight down at a random column, and its ten bullet groups: a five-way spread
// and a fan of five columns. The pool and the hit mark are in game/pools/szak12.h.
#pragma once
#include "game/kind.h"
#include "game/pools/szak12.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of Szak12, or nullptr for another kind.
const EnemyKindRow* Szak12Row(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* Szak12Calls(Kind kind);

// The kind's operations, each with an argument it does not read; the hit operation above takes the slot.
void SpawnSzak12(int), MoveSzak12(int), DrawSzak12(int);

// The five-way spread, one group a direction: straight, left and right at 30, left and right at 46.
void FireSzak12ShotA(int), MoveSzak12ShotA(int), DrawSzak12ShotA(int);
void FireSzak12ShotB(int), MoveSzak12ShotB(int), DrawSzak12ShotB(int);
void FireSzak12ShotC(int), MoveSzak12ShotC(int), DrawSzak12ShotC(int);
void FireSzak12ShotD(int), MoveSzak12ShotD(int), DrawSzak12ShotD(int);
void FireSzak12ShotE(int), MoveSzak12ShotE(int), DrawSzak12ShotE(int);
// The fan of columns of five, two unread arguments each: straight, then drifting -8, 8, -17 and 17.
void FireSzak12ShotF(int, int), MoveSzak12ShotF(int, int), DrawSzak12ShotF(int, int);
void FireSzak12ShotG(int, int), MoveSzak12ShotG(int, int), DrawSzak12ShotG(int, int);
void FireSzak12ShotH(int, int), MoveSzak12ShotH(int, int), DrawSzak12ShotH(int, int);
void FireSzak12ShotI(int, int), MoveSzak12ShotI(int, int), DrawSzak12ShotI(int, int);
void FireSzak12ShotJ(int, int), MoveSzak12ShotJ(int, int), DrawSzak12ShotJ(int, int);
