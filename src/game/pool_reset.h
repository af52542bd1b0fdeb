// The object reset, record by record: one reset routine per record type and the rule that tunes it, and the
// tables that list every pool in the order in which the two resets visit them. The order matters wherever a
// routine draws random animation frames: it fixes which number lands in which record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <span>
#include <type_traits>
#include <variant>

#include "game/backdrop_records.h"
#include "game/bomb_shards.h"
#include "game/boss_records.h"
#include "game/bullet_slots.h"
#include "game/debris_pieces.h"
#include "game/enemy_slot.h"
#include "game/homing.h"
#include "game/lock_marker.h"
#include "game/parking.h"
#include "game/pools/boss2_shots.h"
#include "game/shot_pools.h"

// Headings restart at -3 degrees (worked out in double precision, stored as a float); the narrow fans at
// -3 pi / 580.
constexpr float kResetAngle = static_cast<float>(-3.0 * std::numbers::pi / 180.0);
constexpr float kNarrowResetAngle = static_cast<float>(-3.0 * std::numbers::pi / 580.0);

// How one pool departs from its record type's rule.
struct ResetRule {
  static constexpr int kTypeRange = -1;
  int frameRange = kTypeRange;  // the animation frame gets Rand() % frameRange; 0 writes 0 without a draw
  bool clearSpares = false;     // the spare words the type's rule leaves are written 0 as well
  bool keepDegrees = false;     // AngleBulletSlot: the whole-degree angle is left
  bool keepPhase = false;       // HomingSlot of the missiles: the launch timer is left
  bool narrowAngle = false;     // the angle restarts at -3 pi / 580
  bool clearHitFlags = false;   // BossState: hitSeen and hitFlag are written too
  uint32_t keepFront = 0;       // EnemySlot: bit i leaves front word i
  float parkY = kParkY;         // EnemySlot
  float startEnergy = 0.0f;     // BossState
  bool untouched = false;       // the reset leaves the pool as it is; it is listed so that what counts pools sees it
};

// Bit for the front word at this byte offset, for ResetRule::keepFront.
constexpr uint32_t FrontWord(std::size_t offset) { return 1u << (offset / 4); }

using PoolSpan = std::variant<
    std::span<LockMarker>, std::span<HomingSlot>, std::span<DebrisPiece>, std::span<BombShard>, std::span<ShotSlot>,
    std::span<MissileSlot>, std::span<ParadeRecord>, std::span<EnemySlot<DescenderWords>>,
    std::span<EnemySlot<LoopExplosionSpare>>, std::span<EnemySlot<LoopSpareExplosion>>,
    std::span<EnemySlot<SpinnerWords>>, std::span<EnemySlot<GunshipDWords>>, std::span<Szak6ESlot>,
    std::span<EnemySlot<WaveWords>>, std::span<EnemySlot<FormationWords>>, std::span<HeavySlot52>,
    std::span<EnemySlot<Szak60Words>>, std::span<BulletSlot32>, std::span<BulletSlot56>, std::span<BulletSlot60>,
    std::span<BulletSlot64>, std::span<WaveBulletSlot56>, std::span<FanBulletSlot56>, std::span<PairBulletSlot56>,
    std::span<AngleBulletSlot>, std::span<Boss2Shot13Slot>, std::span<BossState<0>>, std::span<BossState<6>>,
    std::span<BossState<12>>, std::span<BossState<18>>, std::span<IntroRecord>, std::span<BigBlast>,
    std::span<SmallBlast>, std::span<WeaveSlot>, std::span<BeamSlot>, std::span<StreakParticle>>;

struct PoolRow {
  PoolSpan pool;
  ResetRule rule;
};

namespace pool_detail {
template <typename A>
constexpr auto* FirstRecord(A& a) {
  if constexpr (std::is_array_v<A>) {
    return FirstRecord(a[0]);
  } else {
    return &a;
  }
}
}  // namespace pool_detail

// A row for a pool: an array of records (of shooters x bullets where it has two dimensions) or one record.
template <typename A>
constexpr PoolRow Pool(A& pool, ResetRule rule = {}) {
  using Record = std::remove_all_extents_t<A>;
  return {std::span<Record>(pool_detail::FirstRecord(pool), sizeof(A) / sizeof(Record)), rule};
}

// Rows for several pools that share one rule, in the order given.
template <typename... A>
constexpr std::array<PoolRow, sizeof...(A)> Rows(ResetRule rule, A&... pools) {
  return {Pool(pools, rule)...};
}

// One table of rows from consecutive runs.
template <std::size_t... N>
constexpr std::array<PoolRow, (N + ...)> Concat(const std::array<PoolRow, N>&... runs) {
  std::array<PoolRow, (N + ...)> table{};
  std::size_t next = 0;
  const auto append = [&](const auto& run) {
    for (const PoolRow& row : run) table[next++] = row;
  };
  (append(runs), ...);
  return table;
}

// Every pool in the order of ResetObjectsA (markers, homing weapons, the player's pools, the enemy kinds) and
// of ResetObjectsB (boss intros, then each boss with its shot kinds and blasts, then the star streaks).
std::span<const PoolRow> ResetRowsA();
std::span<const PoolRow> ResetRowsB();

// Resets every record of every row, rows in order.
void ResetPools(std::span<const PoolRow> rows);
