// Boss6's weave streams (Boss6Shot01 to 06), whips (07, 08) and aimed fans (09 to 12), as rows of their families.
// Every muzzle is an offset from the boss's top-left corner, read when a shot leaves; a shot does not follow the
// boss.
#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/weave_stream.h"
#include "enemies/families/whip_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "stages/stage4/boss6_shots.h"

namespace {

constexpr Shooter kBoss6 = RecordOf<gBoss6>();

// ---- Streams: a bullet every 3 calls, its age at 20 a second, the small 20-pixel ball. The three left streams
// leave from one muzzle and the three right ones from the other, 140 apart about the middle of the 380-pixel
// hull; each pair's hook sweeps further than the last. They never hurt the ship.
constexpr int32_t kStreamSpacing = 3;
constexpr float kStreamAgeRate = 20.0f;
constexpr int32_t kLeftStreamX = 110, kRightStreamX = 250, kStreamY = 140;
constexpr Sprite kStreamBall = {&gImgVex3, 20, 20, 1, SpriteBlit::Additive};

constexpr WeaveStreamRow Stream(WeaveSlot (&records)[50], int tick, std::span<const WeaveStep> steps, bool mirrored) {
  return {.records = records,
          .counter = &gBoss6.shotTicks.tick[tick],
          .shooter = kBoss6,
          .muzzleX = mirrored ? kRightStreamX : kLeftStreamX,
          .muzzleY = kStreamY,
          .spacing = kStreamSpacing,
          .ageRate = kStreamAgeRate,
          .steps = steps,
          .mirrored = mirrored,
          .testsShip = false,
          .box = {},
          .sprite = kStreamBall};
}

constexpr WeaveStreamRow kStreams[] = {
    Stream(gBoss6Shot01, 0, kWeaveStepsA, false), Stream(gBoss6Shot02, 1, kWeaveStepsA, true),
    Stream(gBoss6Shot03, 2, kWeaveStepsB, false), Stream(gBoss6Shot04, 3, kWeaveStepsB, true),
    Stream(gBoss6Shot05, 4, kWeaveStepsC, false), Stream(gBoss6Shot06, 5, kWeaveStepsC, true),
};

// ---- Whips: one chain each from the same muzzle, 07 to the left and 08 to the right, leaving 36 degrees below
// the horizontal and curling down through about 66 degrees; a chain's links are left where they were when the
// chain ends.
constexpr ShooterPoint kWhipMuzzle = {175, 30};
constexpr float kWhipStart = 2.0f * kPi / 10.0f;
constexpr std::array<float, kWhipLinks> kLinkSpeeds = {163, 171, 178, 184, 188, 191, 193};
constexpr float kCurlEnd = 17.0f, kCurlDivisor = 280.0f;
constexpr Cell kLinkCell = {0, 0, 30, 30};

constexpr WhipShotRow Whip(BulletSlot64 (&links)[kWhipLinks], WhipSense sense) {
  const bool minus = sense == WhipSense::Minus;
  return {.group = {.pool = PoolOf(links),
                    .shooter = kBoss6,
                    .muzzle = kWhipMuzzle,
                    .picture = {minus ? &gImgVal3017a : &gImgVal3018a, kLinkCell},
                    .shipBox = {0, 30, 10, 30},
                    .bounds = {30, 800},
                    .bombClear = false},
          .sense = sense,
          .startAngle = minus ? -kWhipStart : kWhipStart,
          .speeds = kLinkSpeeds,
          .turnEnd = kCurlEnd,
          .turnDivisor = kCurlDivisor,
          .parksOnClear = false,
          .headPicture = minus ? &gImgVall3017 : &gImgVall3018};
}

constexpr WhipShotRow kWhips[] = {Whip(gBoss6Shot07, WhipSense::Minus), Whip(gBoss6Shot08, WhipSense::Plus)};
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

// ---- Fans: five waves a cycle from a muzzle on either side, each wave spread 12 degrees a shot about the line
// to 20 pixels inside the ship's corner, flying straight on as the glowing ball. The counts wrap after the
// waves are tested, so the last wave is due on the very call the count reaches the cycle.
constexpr Sprite kGlowBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};

template <typename Record>
constexpr AimedFanShotRow Fan(std::span<Record> records, Offset muzzle, float speed, int32_t waveSize, int32_t period,
                              const DueTicks& due) {
  return {.records = records,
          .shooter = kBoss6,
          .shooterSlot = 0,
          .muzzle = muzzle,
          .speed = speed,
          .aim = 20.0f,
          .shape = FanShape::Fan,
          .steps = 30,
          .lead = (waveSize - 1) / 2,
          .sum = FanSum::LeadFirst,
          .waveSize = waveSize,
          .cycle = {period, 0, Wrap::AfterTest},
          .due = due,
          .edge = -20.0f,
          .box = {10, 30, 20, 30},
          .draw = FanDraw::Sprite,
          .sprite = kGlowBall};
}

constexpr DueTicks kWideFanDue = {30, 60, 90, 120, 150};
constexpr DueTicks kNarrowFanDue = {20, 40, 90, 110, 160};
constexpr AimedFanShotRow kFans[] = {
    Fan(std::span<AngleBulletSlot>(gBoss6Shot09), {50, 80}, 200.0f, 7, 150, kWideFanDue),
    Fan(std::span<AngleBulletSlot>(gBoss6Shot10), {210, 80}, 200.0f, 7, 150, kWideFanDue),
    Fan(std::span<FanBulletSlot56>(gBoss6Shot11), {30, 130}, 150.0f, 5, 200, kNarrowFanDue),
    Fan(std::span<FanBulletSlot56>(gBoss6Shot12), {330, 130}, 150.0f, 5, 200, kNarrowFanDue),
};

template <typename Array>
constexpr bool FanHolds(const AimedFanShotRow& row, Array& array) {
  return std::visit([&](auto records) { return static_cast<const void*>(records.data()) == &array[0]; }, row.records);
}

}  // namespace

#define ZANTOREX_BOSS6_STREAM(n, row) \
  static_assert(kStreams[row].records.data() == gBoss6Shot##n); \
  void FireBoss6Shot##n(int) { FireWeaveStream(kStreams[row]); } \
  void SpawnBoss6Shot##n(int i) { SpawnWeaveStream(kStreams[row], i); } \
  void MoveBoss6Shot##n(int) { MoveWeaveStream(kStreams[row]); } \
  void DrawBoss6Shot##n(int) { DrawWeaveStream(kStreams[row]); }
ZANTOREX_BOSS6_STREAM(01, 0)
ZANTOREX_BOSS6_STREAM(02, 1)
ZANTOREX_BOSS6_STREAM(03, 2)
ZANTOREX_BOSS6_STREAM(04, 3)
ZANTOREX_BOSS6_STREAM(05, 4)
ZANTOREX_BOSS6_STREAM(06, 5)
#undef ZANTOREX_BOSS6_STREAM

#define ZANTOREX_BOSS6_WHIP(n, row) \
  static_assert(kWhips[row].group.pool.records.data() == gBoss6Shot##n); \
  void FireBoss6Shot##n(int) { FireWhipShot(kWhips[row]); } \
  void MoveBoss6Shot##n(int) { MoveWhipShot(kWhips[row]); } \
  void DrawBoss6Shot##n(int) { DrawWhipShot(kWhips[row]); }
ZANTOREX_BOSS6_WHIP(07, 0)
ZANTOREX_BOSS6_WHIP(08, 1)
#undef ZANTOREX_BOSS6_WHIP

#define ZANTOREX_BOSS6_FAN(n, row) \
  static_assert(FanHolds(kFans[row], gBoss6Shot##n)); \
  void FireBoss6Shot##n(int) { FireAimedFanShot(kFans[row]); } \
  void LaunchBoss6Shot##n(int i, int first) { LaunchAimedFanShot(kFans[row], i, first); } \
  void MoveBoss6Shot##n(int) { MoveAimedFanShot(kFans[row]); } \
  void DrawBoss6Shot##n(int) { DrawAimedFanShot(kFans[row]); }
ZANTOREX_BOSS6_FAN(09, 0)
ZANTOREX_BOSS6_FAN(10, 1)
ZANTOREX_BOSS6_FAN(11, 2)
ZANTOREX_BOSS6_FAN(12, 3)
#undef ZANTOREX_BOSS6_FAN
