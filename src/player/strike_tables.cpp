/*
 * Builds the constant tables that shot collision walks: a row per enemy kind with its slots, hit
 * function, two lowest-y limits, x reach per pool column, y reach, points and optional direct
 * scoring, and a row per boss with its record, hit function, boxes, points and shard damage.
 * StrikeAt goes through kinds and then bosses in the tables' order, so row order is the order in
 * which targets are tested and scored. The Slots helpers turn a pool array or a single record into
 * one slot-span type so both fit the same row. A compile-time check ties each row's position to
 * its enum value, and kStrikeTables, the default tables of StrikeAt and UpdatePlayerShots, is
 * built from the two runtime arrays.
 */
#include "player/strike_tables.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/large_crossers.h"
#include "game/pools/side_crossers.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/pools/szak12.h"
#include "game/pools/wave_kinds.h"

namespace {

// A whole pool becomes a span of all N slots; StrikeSlot tests every index in it and hands that
// index to the kind's hit function.
template <typename Slot, std::size_t N>
constexpr EnemySlots Slots(Slot (&pool)[N]) {
  return std::span<Slot>(pool);
}
template <typename Slot>
constexpr EnemySlots Slots(Slot& single) {
  // A single record becomes a span of one, so the index passed to the hit function is always 0,
  // which the heavies' lambdas ignore.
  return std::span<Slot>(&single, 1);
}

// A row given this flag scores its pool-A points through AddScoreDirect instead of AddScore;
// StrikeSlot reads it only for column 0.
constexpr bool k20Direct = true;

// The common boxes: small kinds, crossers, drifters and formations, then the heavies' bodies.
constexpr Reach kSmallY{-60, 50};
// A reach is an inclusive range added to the target's whole-pixel position: a heavy at x 300 is
// struck by pool A or B points from x 360 to 380.
constexpr Reach kHeavyA{60, 80};
// Pool C reaches wider: for the same heavy at x 300, points from 340 to 440.
constexpr Reach kHeavyC{40, 140};
// Shared y reach of every boss: a boss at y 100 is struck by points from y 110 to 300, but
// StrikeBoss skips any boss whose y is below 0.
constexpr Reach kBossY{10, 200};

}  // namespace

// clang-format off
constexpr std::array<KindBox, kKindCount> kKindBoxTable{{
    // kind           slots            hit           lowest y   x: pool A     pool B       pool C     y       points A, B, C
    {Kind::Szak10,  Slots(gSzak10),  HitSzak10,  -45, -45, {{-40, 50}, {-60, 70}, {-20, 70}}, kSmallY, {100, 50, 50}},
    {Kind::Szak3,   Slots(gSzak3),   HitSzak3,   -30, -30, {{-40, 60}, {-40, 60}, {0, 60}},   {-60, 60}, {250, 250, 250}},
    {Kind::Szak4,   Slots(gSzak4),   HitSzak4,   -30, -30, {{-40, 80}, {-40, 80}, {0, 80}},   {-60, 60}, {250, 250, 250}},
    {Kind::Szak1A,  Slots(gSzak1A),  HitSzak1A,  -50, -50, {{-40, 40}, {-60, 60}, {-20, 60}}, kSmallY, {100, 50, 50}},
    {Kind::Szak1B,  Slots(gSzak1B),  HitSzak1B,  -50, -50, {{-40, 40}, {-60, 60}, {-20, 60}}, kSmallY, {100, 50, 50}},
    {Kind::Szak6A,  Slots(gSzak6A),  HitSzak6A,  -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {100, 50, 50}},
    {Kind::Szak6B,  Slots(gSzak6B),  HitSzak6B,  -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {100, 50, 50}},
    {Kind::Szak6C,  Slots(gSzak6C),  HitSzak6C,  -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {100, 50, 50}},
    {Kind::Szak9,   Slots(gSzak9),   HitSzak9,   -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {100, 50, 50}},
    {Kind::Szak6D,  Slots(gSzak6D),  HitSzak6D,  -60, -60, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {150, 50, 50}},
    {Kind::Szak6E,  Slots(gSzak6E),  HitSzak6E,  -60, -60, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {150, 50, 50}},
    {Kind::Szak12,  Slots(gSzak12),  HitSzak12,  -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {100, 50, 50}},
    {Kind::Szak13A, Slots(gSzak13A), HitSzak13A, -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {200, 50, 50}},
    {Kind::Szak13B, Slots(gSzak13B), HitSzak13B, -30, -30, {{-40, 60}, {-60, 80}, {-20, 80}}, kSmallY, {200, 50, 50}},
    {Kind::Szak52A, Slots(gSzak52A), HitSzak52A, -30, 5,   {{0, 140}, {0, 140}, {0, 180}},    kSmallY, {100, 50, 50}},
    {Kind::Szak52B, Slots(gSzak52B), HitSzak52B, -30, 5,   {{0, 140}, {0, 140}, {0, 180}},    kSmallY, {100, 50, 50}},
    {Kind::Szak21A, Slots(gSzak21A), HitSzak21A, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak21B, Slots(gSzak21B), HitSzak21B, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak21C, Slots(gSzak21C), HitSzak21C, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak22A, Slots(gSzak22A), HitSzak22A, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak22B, Slots(gSzak22B), HitSzak22B, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak22C, Slots(gSzak22C), HitSzak22C, -30, -30, {{0, 30}, {0, 30}, {0, 70}},       kSmallY, {20, 50, 50}, k20Direct},
    {Kind::Szak30A, Slots(gSzak30A), HitSzak30A, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak31A, Slots(gSzak31A), HitSzak31A, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak32A, Slots(gSzak32A), HitSzak32A, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak33A, Slots(gSzak33A), HitSzak33A, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak30B, Slots(gSzak30B), HitSzak30B, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak31B, Slots(gSzak31B), HitSzak31B, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak32B, Slots(gSzak32B), HitSzak32B, -32, -32, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak33B, Slots(gSzak33B), HitSzak33B, -30, -30, {{0, 40}, {0, 40}, {0, 80}},       kSmallY, {100, 50, 50}},
    {Kind::Szak40A, Slots(gSzak40A), HitSzak40A, -30, -30, {{0, 60}, {0, 60}, {0, 100}},      kSmallY, {250, 250, 250}},
    {Kind::Szak41A, Slots(gSzak41A), HitSzak41A, -30, -30, {{0, 60}, {0, 60}, {0, 100}},      kSmallY, {250, 250, 250}},
    {Kind::Szak40B, Slots(gSzak40B), HitSzak40B, -30, -30, {{0, 60}, {0, 60}, {0, 100}},      kSmallY, {250, 250, 250}},
    {Kind::Szak41B, Slots(gSzak41B), HitSzak41B, -30, -30, {{0, 60}, {0, 60}, {0, 100}},      kSmallY, {250, 250, 250}},
    // The heavies have one record each and hit functions without a slot.
    {Kind::Szak50A, Slots(gSzak50A), [](int) { HitSzak50A(); }, -30, -30, {kNoHit, kNoHit, {40, 80}}, kSmallY, {0, 0, 50}},
    {Kind::Szak51,  Slots(gSzak51),  [](int) { HitSzak51(); },  -30, 5,   {{60, 120}, {60, 120}, {40, 180}}, kSmallY, {100, 50, 50}},
    {Kind::Szak52C, Slots(gSzak52C), [](int) { HitSzak52C(); }, -30, 5,   {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {100, 50, 50}},
    {Kind::Szak53A, Slots(gSzak53A), [](int) { HitSzak53A(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    {Kind::Szak53B, Slots(gSzak53B), [](int) { HitSzak53B(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    {Kind::Szak50B, Slots(gSzak50B), [](int) { HitSzak50B(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    {Kind::Szak50C, Slots(gSzak50C), [](int) { HitSzak50C(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    {Kind::Szak54A, Slots(gSzak54A), [](int) { HitSzak54A(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    {Kind::Szak54B, Slots(gSzak54B), [](int) { HitSzak54B(); }, -30, -30, {kHeavyA, kHeavyA, kHeavyC}, kSmallY, {300, 300, 300}},
    // Strikes only from its 25th touch on (the hit counter in its record).
    {Kind::Szak60,  Slots(gSzak60),  [](int) { HitSzak60(); },  -30, -30, {{60, 180}, {60, 180}, {40, 240}}, {-60, 200}, {500, 500, 500}},
}};

// A boss hit by a shot of pool A or B stops the shot; missiles and shards pass on. Shard damage is
// energy per second, scaled by frame time: Boss7's 35 over a 0.02 s frame takes 0.7.
constexpr std::array<BossBox, kBossCount> kBossBoxTable{{
    // boss       record   hit       x: pool A      pool B     pool C      y       points A, B, C  shard damage
    {Boss::Boss2, &gBoss2, HitBoss2, {{80, 300}, {80, 300}, {80, 340}}, kBossY, {100, 50, 50}, 40},
    {Boss::Boss4, &gBoss4, HitBoss4, {{80, 300}, {80, 300}, {80, 340}}, kBossY, {100, 50, 50}, 40},
    {Boss::Boss8, &gBoss8, HitBoss8, {{80, 320}, {80, 320}, {80, 360}}, kBossY, {100, 50, 50}, 40},
    {Boss::Boss5, &gBoss5, HitBoss5, {{80, 300}, {80, 300}, {80, 340}}, kBossY, {100, 50, 50}, 40},
    {Boss::Boss6, &gBoss6, HitBoss6, {{50, 270}, {50, 270}, {50, 310}}, kBossY, {100, 50, 50}, 40},
    {Boss::Boss7, &gBoss7, HitBoss7, {{50, 330}, {50, 330}, {50, 370}}, kBossY, {250, 50, 50}, 35},
    {Boss::Boss3, &gBoss3, HitBoss3, {{50, 390}, {50, 390}, {50, 430}}, kBossY, {250, 60, 60}, 35},
    {Boss::Boss9, &gBoss9, HitBoss9, {{50, 370}, {50, 370}, {50, 410}}, kBossY, {100, 50, 50}, 40},
}};
// clang-format on

consteval bool InOrder() {
  // Each kind row must sit at its enum value, since other code can index the table by Kind.
  for (int i = 0; i < kKindCount; ++i) {
    if (kKindBoxTable[i].kind != static_cast<Kind>(i)) return false;
  }
  // The same rule holds for the boss rows and the Boss enum.
  for (int i = 0; i < kBossCount; ++i) {
    if (kBossBoxTable[i].boss != static_cast<Boss>(i)) return false;
  }
  return true;
}
// Reordering rows or adding an enum value without a row at its position stops the build here.
static_assert(InOrder(), "one row per kind and per boss, in the order of the enums");

// Runtime copies of the constexpr tables; kStrikeTables below is built from these two arrays,
// which are defined before it in this file.
const std::array<KindBox, kKindCount> kKindBoxes = kKindBoxTable;
const std::array<BossBox, kBossCount> kBossBoxes = kBossBoxTable;
const StrikeTables kStrikeTables{kKindBoxes, kBossBoxes};
