// The spinning formations Szak40A, Szak41A (from above, firing aimed lines) and Szak40B, Szak41B (rising fast
// from below, without bullets): lockable five-ship formations drawn turning. The pools, markers and hit marks
// are in game/pools/formations.h.
#pragma once
#include "game/kind.h"
#include "game/pools/formations.h"

struct FormationRow;
struct KindCalls;
// The formation row of a spinning kind, or nullptr.
const FormationRow* SpinningFormationRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* SpinningFormationCalls(Kind kind);

// The tick releases the ships (the spawn, ship i); the move fires the groups.
void SpawnSzak40A(int i), TickSzak40A(int), MoveSzak40A(int), DrawSzak40A(int);
void SpawnSzak41A(int i), TickSzak41A(int), MoveSzak41A(int), DrawSzak41A(int);
void SpawnSzak40B(int i), TickSzak40B(int), MoveSzak40B(int), DrawSzak40B(int);
void SpawnSzak41B(int i), TickSzak41B(int), MoveSzak41B(int), DrawSzak41B(int);

// Aimed lines freed with their slowest record: A of four from ship 0, B of five from ship 1.
void FireSzak40AShotA(int), MoveSzak40AShotA(int), DrawSzak40AShotA(int);
void FireSzak40AShotB(int), MoveSzak40AShotB(int), DrawSzak40AShotB(int);
void FireSzak41AShotA(int), MoveSzak41AShotA(int), DrawSzak41AShotA(int);
void FireSzak41AShotB(int), MoveSzak41AShotB(int), DrawSzak41AShotB(int);
