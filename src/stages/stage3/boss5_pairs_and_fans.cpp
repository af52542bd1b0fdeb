// Boss5's falling pairs (Boss5Shot35 to 37), rings (38, 39) and three-way fans (40, 41), as rows of their
// families.
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/pair_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage3/boss5_shots.h"

namespace {

constexpr Shooter kBoss5 = RecordOf<gBoss5>();

// ---- Pairs: ten a cycle of 140 calls, in two runs of five, under the hull's middle; each falls at 200 and
// shows cell 3 of VAL405 for both bullets. 37's bullets drift apart at 20 a second each.
constexpr PairShotRow kPairs[] = {
    PairRow(gBoss5Shot35, kBoss5, 200.0f, 80.0f, 200.0f),
    PairRow(gBoss5Shot36, kBoss5, 200.0f, 100.0f, 180.0f),
    PairRow(gBoss5Shot37, kBoss5, 200.0f, 120.0f, 180.0f, 20.0f),
};

// ---- Rings and fans: VAL20241's 24 cells, aimed 20 pixels into the ship, gone past -20 at the left and top.
// The rings send a wave of 12 every 30 calls from one flank, 6 waves a cycle of 250; the fans send three
// bullets 12 degrees apart (a circle in 30 steps, the first one step before the aim), the middle one at the
// ship, on five ticks of a cycle of 200.
constexpr DueTicks kRingDue = {30, 60, 90, 120, 150, 180};
constexpr DueTicks kFanDue = {20, 40, 90, 110, 160};

constexpr AimedFanShotRow Waves(FanRecords records, Offset muzzle, float speed, FanShape shape, int32_t steps,
                                int32_t lead, int32_t waveSize, int32_t period, const DueTicks& due) {
  return {.records = records,
          .shooter = kBoss5,
          .shooterSlot = 0,
          .muzzle = muzzle,
          .speed = speed,
          .aim = 20.0f,
          .shape = shape,
          .steps = steps,
          .lead = lead,
          .sum = FanSum::LeadFirst,  // a ring has no lead
          .waveSize = waveSize,
          .cycle = {period, 0, Wrap::BeforeTest},
          .due = due,
          .edge = -20.0f,
          .box = {10, 30, 20, 30},
          .draw = FanDraw::Sprite,
          .sprite = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive}};
}

using Fans = std::span<FanBulletSlot56>;
// clang-format off
constexpr AimedFanShotRow kFans[] = {
    //    records             muzzle      speed  shape            steps  lead  wave  period  due
    Waves(Fans(gBoss5Shot38), {110, 130}, 140,   FanShape::Ring,  12,    0,    12,   250,    kRingDue),
    Waves(Fans(gBoss5Shot39), {310, 130}, 140,   FanShape::Ring,  12,    0,    12,   250,    kRingDue),
    Waves(Fans(gBoss5Shot40), {60, 100},  150,   FanShape::Fan,   30,    1,    3,    200,    kFanDue),
    Waves(Fans(gBoss5Shot41), {360, 100}, 150,   FanShape::Fan,   30,    1,    3,    200,    kFanDue),
};
// clang-format on

template <typename Record, std::size_t N>
constexpr bool Holds(const FanRecords& records, Record (&pool)[N]) {
  return std::get<std::span<Record>>(records).data() == pool;
}

}  // namespace

#define ZANTOREX_BOSS5_PAIR(n, row) \
  static_assert(std::get<std::span<BulletSlot32>>(kPairs[row].records).data() == gBoss5Shot##n); \
  void FireBoss5Shot##n(int) { FirePairShot(kPairs[row]); } \
  void LaunchBoss5Shot##n(int i, int first) { LaunchPairShot(kPairs[row], i, first); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, PairShot, kPairs[row])
ZANTOREX_BOSS5_PAIR(35, 0)
ZANTOREX_BOSS5_PAIR(36, 1)
ZANTOREX_BOSS5_PAIR(37, 2)
#undef ZANTOREX_BOSS5_PAIR

#define ZANTOREX_BOSS5_FAN_BODY(n, row) \
  static_assert(Holds(kFans[row].records, gBoss5Shot##n)); \
  void FireBoss5Shot##n(int) { FireAimedFanShot(kFans[row]); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, AimedFanShot, kFans[row])
// A ring's record turns by its place in the whole pool, so its launch takes the record alone.
#define ZANTOREX_BOSS5_RING(n, row) \
  ZANTOREX_BOSS5_FAN_BODY(n, row) \
  void LaunchBoss5Shot##n(int i) { LaunchAimedFanShot(kFans[row], i, i); }
#define ZANTOREX_BOSS5_FAN(n, row) \
  ZANTOREX_BOSS5_FAN_BODY(n, row) \
  void LaunchBoss5Shot##n(int i, int first) { LaunchAimedFanShot(kFans[row], i, first); }
ZANTOREX_BOSS5_RING(38, 0)
ZANTOREX_BOSS5_RING(39, 1)
ZANTOREX_BOSS5_FAN(40, 2)
ZANTOREX_BOSS5_FAN(41, 3)
#undef ZANTOREX_BOSS5_RING
#undef ZANTOREX_BOSS5_FAN
#undef ZANTOREX_BOSS5_FAN_BODY
