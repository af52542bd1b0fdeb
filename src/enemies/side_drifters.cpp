// The side drifters as rows of the kind template, and their bullet groups as rows of their families.
#include "enemies/side_drifters.h"

#include <array>

#include "enemies/explosion_pieces.h"
#include "enemies/families/column_shot.h"
#include "enemies/five_way_spread.h"
#include "enemies/kind_template.h"
#include "game/picture_catalogue.h"

namespace {

// Every free slot starts at one point beside the field; the slots part by their random speeds.
constexpr KindSpawn From(int32_t x, int32_t y, SpawnValue vx, SpawnValue vy) {
  return {Fixed(x), Fixed(y), vx, vy, true};
}
// The A kinds enter above a top corner; the B kinds beside the field at y 60, a little faster.
constexpr KindSpawn kLeftA = From(90, -90, Random(60, 70), Random(70, 70));
constexpr KindSpawn kLeftB = From(90, 60, Random(70, 80), Random(80, 80));
constexpr KindSpawn kRightA = From(620, -90, Random(60, 70), Random(70, 70));
constexpr KindSpawn kRightB = From(620, 60, Random(70, 80), Random(80, 80));

// The spawn points lie on the kill box's edges and stay inside it. A slot that leaves is parked at x 355.
constexpr KindMove Drifting(Drift drift) { return {drift, 0.0f, {90.0f, 620.0f, -90.0f, 600.0f}, 355.0f, 2550.0f}; }

// The B kinds lock on through the A kinds' first two markers.
constexpr KindLock Markers(std::span<LockMarker> markers) {
  return {markers, 15, 15, 290, 0, 370, 0, {150, 620, -70, 600}, &gImgRock1, {0, 0, 60, 60}};
}

constexpr ExplosionPiece kCoreOnly[] = {kCoreBlast};
constexpr KindExplosion kBurns = {kCoreOnly, 8, Wreck::KeepsMoving};
constexpr KindExplosion kScatters = {kCoreAndDebris, 8, Wreck::KeepsMoving};
// Szak22B's wreck stops where it was hit.
constexpr KindExplosion kScattersInPlace = {kCoreAndDebris, 8, Wreck::Stops};

constexpr KindSprite Sprite(const int32_t* picture) { return {picture, {0, 0, 90, 90}, SpriteForm::Keyed, 0}; }

// clang-format off
constexpr EnemyKindRow kDrifters[] = {
    // kind, pool, spawn, move, sprite, sprite needs alive, explosion, explosion needs alive, markers
    {Kind::Szak21A, std::span(gSzak21A), kLeftA, Drifting(Drift::Plus), Sprite(&gImgSzak21), true, kBurns, true,
     Markers(gSzak21ALock), {}},
    {Kind::Szak21B, std::span(gSzak21B), kLeftB, Drifting(Drift::Plus), Sprite(&gImgSzak21), true, kScatters, true,
     Markers(std::span(gSzak21ALock).first<2>()), {}},
    {Kind::Szak22A, std::span(gSzak22A), kRightA, Drifting(Drift::Minus), Sprite(&gImgSzak22), true, kBurns, true,
     Markers(gSzak22ALock), {}},
    {Kind::Szak22B, std::span(gSzak22B), kRightB, Drifting(Drift::Minus), Sprite(&gImgSzak22), true,
     kScattersInPlace, true, Markers(std::span(gSzak22ALock).first<2>()), {}},
};
// clang-format on

// ---- Group A: a stream of five from each slot, each bullet drifting sideways as fast as it falls, so the five
// string out along a 45-degree line from the muzzle.
constexpr ColumnShotRow Slanting(GroupPool<BulletSlot32> bullets, Shooter shooter, ShooterPoint muzzle,
                                 int32_t cellLeft, float side) {
  // clang-format off
  const BulletGroup<BulletSlot32> group = {
      bullets, shooter, muzzle, {&gImgVal151l, {cellLeft, 0, cellLeft + 30, 30}}, {0, 30, 10, 30}, {30, 800}, true};
  // clang-format on
  return {group, ColumnSideways::Ladder, side, Blit::Additive};
}
constexpr ColumnShotRow kStreams[] = {
    Slanting(PoolOf(gSzak21AShotA), SlotsOf<gSzak21A>(), {50, 50}, 0, 1.0f),
    Slanting(PoolOf(gSzak21BShotA), SlotsOf<gSzak21B>(), {50, 50}, 0, 1.0f),
    Slanting(PoolOf(gSzak22AShotA), SlotsOf<gSzak22A>(), {10, 50}, 30, -1.0f),
    Slanting(PoolOf(gSzak22BShotA), SlotsOf<gSzak22B>(), {10, 50}, 30, -1.0f),
};
enum StreamGroup { kSzak21AShotA, kSzak21BShotA, kSzak22AShotA, kSzak22BShotA };
static_assert(EveryColumnHoldsRowsOfFive(kStreams));

// ---- Groups B to F: the five-way spread.
constexpr auto kSpread21A =
    FiveWaySpread<gSzak21A, gSzak21AShotB, gSzak21AShotC, gSzak21AShotD, gSzak21AShotE, gSzak21AShotF>();
constexpr auto kSpread21B =
    FiveWaySpread<gSzak21B, gSzak21BShotB, gSzak21BShotC, gSzak21BShotD, gSzak21BShotE, gSzak21BShotF>();
constexpr auto kSpread22A =
    FiveWaySpread<gSzak22A, gSzak22AShotB, gSzak22AShotC, gSzak22AShotD, gSzak22AShotE, gSzak22AShotF>();
constexpr auto kSpread22B =
    FiveWaySpread<gSzak22B, gSzak22BShotB, gSzak22BShotC, gSzak22BShotD, gSzak22BShotE, gSzak22BShotF>();

}  // namespace

const EnemyKindRow* SideDrifterRow(Kind kind) { return FindKindRow(kDrifters, kind); }

#define ZANTOREX_DRIFTER(name) \
  void Spawn##name(int) { SpawnKind(kDrifters[RowOfKind(kDrifters, Kind::name)]); } \
  void Move##name(int) { MoveKind(kDrifters[RowOfKind(kDrifters, Kind::name)]); } \
  void Draw##name(int) { DrawKind(kDrifters[RowOfKind(kDrifters, Kind::name)]); }
ZANTOREX_DRIFTER(Szak21A)
ZANTOREX_DRIFTER(Szak21B)
ZANTOREX_DRIFTER(Szak22A)
ZANTOREX_DRIFTER(Szak22B)
#undef ZANTOREX_DRIFTER

#define ZANTOREX_STREAM(name) \
  static_assert(kStreams[k##name].group.pool.records.data() == &g##name[0][0]); \
  void Fire##name(int, int) { FireColumnShot(kStreams[k##name]); } \
  void Move##name(int, int) { MoveColumnShot(kStreams[k##name]); } \
  void Draw##name(int, int) { DrawColumnShot(kStreams[k##name]); }
ZANTOREX_STREAM(Szak21AShotA)
ZANTOREX_STREAM(Szak21BShotA)
ZANTOREX_STREAM(Szak22AShotA)
ZANTOREX_STREAM(Szak22BShotA)
#undef ZANTOREX_STREAM

ZANTOREX_FIVE_WAY(21A, B, C, D, E, F)
ZANTOREX_FIVE_WAY(21B, B, C, D, E, F)
ZANTOREX_FIVE_WAY(22A, B, C, D, E, F)
ZANTOREX_FIVE_WAY(22B, B, C, D, E, F)
