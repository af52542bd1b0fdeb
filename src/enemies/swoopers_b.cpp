// The swooper formations of set B as rows of the formation template, and their aimed bullets as rows of their
// family. Each ship flies in from a side at 220, bends ever more steeply down (or up) and leaves at the bottom
// (or top). While any ship's curve lies in the window 11-20, every ship whose bullet is free fires it. Unlike
// set A, a release leaves the timers alone, so the five run on one fixed cycle of 150 calls.
#include "enemies/swoopers_b.h"

#include <array>

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/families/aimed_shot.h"
#include "enemies/formation_template.h"
#include "enemies/kind_calls.h"
#include "game/picture_catalogue.h"

namespace {

constexpr KindSpawn StartAt(int32_t x, int32_t y) {
  return {.x = Fixed(x), .y = Fixed(y), .vx = Fixed(0), .vy = Fixed(0)};
}

constexpr StrictBox<float> kGoneRightOrDown = {-kNoBound, 620.0f, -kNoBound, 600.0f};
constexpr StrictBox<float> kGoneLeftOrDown = {80.0f, kNoBound, -kNoBound, 600.0f};
constexpr StrictBox<float> kGoneRightOrUp = {-kNoBound, 620.0f, -100.0f, kNoBound};
constexpr StrictBox<float> kGoneLeftOrUp = {80.0f, kNoBound, -100.0f, kNoBound};
constexpr KindMove Leaves(StrictBox<float> kill) {
  return {.drift = Drift::Plus, .steer = 0.0f, .kill = kill, .parkX = kParkX, .parkY = kParkY};
}

// The strip's cells run the other way: cell 4 at the start of the curve.
constexpr KindSprite Cells(const int32_t* picture) {
  return {picture, {0, 0, 100, 100}, SpriteForm::ByPhaseReversed, 0};
}

// Six 80-pixel blasts of ZBAK2B, two of them half bright, flying apart from 20 inside the corner; the risers'
// are the mirror image of the others'. Blended, the wreck stops; plain, one blast at the corner, and the wreck
// drifts on along its curve.
constexpr ExplosionPiece Blast(int32_t stepX, int32_t stepY, Blit blended) {
  return {&gImgZbak2b, kBlastCell, kDebrisInset, kDebrisInset, stepX, stepY, blended, Blit::None};
}
constexpr std::array<ExplosionPiece, 6> Blasts(int32_t mirror) {
  return {{Blast(-6 * mirror, 1 * mirror, Blit::Additive), Blast(-6 * mirror, -6 * mirror, Blit::Translucent),
           Blast(6 * mirror, -4 * mirror, Blit::Additive), Blast(-2 * mirror, 6 * mirror, Blit::Translucent),
           kCoreBlast, Blast(6 * mirror, 6 * mirror, Blit::Additive)}};
}
constexpr auto kFallingBlasts = Blasts(1);
constexpr auto kRisingBlasts = Blasts(-1);

constexpr EnemyKindRow Ships(Kind kind, std::span<EnemySlot<FormationWords>> pool, KindSpawn start,
                             StrictBox<float> kill, const int32_t* picture, std::span<const ExplosionPiece> pieces) {
  return {.kind = kind,
          .slots = pool,
          .spawn = start,
          .move = Leaves(kill),
          .sprite = Cells(picture),
          .spriteNeedsAlive = false,
          .explosion = {pieces, 8, Wreck::StopsWhenBlended},
          .explosionNeedsAlive = false};
}

// Across at 220 to the right (sx 1) or left (-1), bending down (sy 1) or up (-1) by 110, 210 and 310, then
// straight down or up at 410.
constexpr std::array<Velocity, kFormationLegs> Curve(float sx, float sy) {
  return {{{220 * sx, 0}, {220 * sx, 110 * sy}, {220 * sx, 210 * sy}, {220 * sx, 310 * sy}, {0, 410 * sy}}};
}
template <void (*Fire)(int)>
constexpr std::array<void (*)(int), kFormationLegs> kFiresIn11To20 = {nullptr, Fire, nullptr, nullptr, nullptr};
// clang-format off
constexpr FormationRow kSwoopers[] = {
    {Ships(Kind::Szak30B, gSzak30B, StartAt(80, 100), kGoneRightOrDown, &gImgSzak30, kFallingBlasts), 30,
     Curve(1, 1), kFiresIn11To20<FireSzak30BShotA>, kAlways},
    {Ships(Kind::Szak31B, gSzak31B, StartAt(620, 100), kGoneLeftOrDown, &gImgSzak31, kFallingBlasts), 25,
     Curve(-1, 1), kFiresIn11To20<FireSzak31BShotA>, kAlways},
    // The risers fire only in mode 2 or sub-mode 1.
    {Ships(Kind::Szak32B, gSzak32B, StartAt(80, 240), kGoneRightOrUp, &gImgSzak32, kRisingBlasts), 30,
     Curve(1, -1), kFiresIn11To20<FireSzak32BShotA>, kGameMode2OrSubMode1},
    {Ships(Kind::Szak33B, gSzak33B, StartAt(620, 240), kGoneLeftOrUp, &gImgSzak33, kRisingBlasts), 30,
     Curve(-1, -1), kFiresIn11To20<FireSzak33BShotA>, kGameMode2OrSubMode1},
};
// clang-format on

// ---- One bullet per ship from its (42, 50), aimed 22 into the ship at 210 + r 100, animated through 24 cells.
constexpr AimedShotRow<BulletSlot60> Aimed(GroupPool<BulletSlot60> bullets, Shooter ships) {
  const BulletGroup<BulletSlot60> group = {.pool = bullets,
                                           .shooter = ships,
                                           .muzzle = {42, 50},
                                           .picture = {&gImgVal16241, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, 24, 30},
                                           .bounds = {16, 620},
                                           .bombClear = true};
  return {group, 22.0f, {210, 100}, AimedDraw::Animated, 24};
}
constexpr AimedShotRow<BulletSlot60> kAimed[] = {
    Aimed(PoolOf(gSzak30BShotA), SlotsOf<gSzak30B>()),
    Aimed(PoolOf(gSzak31BShotA), SlotsOf<gSzak31B>()),
    Aimed(PoolOf(gSzak32BShotA), SlotsOf<gSzak32B>()),
    Aimed(PoolOf(gSzak33BShotA), SlotsOf<gSzak33B>()),
};
static_assert(EveryGroupFitsItsShooter(kAimed));

}  // namespace

const FormationRow* SwooperBRow(Kind kind) { return FindKindRow(kSwoopers, kind); }

ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak30B)], SpawnSzak30B, TickSzak30B, MoveSzak30B,
                           DrawSzak30B)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak31B)], SpawnSzak31B, TickSzak31B, MoveSzak31B,
                           DrawSzak31B)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak32B)], SpawnSzak32B, TickSzak32B, MoveSzak32B,
                           DrawSzak32B)
ZANTOREX_FORMATION_ENTRIES(kSwoopers[RowOfKind(kSwoopers, Kind::Szak33B)], SpawnSzak33B, TickSzak33B, MoveSzak33B,
                           DrawSzak33B)

ZANTOREX_GROUP_ENTRIES(kAimed, gSzak30BShotA, FireSzak30BShotA, MoveSzak30BShotA, DrawSzak30BShotA)
ZANTOREX_GROUP_ENTRIES(kAimed, gSzak31BShotA, FireSzak31BShotA, MoveSzak31BShotA, DrawSzak31BShotA)
ZANTOREX_GROUP_ENTRIES(kAimed, gSzak32BShotA, FireSzak32BShotA, MoveSzak32BShotA, DrawSzak32BShotA)
ZANTOREX_GROUP_ENTRIES(kAimed, gSzak33BShotA, FireSzak33BShotA, MoveSzak33BShotA, DrawSzak33BShotA)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak30BGroups[] = {{{}, MoveSzak30BShotA, DrawSzak30BShotA}};
constexpr GroupCalls kSzak31BGroups[] = {{{}, MoveSzak31BShotA, DrawSzak31BShotA}};
constexpr GroupCalls kSzak32BGroups[] = {{{}, MoveSzak32BShotA, DrawSzak32BShotA}};
constexpr GroupCalls kSzak33BGroups[] = {{{}, MoveSzak33BShotA, DrawSzak33BShotA}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak30B, MoveSzak30B, DrawSzak30B, kSzak30BGroups, TickSzak30B},
    {Kind::Szak31B, MoveSzak31B, DrawSzak31B, kSzak31BGroups, TickSzak31B},
    {Kind::Szak32B, MoveSzak32B, DrawSzak32B, kSzak32BGroups, TickSzak32B},
    {Kind::Szak33B, MoveSzak33B, DrawSzak33B, kSzak33BGroups, TickSzak33B},
};
}  // namespace

const KindCalls* SwooperBCalls(Kind kind) { return FindKindRow(kCalls, kind); }
