// The 30 shot kinds of Boss6, the boss of the fourth stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

// Six stream kinds of 50 records each, parked at x -500, y 500 by a reset.
inline WeaveSlot gBoss6Shot01[50], gBoss6Shot02[50], gBoss6Shot03[50], gBoss6Shot04[50], gBoss6Shot05[50],
    gBoss6Shot06[50];
inline BulletSlot64 gBoss6Shot07[7], gBoss6Shot08[7];
// A reset writes the whole-degree angle 0 unless the pool's rule sets keepDegrees.
inline AngleBulletSlot gBoss6Shot09[35], gBoss6Shot10[35];
inline FanBulletSlot56 gBoss6Shot11[25], gBoss6Shot12[25];
// Single records, not arrays: Pool() gives each a one-record span, since sizeof(A) /
// sizeof(Record) is 1.
inline BeamSlot gBoss6Shot13, gBoss6Shot14;
inline BulletSlot32 gBoss6Shot15[50], gBoss6Shot16[50], gBoss6Shot17[50], gBoss6Shot18[50], gBoss6Shot19[50],
    gBoss6Shot20[50], gBoss6Shot21[50];
inline BulletSlot32 gBoss6Shot22[2], gBoss6Shot23[2], gBoss6Shot24[2];
inline BulletSlot32 gBoss6Shot25[3], gBoss6Shot26[3], gBoss6Shot27[3], gBoss6Shot28[3], gBoss6Shot29[3];
inline BulletSlot32 gBoss6Shot30[4];
