// The phased heavies as rows of the heavy template, Szak60 with its own steps beside them, and their bullet
// groups as rows of their families.
#include "enemies/phased_heavies.h"

#include <algorithm>
#include <numbers>

#include "enemies/families/burst_shot.h"
#include "enemies/families/spiral_shot.h"
#include "enemies/families/whip_shot.h"
#include "enemies/group_entry_points.h"
#include "enemies/heavy_template.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"

namespace {

constexpr KindSpawn From(int32_t x, SpawnValue y) { return {Fixed(x), y, Fixed(200), Fixed(280), true}; }
constexpr SpawnValue kHigh = Random(50, 50), kLow = Random(100, 60);

constexpr KindMove GoneBeyond(float right) {
  return {Drift::None, 0.0f, {-20.0f, right, -160.0f, 600.0f}, kParkX, kParkY};
}

constexpr auto kStandardRing = Ring();
// Szak54B's corner blasts lie one pixel further out.
constexpr auto kWideRing = Ring({.out = 1});

constexpr EnemyKindRow Heavy(Kind kind, HeavySlot52& record, KindSpawn spawn, float right, const int32_t* picture,
                             std::span<const ExplosionPiece> ring) {
  return {kind,
          std::span(&record, 1),
          spawn,
          GoneBeyond(right),
          {picture, {0, 0, 200, 160}, SpriteForm::Keyed, 0},
          false,
          {ring, kRingCells, Wreck::KeepsMoving, true},
          false,
          {},
          {}};
}

// In from the left (side 1) or right (-1) at vx for 50 / 45 seconds, hovering to fire, then up at vy and on
// sideways at 250.
constexpr HeavyScript AcrossAndUp(float side, std::array<HeavyFire, kMostHeavyFires> fires) {
  return {45, 50, side, 0, -1, 250 * side, fires};
}
// In diagonally from an upper corner, sinking at 170, then down at vy and on sideways at 150.
constexpr HeavyScript DownAndOn(float side, std::array<HeavyFire, kMostHeavyFires> fires) {
  return {40, 40, side, 170, 1, 150 * side, fires};
}
constexpr Guard kModeTwoOrSubModeOne = {{}, ModeTest::GameMode2OrSubMode1};

// clang-format off
constexpr PhasedHeavyRow kPhased[] = {
    {Heavy(Kind::Szak53A, gSzak53A, From(-20, kLow), 620, &gImgSzak53, kStandardRing),
     AcrossAndUp(1, {{{FireSzak53AShotC}}})},
    {Heavy(Kind::Szak53B, gSzak53B, From(620, kLow), 620, &gImgSzak53, kStandardRing),
     AcrossAndUp(-1, {{{FireSzak53BShotA}}})},
    {Heavy(Kind::Szak50B, gSzak50B, From(-20, kHigh), 620, &gImgSzak50, kStandardRing),
     AcrossAndUp(1, {{{FireSzak50BShotC}, {FireSzak50BShotA, kModeTwoOrSubModeOne},
                      {FireSzak50BShotB, kModeTwoOrSubModeOne}}})},
    // Szak50C starts beyond the right edge and is freed only beyond x 640.
    {Heavy(Kind::Szak50C, gSzak50C, From(640, kHigh), 640, &gImgSzak50, kStandardRing),
     AcrossAndUp(-1, {{{FireSzak50CShotC}, {FireSzak50CShotA, kModeTwoOrSubModeOne},
                       {FireSzak50CShotB, kModeTwoOrSubModeOne}}})},
    {Heavy(Kind::Szak54A, gSzak54A, From(-20, Fixed(-150)), 620, &gImgSzak54, kStandardRing),
     DownAndOn(1, {{{FireSzak54AShotA}}})},
    {Heavy(Kind::Szak54B, gSzak54B, From(620, Fixed(-150)), 620, &gImgSzak54, kWideRing),
     DownAndOn(-1, {{{FireSzak54BShotA}}})},
};
// clang-format on

// ---- Szak60: 300 by 300, in from above at a random x. Its explosion is the wide ring and the same ring again
// 100 further right and down, all colour-keyed.
constexpr auto kSzak60Ring = [] {
  const auto near = Ring({.out = 1, .blit = Blit::Keyed});
  const auto far = Ring({.out = 1, .shift = 100, .blit = Blit::Keyed});
  std::array<ExplosionPiece, 2 * kRingCells> ring{};
  std::copy(near.begin(), near.end(), ring.begin());
  std::copy(far.begin(), far.end(), ring.begin() + kRingCells);
  return ring;
}();
constexpr EnemyKindRow kSzak60 = {Kind::Szak60,
                                  std::span(&gSzak60, 1),
                                  {Random(180, 140), Fixed(-300), Fixed(80), Fixed(80), true},
                                  {Drift::None, 0.0f, {-120.0f, 620.0f, -300.0f, 600.0f}, kParkX, kParkY},
                                  {&gImgSzak60, {0, 0, 300, 300}, SpriteForm::Keyed, 0},
                                  false,
                                  {kSzak60Ring, kRingCells, Wreck::KeepsMoving, true},
                                  false,
                                  {},
                                  {}};

// Szak60 departs from the phase script: its steps count moves, not time. After the first step (moves 1 to 61
// after the spawn) every step is 53 moves long: 12 sinking at 130, 30 firing, 10 sinking at 60 and one idle.
constexpr int32_t kSinkEnd = 20, kFireStart = 21, kFireEnd = 50, kSlowStart = 51, kSlowEnd = 60, kStepEnd = 61;
constexpr int32_t kNextStep = 8;
constexpr float kSinkSpeed = 130.0f, kSlowSpeed = 60.0f;

void StepSzak60() {
  EnemySlot<Szak60Words>& h = gSzak60;
  const float dt = gFrameSeconds;
  if (h.alive != 0) {
    h.stepCounter = h.stepCounter + 1;
    const int32_t n = h.stepCounter;
    if (0 <= n && n <= kSinkEnd) h.y = h.y + kSinkSpeed * dt;
    if (kFireStart <= n && n <= kFireEnd) {
      h.vx = 0.0f;
      FireSzak60ShotA(0);
    }
    if (kSlowStart <= n && n <= kSlowEnd) h.y = h.y + kSlowSpeed * dt;
    if (n >= kStepEnd) h.stepCounter = kNextStep;
  }
  FreeOutsideKillBox(kSzak60, 0);
}

// ---- Spiral arms of 36 from muzzles 35 and 135 along the top of the body, on the heavy's own counters (which
// nothing resets): slot k leaves at count 2k, 10k degrees round, for k 1 to 35.
constexpr SpiralShotRow Arm(std::span<AngleBulletSlot> records, int32_t* counter, Shooter owner, Offset muzzle,
                            Sense sense, const int32_t* picture) {
  return {records,
          counter,
          owner,
          muzzle,
          sense,
          {110, 110, 110},
          {71, 0, Wrap::BeforeTest},
          {1, 35, 0, 2, 0, false},
          -30,
          {{{800, 600}, {800, 600}, {800, 600}}},
          {0, 30, 10, 30},
          SpiralDraw::Turned,
          {picture, 30, 30, 1, SpriteBlit::Additive}};
}
// clang-format off
constexpr SpiralShotRow kArms[] = {
    Arm(gSzak53AShotA, &gSzak53A.spiralCounterA, RecordOf<gSzak53A>(), {35, 100}, Sense::Minus, &gImgVall3013),
    Arm(gSzak53AShotB, &gSzak53A.spiralCounterB, RecordOf<gSzak53A>(), {135, 100}, Sense::Plus, &gImgVall3014),
    Arm(gSzak53BShotB, &gSzak53B.spiralCounterA, RecordOf<gSzak53B>(), {35, 100}, Sense::Minus, &gImgVall3013),
    Arm(gSzak53BShotC, &gSzak53B.spiralCounterB, RecordOf<gSzak53B>(), {135, 100}, Sense::Plus, &gImgVall3014),
};
// clang-format on
enum ArmGroup { kSzak53AShotA, kSzak53AShotB, kSzak53BShotB, kSzak53BShotC };

// ---- Bursts from fixed points of the body: the corners of a 60 by 30 rectangle under the middle, or two
// columns of three (60 apart, opening; 200 apart on Szak60, closing).
using Points = std::array<Offset, kMostBurstRecords>;
using Drifts = std::array<float, kMostBurstRecords>;
constexpr Points kCorners = {{{120, 90}, {120, 120}, {60, 120}, {60, 90}}};
constexpr Points kColumns = {{{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}}};
constexpr Points kWideColumns = {{{240, 60}, {240, 105}, {240, 120}, {40, 120}, {40, 105}, {40, 60}}};
constexpr Drifts kStraight = {}, kCornersOpen = {20, 0, 0, -20}, kColumnsOpen = {28, 14, 0, 0, -14, -28};
constexpr Drifts kColumnsClose = {-28, -14, 0, 0, 14, 28};
constexpr Sprite kStrip24 = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};

constexpr BurstShotRow Burst(std::span<BulletSlot32> records, Shooter owner, const Points& points, float fall,
                             const Drifts& drift, const Sprite& sprite = kStrip24) {
  return {records, owner, points, fall, drift, {10, 30, 20, 30}, sprite};
}
// clang-format off
constexpr BurstShotRow kBursts[] = {
    Burst(gSzak53AShotC, RecordOf<gSzak53A>(), kCorners, 140, kStraight),
    Burst(gSzak53BShotA, RecordOf<gSzak53B>(), kCorners, 140, kStraight),
    Burst(gSzak50BShotC, RecordOf<gSzak50B>(), kCorners, 150, kCornersOpen),
    Burst(gSzak50CShotC, RecordOf<gSzak50C>(), kCorners, 140, kCornersOpen),
    Burst(gSzak54AShotA, RecordOf<gSzak54A>(), kColumns, 150, kColumnsOpen),
    Burst(gSzak54BShotA, RecordOf<gSzak54B>(), kColumns, 150, kColumnsOpen),
    Burst(gSzak60ShotA, RecordOf<gSzak60>(), kWideColumns, 180, kColumnsClose,
          {&gImgVal201, 20, 20, 7, SpriteBlit::Keyed}),
};
// clang-format on
enum BurstGroup {
  kSzak53AShotC,
  kSzak53BShotA,
  kSzak50BShotC,
  kSzak50CShotC,
  kSzak54AShotA,
  kSzak54BShotA,
  kSzak60ShotA
};

// ---- Single chains of seven from (85, 10), curling for 35 timer units by 2 pi / 280 a frame; link 6, the
// head, has a picture of its own.
constexpr float kWhipStart = static_cast<float>(2.0 * std::numbers::pi / 10.0);
constexpr std::array<float, kWhipLinks> kSlowLinks = {163, 171, 178, 184, 188, 191, 193};
constexpr std::array<float, kWhipLinks> kFastLinks = {263, 271, 278, 284, 288, 291, 293};
constexpr WhipShotRow Whip(GroupPool<BulletSlot64> links, Shooter owner, WhipSense sense,
                           const std::array<float, kWhipLinks>& speeds) {
  const bool left = sense == WhipSense::Minus;
  // clang-format off
  const BulletGroup<BulletSlot64> group = {
      links, owner, {85, 10}, {left ? &gImgVal3017a : &gImgVal3018a, {0, 0, 30, 30}}, {0, 30, 10, 30}, {30, 800},
      false};
  // clang-format on
  return {group, sense, left ? -kWhipStart : kWhipStart, speeds, 35, 280, true, left ? &gImgVall3017 : &gImgVall3018};
}
constexpr WhipShotRow kWhips[] = {
    Whip(PoolOf(gSzak50BShotA), RecordOf<gSzak50B>(), WhipSense::Minus, kSlowLinks),
    Whip(PoolOf(gSzak50BShotB), RecordOf<gSzak50B>(), WhipSense::Plus, kSlowLinks),
    Whip(PoolOf(gSzak50CShotA), RecordOf<gSzak50C>(), WhipSense::Minus, kFastLinks),
    Whip(PoolOf(gSzak50CShotB), RecordOf<gSzak50C>(), WhipSense::Plus, kFastLinks),
};
enum WhipGroup { kSzak50BShotA, kSzak50BShotB, kSzak50CShotA, kSzak50CShotB };
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

}  // namespace

const EnemyKindRow* PhasedHeavyKindRow(Kind kind) {
  if (kind == Kind::Szak60) return &kSzak60;
  const PhasedHeavyRow* row = FindKindRow(kPhased, kind);
  return row != nullptr ? &row->heavy : nullptr;
}

#define ZANTOREX_PHASED_HEAVY(name) \
  void Spawn##name() { SpawnKind(kPhased[RowOfKind(kPhased, Kind::name)].heavy); } \
  void Move##name() { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::name)]); } \
  void Draw##name() { DrawKind(kPhased[RowOfKind(kPhased, Kind::name)].heavy); }
ZANTOREX_PHASED_HEAVY(Szak53A)
ZANTOREX_PHASED_HEAVY(Szak53B)
ZANTOREX_PHASED_HEAVY(Szak50B)
ZANTOREX_PHASED_HEAVY(Szak50C)
ZANTOREX_PHASED_HEAVY(Szak54A)
ZANTOREX_PHASED_HEAVY(Szak54B)
#undef ZANTOREX_PHASED_HEAVY

void SpawnSzak60() { SpawnKind(kSzak60); }
void MoveSzak60() { StepSzak60(); }
void DrawSzak60() { DrawKind(kSzak60); }

ZANTOREX_TIMED_GROUP_ENTRY(SpiralShot, kArms, Szak53AShotA)
ZANTOREX_TIMED_GROUP_ENTRY(SpiralShot, kArms, Szak53AShotB)
ZANTOREX_TIMED_GROUP_ENTRY(SpiralShot, kArms, Szak53BShotB)
ZANTOREX_TIMED_GROUP_ENTRY(SpiralShot, kArms, Szak53BShotC)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak53AShotC)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak53BShotA)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak50BShotC)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak50CShotC)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak54AShotA)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak54BShotA)
ZANTOREX_GROUP_ENTRY(BurstShot, kBursts, Szak60ShotA)
ZANTOREX_GROUP_ENTRY(WhipShot, kWhips, Szak50BShotA)
ZANTOREX_GROUP_ENTRY(WhipShot, kWhips, Szak50BShotB)
ZANTOREX_GROUP_ENTRY(WhipShot, kWhips, Szak50CShotA)
ZANTOREX_GROUP_ENTRY(WhipShot, kWhips, Szak50CShotB)
