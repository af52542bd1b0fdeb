// Where the player's weapons strike: one row per enemy kind and one per boss, in the order the weapons test
// them, with the box around each target, the lowest y at which it can be struck, the points per weapon and
// the damage a boss takes.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "game/bosses.h"
#include "game/enemy_slot.h"
#include "game/kind.h"

// What strikes: a shot of pool A or B, a missile of the bomb volley (pool C), or a bomb shard (which strikes
// as pool B does, with damage of its own against bosses).
enum class Striker : uint8_t { ShotA, ShotB, Missile, Shard };

// The column of the tables that a striker uses: pool A, B or C.
constexpr int BoxColumn(Striker striker) {
  switch (striker) {
    case Striker::ShotA: return 0;
    case Striker::Missile: return 2;
    default: return 1;
  }
}

// A range of whole pixels relative to the target's truncated position, both ends included.
struct Reach {
  int32_t from, to;
};
// A weapon that cannot strike the kind at all.
constexpr Reach kNoHit{1, 0};

using EnemySlots =
    std::variant<std::span<EnemySlot<DescenderWords>>, std::span<EnemySlot<LoopExplosionSpare>>,
                 std::span<EnemySlot<LoopSpareExplosion>>, std::span<EnemySlot<SpinnerWords>>,
                 std::span<EnemySlot<GunshipDWords>>, std::span<Szak6ESlot>, std::span<EnemySlot<WaveWords>>,
                 std::span<EnemySlot<FormationWords>>, std::span<HeavySlot52>, std::span<EnemySlot<Szak60Words>>>;

using BossRecord = std::variant<BossState<0>*, BossState<6>*, BossState<12>*, BossState<18>*>;

struct KindBox {
  Kind kind;
  EnemySlots slots;
  void (*hit)(int slot);
  float lowestY;         // a slot whose y is below it is skipped (one exactly at it is tested)
  float lowestYMissile;  // the same for the volley missiles
  Reach x[3];            // pools A, B, C
  Reach y;
  int32_t points[3];     // pools A, B, C
  bool directA = false;  // pool A's points go straight onto the score, whatever the game mode
};

struct BossBox {
  Boss boss;
  BossRecord record;
  void (*hit)();
  Reach x[3];
  Reach y;
  int32_t points[3];
  float shardDamage;  // energy a shard takes per second of frame time
};

extern const std::array<KindBox, kKindCount> kKindBoxes;
extern const std::array<BossBox, kBossCount> kBossBoxes;

struct StrikeTables {
  std::span<const KindBox> kinds;
  std::span<const BossBox> bosses;
};
extern const StrikeTables kStrikeTables;
