// The 41 shot kinds of Boss8, the boss of the fifth stage (Boss9 fires Boss8Shot41 too).
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

// Eight stream kinds of 50, 400 records that a reset parks at x -500, y 500.
inline WeaveSlot gBoss8Shot01[50], gBoss8Shot02[50], gBoss8Shot03[50], gBoss8Shot04[50], gBoss8Shot05[50],
    gBoss8Shot06[50], gBoss8Shot07[50], gBoss8Shot08[50];
inline AngleBulletSlot gBoss8Shot09[36], gBoss8Shot10[36], gBoss8Shot11[36], gBoss8Shot12[36], gBoss8Shot13[36],
    gBoss8Shot14[36], gBoss8Shot15[36], gBoss8Shot16[36];
inline AngleBulletSlot gBoss8Shot17[108], gBoss8Shot18[108];
inline BulletSlot32 gBoss8Shot19[20], gBoss8Shot20[20], gBoss8Shot21[20], gBoss8Shot22[20], gBoss8Shot23[20],
    gBoss8Shot24[20];
// Fan pools of 200 and 300 records; with the default range each record takes one Rand() % 7 in
// reset order.
inline FanBulletSlot56 gBoss8Shot25[200], gBoss8Shot26[300], gBoss8Shot27[200], gBoss8Shot28[300];
inline BulletSlot32 gBoss8Shot29[50], gBoss8Shot30[50], gBoss8Shot31[50], gBoss8Shot32[50], gBoss8Shot33[50];
inline BulletSlot32 gBoss8Shot34[2];
inline BulletSlot32 gBoss8Shot35[3], gBoss8Shot36[3], gBoss8Shot37[3], gBoss8Shot38[3], gBoss8Shot39[3];
inline BulletSlot32 gBoss8Shot40[4];
// Another 300 fan records; a rule with frameRange 0 would write frame 0 to each without drawing a
// number.
inline FanBulletSlot56 gBoss8Shot41[300];
