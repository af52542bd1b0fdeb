// The 12 shot kinds of Boss4, the boss of the scene-4 stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

inline FanBulletSlot56 gBoss4Shot01[72], gBoss4Shot02[72];
inline BulletSlot32 gBoss4Shot03[50], gBoss4Shot04[50], gBoss4Shot05[50], gBoss4Shot06[50], gBoss4Shot07[50];
inline BulletSlot32 gBoss4Shot08[2], gBoss4Shot09[3], gBoss4Shot10[3], gBoss4Shot11[3], gBoss4Shot12[4];
