// The waves of five, Szak21C and Szak22C, and their bullet groups. The pools and the hit marks are in
// game/pools/wave_kinds.h.
#pragma once
#include "game/kind.h"
#include "game/pools/wave_kinds.h"

struct EnemyKindRow;
struct KindCalls;
struct KindReleases;
// The template row of a wave kind, or nullptr for another kind.
const EnemyKindRow* WaveKindRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* WaveKindCalls(Kind kind);
// A ship every 100 tick calls, the fifth on the 500th, and the wave again 501 calls after the last.
extern const KindReleases kWaveReleases;

// The tick is the kinds' own schedule; the spawn releases ship i and is called by the tick alone.
void TickSzak21C(int), SpawnSzak21C(int i), MoveSzak21C(int), DrawSzak21C(int);
void TickSzak22C(int), SpawnSzak22C(int i), MoveSzak22C(int), DrawSzak22C(int);

// The five-way spread: A straight down, B and D to the left, C and E to the right.
void FireSzak21CShotA(int), MoveSzak21CShotA(int), DrawSzak21CShotA(int);
void FireSzak21CShotB(int), MoveSzak21CShotB(int), DrawSzak21CShotB(int);
void FireSzak21CShotC(int), MoveSzak21CShotC(int), DrawSzak21CShotC(int);
void FireSzak21CShotD(int), MoveSzak21CShotD(int), DrawSzak21CShotD(int);
void FireSzak21CShotE(int), MoveSzak21CShotE(int), DrawSzak21CShotE(int);
void FireSzak22CShotA(int), MoveSzak22CShotA(int), DrawSzak22CShotA(int);
void FireSzak22CShotB(int), MoveSzak22CShotB(int), DrawSzak22CShotB(int);
void FireSzak22CShotC(int), MoveSzak22CShotC(int), DrawSzak22CShotC(int);
void FireSzak22CShotD(int), MoveSzak22CShotD(int), DrawSzak22CShotD(int);
void FireSzak22CShotE(int), MoveSzak22CShotE(int), DrawSzak22CShotE(int);
