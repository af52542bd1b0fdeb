// The 24 homing-missile sets written out once more by hand, for the tests to hold the code to.
#pragma once
#include <span>
#include <variant>

#include "game/bosses.h"
#include "game/homing.h"
#include "game/lock_marker.h"
#include "game/pools/formations.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "player/homing_missiles.h"
#include "player/strike_tables.h"

// Lists the homing-missile sets as MissileSetCase rows so that one test loop can run them all.
// Each row pairs a set's launch, home and draw functions with its missile slots, lock markers and
// target. The remaining columns hold what the tests expect: which launch rules apply, the launch
// offset from the ship's corner, the first marker x that counts as off screen, the top of the hit
// box, the boss energy drained per second, and two draw modes. Each row's spans point at the set's
// global arrays, so the tests' writes through them change the same state the game functions read.
enum class LaunchKind { EnemyA, EnemyB, BossA, BossB, BossPlain };
// Settings for the sprite and lightning columns, running from Never through One and Two to Always.
enum class Mode { Never, One, Two, Always };

// One set's row; the tests only read it.
struct MissileSetCase {
  const char* name;
  // launch, home and draw each take an int; the tests shown pass 0 and then check the set's own
  // slots.
  void (*launch)(int);
  void (*home)(int);
  void (*draw)(int);
  // Spans over the set's global arrays, with slot and marker paired by index.
  std::span<HomingSlot> missiles;
  std::span<LockMarker> markers;
  // Either an enemy kind or a boss; the tests dispatch on it to read hit flags and energy.
  std::variant<Kind, Boss> target;
  // Selects which expected speed, timer and offset rules apply in the launch test.
  LaunchKind launchKind;
  float launchDx, launchDy;  // from the ship's corner
  // screenRight is the first marker x that blocks a launch (540 to 543), and hitTop is the
  // smallest dy below the marker that still hits (20 to 23).
  int screenRight, hitTop;
  // Boss hp drained per second while a hit lands; it is 0 for the enemy kinds.
  float energyPerSecond;
  // Sets when the sprite and the lightning are drawn for this set.
  Mode sprite, lightning;
};

// clang-format off
inline const MissileSetCase kMissileSetCases[] = {
    {"Szak3", LaunchMissileOnSzak3, HomeMissileOnSzak3, DrawMissileOnSzak3, gHomingMissilesSzak3, gSzak3Lock, Kind::Szak3, LaunchKind::EnemyA, 20, 10, 540, 20, 0, Mode::One, Mode::Two},
    {"Szak4", LaunchMissileOnSzak4, HomeMissileOnSzak4, DrawMissileOnSzak4, gHomingMissilesSzak4, gSzak4Lock, Kind::Szak4, LaunchKind::EnemyA, 20, 10, 540, 20, 0, Mode::One, Mode::Two},
    {"Szak21A", LaunchMissileOnSzak21A, HomeMissileOnSzak21A, DrawMissileOnSzak21A, gHomingMissilesSzak21A, gSzak21ALock, Kind::Szak21A, LaunchKind::EnemyA, 20, 10, 540, 20, 0, Mode::One, Mode::Two},
    {"Szak22A", LaunchMissileOnSzak22A, HomeMissileOnSzak22A, DrawMissileOnSzak22A, gHomingMissilesSzak22A, gSzak22ALock, Kind::Szak22A, LaunchKind::EnemyA, 20, 10, 540, 20, 0, Mode::One, Mode::Two},
    {"Szak40A", LaunchMissileOnSzak40A, HomeMissileOnSzak40A, DrawMissileOnSzak40A, gHomingMissilesSzak40A, gSzak40ALock, Kind::Szak40A, LaunchKind::EnemyB, 20, 10, 540, 20, 0, Mode::One, Mode::Two},
    {"Szak41A", LaunchMissileOnSzak41A, HomeMissileOnSzak41A, DrawMissileOnSzak41A, gHomingMissilesSzak41A, gSzak41ALock, Kind::Szak41A, LaunchKind::EnemyB, 20, 9, 541, 21, 0, Mode::One, Mode::Two},
    {"Szak40B", LaunchMissileOnSzak40B, HomeMissileOnSzak40B, DrawMissileOnSzak40B, gHomingMissilesSzak40B, gSzak40BLock, Kind::Szak40B, LaunchKind::EnemyB, 20, 9, 542, 22, 0, Mode::One, Mode::Two},
    {"Szak41B", LaunchMissileOnSzak41B, HomeMissileOnSzak41B, DrawMissileOnSzak41B, gHomingMissilesSzak41B, gSzak41BLock, Kind::Szak41B, LaunchKind::EnemyB, 20, 8, 543, 23, 0, Mode::One, Mode::Two},
    {"Boss2A", LaunchMissileOnBoss2A, HomeMissileOnBoss2A, DrawMissileOnBoss2A, gHomingMissilesBoss2A, gBoss2LockA, Boss::Boss2, LaunchKind::BossA, 15, 10, 540, 20, 100, Mode::One, Mode::One},
    {"Boss2B", LaunchMissileOnBoss2B, HomeMissileOnBoss2B, DrawMissileOnBoss2B, gHomingMissilesBoss2B, gBoss2LockB, Boss::Boss2, LaunchKind::BossB, 25, 10, 540, 20, 100, Mode::One, Mode::Never},
    {"Boss4A", LaunchMissileOnBoss4A, HomeMissileOnBoss4A, DrawMissileOnBoss4A, gHomingMissilesBoss4A, gBoss4LockA, Boss::Boss4, LaunchKind::BossA, -20, 10, 540, 20, 150, Mode::One, Mode::One},
    {"Boss4B", LaunchMissileOnBoss4B, HomeMissileOnBoss4B, DrawMissileOnBoss4B, gHomingMissilesBoss4B, gBoss4LockB, Boss::Boss4, LaunchKind::BossB, 60, 10, 540, 20, 150, Mode::One, Mode::Never},
    {"Boss8A", LaunchMissileOnBoss8A, HomeMissileOnBoss8A, DrawMissileOnBoss8A, gHomingMissilesBoss8A, gBoss8LockA, Boss::Boss8, LaunchKind::BossPlain, -20, 10, 540, 20, 150, Mode::One, Mode::Two},
    {"Boss8B", LaunchMissileOnBoss8B, HomeMissileOnBoss8B, DrawMissileOnBoss8B, gHomingMissilesBoss8B, gBoss8LockB, Boss::Boss8, LaunchKind::BossPlain, 60, 10, 540, 20, 150, Mode::One, Mode::Never},
    {"Boss5A", LaunchMissileOnBoss5A, HomeMissileOnBoss5A, DrawMissileOnBoss5A, gHomingMissilesBoss5A, gBoss5LockA, Boss::Boss5, LaunchKind::BossA, -20, 10, 540, 20, 150, Mode::Two, Mode::One},
    {"Boss5B", LaunchMissileOnBoss5B, HomeMissileOnBoss5B, DrawMissileOnBoss5B, gHomingMissilesBoss5B, gBoss5LockB, Boss::Boss5, LaunchKind::BossB, 60, 10, 540, 20, 150, Mode::Two, Mode::Never},
    {"Boss6A", LaunchMissileOnBoss6A, HomeMissileOnBoss6A, DrawMissileOnBoss6A, gHomingMissilesBoss6A, gBoss6LockA, Boss::Boss6, LaunchKind::BossPlain, -20, 10, 540, 20, 150, Mode::One, Mode::Two},
    {"Boss6B", LaunchMissileOnBoss6B, HomeMissileOnBoss6B, DrawMissileOnBoss6B, gHomingMissilesBoss6B, gBoss6LockB, Boss::Boss6, LaunchKind::BossPlain, 60, 10, 540, 20, 150, Mode::One, Mode::Never},
    {"Boss7A", LaunchMissileOnBoss7A, HomeMissileOnBoss7A, DrawMissileOnBoss7A, gHomingMissilesBoss7A, gBoss7LockA, Boss::Boss7, LaunchKind::BossPlain, -20, 10, 540, 20, 150, Mode::One, Mode::Two},
    {"Boss7B", LaunchMissileOnBoss7B, HomeMissileOnBoss7B, DrawMissileOnBoss7B, gHomingMissilesBoss7B, gBoss7LockB, Boss::Boss7, LaunchKind::BossPlain, 60, 10, 540, 20, 150, Mode::One, Mode::Never},
    {"Boss3A", LaunchMissileOnBoss3A, HomeMissileOnBoss3A, DrawMissileOnBoss3A, gHomingMissilesBoss3A, gBoss3LockA, Boss::Boss3, LaunchKind::BossA, -20, 10, 540, 20, 150, Mode::Never, Mode::One},
    {"Boss3B", LaunchMissileOnBoss3B, HomeMissileOnBoss3B, DrawMissileOnBoss3B, gHomingMissilesBoss3B, gBoss3LockB, Boss::Boss3, LaunchKind::BossB, 60, 10, 540, 20, 150, Mode::Never, Mode::Never},
    {"Boss9A", LaunchMissileOnBoss9A, HomeMissileOnBoss9A, DrawMissileOnBoss9A, gHomingMissilesBoss9A, gBoss9LockA, Boss::Boss9, LaunchKind::BossPlain, -20, 10, 540, 20, 150, Mode::Never, Mode::Always},
    {"Boss9B", LaunchMissileOnBoss9B, HomeMissileOnBoss9B, DrawMissileOnBoss9B, gHomingMissilesBoss9B, gBoss9LockB, Boss::Boss9, LaunchKind::BossPlain, 60, 10, 540, 20, 150, Mode::Never, Mode::Never},
};
// clang-format on
