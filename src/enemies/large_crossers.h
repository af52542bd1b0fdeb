// The large crossers Szak52A (from the top left) and Szak52B (from the top right), one ship each, and their eight
// bullet groups: three timed fan groups and a five-way spread. The pools and the hit marks are in
// game/pools/large_crossers.h.
#pragma once
#include "game/kind.h"
#include "game/pools/large_crossers.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of Szak52A or Szak52B, or nullptr for another kind.
const EnemyKindRow* LargeCrosserRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* LargeCrosserCalls(Kind kind);

// The kinds' operations. Each takes an argument it does not read; the hit operations above take the slot (0).
void SpawnSzak52A(int), MoveSzak52A(int), DrawSzak52A(int);
void SpawnSzak52B(int), MoveSzak52B(int), DrawSzak52B(int);

// A to C: timed fans, five of five from the middle of the body (A) and five of three from its ends (B, C). The
// emitter (Fire) counts its calls and hands each record of a wave that is due to its launch (i, first record of
// the wave).
void FireSzak52AShotA(int), LaunchSzak52AShotA(int, int), MoveSzak52AShotA(int), DrawSzak52AShotA(int);
void FireSzak52AShotB(int), LaunchSzak52AShotB(int, int), MoveSzak52AShotB(int), DrawSzak52AShotB(int);
void FireSzak52AShotC(int), LaunchSzak52AShotC(int, int), MoveSzak52AShotC(int), DrawSzak52AShotC(int);
void FireSzak52BShotA(int), LaunchSzak52BShotA(int, int), MoveSzak52BShotA(int), DrawSzak52BShotA(int);
void FireSzak52BShotB(int), LaunchSzak52BShotB(int, int), MoveSzak52BShotB(int), DrawSzak52BShotB(int);
void FireSzak52BShotC(int), LaunchSzak52BShotC(int, int), MoveSzak52BShotC(int), DrawSzak52BShotC(int);
// D to H: a five-way spread of single bullets: straight, left and right at 10, left and right at 20.
void FireSzak52AShotD(int), MoveSzak52AShotD(int), DrawSzak52AShotD(int);
void FireSzak52AShotE(int), MoveSzak52AShotE(int), DrawSzak52AShotE(int);
void FireSzak52AShotF(int), MoveSzak52AShotF(int), DrawSzak52AShotF(int);
void FireSzak52AShotG(int), MoveSzak52AShotG(int), DrawSzak52AShotG(int);
void FireSzak52AShotH(int), MoveSzak52AShotH(int), DrawSzak52AShotH(int);
void FireSzak52BShotD(int), MoveSzak52BShotD(int), DrawSzak52BShotD(int);
void FireSzak52BShotE(int), MoveSzak52BShotE(int), DrawSzak52BShotE(int);
void FireSzak52BShotF(int), MoveSzak52BShotF(int), DrawSzak52BShotF(int);
void FireSzak52BShotG(int), MoveSzak52BShotG(int), DrawSzak52BShotG(int);
void FireSzak52BShotH(int), MoveSzak52BShotH(int), DrawSzak52BShotH(int);
