// The swooper formations of set A, Szak30A to Szak33A, and their aimed lines. The pools and the hit marks are
// in game/pools/formations.h.
#pragma once
#include "game/kind.h"
#include "game/pools/formations.h"

struct FormationRow;
struct KindCalls;
// The formation row of a kind of set A, or nullptr.
const FormationRow* SwooperARow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SwooperACalls(Kind kind);

// The tick releases the ships (the spawn, ship i); the move fires the groups.
void SpawnSzak30A(int i), TickSzak30A(int), MoveSzak30A(int), DrawSzak30A(int);
void SpawnSzak31A(int i), TickSzak31A(int), MoveSzak31A(int), DrawSzak31A(int);
void SpawnSzak32A(int i), TickSzak32A(int), MoveSzak32A(int), DrawSzak32A(int);
void SpawnSzak33A(int i), TickSzak33A(int), MoveSzak33A(int), DrawSzak33A(int);

// Aimed lines: A of four from ship 0, B of five from ship 1.
void FireSzak30AShotA(int), MoveSzak30AShotA(int), DrawSzak30AShotA(int);
void FireSzak30AShotB(int), MoveSzak30AShotB(int), DrawSzak30AShotB(int);
void FireSzak31AShotA(int), MoveSzak31AShotA(int), DrawSzak31AShotA(int);
void FireSzak31AShotB(int), MoveSzak31AShotB(int), DrawSzak31AShotB(int);
void FireSzak32AShotA(int), MoveSzak32AShotA(int), DrawSzak32AShotA(int);
void FireSzak32AShotB(int), MoveSzak32AShotB(int), DrawSzak32AShotB(int);
void FireSzak33AShotA(int), MoveSzak33AShotA(int), DrawSzak33AShotA(int);
void FireSzak33AShotB(int), MoveSzak33AShotB(int), DrawSzak33AShotB(int);
