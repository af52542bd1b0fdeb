// The large crossers Szak52A and Szak52B: one ship each, rotated fans and single drops.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"

inline EnemySlot<LoopSpareExplosion> gSzak52A[1], gSzak52B[1];
inline AngleBulletSlot gSzak52AShotA[25], gSzak52AShotB[15], gSzak52AShotC[15];
inline BulletSlot32 gSzak52AShotD[1], gSzak52AShotE[1], gSzak52AShotF[1], gSzak52AShotG[1], gSzak52AShotH[1];
inline AngleBulletSlot gSzak52BShotA[25], gSzak52BShotB[15], gSzak52BShotC[15];
inline BulletSlot32 gSzak52BShotD[1], gSzak52BShotE[1], gSzak52BShotF[1], gSzak52BShotG[1], gSzak52BShotH[1];

inline void HitSzak52A(int i) { MarkHit(gSzak52A, i); }
inline void HitSzak52B(int i) { MarkHit(gSzak52B, i); }
