// The lockable side crossers Szak13A (from the left) and Szak13B (from the right).
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"
#include "game/lock_marker.h"

inline EnemySlot<LoopSpareExplosion> gSzak13A[3], gSzak13B[3];
inline LockMarker gSzak13ALock[3], gSzak13BLock[3];

inline BulletSlot60 gSzak13AShotA[4], gSzak13AShotB[4], gSzak13AShotC[5];
inline BulletSlot32 gSzak13AShotD[3], gSzak13AShotE[3], gSzak13AShotF[3];
inline BulletSlot60 gSzak13BShotA[3], gSzak13BShotB[4], gSzak13BShotC[5];
inline BulletSlot32 gSzak13BShotD[3], gSzak13BShotE[3], gSzak13BShotF[3];

inline void HitSzak13A(int i) { MarkHit(gSzak13A, i); }
inline void HitSzak13B(int i) { MarkHit(gSzak13B, i); }
