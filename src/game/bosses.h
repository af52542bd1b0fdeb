// The eight stage bosses, in the one order in which the player's weapons, the lock-on, the homing missiles and
// the resets visit them: each boss's record and start energy, the picture that rises before three of them,
// its two sets of lock-on markers, the explosions of its defeat, and its hit function. Their shot kinds live
// with their stages.
#pragma once
#include <cstdint>

#include "game/boss_records.h"
#include "game/lock_marker.h"

enum class Boss : uint8_t { Boss2, Boss4, Boss8, Boss5, Boss6, Boss7, Boss3, Boss9, Count };
constexpr int kBossCount = static_cast<int>(Boss::Count);

// Shot ticks: 12 in Boss2 (its spirals), 6 in Boss5 and Boss6 (their weave streams), 18 in Boss8.
inline BossState<12> gBoss2;
inline BossState<0> gBoss4, gBoss7, gBoss3, gBoss9;
inline BossState<6> gBoss5, gBoss6;
inline BossState<18> gBoss8;

constexpr float kBoss2StartEnergy = 1020.0f;
constexpr float kBoss4StartEnergy = 600.0f;
constexpr float kBoss8StartEnergy = 1500.0f;
constexpr float kBoss5StartEnergy = 800.0f;
constexpr float kBoss6StartEnergy = 1000.0f;
constexpr float kBoss7StartEnergy = 1400.0f;
constexpr float kBoss3StartEnergy = 1000.0f;
constexpr float kBoss9StartEnergy = 1220.0f;

inline IntroRecord gBoss2Intro, gBoss6Intro, gBoss3Intro;

inline LockMarker gBoss2LockA[3], gBoss2LockB[3], gBoss4LockA[3], gBoss4LockB[3], gBoss8LockA[5], gBoss8LockB[5],
    gBoss5LockA[3], gBoss5LockB[3], gBoss6LockA[5], gBoss6LockB[5], gBoss7LockA[9], gBoss7LockB[9], gBoss3LockA[5],
    gBoss3LockB[5], gBoss9LockA[5], gBoss9LockB[5];

inline BigBlast gBoss2BigBlasts[8], gBoss4BigBlasts[8], gBoss8BigBlasts[8], gBoss5BigBlasts[8], gBoss6BigBlasts[8],
    gBoss7BigBlasts[8], gBoss3BigBlasts[8], gBoss9BigBlasts[8];
inline SmallBlast gBoss2SmallBlasts[6], gBoss4SmallBlasts[6], gBoss8SmallBlasts[6], gBoss5SmallBlasts[6],
    gBoss6SmallBlasts[6], gBoss7SmallBlasts[6], gBoss3SmallBlasts[6], gBoss9SmallBlasts[6];

// A hit only marks the boss; its draw turns the mark into the hit flash.
inline void HitBoss2() { gBoss2.hitFlag = 1; }
inline void HitBoss4() { gBoss4.hitFlag = 1; }
inline void HitBoss8() { gBoss8.hitFlag = 1; }
inline void HitBoss5() { gBoss5.hitFlag = 1; }
inline void HitBoss6() { gBoss6.hitFlag = 1; }
inline void HitBoss7() { gBoss7.hitFlag = 1; }
inline void HitBoss3() { gBoss3.hitFlag = 1; }
inline void HitBoss9() { gBoss9.hitFlag = 1; }
