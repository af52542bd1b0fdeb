// The swooper formations of set B, Szak30B to Szak33B, and their aimed bullets. The pools and the hit marks are
// in game/pools/formations.h.
#pragma once
#include "game/kind.h"
#include "game/pools/formations.h"

struct FormationRow;
struct KindCalls;
// The formation row of a kind of set B, or nullptr.
const FormationRow* SwooperBRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SwooperBCalls(Kind kind);

// The tick releases the ships (the spawn, ship i); the move fires the group.
void SpawnSzak30B(int i), TickSzak30B(int), MoveSzak30B(int), DrawSzak30B(int);
void SpawnSzak31B(int i), TickSzak31B(int), MoveSzak31B(int), DrawSzak31B(int);
void SpawnSzak32B(int i), TickSzak32B(int), MoveSzak32B(int), DrawSzak32B(int);
void SpawnSzak33B(int i), TickSzak33B(int), MoveSzak33B(int), DrawSzak33B(int);

// One aimed bullet per ship.
void FireSzak30BShotA(int), MoveSzak30BShotA(int), DrawSzak30BShotA(int);
void FireSzak31BShotA(int), MoveSzak31BShotA(int), DrawSzak31BShotA(int);
void FireSzak32BShotA(int), MoveSzak32BShotA(int), DrawSzak32BShotA(int);
void FireSzak33BShotA(int), MoveSzak33BShotA(int), DrawSzak33BShotA(int);
