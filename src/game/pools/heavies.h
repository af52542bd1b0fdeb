// The heavy enemies, one record each: the plain heavies Szak50A, Szak51, Szak52C, the phased heavies Szak53A,
// Szak53B, Szak50B, Szak50C, Szak54A, Szak54B, and Szak60, which takes 25 hits.
#pragma once
#include "game/bullet_slots.h"
#include "game/enemy_slot.h"

inline EnemySlot<LoopSpareExplosion> gSzak50A, gSzak51, gSzak52C;
inline HeavySlot52 gSzak53A, gSzak53B, gSzak50B, gSzak50C, gSzak54A, gSzak54B;
inline EnemySlot<Szak60Words> gSzak60;

inline AngleBulletSlot gSzak51ShotA[25], gSzak51ShotB[15], gSzak51ShotC[15];
inline PairBulletSlot56 gSzak51ShotD[20], gSzak51ShotE[20];
inline FanBulletSlot56 gSzak51ShotF[25], gSzak51ShotG[25], gSzak51ShotH[25];

inline PairBulletSlot56 gSzak52CShotA[20], gSzak52CShotB[20];
inline FanBulletSlot56 gSzak52CShotC[25], gSzak52CShotD[120];

// Spirals of 36 and squares of 4.
inline AngleBulletSlot gSzak53AShotA[36], gSzak53AShotB[36];
inline BulletSlot32 gSzak53AShotC[4];
inline BulletSlot32 gSzak53BShotA[4];
inline AngleBulletSlot gSzak53BShotB[36], gSzak53BShotC[36];

// Whips of seven and squares of 4.
inline BulletSlot64 gSzak50BShotA[7], gSzak50BShotB[7];
inline BulletSlot32 gSzak50BShotC[4];
inline BulletSlot64 gSzak50CShotA[7], gSzak50CShotB[7];
inline BulletSlot32 gSzak50CShotC[4];

inline BulletSlot32 gSzak54AShotA[6], gSzak54BShotA[6], gSzak60ShotA[6];

inline void HitSzak50A() { gSzak50A.hit = 1; }
inline void HitSzak51() { gSzak51.hit = 1; }
inline void HitSzak52C() { gSzak52C.hit = 1; }
inline void HitSzak53A() { gSzak53A.hit = 1; }
inline void HitSzak53B() { gSzak53B.hit = 1; }
inline void HitSzak50B() { gSzak50B.hit = 1; }
inline void HitSzak50C() { gSzak50C.hit = 1; }
inline void HitSzak54A() { gSzak54A.hit = 1; }
inline void HitSzak54B() { gSzak54B.hit = 1; }
inline void HitSzak60() { gSzak60.hit = 1; }
