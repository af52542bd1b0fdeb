// The phased heavies Szak53A, Szak53B, Szak50B, Szak50C, Szak54A, Szak54B, which fly in, hover to fire and fly
// out on a phase script, and Szak60, which sinks down the field in steps and takes 25 hits; their bullet groups.
// The records and the hit marks are in game/pools/heavies.h.
#pragma once
#include "game/kind.h"
#include "game/pools/heavies.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of a phased heavy or of Szak60, or nullptr for another kind.
const EnemyKindRow* PhasedHeavyKindRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* PhasedHeavyCalls(Kind kind);

// The kinds' operations, each with an argument it does not read.
void SpawnSzak53A(int), MoveSzak53A(int), DrawSzak53A(int);
void SpawnSzak53B(int), MoveSzak53B(int), DrawSzak53B(int);
void SpawnSzak50B(int), MoveSzak50B(int), DrawSzak50B(int);
void SpawnSzak50C(int), MoveSzak50C(int), DrawSzak50C(int);
void SpawnSzak54A(int), MoveSzak54A(int), DrawSzak54A(int);
void SpawnSzak54B(int), MoveSzak54B(int), DrawSzak54B(int);
void SpawnSzak60(int), MoveSzak60(int), DrawSzak60(int);

// Spiral arms, fired by the stage: Szak53A's A (left muzzle, counter-clockwise) and B (right, clockwise), and
// Szak53B's B and C alike.
void FireSzak53AShotA(int), LaunchSzak53AShotA(int slot, int step), MoveSzak53AShotA(int), DrawSzak53AShotA(int);
void FireSzak53AShotB(int), LaunchSzak53AShotB(int slot, int step), MoveSzak53AShotB(int), DrawSzak53AShotB(int);
void FireSzak53BShotB(int), LaunchSzak53BShotB(int slot, int step), MoveSzak53BShotB(int), DrawSzak53BShotB(int);
void FireSzak53BShotC(int), LaunchSzak53BShotC(int slot, int step), MoveSzak53BShotC(int), DrawSzak53BShotC(int);
// Bursts, fired by their heavy's move while it hovers.
void FireSzak53AShotC(int), MoveSzak53AShotC(int), DrawSzak53AShotC(int);
void FireSzak53BShotA(int), MoveSzak53BShotA(int), DrawSzak53BShotA(int);
void FireSzak50BShotC(int), MoveSzak50BShotC(int), DrawSzak50BShotC(int);
void FireSzak50CShotC(int), MoveSzak50CShotC(int), DrawSzak50CShotC(int);
void FireSzak54AShotA(int), MoveSzak54AShotA(int), DrawSzak54AShotA(int);
void FireSzak54BShotA(int), MoveSzak54BShotA(int), DrawSzak54BShotA(int);
void FireSzak60ShotA(int), MoveSzak60ShotA(int), DrawSzak60ShotA(int);
// Whips of one chain, fired by their heavy's move while it hovers in mode 2 or sub-mode 1: A curling to the
// left, B to the right.
void FireSzak50BShotA(int), MoveSzak50BShotA(int), DrawSzak50BShotA(int);
void FireSzak50BShotB(int), MoveSzak50BShotB(int), DrawSzak50BShotB(int);
void FireSzak50CShotA(int), MoveSzak50CShotA(int), DrawSzak50CShotA(int);
void FireSzak50CShotB(int), MoveSzak50CShotB(int), DrawSzak50CShotB(int);
