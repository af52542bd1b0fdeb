// The side drifters Szak21A, Szak21B (from the left) and Szak22A, Szak22B (from the right). The B kinds have
// no markers of their own: their slots 0 and 1 share markers 0 and 1 of the A kind's array.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"
#include "game/lock_marker.h"

inline EnemySlot<LoopSpareExplosion> gSzak21A[3], gSzak21B[2], gSzak22A[3], gSzak22B[2];
inline LockMarker gSzak21ALock[3], gSzak22ALock[3];

// ShotB to ShotE of the A kinds hold three records, as their code uses.
inline BulletSlot32 gSzak21AShotA[3][5], gSzak21AShotB[3], gSzak21AShotC[3], gSzak21AShotD[3], gSzak21AShotE[3],
    gSzak21AShotF[3];
inline BulletSlot32 gSzak21BShotA[2][5], gSzak21BShotB[2], gSzak21BShotC[2], gSzak21BShotD[2], gSzak21BShotE[2],
    gSzak21BShotF[2];
inline BulletSlot32 gSzak22AShotA[3][5], gSzak22AShotB[3], gSzak22AShotC[3], gSzak22AShotD[3], gSzak22AShotE[3],
    gSzak22AShotF[3];
inline BulletSlot32 gSzak22BShotA[2][5], gSzak22BShotB[2], gSzak22BShotC[2], gSzak22BShotD[2], gSzak22BShotE[2],
    gSzak22BShotF[2];

inline void HitSzak21A(int i) { MarkHit(gSzak21A, i); }
inline void HitSzak21B(int i) { MarkHit(gSzak21B, i); }
inline void HitSzak22A(int i) { MarkHit(gSzak22A, i); }
inline void HitSzak22B(int i) { MarkHit(gSzak22B, i); }
