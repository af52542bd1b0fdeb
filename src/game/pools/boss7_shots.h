// The 25 shot kinds of Boss7, the boss of the scene-7 stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

inline BulletSlot32 gBoss7Shot01[20], gBoss7Shot02[20];
inline BulletSlot32 gBoss7Shot03[50], gBoss7Shot04[50], gBoss7Shot05[50], gBoss7Shot06[50], gBoss7Shot07[50],
    gBoss7Shot08[50], gBoss7Shot09[50];
// The nodes of the lightning chains.
inline BulletSlot60 gBoss7Shot10[6], gBoss7Shot11[6], gBoss7Shot12[6], gBoss7Shot13[6], gBoss7Shot14[6],
    gBoss7Shot15[6];
inline FanBulletSlot56 gBoss7Shot16[300];
inline BulletSlot32 gBoss7Shot17[2], gBoss7Shot18[2], gBoss7Shot19[2];
inline BulletSlot32 gBoss7Shot20[3], gBoss7Shot21[3], gBoss7Shot22[3], gBoss7Shot23[3], gBoss7Shot24[3];
inline BulletSlot32 gBoss7Shot25[4];
