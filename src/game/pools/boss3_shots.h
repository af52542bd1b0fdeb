// The 45 shot kinds of Boss3, the boss of the second stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

// Each BulletSlot32 reset draws one Rand() per record for its frame, so resizing any pool here
// shifts the numbers that every later pool in the reset table receives.
inline BulletSlot32 gBoss3Shot01[30], gBoss3Shot02[30], gBoss3Shot03[20], gBoss3Shot04[20];
inline BulletSlot60 gBoss3Shot05[5], gBoss3Shot06[5], gBoss3Shot07[5], gBoss3Shot08[5], gBoss3Shot09[5],
    gBoss3Shot10[5], gBoss3Shot11[5], gBoss3Shot12[5], gBoss3Shot13[5], gBoss3Shot14[5], gBoss3Shot15[5],
    gBoss3Shot16[5];
// Fan bullets restart at kResetAngle, or at kNarrowResetAngle when the pool's rule sets
// narrowAngle.
inline FanBulletSlot56 gBoss3Shot17[72], gBoss3Shot18[72];
inline BulletSlot32 gBoss3Shot19[20], gBoss3Shot20[20], gBoss3Shot21[20], gBoss3Shot22[20], gBoss3Shot23[20],
    gBoss3Shot24[20], gBoss3Shot25[20], gBoss3Shot26[20], gBoss3Shot27[20], gBoss3Shot28[20], gBoss3Shot29[20];
inline BulletSlot32 gBoss3Shot30[50], gBoss3Shot31[50], gBoss3Shot32[50], gBoss3Shot33[50], gBoss3Shot34[50],
    gBoss3Shot35[50], gBoss3Shot36[50];
// The run of three pools of 2, five of 3 and one of 4 closes the Boss5, Boss6, Boss7 and Boss9
// lists too.
inline BulletSlot32 gBoss3Shot37[2], gBoss3Shot38[2], gBoss3Shot39[2];
inline BulletSlot32 gBoss3Shot40[3], gBoss3Shot41[3], gBoss3Shot42[3], gBoss3Shot43[3], gBoss3Shot44[3];
inline BulletSlot32 gBoss3Shot45[4];
