// The defeat sequence that every stage boss runs once its energy is gone: explosions over the boss for seven
// seconds (the music stops after five), then every pool is reset and the next scene comes in with a
// transition. One template over the boss's record, its blasts and the values below.
#pragma once
#include <cstdint>

#include "game/bosses.h"

// The fields of a boss record that the stage frame and the defeat use, whatever its number of shot ticks.
struct BossView {
  float* x;
  float* y;
  float* hp;
  float* deathTimer;
  int32_t* attackCounter;
  int32_t* hitSeen;
  int32_t* hitFlag;
};

template <int Ticks>
constexpr BossView ViewOf(BossState<Ticks>& boss) {
  return {&boss.x, &boss.y, &boss.hp, &boss.deathTimer, &boss.attackCounter, &boss.hitSeen, &boss.hitFlag};
}

struct BossDefeat {
  Boss key;
  BossView boss;
  BigBlast* big;      // 8
  SmallBlast* small;  // 6
  // The blasts jump to random spots over the boss: x within spreadX (shifted left), y within their own spread.
  int32_t spreadX, bigSpreadY, smallSpreadY;
  int32_t nextScene, wipeSteps;
};

// The defeat values of each boss, in the order of the Boss enum.
extern const BossDefeat kBossDefeats[kBossCount];

// One step of the sequence; nothing while the boss still has energy.
void DefeatBoss(const BossDefeat& defeat);

void DefeatBoss2();
void DefeatBoss4();
void DefeatBoss8();
void DefeatBoss5();
void DefeatBoss6();
void DefeatBoss7();
void DefeatBoss3();
void DefeatBoss9();
