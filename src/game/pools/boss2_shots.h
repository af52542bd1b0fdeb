// The 41 shot kinds of Boss2, the boss of the first stage.
#pragma once
#include "game/boss_records.h"
#include "game/bullet_slots.h"

// The aimed volley of Boss2Shot13 keeps a wave tick; the two words after y are written at launch and read by
// nothing.
struct Boss2Shot13Slot {
  int32_t frame, spare1, tick;
  float x, y;
  int32_t launchWord1, launchWord2;
  float dx, dy, x0, y0, angle, speed;
  int32_t spare2, active;
};
static_assert(sizeof(Boss2Shot13Slot) == 60);

inline BulletSlot60 gBoss2Shot01[5], gBoss2Shot02[5], gBoss2Shot03[5], gBoss2Shot04[5], gBoss2Shot05[5],
    gBoss2Shot06[5], gBoss2Shot07[5], gBoss2Shot08[5], gBoss2Shot09[5], gBoss2Shot10[5];
inline BulletSlot32 gBoss2Shot11[20], gBoss2Shot12[20];
inline Boss2Shot13Slot gBoss2Shot13[20];
inline AngleBulletSlot gBoss2Shot14[25];
inline AngleBulletSlot gBoss2Shot15[36], gBoss2Shot16[36], gBoss2Shot17[36], gBoss2Shot18[36], gBoss2Shot19[36],
    gBoss2Shot20[36];
inline AngleBulletSlot gBoss2Shot21[108], gBoss2Shot22[108], gBoss2Shot23[108], gBoss2Shot24[108], gBoss2Shot25[108],
    gBoss2Shot26[108];
inline AngleBulletSlot gBoss2Shot27[25], gBoss2Shot28[35], gBoss2Shot29[35];
inline BulletSlot32 gBoss2Shot30[30], gBoss2Shot31[30];
inline BulletSlot32 gBoss2Shot32[20], gBoss2Shot33[20], gBoss2Shot34[20], gBoss2Shot35[20];
inline BulletSlot32 gBoss2Shot36[35], gBoss2Shot37[50], gBoss2Shot38[50];
inline BulletSlot32 gBoss2Shot39[2], gBoss2Shot40[3], gBoss2Shot41[4];
