// The swooper formations of set B as rows of the formation template, and their aimed bullets as rows of their
// family. Each ship flies in from a side at 220, bends ever more steeply down (or up) and leaves at the bottom
// (or top). While any ship's curve lies in the window 11-20, every ship whose bullet is free fires it. Unlike
// set A, a release leaves the timers alone, so the five run on one fixed cycle of 150 calls.
#include "enemies/swoopers_b.h"

#include <array>

#include "enemies/explosion_pieces.h"
#include "enemies/families/aimed_shot.h"
#include "enemies/formation_template.h"
#include "enemies/group_entry_points.h"
#include "game/picture_catalogue.h"

namespace {

constexpr KindSpawn StartAt(int32_t x, int32_t y) { return {Fixed(x), Fixed(y), Fixed(0), Fixed(0)}; }

constexpr StrictBox<float> kGoneRightOrDown = {-kNoBound, 620.0f, -kNoBound, 600.0f};
constexpr StrictBox<float> kGoneLeftOrDown = {80.0f, kNoBound, -kNoBound, 600.0f};
constexpr StrictBox<float> kGoneRightOrUp = {-kNoBound, 620.0f, -100.0f, kNoBound};
constexpr StrictBox<float> kGoneLeftOrUp = {80.0f, kNoBound, -100.0f, kNoBound};
constexpr KindMove Leaves(StrictBox<float> kill) { return {Drift::Plus, 0.0f, kill, kParkX, kParkY}; }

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
  return {kind, pool, start, Leaves(kill), Cells(picture), false, {pieces, 8, Wreck::StopsWhenBlended}, false, {}, {}};
}

// Across at 220 to the right (sx 1) or left (-1), bending down (sy 1) or up (-1) by 110, 210 and 310, then
// straight down or up at 410.
constexpr std::array<Velocity, kFormationLegs> Curve(float sx, float sy) {
  return {{{220 * sx, 0}, {220 * sx, 110 * sy}, {220 * sx, 210 * sy}, {220 * sx, 310 * sy}, {0, 410 * sy}}};
}
template <void (*Fire)(int)>
constexpr std::array<void (*)(int), kFormationLegs> kFiresIn11To20 = {nullptr, Fire, nullptr, nullptr, nullptr};
constexpr Guard kModeTwoOrSubModeOne = {{}, ModeTest::GameMode2OrSubMode1};

// clang-format off
constexpr FormationRow kSwoopers[] = {
    {Ships(Kind::Szak30B, gSzak30B, StartAt(80, 100), kGoneRightOrDown, &gImgSzak30, kFallingBlasts), 30,
     Curve(1, 1), kFiresIn11To20<FireSzak30BShotA>, kAlways},
    {Ships(Kind::Szak31B, gSzak31B, StartAt(620, 100), kGoneLeftOrDown, &gImgSzak31, kFallingBlasts), 25,
     Curve(-1, 1), kFiresIn11To20<FireSzak31BShotA>, kAlways},
    // The risers fire only in mode 2 or sub-mode 1.
    {Ships(Kind::Szak32B, gSzak32B, StartAt(80, 240), kGoneRightOrUp, &gImgSzak32, kRisingBlasts), 30,
     Curve(1, -1), kFiresIn11To20<FireSzak32BShotA>, kModeTwoOrSubModeOne},
    {Ships(Kind::Szak33B, gSzak33B, StartAt(620, 240), kGoneLeftOrUp, &gImgSzak33, kRisingBlasts), 30,
     Curve(-1, -1), kFiresIn11To20<FireSzak33BShotA>, kModeTwoOrSubModeOne},
};
// clang-format on

// ---- One bullet per ship from its (42, 50), aimed 22 into the ship at 210 + r 100, animated through 24 cells.
constexpr AimedShotRow<BulletSlot60> Aimed(GroupPool<BulletSlot60> bullets, Shooter ships) {
  // clang-format off
  const BulletGroup<BulletSlot60> group = {
      bullets, ships, {42, 50}, {&gImgVal16241, {0, 0, 16, 16}}, {14, 30, 24, 30}, {16, 620}, true};
  // clang-format on
  return {group, 22.0f, {210, 100}, AimedDraw::Animated, 24};
}
constexpr AimedShotRow<BulletSlot60> kAimed[] = {
    Aimed(PoolOf(gSzak30BShotA), SlotsOf<gSzak30B>()),
    Aimed(PoolOf(gSzak31BShotA), SlotsOf<gSzak31B>()),
    Aimed(PoolOf(gSzak32BShotA), SlotsOf<gSzak32B>()),
    Aimed(PoolOf(gSzak33BShotA), SlotsOf<gSzak33B>()),
};
enum AimedGroup { kSzak30BShotA, kSzak31BShotA, kSzak32BShotA, kSzak33BShotA };
static_assert(EveryGroupFitsItsShooter(kAimed));

}  // namespace

const FormationRow* SwooperBRow(Kind kind) { return FindKindRow(kSwoopers, kind); }

ZANTOREX_FORMATION(kSwoopers, Szak30B)
ZANTOREX_FORMATION(kSwoopers, Szak31B)
ZANTOREX_FORMATION(kSwoopers, Szak32B)
ZANTOREX_FORMATION(kSwoopers, Szak33B)

ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak30BShotA)
ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak31BShotA)
ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak32BShotA)
ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak33BShotA)
