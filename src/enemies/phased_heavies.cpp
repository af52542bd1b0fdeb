// The phased heavies as rows of the heavy template, Szak60 with its own steps beside them, and their bullet
// groups as rows of their families.
#include "enemies/phased_heavies.h"

#include <algorithm>
#include <numbers>

#include "enemies/entry_points.h"
#include "enemies/families/burst_shot.h"
#include "enemies/families/spiral_shot.h"
#include "enemies/families/whip_shot.h"
#include "enemies/heavy_template.h"
#include "enemies/kind_calls.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"

namespace {

// Every phased heavy spawns with the same fixed speeds, vx 200 and vy 280, and clears its first
// spare word; between rows only x and the y value differ.
constexpr KindSpawn From(int32_t x, SpawnValue y) {
  return {.x = Fixed(x), .y = y, .vx = Fixed(200), .vy = Fixed(280), .clearsSpare = true};
}
// kHigh draws y as 50 + Rand() % 50, which gives 50 to 99. kLow draws 100 + Rand() % 60, which
// gives 100 to 159.
constexpr SpawnValue kHigh = Random(50, 50), kLow = Random(100, 60);

// The kill box is strict, so a spawn that lies exactly on a bound is kept. Szak53A starts at x -20
// and is not below the left bound of -20. Szak53B starts at 620 and is not beyond a right bound of
// 620. Szak54A starts at y -150, which is inside the top bound of -160.
constexpr KindMove GoneBeyond(float right) {
  return {
      .drift = Drift::None, .steer = 0.0f, .kill = {-20.0f, right, -160.0f, 600.0f}, .parkX = kParkX, .parkY = kParkY};
}

// Five of the six phased rows share this ring built from Ring's defaults; only Szak54B takes
// kWideRing.
constexpr auto kStandardRing = Ring();
// Szak54B's corner blasts lie one pixel further out.
constexpr auto kWideRing = Ring({.out = 1});

// Builds a one-slot row over the heavy's record, with no drift, no steering and no lock-on. The
// sprite is drawn even while the slot is free, since spriteNeedsAlive is false. The explosion uses
// the blended blits whatever gBlendEffects says, and the wreck flies on while it burns.
constexpr EnemyKindRow Heavy(Kind kind, HeavySlot52& record, KindSpawn spawn, float right, const int32_t* picture,
                             std::span<const ExplosionPiece> ring) {
  return {.kind = kind,
          .slots = std::span(&record, 1),
          .spawn = spawn,
          .move = GoneBeyond(right),
          .sprite = {picture, {0, 0, 200, 160}, SpriteForm::Keyed, 0},
          .spriteNeedsAlive = false,
          .explosion = {.pieces = ring, .cells = kRingCells, .wreck = Wreck::KeepsMoving, .oneSet = true},
          .explosionNeedsAlive = false};
}

// In from the left (side 1) or right (-1) at vx for 50 / 45 seconds, hovering to fire, then up at vy and on
// sideways at 250.
constexpr HeavyScript AcrossAndUp(float side, std::array<HeavyFire, kMostHeavyFires> fires) {
  // The sign of exitSide follows side. Side 1 gives 250 and side -1 gives -250, so the heavy
  // carries on the way it came in. exitRise is -1 here, against 1 in DownAndOn.
  return {.rate = 45,
          .entryEnd = 50,
          .entrySide = side,
          .entrySink = 0,
          .exitRise = -1,
          .exitSide = 250 * side,
          .fires = fires};
}
// In diagonally from an upper corner, sinking at 170, then down at vy and on sideways at 150.
constexpr HeavyScript DownAndOn(float side, std::array<HeavyFire, kMostHeavyFires> fires) {
  // Unlike AcrossAndUp, the entry also sinks, at 170. exitRise is 1 rather than -1, so this heavy
  // leaves going down instead of up.
  return {.rate = 40,
          .entryEnd = 40,
          .entrySide = side,
          .entrySink = 170,
          .exitRise = 1,
          .exitSide = 150 * side,
          .fires = fires};
}
// clang-format off
constexpr PhasedHeavyRow kPhased[] = {
    {Heavy(Kind::Szak53A, gSzak53A, From(-20, kLow), 620, &gImgSzak53, kStandardRing),
     AcrossAndUp(1, {{{FireSzak53AShotC}}})},
    {Heavy(Kind::Szak53B, gSzak53B, From(620, kLow), 620, &gImgSzak53, kStandardRing),
     AcrossAndUp(-1, {{{FireSzak53BShotA}}})},
    {Heavy(Kind::Szak50B, gSzak50B, From(-20, kHigh), 620, &gImgSzak50, kStandardRing),
     AcrossAndUp(1, {{{FireSzak50BShotC}, {FireSzak50BShotA, kGameMode2OrSubMode1},
                      {FireSzak50BShotB, kGameMode2OrSubMode1}}})},
    // Szak50C starts beyond the right edge and is freed only beyond x 640.
    {Heavy(Kind::Szak50C, gSzak50C, From(640, kHigh), 640, &gImgSzak50, kStandardRing),
     AcrossAndUp(-1, {{{FireSzak50CShotC}, {FireSzak50CShotA, kGameMode2OrSubMode1},
                       {FireSzak50CShotB, kGameMode2OrSubMode1}}})},
    {Heavy(Kind::Szak54A, gSzak54A, From(-20, Fixed(-150)), 620, &gImgSzak54, kStandardRing),
     DownAndOn(1, {{{FireSzak54AShotA}}})},
    {Heavy(Kind::Szak54B, gSzak54B, From(620, Fixed(-150)), 620, &gImgSzak54, kWideRing),
     DownAndOn(-1, {{{FireSzak54BShotA}}})},
};
// clang-format on

// ---- Szak60: 300 by 300, in from above at a random x. Its explosion is the wide ring and the same ring again
// 100 further right and down, all colour-keyed.
constexpr auto kSzak60Ring = [] {
  // Both halves use the wide ring and keyed blits. The far half is moved 100 right and down by the
  // shift.
  const auto near = Ring({.out = 1, .blit = Blit::Keyed});
  const auto far = Ring({.out = 1, .shift = 100, .blit = Blit::Keyed});
  // The array holds 2 * kRingCells pieces. The near ring fills indices 0 to kRingCells - 1 and the
  // far ring fills the rest. Pieces are drawn in order, so the far ring is drawn over the near
  // one.
  std::array<ExplosionPiece, 2 * kRingCells> ring{};
  std::copy(near.begin(), near.end(), ring.begin());
  std::copy(far.begin(), far.end(), ring.begin() + kRingCells);
  return ring;
}();
// The spawn draws x as 180 + Rand() % 140, giving 180 to 319. y is -300, so the 300-pixel picture
// starts just above the field. The kill box's top of -300 keeps that start from being freed. The
// move fields here serve only FreeOutsideKillBox, because MoveSzac60 runs StepSzak60 instead of
// MoveKind.
constexpr EnemyKindRow kSzak60 = {
    .kind = Kind::Szak60,
    .slots = std::span(&gSzak60, 1),
    .spawn = {.x = Random(180, 140), .y = Fixed(-300), .vx = Fixed(80), .vy = Fixed(80), .clearsSpare = true},
    .move = {.drift = Drift::None,
             .steer = 0.0f,
             .kill = {-120.0f, 620.0f, -300.0f, 600.0f},
             .parkX = kParkX,
             .parkY = kParkY},
    .sprite = {&gImgSzak60, {0, 0, 300, 300}, SpriteForm::Keyed, 0},
    .spriteNeedsAlive = false,
    .explosion = {.pieces = kSzak60Ring, .cells = kRingCells, .wreck = Wreck::KeepsMoving, .oneSet = true},
    .explosionNeedsAlive = false};

// Szak60 departs from the phase script: its steps count moves, not time. After the first step (moves 1 to 61
// after the spawn) every step is 53 moves long: 12 sinking at 130, 30 firing, 10 sinking at 60 and one idle.
constexpr int32_t kSinkEnd = 20, kFireStart = 21, kFireEnd = 50, kSlowStart = 51, kSlowEnd = 60, kStepEnd = 61;
// The counter goes back to 8, not 0, so the next move counts 9. Each later step then runs from 9
// to 61. That gives 12 sinking moves (9 to 20), 30 firing moves (21 to 50), 10 slow moves (51 to
// 60) and 1 idle move (61), which is 53 in all.
constexpr int32_t kNextStep = 8;
// Both speeds are in pixels per second and are scaled by gFrameSeconds each move.
constexpr float kSinkSpeed = 130.0f, kSlowSpeed = 60.0f;

// Each call is one move of Szak60. Its y changes only here, through the two sinking bands, and its
// x is never changed here. The kill-box test then runs whether or not the slot is alive.
void StepSzak60() {
  EnemySlot<Szak60Words>& h = gSzak60;
  const float dt = gFrameSeconds;
  // The counter only advances while alive, so a hit or free Szak60 holds its place in the step.
  if (h.alive != 0) {
    h.stepCounter = h.stepCounter + 1;
    const int32_t n = h.stepCounter;
    if (0 <= n && n <= kSinkEnd) h.y = h.y + kSinkSpeed * dt;
    if (kFireStart <= n && n <= kFireEnd) {
      // vx is zeroed and the burst's emitter is called once on each of the 30 firing moves.
      // Whether a given call launches bullets is decided by the burst group.
      h.vx = 0.0f;
      FireSzak60ShotA(0);
    }
    if (kSlowStart <= n && n <= kSlowEnd) h.y = h.y + kSlowSpeed * dt;
    // The reset comes after the band tests, so move 61 matches no band and stays idle.
    if (n >= kStepEnd) h.stepCounter = kNextStep;
  }
  // The test runs after this move's sinking, so a heavy that sinks past y 600 is freed in the same
  // move.
  FreeOutsideKillBox(kSzak60, 0);
}

// ---- Spiral arms of 36 from muzzles 35 and 135 along the top of the body, on the heavy's own counters (which
// nothing resets): slot k leaves at count 2k, 10k degrees round, for k 1 to 35.
constexpr SpiralShotRow Arm(std::span<AngleBulletSlot> records, int32_t* counter, Shooter owner, Offset muzzle,
                            Sense sense, const int32_t* picture) {
  // All four arms share speed 110, a cycle of 71 and steps 1 to 35 with spacing 2. The last slot
  // therefore leaves at count 70, within the 71-count cycle. They also share the -30 edge and the
  // same hit box and turned drawing; only the counter, muzzle, sense and picture differ.
  return {records,
          counter,
          owner,
          muzzle,
          sense,
          {110, 110, 110},
          {71, 0, Wrap::BeforeTest},
          {.firstStep = 1, .lastStep = 35, .base = 0, .spacing = 2, .turnStride = 0, .stepIsRecord = false},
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

// ---- Bursts from fixed points of the body: the corners of a 60 by 30 rectangle under the middle, or two
// columns of three (60 apart, opening; 200 apart on Szak60, closing).
using Points = std::array<Offset, kMostBurstRecords>;
using Drifts = std::array<float, kMostBurstRecords>;
// There are four corners of the rectangle spanning x 60 to 120 and y 90 to 120. The remaining
// entries up to kMostBurstRecords stay zero.
constexpr Points kCorners = {{{120, 90}, {120, 120}, {60, 120}, {60, 90}}};
// Two columns at x 120 and 60, each with points at y 60, 105 and 120.
constexpr Points kColumns = {{{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}}};
// The same column heights as kColumns, with the columns at x 240 and 40, which is 200 apart.
constexpr Points kWideColumns = {{{240, 60}, {240, 105}, {240, 120}, {40, 120}, {40, 105}, {40, 60}}};
// Each drift lines up with its point by index. In kCornersOpen the top corners at y 90 get +20 on
// the right and -20 on the left, so they spread apart. In kColumnsOpen the right column gets +28,
// +14, 0 and the left gets 0, -14, -28, from top to bottom on each side.
constexpr Drifts kStraight = {}, kCornersOpen = {20, 0, 0, -20}, kColumnsOpen = {28, 14, 0, 0, -14, -28};
// This is kColumnsOpen with the signs reversed, so the wide columns draw inward.
constexpr Drifts kColumnsClose = {-28, -14, 0, 0, 14, 28};
// The default sprite of every burst except Szak60's. That row passes a keyed sprite of another
// picture instead of this additive one.
constexpr Sprite kStrip24 = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};

// Every burst shares the hit box {10, 30, 20, 30}. The rows differ only in their fall speed, which
// is 140, 150 or 180.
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

// ---- Single chains of seven from (85, 10), curling for 35 timer units by 2 pi / 280 a frame; link 6, the
// head, has a picture of its own.
constexpr float kWhipStart = static_cast<float>(2.0 * std::numbers::pi / 10.0);
// The speeds rise from link 0 to link 6, the head, so the links space out along the chain as it
// flies.
constexpr std::array<float, kWhipLinks> kSlowLinks = {163, 171, 178, 184, 188, 191, 193};
// Each link here is 100 faster than the same link in kSlowLinks. Szak50C's whips use these, and
// Szak50B's use the slow set.
constexpr std::array<float, kWhipLinks> kFastLinks = {263, 271, 278, 284, 288, 291, 293};
constexpr WhipShotRow Whip(GroupPool<BulletSlot64> links, Shooter owner, WhipSense sense,
                           const std::array<float, kWhipLinks>& speeds) {
  // WhipSense::Minus picks the 3017 pictures and a negative start angle. Plus picks the 3018
  // pictures and a positive one. kWhipStart is 2π/10, which is 36 degrees.
  const bool left = sense == WhipSense::Minus;
  const BulletGroup<BulletSlot64> group = {.pool = links,
                                           .shooter = owner,
                                           .muzzle = {85, 10},
                                           .picture = {left ? &gImgVal3017a : &gImgVal3018a, {0, 0, 30, 30}},
                                           .shipBox = {0, 30, 10, 30},
                                           .bounds = {30, 800},
                                           .bombClear = false};
  // Every whip curls until timer 35, turns by 2π/280 per frame, and parks its links when the group
  // is cleared. The head link draws the picture without the trailing "a".
  return {.group = group,
          .sense = sense,
          .startAngle = left ? -kWhipStart : kWhipStart,
          .speeds = speeds,
          .turnEnd = 35,
          .turnDivisor = 280,
          .parksOnClear = true,
          .headPicture = left ? &gImgVall3017 : &gImgVall3018};
}
// Each of Szak50B and Szak50C gets one whip of each sense.
constexpr WhipShotRow kWhips[] = {
    Whip(PoolOf(gSzak50BShotA), RecordOf<gSzak50B>(), WhipSense::Minus, kSlowLinks),
    Whip(PoolOf(gSzak50BShotB), RecordOf<gSzak50B>(), WhipSense::Plus, kSlowLinks),
    Whip(PoolOf(gSzak50CShotA), RecordOf<gSzak50C>(), WhipSense::Minus, kFastLinks),
    Whip(PoolOf(gSzak50CShotB), RecordOf<gSzak50C>(), WhipSense::Plus, kFastLinks),
};
// Compile-time check that every whip row holds chains of seven links.
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

}  // namespace

// Szak60 is not part of kPhased, so it is checked first. For the other kinds, the heavy template
// row inside the phased row is returned.
const EnemyKindRow* PhasedHeavyKindRow(Kind kind) {
  if (kind == Kind::Szak60) return &kSzak60;
  const PhasedHeavyRow* row = FindKindRow(kPhased, kind);
  return row != nullptr ? &row->heavy : nullptr;
}

// RowOfKind is consteval, so each index is fixed at compile time. A kind missing from kPhased
// stops the build rather than failing at run time.
void SpawnSzak53A(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak53A)].heavy); }
void MoveSzak53A(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak53A)]); }
void DrawSzak53A(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak53A)].heavy); }
void SpawnSzak53B(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak53B)].heavy); }
void MoveSzak53B(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak53B)]); }
void DrawSzak53B(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak53B)].heavy); }
void SpawnSzak50B(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak50B)].heavy); }
void MoveSzak50B(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak50B)]); }
void DrawSzak50B(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak50B)].heavy); }
void SpawnSzak50C(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak50C)].heavy); }
void MoveSzak50C(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak50C)]); }
void DrawSzak50C(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak50C)].heavy); }
void SpawnSzak54A(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak54A)].heavy); }
void MoveSzak54A(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak54A)]); }
void DrawSzak54A(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak54A)].heavy); }
void SpawnSzak54B(int) { SpawnKind(kPhased[RowOfKind(kPhased, Kind::Szak54B)].heavy); }
void MoveSzak54B(int) { MovePhasedHeavy(kPhased[RowOfKind(kPhased, Kind::Szak54B)]); }
void DrawSzak54B(int) { DrawKind(kPhased[RowOfKind(kPhased, Kind::Szak54B)].heavy); }

// Szak60 uses the template's spawn and draw, but its own move script.
void SpawnSzak60(int) { SpawnKind(kSzak60); }
void MoveSzak60(int) { StepSzak60(); }
void DrawSzak60(int) { DrawKind(kSzak60); }

// The arms get the timed set of entries, with an emitter, a launch, a move and a draw. The bursts
// and whips below get only fire, move and draw.
ZANTOREX_TIMED_ENTRIES(kArms, gSzak53AShotA, FireSzak53AShotA, LaunchSzak53AShotA, MoveSzak53AShotA, DrawSzak53AShotA)
ZANTOREX_TIMED_ENTRIES(kArms, gSzak53AShotB, FireSzak53AShotB, LaunchSzak53AShotB, MoveSzak53AShotB, DrawSzak53AShotB)
ZANTOREX_TIMED_ENTRIES(kArms, gSzak53BShotB, FireSzak53BShotB, LaunchSzak53BShotB, MoveSzak53BShotB, DrawSzak53BShotB)
ZANTOREX_TIMED_ENTRIES(kArms, gSzak53BShotC, FireSzak53BShotC, LaunchSzak53BShotC, MoveSzak53BShotC, DrawSzak53BShotC)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak53AShotC, FireSzak53AShotC, MoveSzak53AShotC, DrawSzak53AShotC)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak53BShotA, FireSzak53BShotA, MoveSzak53BShotA, DrawSzak53BShotA)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak50BShotC, FireSzak50BShotC, MoveSzak50BShotC, DrawSzak50BShotC)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak50CShotC, FireSzak50CShotC, MoveSzak50CShotC, DrawSzak50CShotC)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak54AShotA, FireSzak54AShotA, MoveSzak54AShotA, DrawSzak54AShotA)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak54BShotA, FireSzak54BShotA, MoveSzak54BShotA, DrawSzak54BShotA)
ZANTOREX_GROUP_ENTRIES(kBursts, gSzak60ShotA, FireSzak60ShotA, MoveSzak60ShotA, DrawSzak60ShotA)
ZANTOREX_GROUP_ENTRIES(kWhips, gSzak50BShotA, FireSzak50BShotA, MoveSzak50BShotA, DrawSzak50BShotA)
ZANTOREX_GROUP_ENTRIES(kWhips, gSzak50BShotB, FireSzak50BShotB, MoveSzak50BShotB, DrawSzak50BShotB)
ZANTOREX_GROUP_ENTRIES(kWhips, gSzak50CShotA, FireSzak50CShotA, MoveSzak50CShotA, DrawSzak50CShotA)
ZANTOREX_GROUP_ENTRIES(kWhips, gSzak50CShotB, FireSzak50CShotB, MoveSzak50CShotB, DrawSzak50CShotB)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

// An empty fire entry marks a group whose emitter is called from elsewhere. Here that is the
// heavy's fires list above, or StepSzak60 for Szak60. Only the spiral arms, which count on the
// heavy's own counters, are fired by the visitor.
constexpr GroupCalls kSzak53AGroups[] = {{FireSzak53AShotA, MoveSzak53AShotA, DrawSzak53AShotA},
                                         {FireSzak53AShotB, MoveSzak53AShotB, DrawSzak53AShotB},
                                         {{}, MoveSzak53AShotC, DrawSzak53AShotC}};
constexpr GroupCalls kSzak53BGroups[] = {{{}, MoveSzak53BShotA, DrawSzak53BShotA},
                                         {FireSzak53BShotB, MoveSzak53BShotB, DrawSzak53BShotB},
                                         {FireSzak53BShotC, MoveSzak53BShotC, DrawSzak53BShotC}};
constexpr GroupCalls kSzak50BGroups[] = {{{}, MoveSzak50BShotA, DrawSzak50BShotA},
                                         {{}, MoveSzak50BShotB, DrawSzak50BShotB},
                                         {{}, MoveSzak50BShotC, DrawSzak50BShotC}};
constexpr GroupCalls kSzak50CGroups[] = {{{}, MoveSzak50CShotA, DrawSzak50CShotA},
                                         {{}, MoveSzak50CShotB, DrawSzak50CShotB},
                                         {{}, MoveSzak50CShotC, DrawSzak50CShotC}};
constexpr GroupCalls kSzak54AGroups[] = {{{}, MoveSzak54AShotA, DrawSzak54AShotA}};
constexpr GroupCalls kSzak54BGroups[] = {{{}, MoveSzak54BShotA, DrawSzak54BShotA}};
constexpr GroupCalls kSzak60Groups[] = {{{}, MoveSzak60ShotA, DrawSzak60ShotA}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak53A, MoveSzak53A, DrawSzak53A, kSzak53AGroups},
    {Kind::Szak53B, MoveSzak53B, DrawSzak53B, kSzak53BGroups},
    {Kind::Szak50B, MoveSzak50B, DrawSzak50B, kSzak50BGroups},
    {Kind::Szak50C, MoveSzak50C, DrawSzak50C, kSzak50CGroups},
    {Kind::Szak54A, MoveSzak54A, DrawSzak54A, kSzak54AGroups},
    {Kind::Szak54B, MoveSzak54B, DrawSzak54B, kSzak54BGroups},
    {Kind::Szak60, MoveSzak60, DrawSzak60, kSzak60Groups},
};
}  // namespace

// Returns nullptr for any kind outside the seven rows of kCalls.
const KindCalls* PhasedHeavyCalls(Kind kind) { return FindKindRow(kCalls, kind); }
