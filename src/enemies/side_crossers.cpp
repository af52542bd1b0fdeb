// The side crossers Szak13A and Szak13B as rows of the kind template, and their bullet groups as rows of their
// families. The two are mirror images: they differ in the side they enter from, the sense of their flight and
// the arrays they fire from.
#include "enemies/side_crossers.h"

#include <algorithm>
#include <array>
#include <span>

#include "enemies/entry_points.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/aimed_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/side_gunships.h"
#include "game/picture_catalogue.h"

namespace {

using enum Blit;

// Blended, the five-piece burst of ZBAK3B, every piece added; plain, the 80-pixel core of ZBAK2B alone. The
// wreck stands still while it burns.
constexpr std::array<ExplosionPiece, 6> CrosserPieces() {
  std::array<ExplosionPiece, 6> pieces{};
  std::ranges::copy(FivePieceBurst(&gImgZbak3b, Additive, None), pieces.begin());
  pieces[5] = {&gImgZbak2b, 80, 0, 0, 0, 0, None, Keyed};
  return pieces;
}
constexpr auto kCrosserPieces = CrosserPieces();
constexpr KindExplosion kBurst = {kCrosserPieces, 8, Wreck::Stops};

// A crosser flies level at the height it entered at (the top 200 pixels), 50 to 99 pixels per second across;
// the vy its spawn draws is never read. Only a live crosser is drawn.
constexpr KindSprite kSprite = {&gImgSzak13, {0, 0, 80, 60}, SpriteForm::Keyed, 0};
constexpr KindSpawn EntersAt(int32_t x) { return {Fixed(x), Random(0, 200), Random(50, 50), Random(50, 60), true}; }

// clang-format off
constexpr EnemyKindRow kCrossers[] = {
    // kind, pool, spawn, move, sprite, sprite needs alive, explosion, explosion needs alive, markers, hooks
    {Kind::Szak13A, std::span(gSzak13A), EntersAt(90), SideCrossing(Drift::Plus, true), kSprite, true, kBurst, true,
     SideGunshipLock(gSzak13ALock), {}},
    {Kind::Szak13B, std::span(gSzak13B), EntersAt(620), SideCrossing(Drift::Minus, true), kSprite, true, kBurst, true,
     SideGunshipLock(gSzak13BLock), {}},
};
// clang-format on

const EnemyKindRow& RowOf(Kind kind) { return *FindKindRow(kCrossers, kind); }

// Group A: one bullet from every crosser at (25, 30), 150 to 199 pixels per second, aimed 15 into the ship and
// turned with its heading. The array of Szak13A holds a fourth record that no crosser fires: the group is the
// first three, one per crosser.
constexpr int kCrosserSlots = 3;
constexpr AimedShotRow<BulletSlot60> Aimed(std::span<BulletSlot60> bullets, Shooter ships) {
  // clang-format off
  const BulletGroup<BulletSlot60> group = {
      {bullets.first(kCrosserSlots), 0}, ships, {25, 30}, {&gImgVall302, {0, 0, 30, 30}}, {0, 30, 10, 30},
      {30, 800}, true};
  // clang-format on
  return {group, 15.0f, {150, 50}, AimedDraw::Rotated, 0};
}
constexpr AimedShotRow<BulletSlot60> kAimed[] = {
    Aimed(gSzak13AShotA, SlotsOf<gSzak13A>()),
    Aimed(gSzak13BShotA, SlotsOf<gSzak13B>()),
};
enum AimedGroup { kSzak13AShotA, kSzak13BShotA };
static_assert(EveryGroupFitsItsShooter(kAimed));

// Groups B and C from crossers 0 and 1, 40 pixels down the body.
constexpr Offset kLineMuzzle = {30, 40};
constexpr AimedLineShotRow kLines[] = {
    FixedShipLine(LinesOf<gSzak13AShotB>(), SlotsOf<gSzak13A>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak13AShotC>(), SlotsOf<gSzak13A>(), 1, kLineMuzzle, kLineOfFive),
    FixedShipLine(LinesOf<gSzak13BShotB>(), SlotsOf<gSzak13B>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak13BShotC>(), SlotsOf<gSzak13B>(), 1, kLineMuzzle, kLineOfFive),
};
enum LineGroup { kSzak13AShotB, kSzak13AShotC, kSzak13BShotB, kSzak13BShotC };

// Groups D to F: the small VAL13 bullet, falling at 100 to 129 pixels per second.
constexpr RandomSpeed kSpreadFall = {100, 30};
constexpr SpreadShotRow Spread(GroupPool<BulletSlot32> bullets, Shooter ships, SpreadHeading heading) {
  return SideGunshipSpread(bullets, ships, heading, &gImgVal13, kSpreadFall);
}
using enum SpreadHeading;
constexpr SpreadShotRow kSpreads[] = {
    Spread(PoolOf(gSzak13AShotD), SlotsOf<gSzak13A>(), Straight),
    Spread(PoolOf(gSzak13AShotE), SlotsOf<gSzak13A>(), Left),
    Spread(PoolOf(gSzak13AShotF), SlotsOf<gSzak13A>(), Right),
    Spread(PoolOf(gSzak13BShotD), SlotsOf<gSzak13B>(), Straight),
    Spread(PoolOf(gSzak13BShotE), SlotsOf<gSzak13B>(), Left),
    Spread(PoolOf(gSzak13BShotF), SlotsOf<gSzak13B>(), Right),
};
enum SpreadGroup { kSzak13AShotD, kSzak13AShotE, kSzak13AShotF, kSzak13BShotD, kSzak13BShotE, kSzak13BShotF };
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

const EnemyKindRow* SideCrosserRow(Kind kind) { return FindKindRow(kCrossers, kind); }

ZANTOREX_KIND_ENTRIES(Szak13A, RowOf)
ZANTOREX_KIND_ENTRIES(Szak13B, RowOf)

ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak13AShotA)
ZANTOREX_GROUP_ENTRY(AimedShot, kAimed, Szak13BShotA)
ZANTOREX_GROUP_ENTRY(AimedLineShot, kLines, Szak13AShotB)
ZANTOREX_GROUP_ENTRY(AimedLineShot, kLines, Szak13AShotC)
ZANTOREX_GROUP_ENTRY(AimedLineShot, kLines, Szak13BShotB)
ZANTOREX_GROUP_ENTRY(AimedLineShot, kLines, Szak13BShotC)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13AShotD)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13AShotE)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13AShotF)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13BShotD)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13BShotE)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak13BShotF)
