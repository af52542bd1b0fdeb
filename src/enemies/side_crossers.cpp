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
#include "enemies/kind_calls.h"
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
constexpr KindExplosion kBurst = {.pieces = kCrosserPieces, .cells = 8, .wreck = Wreck::Stops};

// A crosser flies level at the height it entered at (the top 200 pixels), 50 to 99 pixels per second across;
// the vy its spawn draws is never read. Only a live crosser is drawn.
constexpr KindSprite kSprite = {&gImgSzak13, {0, 0, 80, 60}, SpriteForm::Keyed, 0};
constexpr KindSpawn EntersAt(int32_t x) {
  return {.x = Fixed(x), .y = Random(0, 200), .vx = Random(50, 50), .vy = Random(50, 60), .clearsSpare = true};
}

constexpr EnemyKindRow kCrossers[] = {
    {.kind = Kind::Szak13A,
     .slots = std::span(gSzak13A),
     .spawn = EntersAt(90),
     .move = LevelSideCrossing(Drift::Plus),
     .sprite = kSprite,
     .spriteNeedsAlive = true,
     .explosion = kBurst,
     .explosionNeedsAlive = true,
     .lock = SideGunshipLock(gSzak13ALock)},
    {.kind = Kind::Szak13B,
     .slots = std::span(gSzak13B),
     .spawn = EntersAt(620),
     .move = LevelSideCrossing(Drift::Minus),
     .sprite = kSprite,
     .spriteNeedsAlive = true,
     .explosion = kBurst,
     .explosionNeedsAlive = true,
     .lock = SideGunshipLock(gSzak13BLock)},
};

const EnemyKindRow& RowOf(Kind kind) { return *FindKindRow(kCrossers, kind); }

// Group A: one bullet from every crosser at (25, 30), 150 to 199 pixels per second, aimed 15 into the ship and
// turned with its heading. The array of Szak13A holds a fourth record that no crosser fires: the group is the
// first three, one per crosser.
constexpr int kCrosserSlots = 3;
constexpr AimedShotRow<BulletSlot60> Aimed(std::span<BulletSlot60> bullets, Shooter ships) {
  const BulletGroup<BulletSlot60> group = {.pool = {bullets.first(kCrosserSlots), 0},
                                           .shooter = ships,
                                           .muzzle = {25, 30},
                                           .picture = {&gImgVall302, {0, 0, 30, 30}},
                                           .shipBox = {0, 30, 10, 30},
                                           .bounds = {30, 800},
                                           .bombClear = true};
  return {group, 15.0f, {150, 50}, AimedDraw::Rotated, 0};
}
constexpr AimedShotRow<BulletSlot60> kAimed[] = {
    Aimed(gSzak13AShotA, SlotsOf<gSzak13A>()),
    Aimed(gSzak13BShotA, SlotsOf<gSzak13B>()),
};
static_assert(EveryGroupFitsItsShooter(kAimed));

// Groups B and C from crossers 0 and 1, 40 pixels down the body.
constexpr Offset kLineMuzzle = {30, 40};
constexpr AimedLineShotRow kLines[] = {
    FixedShipLine(LinesOf<gSzak13AShotB>(), SlotsOf<gSzak13A>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak13AShotC>(), SlotsOf<gSzak13A>(), 1, kLineMuzzle, kLineOfFive),
    FixedShipLine(LinesOf<gSzak13BShotB>(), SlotsOf<gSzak13B>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak13BShotC>(), SlotsOf<gSzak13B>(), 1, kLineMuzzle, kLineOfFive),
};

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
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

const EnemyKindRow* SideCrosserRow(Kind kind) { return FindKindRow(kCrossers, kind); }

ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak13A), SpawnSzak13A, MoveSzak13A, DrawSzak13A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak13B), SpawnSzak13B, MoveSzak13B, DrawSzak13B)

ZANTOREX_GROUP_ENTRIES(kAimed, gSzak13AShotA, FireSzak13AShotA, MoveSzak13AShotA, DrawSzak13AShotA)
ZANTOREX_GROUP_ENTRIES(kAimed, gSzak13BShotA, FireSzak13BShotA, MoveSzak13BShotA, DrawSzak13BShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak13AShotB, FireSzak13AShotB, MoveSzak13AShotB, DrawSzak13AShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak13AShotC, FireSzak13AShotC, MoveSzak13AShotC, DrawSzak13AShotC)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak13BShotB, FireSzak13BShotB, MoveSzak13BShotB, DrawSzak13BShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak13BShotC, FireSzak13BShotC, MoveSzak13BShotC, DrawSzak13BShotC)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13AShotD, FireSzak13AShotD, MoveSzak13AShotD, DrawSzak13AShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13AShotE, FireSzak13AShotE, MoveSzak13AShotE, DrawSzak13AShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13AShotF, FireSzak13AShotF, MoveSzak13AShotF, DrawSzak13AShotF)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13BShotD, FireSzak13BShotD, MoveSzak13BShotD, DrawSzak13BShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13BShotE, FireSzak13BShotE, MoveSzak13BShotE, DrawSzak13BShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak13BShotF, FireSzak13BShotF, MoveSzak13BShotF, DrawSzak13BShotF)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak13AGroups[] = {
    {FireSzak13AShotA, MoveSzak13AShotA, DrawSzak13AShotA}, {FireSzak13AShotB, MoveSzak13AShotB, DrawSzak13AShotB},
    {FireSzak13AShotC, MoveSzak13AShotC, DrawSzak13AShotC}, {FireSzak13AShotD, MoveSzak13AShotD, DrawSzak13AShotD},
    {FireSzak13AShotE, MoveSzak13AShotE, DrawSzak13AShotE}, {FireSzak13AShotF, MoveSzak13AShotF, DrawSzak13AShotF}};
constexpr GroupCalls kSzak13BGroups[] = {
    {FireSzak13BShotA, MoveSzak13BShotA, DrawSzak13BShotA}, {FireSzak13BShotB, MoveSzak13BShotB, DrawSzak13BShotB},
    {FireSzak13BShotC, MoveSzak13BShotC, DrawSzak13BShotC}, {FireSzak13BShotD, MoveSzak13BShotD, DrawSzak13BShotD},
    {FireSzak13BShotE, MoveSzak13BShotE, DrawSzak13BShotE}, {FireSzak13BShotF, MoveSzak13BShotF, DrawSzak13BShotF}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak13A, MoveSzak13A, DrawSzak13A, kSzak13AGroups},
    {Kind::Szak13B, MoveSzak13B, DrawSzak13B, kSzak13BGroups},
};
}  // namespace

const KindCalls* SideCrosserCalls(Kind kind) { return FindKindRow(kCalls, kind); }
