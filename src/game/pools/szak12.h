// Szak12: a five-way spread and a fan of columns.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"

inline EnemySlot<LoopSpareExplosion> gSzak12[3];
inline BulletSlot32 gSzak12ShotA[3], gSzak12ShotB[3], gSzak12ShotC[3], gSzak12ShotD[3], gSzak12ShotE[3];
inline BulletSlot32 gSzak12ShotF[3][5], gSzak12ShotG[3][5], gSzak12ShotH[3][5], gSzak12ShotI[3][5], gSzak12ShotJ[3][5];

inline void HitSzak12(int i) { MarkHit(gSzak12, i); }
