// The large crossers Szak52A and Szak52B as rows of the kind template, and their fans and spread as rows of
// their families. The two are mirror images: they differ in the corner they enter at, the sense of their
// diagonal, the arrays they fire from and one piece of their explosion.
#include "enemies/large_crossers.h"

#include <array>
#include <span>

#include "enemies/entry_points.h"
#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/spread_shot.h"
#include "enemies/kind_calls.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"

namespace {

using enum Blit;

// Eight 80-pixel pieces held in place around the 200 by 160 body, keyed whatever the blend setting (the two
// settings draw the same). The seventh is of ZBAK3B on Szak52A and of ZBAK2B on Szak52B.
constexpr int32_t kBig = 80;
constexpr ExplosionPiece Piece(const int32_t* picture, int32_t x, int32_t y) {
  return {picture, kBig, x, y, 0, 0, Keyed, Keyed};
}
constexpr std::array<ExplosionPiece, 8> Pieces(const int32_t* seventh) {
  return {Piece(&gImgZbak2b, -25, 35), Piece(&gImgZbak3b, 135, 35), Piece(&gImgZbak2b, 55, -45),
          Piece(&gImgZbak2b, 55, 115), Piece(&gImgZbak2b, -2, -22), Piece(&gImgZbak2b, 112, -22),
          Piece(seventh, -2, 92),      Piece(&gImgZbak3b, 112, 92)};
}
constexpr auto kSzak52APieces = Pieces(&gImgZbak3b);
constexpr auto kSzak52BPieces = Pieces(&gImgZbak2b);

// Enters with its picture above the field at a top corner and crosses on an exact 45-degree diagonal at 80 to
// 159 pixels per second, leaving only once past y 600 (unseen beside the field meanwhile, still firing). It
// keeps moving while it burns, and is drawn, parked or not, unless hit.
constexpr KindSpawn EntersAt(int32_t x) {
  return {.x = Fixed(x), .y = Fixed(-160), .vx = kNotWritten, .vy = Random(80, 80), .clearsSpare = true};
}
constexpr KindMove Crosses(Drift drift) {
  return {.drift = drift, .steer = 0.0f, .kill = kBelowField, .parkX = kParkX, .parkY = kParkY};
}
constexpr KindSprite kSprite = {&gImgSzak52, {0, 0, 200, 160}, SpriteForm::Keyed, 0};
constexpr KindExplosion Burst(std::span<const ExplosionPiece> pieces) {
  return {.pieces = pieces, .cells = 8, .wreck = Wreck::KeepsMoving};
}

constexpr EnemyKindRow kCrossers[] = {
    {.kind = Kind::Szak52A,
     .slots = std::span(gSzak52A),
     .spawn = EntersAt(-20),
     .move = Crosses(Drift::AlongVyPlus),
     .sprite = kSprite,
     .spriteNeedsAlive = false,
     .explosion = Burst(kSzak52APieces),
     .explosionNeedsAlive = false},
    {.kind = Kind::Szak52B,
     .slots = std::span(gSzak52B),
     .spawn = EntersAt(620),
     .move = Crosses(Drift::AlongVyMinus),
     .sprite = kSprite,
     .spriteNeedsAlive = false,
     .explosion = Burst(kSzak52BPieces),
     .explosionNeedsAlive = false},
};

const EnemyKindRow& RowOf(Kind kind) { return *FindKindRow(kCrossers, kind); }

// Groups A to C: fans 12 degrees a step about the aim 15 into the ship, the first bullet two steps before it, at
// 220 pixels per second, each bullet turned with its heading; gone past -30 on the left and top. A fires five
// fans of five from the middle of the body on calls 40 to 200 of every 260; B and C five fans of three from its
// ends on calls 20 to 100 of every 101.
struct FanCycle {
  int32_t waveSize, period;
  DueTicks due;
  const int32_t* picture;
};
constexpr FanCycle kMiddleFans = {5, 260, {40, 80, 120, 160, 200}, &gImgVall302};
constexpr FanCycle kEndFans = {3, 101, {20, 40, 60, 80, 100}, &gImgVall301};
constexpr AimedFanShotRow Fans(std::span<AngleBulletSlot> records, Shooter ship, Offset muzzle, const FanCycle& c) {
  return {.records = records,
          .shooter = ship,
          .shooterSlot = 0,
          .muzzle = muzzle,
          .speed = 220.0f,
          .aim = 15.0f,
          .shape = FanShape::Fan,
          .steps = 30,
          .lead = 2,
          .sum = FanSum::StepsThenLead,
          .waveSize = c.waveSize,
          .cycle = {c.period, 0, Wrap::BeforeTest},
          .due = c.due,
          .edge = -30.0f,
          .box = {0.0f, 30.0f, 10.0f, 30.0f},
          .draw = FanDraw::TurnedLive,
          .sprite = {c.picture, 30, 30, 1, SpriteBlit::Additive}};
}
constexpr Offset kMiddle = {85, 120}, kLeftEnd = {5, 120}, kRightEnd = {165, 120};
constexpr AimedFanShotRow kFans[] = {
    Fans(gSzak52AShotA, SlotsOf<gSzak52A>(), kMiddle, kMiddleFans),
    Fans(gSzak52AShotB, SlotsOf<gSzak52A>(), kLeftEnd, kEndFans),
    Fans(gSzak52AShotC, SlotsOf<gSzak52A>(), kRightEnd, kEndFans),
    Fans(gSzak52BShotA, SlotsOf<gSzak52B>(), kMiddle, kMiddleFans),
    Fans(gSzak52BShotB, SlotsOf<gSzak52B>(), kLeftEnd, kEndFans),
    Fans(gSzak52BShotC, SlotsOf<gSzak52B>(), kRightEnd, kEndFans),
};

// Groups D to H: one VAL11 bullet each from (112, 50), refired as soon as it has left; no bomb clear.
constexpr SpreadShotRow Drop(GroupPool<BulletSlot32> bullet, Shooter ship, SpreadHeading heading, float side,
                             int32_t fall) {
  const BulletGroup<BulletSlot32> group = {.pool = bullet,
                                           .shooter = ship,
                                           .muzzle = {112, 50},
                                           .picture = {&gImgVal11, {0, 0, 16, 16}},
                                           .shipBox = {14, 30, 24, 30},
                                           .bounds = {16, 800},
                                           .bombClear = false};
  return {group, heading, side, {fall, 0}, 0};
}
using enum SpreadHeading;
constexpr SpreadShotRow kSpreads[] = {
    Drop(PoolOf(gSzak52AShotD), SlotsOf<gSzak52A>(), Straight, 0.0f, 110),
    Drop(PoolOf(gSzak52AShotE), SlotsOf<gSzak52A>(), Left, 10.0f, 105),
    Drop(PoolOf(gSzak52AShotF), SlotsOf<gSzak52A>(), Right, 10.0f, 105),
    Drop(PoolOf(gSzak52AShotG), SlotsOf<gSzak52A>(), Left, 20.0f, 96),
    Drop(PoolOf(gSzak52AShotH), SlotsOf<gSzak52A>(), Right, 20.0f, 96),
    Drop(PoolOf(gSzak52BShotD), SlotsOf<gSzak52B>(), Straight, 0.0f, 110),
    Drop(PoolOf(gSzak52BShotE), SlotsOf<gSzak52B>(), Left, 10.0f, 105),
    Drop(PoolOf(gSzak52BShotF), SlotsOf<gSzak52B>(), Right, 10.0f, 105),
    Drop(PoolOf(gSzak52BShotG), SlotsOf<gSzak52B>(), Left, 20.0f, 96),
    Drop(PoolOf(gSzak52BShotH), SlotsOf<gSzak52B>(), Right, 20.0f, 96),
};
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

const EnemyKindRow* LargeCrosserRow(Kind kind) { return FindKindRow(kCrossers, kind); }

ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak52A), SpawnSzak52A, MoveSzak52A, DrawSzak52A)
ZANTOREX_KIND_ENTRIES(RowOf(Kind::Szak52B), SpawnSzak52B, MoveSzak52B, DrawSzak52B)

ZANTOREX_TIMED_ENTRIES(kFans, gSzak52AShotA, FireSzak52AShotA, LaunchSzak52AShotA, MoveSzak52AShotA, DrawSzak52AShotA)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52AShotB, FireSzak52AShotB, LaunchSzak52AShotB, MoveSzak52AShotB, DrawSzak52AShotB)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52AShotC, FireSzak52AShotC, LaunchSzak52AShotC, MoveSzak52AShotC, DrawSzak52AShotC)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52BShotA, FireSzak52BShotA, LaunchSzak52BShotA, MoveSzak52BShotA, DrawSzak52BShotA)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52BShotB, FireSzak52BShotB, LaunchSzak52BShotB, MoveSzak52BShotB, DrawSzak52BShotB)
ZANTOREX_TIMED_ENTRIES(kFans, gSzak52BShotC, FireSzak52BShotC, LaunchSzak52BShotC, MoveSzak52BShotC, DrawSzak52BShotC)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52AShotD, FireSzak52AShotD, MoveSzak52AShotD, DrawSzak52AShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52AShotE, FireSzak52AShotE, MoveSzak52AShotE, DrawSzak52AShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52AShotF, FireSzak52AShotF, MoveSzak52AShotF, DrawSzak52AShotF)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52AShotG, FireSzak52AShotG, MoveSzak52AShotG, DrawSzak52AShotG)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52AShotH, FireSzak52AShotH, MoveSzak52AShotH, DrawSzak52AShotH)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52BShotD, FireSzak52BShotD, MoveSzak52BShotD, DrawSzak52BShotD)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52BShotE, FireSzak52BShotE, MoveSzak52BShotE, DrawSzak52BShotE)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52BShotF, FireSzak52BShotF, MoveSzak52BShotF, DrawSzak52BShotF)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52BShotG, FireSzak52BShotG, MoveSzak52BShotG, DrawSzak52BShotG)
ZANTOREX_GROUP_ENTRIES(kSpreads, gSzak52BShotH, FireSzak52BShotH, MoveSzak52BShotH, DrawSzak52BShotH)

// The kinds as visitors run them: each one's move and draw (and tick), then its groups in its order.
namespace {

constexpr GroupCalls kSzak52AGroups[] = {
    {FireSzak52AShotA, MoveSzak52AShotA, DrawSzak52AShotA}, {FireSzak52AShotB, MoveSzak52AShotB, DrawSzak52AShotB},
    {FireSzak52AShotC, MoveSzak52AShotC, DrawSzak52AShotC}, {FireSzak52AShotD, MoveSzak52AShotD, DrawSzak52AShotD},
    {FireSzak52AShotE, MoveSzak52AShotE, DrawSzak52AShotE}, {FireSzak52AShotF, MoveSzak52AShotF, DrawSzak52AShotF},
    {FireSzak52AShotG, MoveSzak52AShotG, DrawSzak52AShotG}, {FireSzak52AShotH, MoveSzak52AShotH, DrawSzak52AShotH}};
constexpr GroupCalls kSzak52BGroups[] = {
    {FireSzak52BShotA, MoveSzak52BShotA, DrawSzak52BShotA}, {FireSzak52BShotB, MoveSzak52BShotB, DrawSzak52BShotB},
    {FireSzak52BShotC, MoveSzak52BShotC, DrawSzak52BShotC}, {FireSzak52BShotD, MoveSzak52BShotD, DrawSzak52BShotD},
    {FireSzak52BShotE, MoveSzak52BShotE, DrawSzak52BShotE}, {FireSzak52BShotF, MoveSzak52BShotF, DrawSzak52BShotF},
    {FireSzak52BShotG, MoveSzak52BShotG, DrawSzak52BShotG}, {FireSzak52BShotH, MoveSzak52BShotH, DrawSzak52BShotH}};
constexpr KindCalls kCalls[] = {
    {Kind::Szak52A, MoveSzak52A, DrawSzak52A, kSzak52AGroups},
    {Kind::Szak52B, MoveSzak52B, DrawSzak52B, kSzak52BGroups},
};
}  // namespace

const KindCalls* LargeCrosserCalls(Kind kind) { return FindKindRow(kCalls, kind); }
