// The small kinds as rows of the kind template, and their bullet groups as rows of their families.
#include "enemies/small_kinds.h"

#include <array>

#include "enemies/entry_points.h"
#include "enemies/families/aimed_shot.h"
#include "enemies/families/column_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/families/whip_shot.h"
#include "enemies/kind_calls.h"
#include "enemies/kind_template.h"
#include "engine/draw/blit.h"
#include "game/picture_catalogue.h"
#include "game/table_order.h"

namespace {

using enum Blit;
using enum Wreck;

// ---- The jet flame of Szak10: 20 cells of 20 by 70 above the ship's nose, one per drawn frame, running on
// while the slot lies parked. The spawn starts it again from cell 0.
constexpr int32_t kFlameCells = 20, kFlameWidth = 20, kFlameHeight = 70;
constexpr int32_t kFlameX = 25, kFlameY = -55;

void StartFlame(int slot) { gSzak10[slot].flameFrame = 0; }

void DrawFlame(int slot, int32_t x, int32_t y) {
  int32_t& f = gSzak10[slot].flameFrame;
  zoDraw::BltKeyed(x + kFlameX, y + kFlameY, gImgZfire1, kFlameWidth * f, 0, kFlameWidth * f + kFlameWidth,
                   kFlameHeight);
  f = f + 1;
  if (f > kFlameCells - 1) f = 0;
}

// ---- Explosions. Szak10 bursts into five 80-pixel pieces of ZBAK3B; the others show the 80-pixel core of
// ZBAK2B with 40-pixel debris of ZBAK6B flying out from 20 pixels inside the corner.
constexpr int32_t kBig = 80, kSmall = 40, kInset = 20;

constexpr auto kSzak10Pieces = FivePieceBurst(&gImgZbak3b, Translucent, Keyed);
// clang-format off
constexpr ExplosionPiece kCore = {&gImgZbak2b, kBig, 0, 0, 0, 0, Additive, Keyed};
constexpr ExplosionPiece kCorePieces[] = {kCore};
constexpr ExplosionPiece kListA[] = {
    kCore,
    {&gImgZbak6b, kSmall, kInset, kInset, -5, -5, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  6,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 4,  Additive, Keyed},
};
constexpr ExplosionPiece kListB[] = {
    kCore,
    {&gImgZbak6b, kSmall, kInset, kInset, -4, -6, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  5,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 3,  Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 6,  -6, Additive, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, 5,  -5, Additive, Keyed},
};
// Blended, a half-bright core under six pieces; plain, the core alone.
constexpr ExplosionPiece kListC[] = {
    {&gImgZbak2b, kBig,   0,      0,      0,  0,  Translucent, Keyed},
    {&gImgZbak6b, kSmall, kInset, kInset, -4, -6, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 1,  7,  Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 7,  -1, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, -6, 3,  Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, -7, -6, Additive,    None},
    {&gImgZbak6b, kSmall, kInset, kInset, 5,  -8, Additive,    None},
};
// clang-format on

// ---- Movement. Every kind leaves at the bottom; the risers also at the sides and the top, and are parked in
// the middle of the field's width, below it.
constexpr float kBottom = 600.0f;
constexpr KindMove kFalls = {Drift::None, 0.0f, kBelowField, kParkX, kParkY};
constexpr KindMove kFallsRight = {Drift::Plus, 0.0f, kBelowField, kParkX, kParkY};
constexpr KindMove kFallsLeft = {Drift::Minus, 0.0f, kBelowField, kParkX, kParkY};
constexpr KindMove kSzak3Move = {Drift::Minus, 0.0f, {100.0f, 620.0f, -100.0f, kBottom}, 360.0f, kParkY};
constexpr KindMove kSzak4Move = {Drift::Minus, 0.0f, {80.0f, 620.0f, -120.0f, kBottom}, 350.0f, kParkY};
constexpr KindMove SteersToShip(float speed) { return {Drift::Plus, speed, kBelowField, kParkX, kParkY}; }

// ---- The risers' lock-on markers: they follow the locked slot, rest at x 290 after a spawn or an explosion
// and at x 370 after the slot left the field with its marker outside the marker box.
constexpr StrictBox<int32_t> kMarkerBox = {150, 620, -70, 600};
constexpr Cell kSight = {0, 0, 60, 60};
constexpr KindLock kSzak3Markers = {gSzak3Lock, 10, 20, 290, 500, 370, 500, kMarkerBox, &gImgRock1, kSight};
constexpr KindLock kSzak4Markers = {gSzak4Lock, 20, 30, 290, 0, 370, 0, kMarkerBox, &gImgRock1, kSight};
constexpr KindLock kNoMarkers = {};

constexpr KindSpawn Enters(SpawnValue x, int32_t y, SpawnValue vx, SpawnValue vy) { return {x, Fixed(y), vx, vy}; }
constexpr SpawnValue kSideways = Random(0, 10);

constexpr KindExplosion Burst(std::span<const ExplosionPiece> pieces, int32_t cells = 8, Wreck wreck = Stops) {
  return {pieces, cells, wreck};
}
constexpr KindSprite KeyedSprite(const int32_t* picture, int32_t w, int32_t h) {
  return {picture, {0, 0, w, h}, SpriteForm::Keyed, 0};
}
constexpr KindSprite kSpinner = {&gImgSzak6, {0, 0, 79, 79}, SpriteForm::Spinning, 7};

// clang-format off
constexpr EnemyKindRow kSmallKinds[] = {
    // kind, pool, spawn, move, sprite, sprite needs alive, explosion, explosion needs alive, markers, hooks
    {Kind::Szak10, std::span(gSzak10), Enters(Random(210, 310), -80, kNotWritten, Random(70, 60)), kFalls,
     KeyedSprite(&gImgSzak10, 70, 80), false, Burst(kSzak10Pieces, 10), false, kNoMarkers, {StartFlame, DrawFlame}},
    {Kind::Szak3, std::span(gSzak3), Enters(Random(180, 360), 480, Fixed(0), RandomUp(120, 100)), kSzak3Move,
     KeyedSprite(&gImgSzak3, 80, 100), true, Burst(kCorePieces, 8, KeepsMoving), true, kSzak3Markers, {}},
    {Kind::Szak4, std::span(gSzak4), Enters(Random(180, 340), 480, Fixed(0), RandomUp(120, 80)), kSzak4Move,
     KeyedSprite(&gImgSzak4, 100, 120), true, Burst(kCorePieces, 8, KeepsMoving), true, kSzak4Markers, {}},
    {Kind::Szak1A, std::span(gSzak1A), Enters(Fixed(220), -60, kSideways, Random(60, 180)), kFallsRight,
     KeyedSprite(&gImgSzak1, 60, 60), false, Burst(kCorePieces), false, kNoMarkers, {}},
    {Kind::Szak1B, std::span(gSzak1B), Enters(Fixed(520), -60, kSideways, Random(60, 180)), kFallsLeft,
     KeyedSprite(&gImgSzak1, 60, 60), false, Burst(kCorePieces), false, kNoMarkers, {}},
    {Kind::Szak6A, std::span(gSzak6A), Enters(Random(180, 360), -80, kSideways, Random(120, 80)), SteersToShip(50),
     kSpinner, false, Burst(kListA), false, kNoMarkers, {}},
    {Kind::Szak6B, std::span(gSzak6B), Enters(Random(180, 360), -80, kSideways, Random(140, 80)), SteersToShip(55),
     kSpinner, false, Burst(kListB), false, kNoMarkers, {}},
    {Kind::Szak6C, std::span(gSzak6C), Enters(Random(180, 360), -80, kSideways, Random(40, 80)), kFalls,
     kSpinner, false, Burst(kListC), false, kNoMarkers, {}},
    {Kind::Szak9, std::span(gSzak9), Enters(Random(180, 360), -80, kSideways, Random(50, 60)), kFalls,
     KeyedSprite(&gImgSzak9, 80, 80), false, Burst(kListC), false, kNoMarkers, {}},
};
// clang-format on

static_assert(RowsInKeyOrder<&EnemyKindRow::kind>(kSmallKinds));

// ---- Bullet groups. Every group's pool is checked against its shooter, and each row against its array by name
// (below), so a row out of place does not compile.
constexpr ShipBox kLinkBox = {0.0f, 30.0f, 10.0f, 30.0f};
constexpr BulletArea kScreenArea = {30.0f, 800.0f};  // gone 30 past the left or top edge, or beyond x 800, y 600
constexpr Cell kCell30 = {0, 0, 30, 30};

// The descender's chains: one per slot from (20, 20), curling for 17 timer units by 2 pi / 320 a frame, link 6
// drawn like the others.
constexpr std::array<float, kWhipLinks> kDescenderLinkSpeeds = {223, 231, 238, 244, 248, 251, 253};
constexpr float kWhipStart = 2.0f * kPi / 10.0f;
constexpr WhipShotRow DescenderWhip(GroupPool<BulletSlot64> links, WhipSense sense, float start,
                                    const int32_t* picture) {
  // clang-format off
  const BulletGroup<BulletSlot64> group = {
      links, SlotsOf<gSzak10>(), {20, 20}, {picture, kCell30}, kLinkBox, kScreenArea, false};
  // clang-format on
  return {group, sense, start, kDescenderLinkSpeeds, 17, 320, true, picture};
}
constexpr WhipShotRow kWhips[] = {
    DescenderWhip(PoolOf(gSzak10ShotA), WhipSense::Minus, -kWhipStart, &gImgVall3015),
    DescenderWhip(PoolOf(gSzak10ShotB), WhipSense::Plus, kWhipStart, &gImgVall3016),
};
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

// Straight columns: gone 16 above the top; the ship box starts 14 right of its corner.
constexpr ColumnShotRow Straight(GroupPool<BulletSlot32> bullets, Shooter shooter, ShooterPoint muzzle) {
  // clang-format off
  const BulletGroup<BulletSlot32> group = {
      bullets, shooter, muzzle, {&gImgVal15l, {0, 0, 15, 30}}, {14, 30, 10, 30}, {16, 800}, true};
  // clang-format on
  return {group, ColumnSideways::None, 0.0f, Additive};
}
constexpr ColumnShotRow kColumns[] = {
    Straight(PoolOf(gSzak10ShotC), SlotsOf<gSzak10>(), {27, 66}),
    Straight(PoolOf(gSzak9ShotA), SlotsOf<gSzak9>(), {32, 54}),
};
static_assert(EveryColumnHoldsRowsOfFive(kColumns));

// The small kinds' aimed form: aimed 15 pixels into the ship, the bullet turned with its heading.
template <typename Record>
constexpr AimedShotRow<Record> SmallKindAimed(GroupPool<Record> bullets, Shooter shooter, ShooterPoint muzzle,
                                              RandomSpeed speed) {
  const BulletGroup<Record> group = {bullets, shooter, muzzle, {&gImgVall302, kCell30}, kLinkBox, kScreenArea, true};
  return {group, 15.0f, speed, AimedDraw::Rotated, 0};
}
constexpr AimedShotRow<BulletSlot60> kAimed60[] = {
    SmallKindAimed(PoolOf(gSzak1AShotA), SlotsOf<gSzak1A>(), {15, 50}, {100, 100}),
};
constexpr AimedShotRow<BulletSlot56> kAimed56[] = {
    SmallKindAimed(PoolOf(gSzak1BShotA), SlotsOf<gSzak1B>(), {15, 50}, {100, 100}),
    SmallKindAimed(PoolOf(gSzak6AShotA), SlotsOf<gSzak6A>(), {25, 50}, {130, 50}),
    SmallKindAimed(PoolOf(gSzak6BShotA), SlotsOf<gSzak6B>(), {25, 50}, {140, 50}),
    SmallKindAimed(PoolOf(gSzak6CShotA), SlotsOf<gSzak6C>(), {25, 50}, {150, 50}),
};
static_assert(EveryGroupFitsItsShooter(kAimed60) && EveryGroupFitsItsShooter(kAimed56));

// The 3-way spread of Szak9, with the bomb clear; the ship box 14 to 30 across and 24 to 30 down.
constexpr SpreadShotRow Szak9Spread(GroupPool<BulletSlot32> bullets, SpreadHeading heading, float side,
                                    RandomSpeed fall) {
  // clang-format off
  const BulletGroup<BulletSlot32> group = {
      bullets, SlotsOf<gSzak9>(), {22, 50}, {&gImgVal13, {0, 0, 16, 16}}, {14, 30, 24, 30}, {16, 800}, true};
  // clang-format on
  return {group, heading, side, fall, 0};
}
constexpr SpreadShotRow kSpreads[] = {
    Szak9Spread(PoolOf(gSzak9ShotB), SpreadHeading::Straight, 0.0f, {140, 70}),
    Szak9Spread(PoolOf(gSzak9ShotC), SpreadHeading::Left, 20.0f, {150, 0}),
    Szak9Spread(PoolOf(gSzak9ShotD), SpreadHeading::Right, 20.0f, {150, 0}),
};
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

const EnemyKindRow* SmallKindRow(Kind kind) {
  const auto i = static_cast<std::size_t>(kind);
  return i < std::size(kSmallKinds) ? &kSmallKinds[i] : nullptr;
}

namespace {
const EnemyKindRow& RowOf(Kind kind) { return kSmallKinds[static_cast<int>(kind)]; }
}  // namespace

ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak10), SpawnSzak10, MoveSzak10, DrawSzak10)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak3), SpawnSzak3, MoveSzak3, DrawSzak3)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak4), SpawnSzak4, MoveSzak4, DrawSzak4)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak1A), SpawnSzak1A, MoveSzak1A, DrawSzak1A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak1B), SpawnSzak1B, MoveSzak1B, DrawSzak1B)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6A), SpawnSzak6A, MoveSzak6A, DrawSzak6A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6B), SpawnSzak6B, MoveSzak6B, DrawSzak6B)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6C), SpawnSzak6C, MoveSzak6C, DrawSzak6C)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak9), SpawnSzak9, MoveSzak9, DrawSzak9)

ZANTOREX_GROUP_ENTRIES(WhipShot, kWhips, gSzak10ShotA, FireSzak10ShotA, MoveSzak10ShotA, DrawSzak10ShotA)
ZANTOREX_GROUP_ENTRIES(WhipShot, kWhips, gSzak10ShotB, FireSzak10ShotB, MoveSzak10ShotB, DrawSzak10ShotB)
ZANTOREX_GROUP_ENTRIES(AimedShot, kAimed60, gSzak1AShotA, FireSzak1AShotA, MoveSzak1AShotA, DrawSzak1AShotA)
ZANTOREX_GROUP_ENTRIES(AimedShot, kAimed56, gSzak1BShotA, FireSzak1BShotA, MoveSzak1BShotA, DrawSzak1BShotA)
ZANTOREX_GROUP_ENTRIES(AimedShot, kAimed56, gSzak6AShotA, FireSzak6AShotA, MoveSzak6AShotA, DrawSzak6AShotA)
ZANTOREX_GROUP_ENTRIES(AimedShot, kAimed56, gSzak6BShotA, FireSzak6BShotA, MoveSzak6BShotA, DrawSzak6BShotA)
ZANTOREX_GROUP_ENTRIES(AimedShot, kAimed56, gSzak6CShotA, FireSzak6CShotA, MoveSzak6CShotA, DrawSzak6CShotA)
ZANTOREX_GROUP_ENTRIES(SpreadShot, kSpreads, gSzak9ShotB, FireSzak9ShotB, MoveSzak9ShotB, DrawSzak9ShotB)
ZANTOREX_GROUP_ENTRIES(SpreadShot, kSpreads, gSzak9ShotC, FireSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotC)
ZANTOREX_GROUP_ENTRIES(SpreadShot, kSpreads, gSzak9ShotD, FireSzak9ShotD, MoveSzak9ShotD, DrawSzak9ShotD)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak10ShotC, FireSzak10ShotC, MoveSzak10ShotC, DrawSzak10ShotC)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak9ShotA, FireSzak9ShotA, MoveSzak9ShotA, DrawSzak9ShotA)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak10Groups[] = {{FireSzak10ShotA, MoveSzak10ShotA, DrawSzak10ShotA},
                                        {FireSzak10ShotB, MoveSzak10ShotB, DrawSzak10ShotB},
                                        {FireSzak10ShotC, MoveSzak10ShotC, DrawSzak10ShotC}};
constexpr GroupCalls kSzak1AGroups[] = {{FireSzak1AShotA, MoveSzak1AShotA, DrawSzak1AShotA}};
constexpr GroupCalls kSzak1BGroups[] = {{FireSzak1BShotA, MoveSzak1BShotA, DrawSzak1BShotA}};
constexpr GroupCalls kSzak6AGroups[] = {{FireSzak6AShotA, MoveSzak6AShotA, DrawSzak6AShotA}};
constexpr GroupCalls kSzak6BGroups[] = {{FireSzak6BShotA, MoveSzak6BShotA, DrawSzak6BShotA}};
constexpr GroupCalls kSzak6CGroups[] = {{FireSzak6CShotA, MoveSzak6CShotA, DrawSzak6CShotA}};
constexpr GroupCalls kSzak9Groups[] = {{FireSzak9ShotA, MoveSzak9ShotA, DrawSzak9ShotA},
                                       {FireSzak9ShotB, MoveSzak9ShotB, DrawSzak9ShotB},
                                       {FireSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotC},
                                       {FireSzak9ShotD, MoveSzak9ShotD, DrawSzak9ShotD}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak10, MoveSzak10, DrawSzak10, kSzak10Groups},
    {Kind::Szak3, MoveSzak3, DrawSzak3, {}},
    {Kind::Szak4, MoveSzak4, DrawSzak4, {}},
    {Kind::Szak1A, MoveSzak1A, DrawSzak1A, kSzak1AGroups},
    {Kind::Szak1B, MoveSzak1B, DrawSzak1B, kSzak1BGroups},
    {Kind::Szak6A, MoveSzak6A, DrawSzak6A, kSzak6AGroups},
    {Kind::Szak6B, MoveSzak6B, DrawSzak6B, kSzak6BGroups},
    {Kind::Szak6C, MoveSzak6C, DrawSzak6C, kSzak6CGroups},
    {Kind::Szak9, MoveSzak9, DrawSzak9, kSzak9Groups},
};
}  // namespace

const KindCalls* SmallKindCalls(Kind kind) { return FindKindRow(kCalls, kind); }
