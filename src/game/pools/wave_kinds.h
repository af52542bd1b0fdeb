// The waves of five, Szak21C and Szak22C.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"

// Each kind has five enemy slots, and index i of a slot matches index i of that kind's five bullet
// arrays.
inline EnemySlot<WaveWords> gSzak21C[5], gSzak22C[5];
inline BulletSlot32 gSzak21CShotA[5], gSzak21CShotB[5], gSzak21CShotC[5], gSzak21CShotD[5], gSzak21CShotE[5];
inline BulletSlot32 gSzak22CShotA[5], gSzak22CShotB[5], gSzak22CShotC[5], gSzak22CShotD[5], gSzak22CShotE[5];

// i indexes a five-slot pool, so it runs 0 to 4.
inline void HitSzak21C(int i) { MarkHit(gSzak21C, i); }
inline void HitSzak22C(int i) { MarkHit(gSzak22C, i); }
