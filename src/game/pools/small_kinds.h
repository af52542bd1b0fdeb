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

// The kinds' operations. Each takes an argument it does not read; the hit operations above take the slot.
void SpawnSzak10(int), MoveSzak10(int), DrawSzak10(int);
void SpawnSzak3(int), MoveSzak3(int), DrawSzak3(int);
void SpawnSzak4(int), MoveSzak4(int), DrawSzak4(int);
void SpawnSzak1A(int), MoveSzak1A(int), DrawSzak1A(int);
void SpawnSzak1B(int), MoveSzak1B(int), DrawSzak1B(int);
void SpawnSzak6A(int), MoveSzak6A(int), DrawSzak6A(int);
void SpawnSzak6B(int), MoveSzak6B(int), DrawSzak6B(int);
void SpawnSzak6C(int), MoveSzak6C(int), DrawSzak6C(int);
void SpawnSzak9(int), MoveSzak9(int), DrawSzak9(int);

// The bullet groups' operations, each with arguments it does not read (two for the columns).
// Whips: a curling chain of seven from each descender, to the left (A) and to the right (B).
void FireSzak10ShotA(int), MoveSzak10ShotA(int), DrawSzak10ShotA(int);
void FireSzak10ShotB(int), MoveSzak10ShotB(int), DrawSzak10ShotB(int);
// Columns of five.
void FireSzak10ShotC(int, int), MoveSzak10ShotC(int, int), DrawSzak10ShotC(int, int);
void FireSzak9ShotA(int, int), MoveSzak9ShotA(int, int), DrawSzak9ShotA(int, int);
// One aimed bullet per shooter.
void FireSzak1AShotA(int), MoveSzak1AShotA(int), DrawSzak1AShotA(int);
void FireSzak1BShotA(int), MoveSzak1BShotA(int), DrawSzak1BShotA(int);
void FireSzak6AShotA(int), MoveSzak6AShotA(int), DrawSzak6AShotA(int);
void FireSzak6BShotA(int), MoveSzak6BShotA(int), DrawSzak6BShotA(int);
void FireSzak6CShotA(int), MoveSzak6CShotA(int), DrawSzak6CShotA(int);
// The 3-way spread of Szak9: straight down, down-left, down-right.
void FireSzak9ShotB(int), MoveSzak9ShotB(int), DrawSzak9ShotB(int);
void FireSzak9ShotC(int), MoveSzak9ShotC(int), DrawSzak9ShotC(int);
void FireSzak9ShotD(int), MoveSzak9ShotD(int), DrawSzak9ShotD(int);
