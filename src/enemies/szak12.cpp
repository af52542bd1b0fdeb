// Szak12 as a row of the kind template, and its spread and columns as rows of their families.
#include "enemies/szak12.h"

#include <span>

#include "enemies/entry_points.h"
#include "enemies/families/column_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/kind_calls.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"

namespace {

using enum Blit;

constexpr int32_t kBig = 80, kInset = 20;
// clang-format off
// Six 80-pixel pieces of ZBAK2B, two of them half blended; the wreck stands still while it burns.
constexpr ExplosionPiece kPieces[] = {
    // picture     cell  origin          step    blended      plain
    {&gImgZbak2b, kBig, kInset, kInset, 6,  -1, Additive,    Keyed},
    {&gImgZbak2b, kBig, kInset, kInset, 6,  6,  Translucent, Keyed},
    {&gImgZbak2b, kBig, kInset, kInset, -6, 4,  Additive,    Keyed},
    {&gImgZbak2b, kBig, kInset, kInset, 2,  -6, Translucent, Keyed},
    {&gImgZbak2b, kBig, 0,      0,      0,  0,  Additive,    Keyed},
    {&gImgZbak2b, kBig, kInset, kInset, -6, -6, Additive,    Keyed},
};
// clang-format on

// It enters just above the top at x 160 to 559 and falls straight at 52 to 119 pixels per second; the vx it
// draws is never read. The kill box's left bound (x 100) frees no live Szak12: it moves the slots that the
// reset left above the field to the parked point below it.
constexpr KindSpawn kSpawn = {
    .x = Random(160, 400), .y = Fixed(-100), .vx = Random(50, 50), .vy = Random(52, 68), .clearsSpare = true};
constexpr KindMove kFalls = {.drift = Drift::None,
                             .steer = 0.0f,
                             .kill = {100.0f, kNoBound, -kNoBound, 600.0f},
                             .parkX = kParkX,
                             .parkY = kParkY};

constexpr EnemyKindRow kSzak12Rows[] = {
    {.kind = Kind::Szak12,
     .slots = std::span(gSzak12),
     .spawn = kSpawn,
     .move = kFalls,
     .sprite = {&gImgSzak12, {0, 0, 80, 100}, SpriteForm::Keyed, 0},
     .spriteNeedsAlive = false,
     .explosion = {kPieces, 8, Wreck::Stops},
     .explosionNeedsAlive = false},
};

const EnemyKindRow& RowOf(Kind kind) { return *FindKindRow(kSzak12Rows, kind); }

// The spread: from (32, 70), the 16-cell strip of VAL2 cycling one cell a drawn frame, falling at 100 to 149
// pixels per second; cleared by the bomb.
constexpr SpreadShotRow Spread(GroupPool<BulletSlot32> bullets, SpreadHeading heading, float side) {
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = SlotsOf<gSzak12>(),
                                           .muzzle = {32, 70},
                                           .picture = {&gImgVal2, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, 24, 30},
                                           .bounds = {16, 800},
                                           .bombClear = true};
  return {group, heading, side, {100, 50}, 16};
}
using enum SpreadHeading;
constexpr SpreadShotRow kSpreads[] = {
    Spread(PoolOf(gSzak12ShotA), Straight, 0.0f), Spread(PoolOf(gSzak12ShotB), Left, 30.0f),
    Spread(PoolOf(gSzak12ShotC), Right, 30.0f),   Spread(PoolOf(gSzak12ShotD), Left, 46.0f),
    Spread(PoolOf(gSzak12ShotE), Right, 46.0f),
};
static_assert(EveryGroupFitsItsShooter(kSpreads));

// The fan of columns: the outer columns leave a little higher up the body (y + 67, y + 63) than the middle one
// (y + 70) and drift wider; cleared by the bomb.
constexpr ColumnShotRow Column(GroupPool<BulletSlot32> bullets, float muzzleY, ColumnSideways sideways, float side) {
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = SlotsOf<gSzak12>(),
                                           .muzzle = {32, muzzleY},
                                           .picture = {&gImgVal15l, {0, 0, 15, 30}},
                                           .shipBox = {14, 30, 10, 30},
                                           .bounds = {16, 800},
                                           .bombClear = true};
  return {group, sideways, side, Additive};
}
constexpr ColumnSideways kStraight = ColumnSideways::None, kDrifts = ColumnSideways::Constant;
constexpr ColumnShotRow kColumns[] = {
    Column(PoolOf(gSzak12ShotF), 70, kStraight, 0.0f), Column(PoolOf(gSzak12ShotG), 67, kDrifts, -8.0f),
    Column(PoolOf(gSzak12ShotH), 67, kDrifts, 8.0f),   Column(PoolOf(gSzak12ShotI), 63, kDrifts, -17.0f),
    Column(PoolOf(gSzak12ShotJ), 63, kDrifts, 17.0f),
};
static_assert(EveryColumnHoldsRowsOfFive(kColumns));

}  // namespace

const EnemyKindRow* Szak12Row(Kind kind) { return FindKindRow(kSzak12Rows, kind); }

ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak12), SpawnSzak12, MoveSzak12, DrawSzak12)

ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak12ShotA, FireSzak12ShotA, MoveSzak12ShotA, DrawSzak12ShotA)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak12ShotB, FireSzak12ShotB, MoveSzak12ShotB, DrawSzak12ShotB)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak12ShotC, FireSzak12ShotC, MoveSzak12ShotC, DrawSzak12ShotC)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak12ShotD, FireSzak12ShotD, MoveSzak12ShotD, DrawSzak12ShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak12ShotE, FireSzak12ShotE, MoveSzak12ShotE, DrawSzak12ShotE)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak12ShotF, FireSzak12ShotF, MoveSzak12ShotF, DrawSzak12ShotF)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak12ShotG, FireSzak12ShotG, MoveSzak12ShotG, DrawSzak12ShotG)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak12ShotH, FireSzak12ShotH, MoveSzak12ShotH, DrawSzak12ShotH)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak12ShotI, FireSzak12ShotI, MoveSzak12ShotI, DrawSzak12ShotI)
ZANTOREX_COLUMN_ENTRIES(kColumns, gSzak12ShotJ, FireSzak12ShotJ, MoveSzak12ShotJ, DrawSzak12ShotJ)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak12Groups[] = {
    {FireSzak12ShotA, MoveSzak12ShotA, DrawSzak12ShotA}, {FireSzak12ShotB, MoveSzak12ShotB, DrawSzak12ShotB},
    {FireSzak12ShotC, MoveSzak12ShotC, DrawSzak12ShotC}, {FireSzak12ShotD, MoveSzak12ShotD, DrawSzak12ShotD},
    {FireSzak12ShotE, MoveSzak12ShotE, DrawSzak12ShotE}, {FireSzak12ShotF, MoveSzak12ShotF, DrawSzak12ShotF},
    {FireSzak12ShotG, MoveSzak12ShotG, DrawSzak12ShotG}, {FireSzak12ShotH, MoveSzak12ShotH, DrawSzak12ShotH},
    {FireSzak12ShotI, MoveSzak12ShotI, DrawSzak12ShotI}, {FireSzak12ShotJ, MoveSzak12ShotJ, DrawSzak12ShotJ}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak12, MoveSzak12, DrawSzak12, kSzak12Groups},
};
}  // namespace

const KindCalls* Szak12Calls(Kind kind) { return FindKindRow(kCalls, kind); }
