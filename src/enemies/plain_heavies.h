// The plain heavies Szak50A, Szak51 and Szak52C, which sink straight down through the field, and the bullet
// groups of Szak51 and Szak52C, which the stages fire directly. The records and the hit marks are in
// game/pools/heavies.h.
#pragma once
#include "game/kind.h"
#include "game/pools/heavies.h"

struct EnemyKindRow;
struct KindCalls;
// The template row of a plain heavy, or nullptr for another kind.
const EnemyKindRow* PlainHeavyRow(Kind kind);
// The calls a visitor of a stage makes for one of these kinds, or nullptr for another kind.
const KindCalls* PlainHeavyCalls(Kind kind);

// The kinds' operations, each with an argument it does not read.
void SpawnSzak50A(int), MoveSzak50A(int), DrawSzak50A(int);
void SpawnSzak51(int), MoveSzak51(int), DrawSzak51(int);
void SpawnSzak52C(int), MoveSzak52C(int), DrawSzak52C(int);

// Timed fans of Szak51: A of five from the middle, B and C of three from the sides, turned with their heading.
void FireSzak51ShotA(int), LaunchSzak51ShotA(int slot, int first), MoveSzak51ShotA(int), DrawSzak51ShotA(int);
void FireSzak51ShotB(int), LaunchSzak51ShotB(int slot, int first), MoveSzak51ShotB(int), DrawSzak51ShotB(int);
void FireSzak51ShotC(int), LaunchSzak51ShotC(int slot, int first), MoveSzak51ShotC(int), DrawSzak51ShotC(int);
// Twin drops of Szak51: D straight down, E spreading apart.
void FireSzak51ShotD(int), LaunchSzak51ShotD(int slot, int first), MoveSzak51ShotD(int), DrawSzak51ShotD(int);
void FireSzak51ShotE(int), LaunchSzak51ShotE(int slot, int first), MoveSzak51ShotE(int), DrawSzak51ShotE(int);
// Timed fans of five small animated bullets of Szak51, from the middle (F) and the two wings (G, H).
void FireSzak51ShotF(int), LaunchSzak51ShotF(int slot, int first), MoveSzak51ShotF(int), DrawSzak51ShotF(int);
void FireSzak51ShotG(int), LaunchSzak51ShotG(int slot, int first), MoveSzak51ShotG(int), DrawSzak51ShotG(int);
void FireSzak51ShotH(int), LaunchSzak51ShotH(int slot, int first), MoveSzak51ShotH(int), DrawSzak51ShotH(int);
// Szak52C: twin drops A (straight) and B (spreading), a timed fan C and rings of twelve D.
void FireSzak52CShotA(int), LaunchSzak52CShotA(int slot, int first), MoveSzak52CShotA(int), DrawSzak52CShotA(int);
void FireSzak52CShotB(int), LaunchSzak52CShotB(int slot, int first), MoveSzak52CShotB(int), DrawSzak52CShotB(int);
void FireSzak52CShotC(int), LaunchSzak52CShotC(int slot, int first), MoveSzak52CShotC(int), DrawSzak52CShotC(int);
void FireSzak52CShotD(int), LaunchSzak52CShotD(int slot, int first), MoveSzak52CShotD(int), DrawSzak52CShotD(int);
