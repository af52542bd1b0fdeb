// The lockable gunships Szak6D and Szak6E, which the homing beams hunt, and their seven bullet groups.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"
#include "game/lock_marker.h"

inline EnemySlot<GunshipDWords> gSzak6D[3];
inline Szak6ESlot gSzak6E[3];
inline LockMarker gSzak6DLock[3], gSzak6ELock[3];

inline BulletSlot60 gSzak6DShotA[3][5], gSzak6DShotB[4], gSzak6DShotC[5];
inline BulletSlot32 gSzak6DShotD[3], gSzak6DShotE[3], gSzak6DShotF[3];
inline WaveBulletSlot56 gSzak6DShotG[25];

inline BulletSlot60 gSzak6EShotA[3][5], gSzak6EShotB[4], gSzak6EShotC[5];
inline BulletSlot32 gSzak6EShotD[3], gSzak6EShotE[3], gSzak6EShotF[3];
inline WaveBulletSlot56 gSzak6EShotG[25];

inline void HitSzak6D(int i) { MarkHit(gSzak6D, i); }
inline void HitSzak6E(int i) { MarkHit(gSzak6E, i); }
