// Boss5's weave streams (Boss5Shot01 to 06) and whips (Boss5Shot07 to 10), as rows of their families.
#include <array>
#include <cstdint>

#include "enemies/families/weave_stream.h"
#include "enemies/families/whip_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/stage3/boss5_shots.h"

namespace {

constexpr Shooter kBoss5 = RecordOf<gBoss5>();

// ---- Streams: a bullet every 3 calls, its age at 20 a second. Each pair's muzzles lie 140 apart about the
// middle of the 440-pixel hull; the bigger the bullet, the higher the muzzle and the longer the hook's sweep.
// Boss5's streams never hurt the ship.
constexpr int32_t kStreamSpacing = 3;
constexpr float kStreamAgeRate = 20.0f;
constexpr ShipBox kNoShipTest = {};

constexpr WeaveStreamRow Stream(WeaveSlot (&records)[50], int tick, int32_t muzzleX, int32_t muzzleY,
                                std::span<const WeaveStep> steps, bool mirrored, const int32_t* picture, int32_t cell) {
  return {.records = records,
          .counter = &gBoss5.shotTicks.tick[tick],
          .shooter = kBoss5,
          .muzzleX = muzzleX,
          .muzzleY = muzzleY,
          .spacing = kStreamSpacing,
          .ageRate = kStreamAgeRate,
          .steps = steps,
          .mirrored = mirrored,
          .testsShip = false,
          .box = kNoShipTest,
          .sprite = {picture, cell, cell, 1, SpriteBlit::Additive}};
}

// clang-format off
constexpr WeaveStreamRow kStreams[] = {
    //     records       tick  muzzle      steps          mirrored  picture    cell
    Stream(gBoss5Shot01, 0,    135, 135,   kWeaveStepsA,  false,    &gImgVex4, 30),
    Stream(gBoss5Shot02, 1,    275, 135,   kWeaveStepsA,  true,     &gImgVex4, 30),
    Stream(gBoss5Shot03, 2,    130, 130,   kWeaveStepsB,  false,    &gImgVex5, 40),
    Stream(gBoss5Shot04, 3,    270, 130,   kWeaveStepsB,  true,     &gImgVex5, 40),
    Stream(gBoss5Shot05, 4,    125, 105,   kWeaveStepsC,  false,    &gImgVex6, 50),
    Stream(gBoss5Shot06, 5,    265, 105,   kWeaveStepsC,  true,     &gImgVex6, 50),
};
// clang-format on

// ---- Whips: one chain each, its links left where they were when the chain ends. The pairs 07/08 and 09/10
// curl outward from the hull's middle; 09 and 10 curl less and leave from two muzzles 80 apart.
constexpr float kWhipStart = 2.0f * kPi / 10.0f;
constexpr std::array<float, kWhipLinks> kLinkSpeeds = {163, 171, 178, 184, 188, 191, 193};
constexpr float kCurlFrames = 17.0f;
constexpr Cell kLinkCell = {0, 0, 30, 30};
constexpr ShipBox kLinkBox = {0, 30, 10, 30};
constexpr BulletArea kLinkArea = {30, 800};

constexpr WhipShotRow Whip(BulletSlot64 (&links)[kWhipLinks], ShooterPoint muzzle, WhipSense sense, float turnDivisor) {
  const bool minus = sense == WhipSense::Minus;
  const BulletGroup<BulletSlot64> group = {
      PoolOf(links), kBoss5, muzzle, {minus ? &gImgVal3017a : &gImgVal3018a, kLinkCell}, kLinkBox, kLinkArea, false};
  return {.group = group,
          .sense = sense,
          .startAngle = minus ? -kWhipStart : kWhipStart,
          .speeds = kLinkSpeeds,
          .turnEnd = kCurlFrames,
          .turnDivisor = turnDivisor,
          .parksOnClear = false,
          .headPicture = minus ? &gImgVall3017 : &gImgVall3018};
}

constexpr WhipShotRow kWhips[] = {
    Whip(gBoss5Shot07, {205, 30}, WhipSense::Minus, 280),
    Whip(gBoss5Shot08, {205, 30}, WhipSense::Plus, 280),
    Whip(gBoss5Shot09, {165, 20}, WhipSense::Minus, 320),
    Whip(gBoss5Shot10, {245, 20}, WhipSense::Plus, 320),
};
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

}  // namespace

#define ZANTOREX_BOSS5_STREAM(n, row) \
  static_assert(kStreams[row].records.data() == gBoss5Shot##n); \
  void FireBoss5Shot##n(int) { FireWeaveStream(kStreams[row]); } \
  void SpawnBoss5Shot##n(int i) { SpawnWeaveStream(kStreams[row], i); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, WeaveStream, kStreams[row])
ZANTOREX_BOSS5_STREAM(01, 0)
ZANTOREX_BOSS5_STREAM(02, 1)
ZANTOREX_BOSS5_STREAM(03, 2)
ZANTOREX_BOSS5_STREAM(04, 3)
ZANTOREX_BOSS5_STREAM(05, 4)
ZANTOREX_BOSS5_STREAM(06, 5)
#undef ZANTOREX_BOSS5_STREAM

#define ZANTOREX_BOSS5_WHIP(n, row) \
  static_assert(kWhips[row].group.pool.records.data() == gBoss5Shot##n); \
  void SpawnBoss5Shot##n(int) { FireWhipShot(kWhips[row]); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, WhipShot, kWhips[row])
ZANTOREX_BOSS5_WHIP(07, 0)
ZANTOREX_BOSS5_WHIP(08, 1)
ZANTOREX_BOSS5_WHIP(09, 2)
ZANTOREX_BOSS5_WHIP(10, 3)
#undef ZANTOREX_BOSS5_WHIP
