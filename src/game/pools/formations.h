// The twelve five-ship formations: the swoopers of sets A (Szak30A to Szak33A) and B (Szak30B to Szak33B) and
// the lockable spinning formations Szak40A, Szak41A, Szak40B, Szak41B. Ship i is always the i-th of its wave.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"
#include "game/lock_marker.h"

inline EnemySlot<FormationWords> gSzak30A[5], gSzak31A[5], gSzak32A[5], gSzak33A[5];
inline EnemySlot<FormationWords> gSzak30B[5], gSzak31B[5], gSzak32B[5], gSzak33B[5];
inline EnemySlot<FormationWords> gSzak40A[5], gSzak41A[5], gSzak40B[5], gSzak41B[5];
inline LockMarker gSzak40ALock[5], gSzak41ALock[5], gSzak40BLock[5], gSzak41BLock[5];

inline BulletSlot60 gSzak30AShotA[4], gSzak30AShotB[5], gSzak31AShotA[4], gSzak31AShotB[5];
inline BulletSlot60 gSzak32AShotA[4], gSzak32AShotB[5], gSzak33AShotA[4], gSzak33AShotB[5];
inline BulletSlot60 gSzak30BShotA[5], gSzak31BShotA[5], gSzak32BShotA[5], gSzak33BShotA[5];
inline BulletSlot60 gSzak40AShotA[4], gSzak40AShotB[5], gSzak41AShotA[4], gSzak41AShotB[5];

inline void HitSzak30A(int i) { MarkHit(gSzak30A, i); }
inline void HitSzak31A(int i) { MarkHit(gSzak31A, i); }
inline void HitSzak32A(int i) { MarkHit(gSzak32A, i); }
inline void HitSzak33A(int i) { MarkHit(gSzak33A, i); }
inline void HitSzak30B(int i) { MarkHit(gSzak30B, i); }
inline void HitSzak31B(int i) { MarkHit(gSzak31B, i); }
inline void HitSzak32B(int i) { MarkHit(gSzak32B, i); }
inline void HitSzak33B(int i) { MarkHit(gSzak33B, i); }
inline void HitSzak40A(int i) { MarkHit(gSzak40A, i); }
inline void HitSzak41A(int i) { MarkHit(gSzak41A, i); }
inline void HitSzak40B(int i) { MarkHit(gSzak40B, i); }
inline void HitSzak41B(int i) { MarkHit(gSzak41B, i); }
