// The 14 shot kinds of Boss9, the boss of the scene-9 stage (it also fires Boss8Shot41).
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

inline BulletSlot32 gBoss9Shot01[50], gBoss9Shot02[50], gBoss9Shot03[50], gBoss9Shot04[50], gBoss9Shot05[50];
inline BulletSlot32 gBoss9Shot06[2], gBoss9Shot07[2], gBoss9Shot08[2];
inline BulletSlot32 gBoss9Shot09[3], gBoss9Shot10[3], gBoss9Shot11[3], gBoss9Shot12[3], gBoss9Shot13[3];
inline BulletSlot32 gBoss9Shot14[4];
