// The 63 shot kinds of Boss5, the boss of the third stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

// Streams park at the integer shot position and keep their spare and step words across a reset.
inline WeaveSlot gBoss5Shot01[50], gBoss5Shot02[50], gBoss5Shot03[50], gBoss5Shot04[50], gBoss5Shot05[50],
    gBoss5Shot06[50];
// A BulletSlot64 reset keeps spare1, spare6 and spare7 and restarts the angle at -3 degrees.
inline BulletSlot64 gBoss5Shot07[7], gBoss5Shot08[7], gBoss5Shot09[7], gBoss5Shot10[7];
// Twenty-four kinds, Shot11 to Shot34, of five records each.
inline BulletSlot60 gBoss5Shot11[5], gBoss5Shot12[5], gBoss5Shot13[5], gBoss5Shot14[5], gBoss5Shot15[5],
    gBoss5Shot16[5], gBoss5Shot17[5], gBoss5Shot18[5], gBoss5Shot19[5], gBoss5Shot20[5], gBoss5Shot21[5],
    gBoss5Shot22[5], gBoss5Shot23[5], gBoss5Shot24[5], gBoss5Shot25[5], gBoss5Shot26[5], gBoss5Shot27[5],
    gBoss5Shot28[5], gBoss5Shot29[5], gBoss5Shot30[5], gBoss5Shot31[5], gBoss5Shot32[5], gBoss5Shot33[5],
    gBoss5Shot34[5];
inline BulletSlot32 gBoss5Shot35[20], gBoss5Shot36[20], gBoss5Shot37[20];
// Two sizes of fan pool, 72 and 15 records; each record takes one frame draw, Rand() % 7 by
// default.
inline FanBulletSlot56 gBoss5Shot38[72], gBoss5Shot39[72];
inline FanBulletSlot56 gBoss5Shot40[15], gBoss5Shot41[15];
inline BulletSlot60 gBoss5Shot42[5], gBoss5Shot43[5], gBoss5Shot44[5], gBoss5Shot45[5];
inline BulletSlot60 gBoss5Shot46[8], gBoss5Shot47[8];
// Seven kinds of 50 make 350 records, each drawing Rand() % 10 for its frame unless the rule
// changes the range.
inline BulletSlot32 gBoss5Shot48[50], gBoss5Shot49[50], gBoss5Shot50[50], gBoss5Shot51[50], gBoss5Shot52[50],
    gBoss5Shot53[50], gBoss5Shot54[50];
inline BulletSlot32 gBoss5Shot55[2], gBoss5Shot56[2], gBoss5Shot57[2];
inline BulletSlot32 gBoss5Shot58[3], gBoss5Shot59[3], gBoss5Shot60[3], gBoss5Shot61[3], gBoss5Shot62[3];
inline BulletSlot32 gBoss5Shot63[4];
