// The side drifters as rows of the kind template, and their bullet groups as rows of their families.
#include "enemies/side_drifters.h"

#include <array>

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/families/column_shot.h"
#include "enemies/five_way_spread.h"
#include "enemies/kind_calls.h"
#include "enemies/kind_template.h"
#include "game/picture_catalogue.h"

namespace {

// Every free slot starts at one point beside the field; the slots part by their random speeds.
constexpr KindSpawn From(int32_t x, int32_t y, SpawnValue vx, SpawnValue vy) {
  // x and y are fixed for every drifter spawn. Only vx and vy are SpawnValues, so vx and vy are
  // the only values that can differ between slots. All four drifter spawns are built here, so all
  // four set clearsSpare.
  return {.x = Fixed(x), .y = Fixed(y), .vx = vx, .vy = vy, .clearsSpare = true};
}
// The A kinds enter above a top corner; the B kinds beside the field at y 60, a little faster.
constexpr KindSpawn kLeftA = From(90, -90, Random(60, 70), Random(70, 70));
// kLeftB shares kLeftA's x of 90 but starts at y 60 instead of -90. Its vx and vy SpawnValues have
// larger first values, 70 and 80 against 60 and 70.
constexpr KindSpawn kLeftB = From(90, 60, Random(70, 80), Random(80, 80));
// The right-hand spawns mirror the left ones at x 620, the kill box's right bound, with the same y
// and velocity values as their left counterparts.
constexpr KindSpawn kRightA = From(620, -90, Random(60, 70), Random(70, 70));
// Szak22B uses this spawn. It is the right-hand counterpart of kLeftB.
constexpr KindSpawn kRightB = From(620, 60, Random(70, 80), Random(80, 80));

// The spawn points lie on the kill box's edges and stay inside it. A slot that leaves is parked at x 355.
constexpr KindMove Drifting(Drift drift) {
  // All four drifter rows share this kill box and park point. Only the drift differs: Plus for the
  // Szak21 rows, which spawn at x 90, and Minus for the Szak22 rows, which spawn at x 620. The
  // spawn x values equal the kill box's side bounds, so moving either one means moving the other.
  return {.drift = drift, .steer = 0.0f, .kill = {90.0f, 620.0f, -90.0f, 600.0f}, .parkX = 355.0f, .parkY = 2550.0f};
}

// The B kinds lock on through the A kinds' first two markers.
constexpr KindLock Markers(std::span<LockMarker> markers) {
  // Only the marker span changes between rows. The follow offset (15, 15), the rest point (290,
  // 0), the away point (370, 0), the marker box and the 60 by 60 sight cell of gImgRock1 are the
  // same for every drifter.
  return {.markers = markers,
          .followX = 15,
          .followY = 15,
          .restX = 290,
          .restY = 0,
          .awayX = 370,
          .awayY = 0,
          .markerBox = {150, 620, -70, 600},
          .sight = &gImgRock1,
          .sightCell = {0, 0, 60, 60}};
}

// This is a one-element list holding only kCoreBlast. Its length is the number of pieces the A
// kinds' explosion uses.
constexpr ExplosionPiece kCoreOnly[] = {kCoreBlast};
// Only the A rows use kBurns. Their wreck keeps moving over all 8 cells.
constexpr KindExplosion kBurns = {.pieces = kCoreOnly, .cells = 8, .wreck = Wreck::KeepsMoving};
// Szak21B uses kScatters. It has the same 8 cells and moving wreck as kBurns, but draws
// kCoreAndDebris instead of the core alone.
constexpr KindExplosion kScatters = {.pieces = kCoreAndDebris, .cells = 8, .wreck = Wreck::KeepsMoving};
// Szak22B's wreck stops where it was hit.
constexpr KindExplosion kScattersInPlace = {.pieces = kCoreAndDebris, .cells = 8, .wreck = Wreck::Stops};

// Each drifter draws the 90 by 90 cell at (0, 0) of its picture, keyed. The two Szak21 kinds share
// gImgSzak21, and the two Szak22 kinds share gImgSzak22.
constexpr KindSprite Sprite(const int32_t* picture) { return {picture, {0, 0, 90, 90}, SpriteForm::Keyed, 0}; }

// The rows are reached by their .kind through FindKindRow and RowOfKind. Every row sets both
// NeedsAlive flags. The B rows take first<2>() of the A arrays, so each B kind shares the first
// two LockMarker objects with its A kind. This also means each A lock array must hold at least two
// markers for the fixed-extent span to allow it.
constexpr EnemyKindRow kDrifters[] = {
    {.kind = Kind::Szak21A,
     .slots = std::span(gSzak21A),
     .spawn = kLeftA,
     .move = Drifting(Drift::Plus),
     .sprite = Sprite(&gImgSzak21),
     .spriteNeedsAlive = true,
     .explosion = kBurns,
     .explosionNeedsAlive = true,
     .lock = Markers(gSzak21ALock)},
    {.kind = Kind::Szak21B,
     .slots = std::span(gSzak21B),
     .spawn = kLeftB,
     .move = Drifting(Drift::Plus),
     .sprite = Sprite(&gImgSzak21),
     .spriteNeedsAlive = true,
     .explosion = kScatters,
     .explosionNeedsAlive = true,
     .lock = Markers(std::span(gSzak21ALock).first<2>())},
    {.kind = Kind::Szak22A,
     .slots = std::span(gSzak22A),
     .spawn = kRightA,
     .move = Drifting(Drift::Minus),
     .sprite = Sprite(&gImgSzak22),
     .spriteNeedsAlive = true,
     .explosion = kBurns,
     .explosionNeedsAlive = true,
     .lock = Markers(gSzak22ALock)},
    {.kind = Kind::Szak22B,
     .slots = std::span(gSzak22B),
     .spawn = kRightB,
     .move = Drifting(Drift::Minus),
     .sprite = Sprite(&gImgSzak22),
     .spriteNeedsAlive = true,
     .explosion = kScattersInPlace,
     .explosionNeedsAlive = true,
     .lock = Markers(std::span(gSzak22ALock).first<2>())},
};

// ---- Group A: a stream of five from each slot, each bullet drifting sideways as fast as it falls, so the five
// string out along a 45-degree line from the muzzle.
constexpr ColumnShotRow Slanting(GroupPool<BulletSlot32> bullets, Shooter shooter, ShooterPoint muzzle,
                                 int32_t cellLeft, float side) {
  // Each group draws a 30 by 30 cell of gImgVal151l that starts at cellLeft. The Szak21 groups
  // pass 0 and the Szak22 groups pass 30, so the two sides use neighbouring cells. Bullets are
  // freed past the bounds {30, 800}, and the bomb clears them.
  const BulletGroup<BulletSlot32> group = {.pool = bullets,
                                           .shooter = shooter,
                                           .muzzle = muzzle,
                                           .picture = {&gImgVal151l, {cellLeft, 0, cellLeft + 30, 30}},
                                           .shipBox = {0, 30, 10, 30},
                                           .bounds = {30, 800},
                                           .bombClear = true};
  // side gives the sign of the sideways step in the Ladder column. With 1.0, the five bullets
  // string out to the right as they fall; with -1.0, to the left.
  return {group, ColumnSideways::Ladder, side, Blit::Additive};
}
// There is one stream per kind. The Szak21 rows fire from (50, 50) with side 1.0, and the Szak22
// rows fire from (10, 50) with side -1.0. In each case the stream's lean has the same sign as the
// kind's drift.
constexpr ColumnShotRow kStreams[] = {
    Slanting(PoolOf(gSzak21AShotA), SlotsOf<gSzak21A>(), {50, 50}, 0, 1.0f),
    Slanting(PoolOf(gSzak21BShotA), SlotsOf<gSzak21B>(), {50, 50}, 0, 1.0f),
    Slanting(PoolOf(gSzak22AShotA), SlotsOf<gSzak22A>(), {10, 50}, 30, -1.0f),
    Slanting(PoolOf(gSzak22BShotA), SlotsOf<gSzak22B>(), {10, 50}, 30, -1.0f),
};
// The build stops here if any of the four A pools fails the column family's rows-of-five check.
static_assert(EveryColumnHoldsRowsOfFive(kStreams));

// ---- Groups B to F: the five-way spread.
constexpr auto kSpread21A =
    FiveWaySpread<gSzak21A, gSzak21AShotB, gSzak21AShotC, gSzak21AShotD, gSzak21AShotE, gSzak21AShotF>();
// Each spread is built from the kind's slot array followed by its five pools, B to F, in that
// order. Each ZANTOREX_GROUP_ENTRIES line below names one of these pools to choose its group
// within the spread.
constexpr auto kSpread21B =
    FiveWaySpread<gSzak21B, gSzak21BShotB, gSzak21BShotC, gSzak21BShotD, gSzak21BShotE, gSzak21BShotF>();
// This row is the same as the Szak21 spreads, but built from Szak22A's slots and pools.
constexpr auto kSpread22A =
    FiveWaySpread<gSzak22A, gSzak22AShotB, gSzak22AShotC, gSzak22AShotD, gSzak22AShotE, gSzak22AShotF>();
// This row is the same again, for Szak22B.
constexpr auto kSpread22B =
    FiveWaySpread<gSzak22B, gSzak22BShotB, gSzak22BShotC, gSzak22BShotD, gSzak22BShotE, gSzak22BShotF>();

}  // namespace

// The lookup searches kDrifters by each row's .kind through FindKindRow, not by the kind's numeric
// value.
const EnemyKindRow* SideDrifterRow(Kind kind) { return FindKindRow(kDrifters, kind); }

// Each use defines the three declared entry points of one kind from the row that RowOfKind finds
// by kind. The binding therefore follows the kind, not the row's place in kDrifters.
ZANTOREX_KIND_ENTRIES(kDrifters[RowOfKind(kDrifters, Kind::Szak21A)], SpawnSzak21A, MoveSzak21A, DrawSzak21A)
ZANTOREX_KIND_ENTRIES(kDrifters[RowOfKind(kDrifters, Kind::Szak21B)], SpawnSzak21B, MoveSzak21B, DrawSzak21B)
ZANTOREX_KIND_ENTRIES(kDrifters[RowOfKind(kDrifters, Kind::Szak22A)], SpawnSzak22A, MoveSzak22A, DrawSzak22A)
ZANTOREX_KIND_ENTRIES(kDrifters[RowOfKind(kDrifters, Kind::Szak22B)], SpawnSzak22B, MoveSzak22B, DrawSzak22B)

ZANTOREX_COLUMN_ENTRIES(kStreams, gSzak21AShotA, FireSzak21AShotA, MoveSzak21AShotA, DrawSzak21AShotA)
ZANTOREX_COLUMN_ENTRIES(kStreams, gSzak21BShotA, FireSzak21BShotA, MoveSzak21BShotA, DrawSzak21BShotA)
ZANTOREX_COLUMN_ENTRIES(kStreams, gSzak22AShotA, FireSzak22AShotA, MoveSzak22AShotA, DrawSzak22AShotA)
ZANTOREX_COLUMN_ENTRIES(kStreams, gSzak22BShotA, FireSzak22BShotA, MoveSzak22BShotA, DrawSzak22BShotA)

ZANTOREX_GROUP_ENTRIES(kSpread21A, gSzak21AShotB, FireSzak21AShotB, MoveSzak21AShotB, DrawSzak21AShotB)
ZANTOREX_GROUP_ENTRIES(kSpread21A, gSzak21AShotC, FireSzak21AShotC, MoveSzak21AShotC, DrawSzak21AShotC)
ZANTOREX_GROUP_ENTRIES(kSpread21A, gSzak21AShotD, FireSzak21AShotD, MoveSzak21AShotD, DrawSzak21AShotD)
ZANTOREX_GROUP_ENTRIES(kSpread21A, gSzak21AShotE, FireSzak21AShotE, MoveSzak21AShotE, DrawSzak21AShotE)
ZANTOREX_GROUP_ENTRIES(kSpread21A, gSzak21AShotF, FireSzak21AShotF, MoveSzak21AShotF, DrawSzak21AShotF)
ZANTOREX_GROUP_ENTRIES(kSpread21B, gSzak21BShotB, FireSzak21BShotB, MoveSzak21BShotB, DrawSzak21BShotB)
ZANTOREX_GROUP_ENTRIES(kSpread21B, gSzak21BShotC, FireSzak21BShotC, MoveSzak21BShotC, DrawSzak21BShotC)
ZANTOREX_GROUP_ENTRIES(kSpread21B, gSzak21BShotD, FireSzak21BShotD, MoveSzak21BShotD, DrawSzak21BShotD)
ZANTOREX_GROUP_ENTRIES(kSpread21B, gSzak21BShotE, FireSzak21BShotE, MoveSzak21BShotE, DrawSzak21BShotE)
ZANTOREX_GROUP_ENTRIES(kSpread21B, gSzak21BShotF, FireSzak21BShotF, MoveSzak21BShotF, DrawSzak21BShotF)
ZANTOREX_GROUP_ENTRIES(kSpread22A, gSzak22AShotB, FireSzak22AShotB, MoveSzak22AShotB, DrawSzak22AShotB)
ZANTOREX_GROUP_ENTRIES(kSpread22A, gSzak22AShotC, FireSzak22AShotC, MoveSzak22AShotC, DrawSzak22AShotC)
ZANTOREX_GROUP_ENTRIES(kSpread22A, gSzak22AShotD, FireSzak22AShotD, MoveSzak22AShotD, DrawSzak22AShotD)
ZANTOREX_GROUP_ENTRIES(kSpread22A, gSzak22AShotE, FireSzak22AShotE, MoveSzak22AShotE, DrawSzak22AShotE)
ZANTOREX_GROUP_ENTRIES(kSpread22A, gSzak22AShotF, FireSzak22AShotF, MoveSzak22AShotF, DrawSzak22AShotF)
ZANTOREX_GROUP_ENTRIES(kSpread22B, gSzak22BShotB, FireSzak22BShotB, MoveSzak22BShotB, DrawSzak22BShotB)
ZANTOREX_GROUP_ENTRIES(kSpread22B, gSzak22BShotC, FireSzak22BShotC, MoveSzak22BShotC, DrawSzak22BShotC)
ZANTOREX_GROUP_ENTRIES(kSpread22B, gSzak22BShotD, FireSzak22BShotD, MoveSzak22BShotD, DrawSzak22BShotD)
ZANTOREX_GROUP_ENTRIES(kSpread22B, gSzak22BShotE, FireSzak22BShotE, MoveSzak22BShotE, DrawSzak22BShotE)
ZANTOREX_GROUP_ENTRIES(kSpread22B, gSzak22BShotF, FireSzak22BShotF, MoveSzak22BShotF, DrawSzak22BShotF)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

// The groups are listed A to F, and a visitor runs them in that order. The A entries take two
// arguments and B to F take one, as declared in the header.
constexpr GroupCalls kSzak21AGroups[] = {
    {FireSzak21AShotA, MoveSzak21AShotA, DrawSzak21AShotA}, {FireSzak21AShotB, MoveSzak21AShotB, DrawSzak21AShotB},
    {FireSzak21AShotC, MoveSzak21AShotC, DrawSzak21AShotC}, {FireSzak21AShotD, MoveSzak21AShotD, DrawSzak21AShotD},
    {FireSzak21AShotE, MoveSzak21AShotE, DrawSzak21AShotE}, {FireSzak21AShotF, MoveSzak21AShotF, DrawSzak21AShotF}};
// Szak21B's six groups, in the same A to F order.
constexpr GroupCalls kSzak21BGroups[] = {
    {FireSzak21BShotA, MoveSzak21BShotA, DrawSzak21BShotA}, {FireSzak21BShotB, MoveSzak21BShotB, DrawSzak21BShotB},
    {FireSzak21BShotC, MoveSzak21BShotC, DrawSzak21BShotC}, {FireSzak21BShotD, MoveSzak21BShotD, DrawSzak21BShotD},
    {FireSzak21BShotE, MoveSzak21BShotE, DrawSzak21BShotE}, {FireSzak21BShotF, MoveSzak21BShotF, DrawSzak21BShotF}};
// Szak22A's six groups, in the same A to F order.
constexpr GroupCalls kSzak22AGroups[] = {
    {FireSzak22AShotA, MoveSzak22AShotA, DrawSzak22AShotA}, {FireSzak22AShotB, MoveSzak22AShotB, DrawSzak22AShotB},
    {FireSzak22AShotC, MoveSzak22AShotC, DrawSzak22AShotC}, {FireSzak22AShotD, MoveSzak22AShotD, DrawSzak22AShotD},
    {FireSzak22AShotE, MoveSzak22AShotE, DrawSzak22AShotE}, {FireSzak22AShotF, MoveSzak22AShotF, DrawSzak22AShotF}};
// Szak22B's six groups, in the same A to F order.
constexpr GroupCalls kSzak22BGroups[] = {
    {FireSzak22BShotA, MoveSzak22BShotA, DrawSzak22BShotA}, {FireSzak22BShotB, MoveSzak22BShotB, DrawSzak22BShotB},
    {FireSzak22BShotC, MoveSzak22BShotC, DrawSzak22BShotC}, {FireSzak22BShotD, MoveSzak22BShotD, DrawSzak22BShotD},
    {FireSzak22BShotE, MoveSzak22BShotE, DrawSzak22BShotE}, {FireSzak22BShotF, MoveSzak22BShotF, DrawSzak22BShotF}};
// Each kind has one entry, giving its move, its draw and its group list. The spawn is not listed
// here.
constexpr KindCalls kCalls[] = {
    {Kind::Szak21A, MoveSzak21A, DrawSzak21A, kSzak21AGroups},
    {Kind::Szak21B, MoveSzak21B, DrawSzak21B, kSzak21BGroups},
    {Kind::Szak22A, MoveSzak22A, DrawSzak22A, kSzak22AGroups},
    {Kind::Szak22B, MoveSzak22B, DrawSzak22B, kSzak22BGroups},
};
}  // namespace

// The lookup searches kCalls by kind in the same way as SideDrifterRow searches kDrifters.
const KindCalls* SideDrifterCalls(Kind kind) { return FindKindRow(kCalls, kind); }
