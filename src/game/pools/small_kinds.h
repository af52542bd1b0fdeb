// The small kinds: the descender Szak10, the lockable escorts Szak3 and Szak4, the divers Szak1A and Szak1B,
// the spinners Szak6A to Szak6C and the gunner Szak9, with their bullet groups. A count a x b is a shooters
// with b bullets each.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"
#include "game/lock_marker.h"

inline EnemySlot<DescenderWords> gSzak10[3];
inline BulletSlot64 gSzak10ShotA[3][7], gSzak10ShotB[3][7];
inline BulletSlot32 gSzak10ShotC[3][5];

inline EnemySlot<LoopExplosionSpare> gSzak3[3], gSzak4[3];
inline LockMarker gSzak3Lock[3], gSzak4Lock[3];

inline EnemySlot<LoopExplosionSpare> gSzak1A[4], gSzak1B[4];
inline BulletSlot60 gSzak1AShotA[4];
inline BulletSlot56 gSzak1BShotA[4];

inline EnemySlot<SpinnerWords> gSzak6A[3], gSzak6B[3], gSzak6C[3];
inline BulletSlot56 gSzak6AShotA[3], gSzak6BShotA[3], gSzak6CShotA[3];

inline EnemySlot<LoopExplosionSpare> gSzak9[3];
inline BulletSlot32 gSzak9ShotA[3][5], gSzak9ShotB[3], gSzak9ShotC[3], gSzak9ShotD[3];

inline void HitSzak10(int i) { MarkHit(gSzak10, i); }
inline void HitSzak3(int i) { MarkHit(gSzak3, i); }
inline void HitSzak4(int i) { MarkHit(gSzak4, i); }
inline void HitSzak1A(int i) { MarkHit(gSzak1A, i); }
inline void HitSzak1B(int i) { MarkHit(gSzak1B, i); }
inline void HitSzak6A(int i) { MarkHit(gSzak6A, i); }
inline void HitSzak6B(int i) { MarkHit(gSzak6B, i); }
inline void HitSzak6C(int i) { MarkHit(gSzak6C, i); }
inline void HitSzak9(int i) { MarkHit(gSzak9, i); }
