// The object reset: every pool filled with a sentinel, the pair of resets run with a pinned wall clock, then
// every field checked against its record type's rule (random frames replayed from the same seed, in table
// order), every field the rule leaves still holding the sentinel, and the number of random draws pinned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numbers>

#include "engine/random.h"
#include "game/bosses.h"
#include "game/kind.h"
#include "game/object_reset.h"
#include "game/pool_reset.h"
#include "game/pools/boss2_shots.h"
#include "game/pools/boss3_shots.h"
#include "game/pools/boss4_shots.h"
#include "game/pools/boss5_shots.h"
#include "game/pools/boss6_shots.h"
#include "game/pools/boss7_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/pools/boss9_shots.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/large_crossers.h"
#include "game/pools/small_kinds.h"
#include "game/pools/wave_kinds.h"
#include "game/score.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/continue_prompt.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/strike_tables.h"
#include "shell/app.h"
#include "shell/input.h"

namespace {

// Written into every byte of every pool before a reset. A field that still holds it in every byte
// was not written by the reset.
constexpr unsigned char kFill = 0xA5;
// SetUp pins the headless wall clock to this value. The replay reseeds Rand with the same value to
// get the reset's draws back.
constexpr int64_t kWallSeconds = 1234567890;
// −3° in radians, about −0.05236. kNarrow is the same expression with 580 in place of 180, about
// −0.01625.
const float kAngle = static_cast<float>(-3.0 * std::numbers::pi / 180.0);
const float kNarrow = static_cast<float>(-3.0 * std::numbers::pi / 580.0);

// The random numbers that both resets draw: 1187 animation frames of the enemies' bullets in the first,
// 7210 of the bosses' shots (Boss6's right beam draws none) and 4 per star streak (400) in the second.
constexpr uint64_t kDrawsA = 1187;
// 7610 draws in the second reset, so the count reaches 1187 + 7610 = 8797 after both.
constexpr uint64_t kDrawsB = 7210 + 400;

template <typename T>
bool Kept(const T& field) {
  // Compares raw bytes, so the check works the same for ints, floats and whole records.
  const auto* p = reinterpret_cast<const unsigned char*>(&field);
  return std::all_of(p, p + sizeof(T), [](unsigned char c) { return c == kFill; });
}

void FillRows(std::span<const PoolRow> rows) {
  for (const PoolRow& row : rows) {
    // Fills each pool's whole byte span, padding included, so an untouched record can be checked
    // as one block.
    std::visit([](auto pool) { std::memset(static_cast<void*>(pool.data()), kFill, pool.size_bytes()); }, row.pool);
  }
}

// The expected frame of a record whose rule draws one, replayed from the generator.
int Frame(const ResetRule& rule, int typeRange) {
  // A negative frameRange in the rule means use the record type's default. A range of 0 means
  // frame 0 and no draw. For example, a default of 10 with a rule of −1 draws Rand() % 10. Each
  // call consumes one draw, so records must be checked in the order the reset drew for them.
  const int range = rule.frameRange < 0 ? typeRange : rule.frameRange;
  return range == 0 ? 0 : Rand() % range;
}

// Float records are parked at (−500, 2550); records with whole-number coordinates are parked at
// (−500, 500).
template <typename R>
void ExpectParked(const R& r) {
  EXPECT_EQ(r.x, -500.0f);
  EXPECT_EQ(r.y, 2550.0f);
}
template <typename R>
void ExpectParkedWhole(const R& r) {
  EXPECT_EQ(r.x, -500);
  EXPECT_EQ(r.y, 500);
}
// The aim of an aimed bullet: cleared, with the heading restarted.
template <typename R>
void ExpectAimCleared(const R& b, float angle) {
  // The five aim values must sum to 0, and the heading must be back at the given angle.
  EXPECT_EQ(b.dx + b.dy + b.x0 + b.y0 + b.speed, 0.0f);
  EXPECT_EQ(b.angle, angle);
}
// A spare word: cleared where the pool's rule clears spares, else left.
template <typename T>
void ExpectSpare(const T& word, bool cleared) {
  // A cleared spare equals a value-initialised T. A kept spare still holds kFill in every byte.
  if (cleared) {
    EXPECT_EQ(word, T{});
  } else {
    EXPECT_TRUE(Kept(word));
  }
}

// One check per record type, written from the reset's rules.
void Check(const LockMarker& m, const ResetRule&) {
  ExpectParkedWhole(m);
  EXPECT_EQ(m.locked, 0u);
  EXPECT_EQ(m.spare, 0);
}
void Check(const HomingSlot& h, const ResetRule& rule) {
  ExpectParked(h);
  EXPECT_EQ(h.active, 0u);
  EXPECT_EQ(h.aimDx + h.aimDy + h.launchDx + h.launchDy + h.speed, 0.0f);
  EXPECT_EQ(h.angle, kAngle);
  ExpectSpare(h.phase, !rule.keepPhase);
}
void Check(const DebrisPiece& d, const ResetRule&) {
  ExpectParked(d);
  EXPECT_EQ(d.angle, kAngle);
  EXPECT_EQ(d.speed, 0.0f);
  EXPECT_EQ(d.launched + d.column + d.row + d.timer + d.life, 0);
}
void Check(const BombShard& s, const ResetRule&) {
  ExpectParkedWhole(s);
  EXPECT_EQ(s.speed, 0);
  EXPECT_EQ(s.active, 0u);
  EXPECT_EQ(s.angle, kAngle);
}
void Check(const ShotSlot& s, const ResetRule&) {
  ExpectParkedWhole(s);
  EXPECT_EQ(s.active, 0u);
  EXPECT_TRUE(Kept(s.dx) && Kept(s.dy));
}
void Check(const MissileSlot& m, const ResetRule&) {
  ExpectParkedWhole(m);
  EXPECT_EQ(m.t, 0.0f);
  EXPECT_EQ(m.active, 0u);
}
void Check(const ParadeRecord& p, const ResetRule&) {
  ExpectParked(p);
  EXPECT_EQ(p.counter + p.spare2 + p.active, 0);
  EXPECT_EQ(p.speed, 0.0f);
  EXPECT_TRUE(Kept(p.spare1) && Kept(p.spare3));
}
template <typename Front>
void Check(const EnemySlot<Front>& s, const ResetRule& rule) {
  // Reads the Front part of the slot as 32-bit words, so sizeof(Front) must be a multiple of 4 for
  // bit_cast to match sizes. Bit i of keepFront set means word i is kept. For example, keepFront
  // 0b10 clears word 0 and keeps word 1.
  const auto words = std::bit_cast<std::array<uint32_t, sizeof(Front) / 4>>(static_cast<const Front&>(s));
  for (std::size_t i = 0; i < words.size(); ++i) ExpectSpare(words[i], (rule.keepFront >> i & 1) == 0);
  EXPECT_EQ(s.x, -500.0f);
  // The park height comes from the rule: −500 for kinds parked above the field, 2550 for the
  // others.
  EXPECT_EQ(s.y, rule.parkY);
  EXPECT_EQ(s.vx + s.vy, 0.0f);
  EXPECT_EQ(s.noCollision + s.alive + s.hit, 0);
}
void Check(const Szak6ESlot& s, const ResetRule& rule) {
  // Checks the shared enemy fields through the base first, then the one extra field.
  Check(static_cast<const EnemySlot<GunshipEWords>&>(s), rule);
  EXPECT_EQ(s.explosionFrame, 0);
}
void Check(const HeavySlot52& h, const ResetRule&) {
  ExpectParked(h);
  EXPECT_EQ(h.loopCount + h.spare + h.explosionFrame + h.noCollision + h.alive + h.hit, 0);
  EXPECT_EQ(h.vx + h.vy + h.phase, 0.0f);
  EXPECT_TRUE(Kept(h.spiralCounterA) && Kept(h.spiralCounterB));
}
void Check(const BulletSlot32& b, const ResetRule& rule) {
  // The frame is checked first on each record, so that record's draw happens before any later
  // one's.
  EXPECT_EQ(b.frame, Frame(rule, 10));
  ExpectParked(b);
  EXPECT_EQ(b.vx + b.vy, 0.0f);
  EXPECT_EQ(b.active, 0);
  ExpectSpare(b.spare1, rule.clearSpares);
  ExpectSpare(b.spare2, rule.clearSpares);
}
void Check(const BulletSlot56& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 10));
  ExpectParked(b);
  EXPECT_EQ(b.random1 + b.random2 + b.active, 0);
  ExpectSpare(b.spare1, rule.clearSpares);
  ExpectSpare(b.spare2, rule.clearSpares);
  for (const float f : {b.dx, b.dy, b.x0, b.y0, b.angle, b.speed}) EXPECT_TRUE(Kept(f));
}
void Check(const BulletSlot60& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 10));
  ExpectParked(b);
  EXPECT_EQ(b.random1 + b.random2 + b.active, 0);
  ExpectAimCleared(b, kAngle);
  EXPECT_TRUE(Kept(b.spare1) && Kept(b.spare2) && Kept(b.spare3));
}
void Check(const BulletSlot64& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 10));
  ExpectParked(b);
  EXPECT_EQ(b.spare2 + b.spare3 + b.spare4 + b.spare5 + b.active, 0);
  EXPECT_EQ(b.driftX + b.driftY + b.speed + b.turnTimer, 0.0f);
  EXPECT_EQ(b.angle, kAngle);
  EXPECT_TRUE(Kept(b.spare1) && Kept(b.spare6) && Kept(b.spare7));
}
void Check(const WaveBulletSlot56& b, const ResetRule& rule) {
  // This type has a default range of 0, so it draws only when its rule gives a range.
  EXPECT_EQ(b.frame, Frame(rule, 0));
  ExpectParked(b);
  EXPECT_EQ(b.spare1 + b.spare2 + b.waveTimer + b.active, 0);
  ExpectAimCleared(b, kAngle);
  EXPECT_TRUE(Kept(b.spare3));
}
void Check(const FanBulletSlot56& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 7));
  ExpectParked(b);
  EXPECT_EQ(b.tick + b.spare1 + b.spare2 + b.active, 0);
  ExpectSpare(b.spare3, rule.clearSpares);
  // The rule picks which of the two headings the fan restarts at.
  ExpectAimCleared(b, rule.narrowAngle ? kNarrow : kAngle);
}
void Check(const PairBulletSlot56& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 7));
  ExpectParked(b);
  EXPECT_EQ(b.tick + b.spare2 + b.spare3 + b.spare4 + b.spare5 + b.spare7 + b.active, 0);
  EXPECT_EQ(b.vx + b.speed, 0.0f);
  EXPECT_EQ(b.spare6, kAngle);
  EXPECT_TRUE(Kept(b.spare1));
}
void Check(const AngleBulletSlot& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 7));
  ExpectParked(b);
  EXPECT_EQ(b.tick + b.spare2 + b.spare3 + b.active, 0);
  ExpectSpare(b.degrees, !rule.keepDegrees);
  ExpectAimCleared(b, kAngle);
  EXPECT_TRUE(Kept(b.spare1) && Kept(b.spare4));
}
void Check(const Boss2Shot13Slot& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 7));
  ExpectParked(b);
  EXPECT_EQ(b.tick + b.launchWord1 + b.launchWord2 + b.active, 0);
  ExpectAimCleared(b, kAngle);
  EXPECT_TRUE(Kept(b.spare1) && Kept(b.spare2));
}
template <int Ticks>
void Check(const BossState<Ticks>& boss, const ResetRule& rule) {
  EXPECT_EQ(boss.flameCycle + boss.flameFrame + boss.attackCounter + boss.noCollision, 0);
  // Boss types with no shot ticks have no array to check.
  if constexpr (Ticks > 0) {
    for (int i = 0; i < Ticks; ++i) EXPECT_EQ(boss.shotTicks[i], 0);
  }
  ExpectParked(boss);
  EXPECT_EQ(boss.spare1 + boss.spare2 + boss.scriptTimer + boss.deathTimer, 0.0f);
  // Each boss starts from the energy its rule gives.
  EXPECT_EQ(boss.hp, rule.startEnergy);
  ExpectSpare(boss.hitSeen, rule.clearHitFlags);
  ExpectSpare(boss.hitFlag, rule.clearHitFlags);
}
void Check(const IntroRecord& r, const ResetRule&) {
  ExpectParked(r);
  EXPECT_EQ(r.spare + r.vy, 0.0f);
}
void Check(const BigBlast& b, const ResetRule&) {
  EXPECT_EQ(b.frame, 0);
  ExpectParked(b);
  EXPECT_TRUE(Kept(b.spare));
}
void Check(const SmallBlast& b, const ResetRule&) {
  EXPECT_EQ(b.frame, 0);
  ExpectParked(b);
}
void Check(const WeaveSlot& w, const ResetRule&) {
  ExpectParkedWhole(w);
  EXPECT_EQ(w.age, 0.0f);
  EXPECT_EQ(w.active, 0);
  EXPECT_TRUE(Kept(w.spare) && Kept(w.step));
}
void Check(const BeamSlot& b, const ResetRule& rule) {
  EXPECT_EQ(b.frame, Frame(rule, 10));
  ExpectParked(b);
  EXPECT_EQ(b.active, 0);
}
void Check(const StreakParticle& s, const ResetRule&) {
  // Four draws per streak, each in its own statement so the order is fixed: frame 0–6, x −400 to
  // 839 (1240 values), y 0–479, speed 100–199.
  EXPECT_EQ(s.frame, Rand() % 7);
  EXPECT_EQ(s.x, static_cast<float>(Rand() % 1240) - 400.0f);
  EXPECT_EQ(s.y, static_cast<float>(Rand() % 480));
  EXPECT_EQ(s.vx, 0.0f);
  EXPECT_EQ(s.speed, static_cast<float>(Rand() % 100 + 100));
  EXPECT_TRUE(s.x >= -400.0f && s.x <= 839.0f && s.y >= 0.0f && s.y <= 479.0f);
}

void CheckRows(std::span<const PoolRow> rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Tags any failure with the row index.
    SCOPED_TRACE(r);
    std::visit(
        [&](auto pool) {
          for (const auto& record : pool) {
            // Rows the reset must not touch are checked byte by byte for kFill across whole
            // records.
            if (rows[r].rule.untouched) {
              EXPECT_TRUE(Kept(record));
            } else {
              Check(record, rows[r].rule);
            }
          }
        },
        rows[r].pool);
  }
}

template <typename A>
int RowOf(std::span<const PoolRow> rows, const A& pool) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const void* data = std::visit([](auto p) -> const void* { return p.data(); }, rows[r].pool);
    if (data == static_cast<const void*>(&pool)) return static_cast<int>(r);
  }
  return -1;
}

class ObjectReset : public ::testing::Test {
 protected:
  // Each test starts from pools full of kFill and a pinned wall clock, on a fresh headless
  // platform that TearDown shuts down.
  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    plat::headless::SetWallSeconds(kWallSeconds);
    FillRows(ResetRowsA());
    FillRows(ResetRowsB());
  }
  void TearDown() override { plat::Shutdown(); }
};

TEST_F(ObjectReset, EveryFieldFollowsItsRuleAndTheDrawCountIsPinned) {
  ResetObjectsA();
  // The draw counts after each reset are checked before the replay.
  EXPECT_EQ(RandDrawCount(), kDrawsA);
  ResetObjectsB();
  EXPECT_EQ(RandDrawCount(), kDrawsA + kDrawsB);

  // Reseeding restarts the draw count. Replaying the checks in table order must therefore
  // reproduce each frame and reach the same totals, 1187 and then 8797.
  SeedRand(static_cast<uint32_t>(kWallSeconds));
  CheckRows(ResetRowsA());
  EXPECT_EQ(RandDrawCount(), kDrawsA);
  CheckRows(ResetRowsB());
  EXPECT_EQ(RandDrawCount(), kDrawsA + kDrawsB);
}

TEST_F(ObjectReset, TheTablesHoldEveryPoolOnceWithTheGamesCounts) {
  int enemyArrays = 0, enemySlots = 0, bulletArrays = 0;
  for (const PoolRow& row : ResetRowsA()) {
    std::visit(
        [&](auto pool) {
          using Record = typename decltype(pool)::value_type;
          // Records with a noCollision field count as enemy slots. Records with a frame field but
          // no noCollision count as bullet groups.
          if constexpr (requires(Record r) { r.noCollision; }) {
            ++enemyArrays;
            enemySlots += static_cast<int>(pool.size());
          } else if constexpr (requires(Record r) { r.frame; }) {
            ++bulletArrays;
          }
        },
        row.pool);
  }
  EXPECT_EQ(enemyArrays, 44);
  EXPECT_EQ(enemySlots, 136);
  EXPECT_EQ(bulletArrays, 141);
  // 12 + 16 marker arrays, 28 homing arrays, 5 player pools and the parade, 44 kinds, 141 bullet groups.
  EXPECT_EQ(ResetRowsA().size(), 12u + 16 + 28 + 6 + 44 + 141);
  // 3 intros, 8 bosses, 271 shot kinds, 16 blast arrays, the streaks.
  EXPECT_EQ(ResetRowsB().size(), 3u + 8 + 271 + 16 + 1);

  // No two rows share a record.
  std::vector<std::pair<const char*, const char*>> spans;
  for (const auto rows : {ResetRowsA(), ResetRowsB()}) {
    for (const PoolRow& row : rows) {
      std::visit(
          [&](auto pool) {
            const auto* begin = reinterpret_cast<const char*>(pool.data());
            spans.emplace_back(begin, begin + pool.size_bytes());
          },
          row.pool);
    }
  }
  // After sorting by start address, each span must end at or before the next one begins; any
  // overlap fails.
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].second, spans[i].first);
}

TEST_F(ObjectReset, PoolsComeInTheGameOrder) {
  const auto a = ResetRowsA(), b = ResetRowsB();
  // The kinds in the weapons' order, each right before its bullets.
  int last = -1;
  // Row indices must rise strictly as kKindBoxes is walked.
  for (const KindBox& box : kKindBoxes) {
    const int row = std::visit([&](auto slots) { return RowOf(a, *slots.data()); }, box.slots);
    EXPECT_GT(row, last) << kKindNames[static_cast<int>(box.kind)];
    last = row;
  }
  // A kind's bullets come in the row right after the kind itself.
  EXPECT_EQ(RowOf(a, gSzak10ShotA), RowOf(a, gSzak10) + 1);
  EXPECT_EQ(RowOf(a, gSzak53BShotA), RowOf(a, gSzak53BShotC) + 1);
  EXPECT_EQ(RowOf(a, gSzak53BShotB), RowOf(a, gSzak53B) + 1);
  // The bosses in the order 2, 4, 8, 5, 6, 7, 3, 9, after the three intros (2, 6, 3).
  EXPECT_EQ(RowOf(b, gBoss2Intro), 0);
  EXPECT_EQ(RowOf(b, gBoss6Intro), 1);
  EXPECT_EQ(RowOf(b, gBoss3Intro), 2);
  last = 2;
  for (const BossBox& box : kBossBoxes) {
    const int row = std::visit([&](auto* boss) { return RowOf(b, *boss); }, box.record);
    EXPECT_GT(row, last);
    last = row;
  }
  // Boss3's first four shot kinds in boss 4's block, Boss8Shot41 in boss 9's.
  EXPECT_LT(RowOf(b, gBoss4), RowOf(b, gBoss3Shot03));
  EXPECT_EQ(RowOf(b, gBoss3Shot04) + 1, RowOf(b, gBoss4Shot01));
  EXPECT_EQ(RowOf(b, gBoss4Shot02) + 1, RowOf(b, gBoss3Shot01));
  EXPECT_EQ(RowOf(b, gBoss9Shot05) + 1, RowOf(b, gBoss8Shot41));
  EXPECT_EQ(RowOf(b, gBoss6), RowOf(b, gBoss6Shot13) - 1);
  // The star streaks are the last row of the second table.
  EXPECT_EQ(RowOf(b, gStarStreaks), static_cast<int>(b.size()) - 1);
}

TEST_F(ObjectReset, KindsLeaveTheFrontWordsTheirRulesName) {
  // Only the first reset is run, so the second table's pools still hold kFill.
  ResetObjectsA();
  EXPECT_EQ(gSzak10[0].flameFrame, 0);
  EXPECT_EQ(gSzak3[2].spare, 0);
  EXPECT_TRUE(Kept(gSzak1A[0].spare) && Kept(gSzak1B[3].spare));
  EXPECT_TRUE(Kept(gSzak6A[0].angle));
  EXPECT_EQ(gSzak6A[0].spare, 0);
  EXPECT_TRUE(Kept(gSzak6B[1].angle) && Kept(gSzak6B[1].spare) && Kept(gSzak6C[2].spare));
  EXPECT_TRUE(Kept(gSzak6D[0].spare1) && Kept(gSzak6D[0].spare2) && Kept(gSzak6D[0].angle));
  EXPECT_EQ(gSzak6D[0].explosionFrame + gSzak6D[0].loopCount, 0);
  EXPECT_TRUE(Kept(gSzak6E[0].spare1) && Kept(gSzak6E[0].angle));
  EXPECT_EQ(gSzak6E[0].explosionFrame + gSzak6E[0].loopCount, 0);
  EXPECT_EQ(gSzak21C[0].spawnTimer, 0);
  EXPECT_TRUE(Kept(gSzak22C[0].spawnTimer) && Kept(gSzak22C[0].spare3));
  EXPECT_EQ(gSzak22C[0].spare1, 0);
  EXPECT_TRUE(Kept(gSzak40A[4].spinAngle) && Kept(gSzak30B[0].spinAngle));
  EXPECT_EQ(gSzak40A[4].phase, 0.0f);
  EXPECT_EQ(gSzak60.hitCounter, 0);
  EXPECT_EQ(gSzak50A.spare, 0);
  EXPECT_TRUE(Kept(gSzak53A.spiralCounterA) && Kept(gSzak54B.spiralCounterB));
  // Parked above the field: Szak9, Szak12 and the formations.
  EXPECT_EQ(gSzak9[0].y, -500.0f);
  EXPECT_EQ(gSzak41B[0].y, -500.0f);
  EXPECT_EQ(gSzak6A[0].y, 2550.0f);
}

TEST_F(ObjectReset, BulletGroupsDepartFromTheirTypesWhereTheGameDoes) {
  ResetObjectsA();
  ResetObjectsB();
  // Frames 0 (no draw) in these groups.
  for (const int f : {gSzak6BShotA[0].frame, gSzak6CShotA[2].frame, gSzak9ShotB[0].frame, gSzak9ShotD[2].frame,
                      gSzak6DShotG[24].frame}) {
    EXPECT_EQ(f, 0);
  }
  // Spares written in full.
  EXPECT_EQ(gSzak1BShotA[0].spare1 + gSzak53AShotC[0].spare2 + gSzak53BShotA[3].spare1 + gSzak60ShotA[5].spare2 +
                gSzak54BShotA[0].spare1 + gBoss7Shot25[0].spare1,
            0);
  EXPECT_TRUE(Kept(gSzak10ShotC[0][0].spare1) && Kept(gSzak6AShotA[0].spare1) && Kept(gSzak52AShotD[0].spare2));
  // Whole-degree angles kept from Boss2Shot15 on and in Boss6's spirals, not in Boss2Shot14 nor Boss8's.
  EXPECT_EQ(gBoss2Shot14[0].degrees + gBoss8Shot09[0].degrees + gBoss8Shot18[0].degrees, 0);
  EXPECT_TRUE(Kept(gBoss2Shot15[0].degrees) && Kept(gBoss2Shot26[107].degrees) && Kept(gBoss2Shot29[0].degrees) &&
              Kept(gBoss6Shot10[0].degrees));
  // Fans: full form, narrow form, and Boss7's full fan turned by the narrow angle.
  EXPECT_EQ(gBoss4Shot01[0].spare3 + gBoss8Shot41[299].spare3 + gBoss7Shot16[0].spare3, 0);
  // Boss7Shot16 clears its spare like a full fan but takes the narrow heading.
  EXPECT_EQ(gBoss7Shot16[0].angle, kNarrow);
  EXPECT_EQ(gBoss5Shot40[0].angle, kNarrow);
  EXPECT_TRUE(Kept(gBoss6Shot12[0].spare3) && Kept(gSzak51ShotF[0].spare3));
  EXPECT_EQ(gBoss3Shot17[0].angle, kAngle);
  // Homing missiles keep their launch timers, beams do not.
  EXPECT_TRUE(Kept(gHomingMissilesBoss7B[8].phase) && Kept(gHomingMissilesSzak3[0].phase));
  EXPECT_EQ(gHomingBeamsSzak13B[2][14].phase, 0.0f);
}

TEST_F(ObjectReset, BossesGetTheirStartEnergiesAndOnlyBoss2LosesItsHitMarks) {
  ResetObjectsA();
  ResetObjectsB();
  const float energies[] = {gBoss2.hp, gBoss4.hp, gBoss8.hp, gBoss5.hp, gBoss6.hp, gBoss7.hp, gBoss3.hp, gBoss9.hp};
  // Listed in table order 2, 4, 8, 5, 6, 7, 3, 9, matching the energies read above.
  const float expected[] = {1020, 600, 1500, 800, 1000, 1400, 1000, 1220};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(energies[i], expected[i]) << i;
  // Only Boss2 clears hitFlag and hitSeen; the others keep kFill.
  EXPECT_EQ(gBoss2.hitFlag + gBoss2.hitSeen, 0);
  EXPECT_TRUE(Kept(gBoss4.hitFlag) && Kept(gBoss9.hitSeen));
  EXPECT_EQ(gBoss8.shotTicks[17] + gBoss5.shotTicks[5], 0);
  EXPECT_EQ(gBoss6Shot01[0].x, -500);
  EXPECT_EQ(gBoss6Shot01[0].y, 500);
  // Of Boss6's two beams only the left one is reset.
  EXPECT_EQ(gBoss6Shot13.x, -500.0f);
  // The whole right beam record is left as filled.
  EXPECT_TRUE(Kept(gBoss6Shot14));
}

TEST_F(ObjectReset, ShipAndStageStateIsResetAndWhatCarriesOverIsLeft) {
  // Every value set here differs from what the reset writes, so a field left alone is told apart
  // from one that was rewritten.
  gPlayerX = 123.5f;
  gPlayerY = 456.5f;
  gPlayerVX = gPlayerVY = 7.0f;
  gPlayerBankFrame = 6;
  gPlayerBankDir = -1;
  gPlayerAlive = 0;
  gPlayerRespawning = 1;
  gRespawnTimer = 99;
  gShotsAArmed = gShotsBArmed = 0;
  gShotsAFrame = gShotsBFrame = gBombVolleyFrame = 17;
  gBombVolleyActive = gBombBurstActive = gBombBurstFrame = 1;
  gMuzzleFlashA = gMuzzleFlashB = 1;
  gPowerUp = {300.0f, 200.0f, 120.0f, 1, 1};
  gSideShots = 1;
  gPowerUpCount = 4;
  gBeamStreamTimers[11] = 77;
  gStageClock = 5000.0f;
  gStageFrame = 12345;
  gPlayTimeLeft = 3;
  gPlayTimeOver = gTimerMode = 1;
  gPaused = gContinuePrompt = 1;
  gLockAreaX = gLockAreaY = 42;
  gScore = 777;
  gEnergy = 555;
  gBombs = 9;

  ResetObjectsA();

  // Position, side shots, power-up count, score, energy and bombs carry over. Velocities, bank,
  // respawn, weapon timers, the power-up capsule, stage clock, pause and lock area are reset. The
  // play timer goes to 800, the bank frame to 3, and only muzzle flash A to 1.
  EXPECT_EQ(gPlayerX, 123.5f);
  EXPECT_EQ(gPlayerY, 456.5f);
  EXPECT_EQ(gPlayerVX + gPlayerVY, 0.0f);
  EXPECT_EQ(gPlayerBankFrame, 3);
  EXPECT_EQ(gPlayerBankDir, 0);
  EXPECT_EQ(gPlayerAlive, 1u);
  EXPECT_EQ(gPlayerRespawning, 0u);
  EXPECT_EQ(gRespawnTimer, 0);
  EXPECT_EQ(gShotsAArmed + gShotsBArmed, 2u);
  EXPECT_EQ(gShotsAFrame + gShotsBFrame + gBombVolleyFrame, 0u);
  EXPECT_EQ(gBombVolleyActive + gBombBurstActive + gBombBurstFrame, 0u);
  EXPECT_EQ(gMuzzleFlashA, 1u);
  EXPECT_EQ(gMuzzleFlashB, 0u);
  EXPECT_EQ(gPowerUp.x, -500.0f);
  EXPECT_EQ(gPowerUp.y, 2550.0f);
  EXPECT_EQ(gPowerUp.speed, 0.0f);
  EXPECT_EQ(gPowerUp.active + gPowerUp.taken, 0u);
  EXPECT_EQ(gSideShots, 1u);
  EXPECT_EQ(gPowerUpCount, 4);
  EXPECT_EQ(gBeamStreamTimers[11], 0);
  EXPECT_EQ(gStageClock, 0.0f);
  EXPECT_EQ(gStageFrame, 0);
  EXPECT_EQ(gPlayTimeLeft, 800);
  EXPECT_EQ(gPlayTimeOver + gTimerMode, 0);
  EXPECT_EQ(gPaused + gContinuePrompt, 0u);
  EXPECT_EQ(gLockAreaX, -500);
  EXPECT_EQ(gLockAreaY, 500);
  EXPECT_EQ(gScore, 777);
  EXPECT_EQ(gEnergy, 555);
  EXPECT_EQ(gBombs, 9);
}

TEST_F(ObjectReset, TwoResetsInOneSecondDealTheSameFrames) {
  ResetObjectsA();
  ResetObjectsB();
  const int frame = gBoss8Shot26[123].frame;
  const StreakParticle streak = gStarStreaks[99];
  // −1 marks the frame so the second pair of resets must write it again. With the wall clock
  // pinned, both pairs seed alike and deal the same frame and the same streak.
  gBoss8Shot26[123].frame = -1;
  ResetObjectsA();
  ResetObjectsB();
  EXPECT_EQ(gBoss8Shot26[123].frame, frame);
  EXPECT_EQ(std::memcmp(&gStarStreaks[99], &streak, sizeof streak), 0);
}

}  // namespace
