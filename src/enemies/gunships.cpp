// The gunships Szak6D and Szak6E as rows of the kind template, and their bullet groups as rows of their
// families. The two are mirror images: they differ in the side they enter from, the sense of their drift
// across the field and the arrays they fire from.
#include "enemies/gunships.h"

#include <span>

#include "enemies/entry_points.h"
#include "enemies/explosion_pieces.h"
#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/kind_calls.h"
#include "enemies/side_gunships.h"
#include "game/picture_catalogue.h"

namespace {

// Blended, the 80-pixel core of ZBAK2B under six 40-pixel pieces of ZBAK6B flying out from 20 pixels inside the
// corner; plain, the core alone. The wreck stands still while it burns.
constexpr ExplosionPiece kGunshipPieces[] = {
    kCoreBlast, Debris(-4, -6), Debris(-1, 7), Debris(-7, -1), Debris(-6, 3), Debris(7, 6), Debris(5, -8),
};
constexpr KindExplosion kBurst = {.pieces = kGunshipPieces, .cells = 8, .wreck = Wreck::Stops};

// The spinners' picture, 79 pixels square, turned 7 degrees a drawn frame, free slots too (a new gunship starts
// at whatever angle its slot has reached). A gunship enters at a random height in the top 100 pixels and drifts
// 51 to 100 pixels per second across and 41 to 90 down.
constexpr KindSprite kSpinning = {&gImgSzak6, {0, 0, 79, 79}, SpriteForm::Spinning, 7};
constexpr KindSpawn EntersAt(int32_t x) {
  return {
      .x = Fixed(x), .y = Random(0, 100), .vx = RandomUnder(100, 50), .vy = RandomUnder(90, 50), .clearsSpare = true};
}

constexpr EnemyKindRow kGunships[] = {
    {.kind = Kind::Szak6D,
     .slots = std::span(gSzak6D),
     .spawn = EntersAt(90),
     .move = SideCrossing(Drift::Plus),
     .sprite = kSpinning,
     .spriteNeedsAlive = false,
     .explosion = kBurst,
     .explosionNeedsAlive = true,
     .lock = SideGunshipLock(gSzak6DLock)},
    {.kind = Kind::Szak6E,
     .slots = std::span(gSzak6E),
     .spawn = EntersAt(620),
     .move = SideCrossing(Drift::Minus),
     .sprite = kSpinning,
     .spriteNeedsAlive = false,
     .explosion = kBurst,
     .explosionNeedsAlive = true,
     .lock = SideGunshipLock(gSzak6ELock)},
};

const EnemyKindRow& RowOf(Kind kind) { return *FindKindRow(kGunships, kind); }

// Group A: a line of five from every gunship at (25, 25), 260 to 340 pixels per second, aimed 15 into the ship
// and turned with its heading; a line goes as a whole once its slowest bullet has left.
constexpr LineSpeeds kStreamSpeeds = {260, 280, 300, 320, 340};
constexpr AimedLineShotRow Stream(LineRecords rows, Shooter ships) {
  return {.records = rows,
          .shooter = ships,
          .firstSlot = 0,
          .muzzle = {25, 25},
          .speeds = kStreamSpeeds,
          .aim = 15.0f,
          .turn = 0.0f,
          .swerve = Swerve::None,
          .end = LineEnd::WithRecordZero,
          .area = {30.0f, 800.0f},
          .bombClear = true,
          .freed = Freed::Parked,
          .box = {0.0f, 30.0f, 10.0f, 30.0f},
          .draw = LineDraw::TurnedLive,
          .sprite = {&gImgVall301, 30, 30, 1, SpriteBlit::Additive}};
}
// Groups B and C from gunships 0 and 1, 50 pixels down the body.
constexpr Offset kLineMuzzle = {30, 50};
constexpr AimedLineShotRow kLines[] = {
    Stream(LinesOf<gSzak6DShotA>(), SlotsOf<gSzak6D>()),
    FixedShipLine(LinesOf<gSzak6DShotB>(), SlotsOf<gSzak6D>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak6DShotC>(), SlotsOf<gSzak6D>(), 1, kLineMuzzle, kLineOfFive),
    Stream(LinesOf<gSzak6EShotA>(), SlotsOf<gSzak6E>()),
    FixedShipLine(LinesOf<gSzak6EShotB>(), SlotsOf<gSzak6E>(), 0, kLineMuzzle, kLineOfFour),
    FixedShipLine(LinesOf<gSzak6EShotC>(), SlotsOf<gSzak6E>(), 1, kLineMuzzle, kLineOfFive),
};

// Groups D to F: the small VAL12 bullet, falling at 100 to 149 pixels per second.
constexpr RandomSpeed kSpreadFall = {100, 50};
constexpr SpreadShotRow Spread(GroupPool<BulletSlot32> bullets, Shooter ships, SpreadHeading heading) {
  return SideGunshipSpread(bullets, ships, heading, &gImgVal12, kSpreadFall);
}
using enum SpreadHeading;
constexpr SpreadShotRow kSpreads[] = {
    Spread(PoolOf(gSzak6DShotD), SlotsOf<gSzak6D>(), Straight),
    Spread(PoolOf(gSzak6DShotE), SlotsOf<gSzak6D>(), Left),
    Spread(PoolOf(gSzak6DShotF), SlotsOf<gSzak6D>(), Right),
    Spread(PoolOf(gSzak6EShotD), SlotsOf<gSzak6E>(), Straight),
    Spread(PoolOf(gSzak6EShotE), SlotsOf<gSzak6E>(), Left),
    Spread(PoolOf(gSzak6EShotF), SlotsOf<gSzak6E>(), Right),
};
static_assert(EveryGroupFitsItsShooter(kSpreads));

// Group G: from gunship 0 at (32, 40), five fans of five at 180 pixels per second on calls 40, 80, 120, 160 and
// 200 of every 250, 12 degrees apart about the aim 20 into the ship; every record drawn as the 16-cell strip of
// VAL1. The emitter launches the records itself.
constexpr AimedFanShotRow InlineFans(std::span<WaveBulletSlot56> records, Shooter ships) {
  return {.records = records,
          .shooter = ships,
          .shooterSlot = 0,
          .muzzle = {32, 40},
          .speed = 180.0f,
          .aim = 20.0f,
          .shape = FanShape::Fan,
          .steps = 30,
          .lead = 2,
          .sum = FanSum::StepsThenLead,
          .waveSize = 5,
          .cycle = {250, 0, Wrap::BeforeTest},
          .due = {40, 80, 120, 160, 200},
          .edge = -16.0f,
          .box = {14.0f, 30.0f, 24.0f, 30.0f},
          .draw = FanDraw::Sprite,
          .sprite = {&gImgVal1, 16, 16, 16, SpriteBlit::Additive}};
}
constexpr AimedFanShotRow kFans[] = {
    InlineFans(gSzak6DShotG, SlotsOf<gSzak6D>()),
    InlineFans(gSzak6EShotG, SlotsOf<gSzak6E>()),
};

}  // namespace

const EnemyKindRow* GunshipRow(Kind kind) { return FindKindRow(kGunships, kind); }

ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6D), SpawnSzak6D, MoveSzak6D, DrawSzak6D)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak6E), SpawnSzak6E, MoveSzak6E, DrawSzak6E)

ZANTOREX_GROUP_ENTRIES(kLines, gSzak6DShotA, FireSzak6DShotA, MoveSzak6DShotA, DrawSzak6DShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak6DShotB, FireSzak6DShotB, MoveSzak6DShotB, DrawSzak6DShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak6DShotC, FireSzak6DShotC, MoveSzak6DShotC, DrawSzak6DShotC)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak6EShotA, FireSzak6EShotA, MoveSzak6EShotA, DrawSzak6EShotA)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak6EShotB, FireSzak6EShotB, MoveSzak6EShotB, DrawSzak6EShotB)
ZANTOREX_GROUP_ENTRIES(kLines, gSzak6EShotC, FireSzak6EShotC, MoveSzak6EShotC, DrawSzak6EShotC)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6DShotD, FireSzak6DShotD, MoveSzak6DShotD, DrawSzak6DShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6DShotE, FireSzak6DShotE, MoveSzak6DShotE, DrawSzak6DShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6DShotF, FireSzak6DShotF, MoveSzak6DShotF, DrawSzak6DShotF)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6EShotD, FireSzak6EShotD, MoveSzak6EShotD, DrawSzak6EShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6EShotE, FireSzak6EShotE, MoveSzak6EShotE, DrawSzak6EShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak6EShotF, FireSzak6EShotF, MoveSzak6EShotF, DrawSzak6EShotF)
ZANTOREX_GROUP_ENTRIES(kFans, gSzak6DShotG, FireSzak6DShotG, MoveSzak6DShotG, DrawSzak6DShotG)
ZANTOREX_GROUP_ENTRIES(kFans, gSzak6EShotG, FireSzak6EShotG, MoveSzak6EShotG, DrawSzak6EShotG)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak6DGroups[] = {
    {FireSzak6DShotA, MoveSzak6DShotA, DrawSzak6DShotA}, {FireSzak6DShotB, MoveSzak6DShotB, DrawSzak6DShotB},
    {FireSzak6DShotC, MoveSzak6DShotC, DrawSzak6DShotC}, {FireSzak6DShotD, MoveSzak6DShotD, DrawSzak6DShotD},
    {FireSzak6DShotE, MoveSzak6DShotE, DrawSzak6DShotE}, {FireSzak6DShotF, MoveSzak6DShotF, DrawSzak6DShotF},
    {FireSzak6DShotG, MoveSzak6DShotG, DrawSzak6DShotG}};
constexpr GroupCalls kSzak6EGroups[] = {
    {FireSzak6EShotA, MoveSzak6EShotA, DrawSzak6EShotA}, {FireSzak6EShotB, MoveSzak6EShotB, DrawSzak6EShotB},
    {FireSzak6EShotC, MoveSzak6EShotC, DrawSzak6EShotC}, {FireSzak6EShotD, MoveSzak6EShotD, DrawSzak6EShotD},
    {FireSzak6EShotE, MoveSzak6EShotE, DrawSzak6EShotE}, {FireSzak6EShotF, MoveSzak6EShotF, DrawSzak6EShotF},
    {FireSzak6EShotG, MoveSzak6EShotG, DrawSzak6EShotG}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak6D, MoveSzak6D, DrawSzak6D, kSzak6DGroups},
    {Kind::Szak6E, MoveSzak6E, DrawSzak6E, kSzak6EGroups},
};
}  // namespace

const KindCalls* GunshipCalls(Kind kind) { return FindKindRow(kCalls, kind); }
