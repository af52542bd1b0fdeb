// The large crossers Szak52A and Szak52B as rows of the kind template, and their fans and spread as rows of
// their families. The two are mirror images: they differ in the corner they enter at, the sense of their
// diagonal, the arrays they fire from and one piece of their explosion.
#include "enemies/large_crossers.h"

#include <array>
#include <span>

#include "enemies/entry_points.h"
#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/spread_shot.h"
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
constexpr KindSpawn EntersAt(int32_t x) { return {Fixed(x), Fixed(-160), kNotWritten, Random(80, 80), true}; }
constexpr KindMove Crosses(Drift drift) { return {drift, 0.0f, kBelowField, kParkX, kParkY}; }
constexpr KindSprite kSprite = {&gImgSzak52, {0, 0, 200, 160}, SpriteForm::Keyed, 0};
constexpr KindExplosion Burst(std::span<const ExplosionPiece> pieces) { return {pieces, 8, Wreck::KeepsMoving}; }

// clang-format off
constexpr EnemyKindRow kCrossers[] = {
    // kind, pool, spawn, move, sprite, sprite needs alive, explosion, explosion needs alive, markers, hooks
    {Kind::Szak52A, std::span(gSzak52A), EntersAt(-20), Crosses(Drift::AlongVyPlus), kSprite, false,
     Burst(kSzak52APieces), false, {}, {}},
    {Kind::Szak52B, std::span(gSzak52B), EntersAt(620), Crosses(Drift::AlongVyMinus), kSprite, false,
     Burst(kSzak52BPieces), false, {}, {}},
};
// clang-format on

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
enum FanGroup { kSzak52AShotA, kSzak52AShotB, kSzak52AShotC, kSzak52BShotA, kSzak52BShotB, kSzak52BShotC };

// Groups D to H: one VAL11 bullet each from (112, 50), refired as soon as it has left; no bomb clear.
constexpr SpreadShotRow Drop(GroupPool<BulletSlot32> bullet, Shooter ship, SpreadHeading heading, float side,
                             int32_t fall) {
  // clang-format off
  const BulletGroup<BulletSlot32> group = {
      bullet, ship, {112, 50}, {&gImgVal11, {0, 0, 16, 16}}, {14, 30, 24, 30}, {16, 800}, false};
  // clang-format on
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
// clang-format off
enum SpreadGroup {
  kSzak52AShotD, kSzak52AShotE, kSzak52AShotF, kSzak52AShotG, kSzak52AShotH,
  kSzak52BShotD, kSzak52BShotE, kSzak52BShotF, kSzak52BShotG, kSzak52BShotH,
};
// clang-format on
static_assert(EveryGroupFitsItsShooter(kSpreads));

}  // namespace

const EnemyKindRow* LargeCrosserRow(Kind kind) { return FindKindRow(kCrossers, kind); }

ZANTOREX_KIND_ENTRIES(Szak52A, RowOf)
ZANTOREX_KIND_ENTRIES(Szak52B, RowOf)

ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52AShotA)
ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52AShotB)
ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52AShotC)
ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52BShotA)
ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52BShotB)
ZANTOREX_TIMED_GROUP_ENTRY(AimedFanShot, kFans, Szak52BShotC)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52AShotD)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52AShotE)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52AShotF)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52AShotG)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52AShotH)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52BShotD)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52BShotE)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52BShotF)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52BShotG)
ZANTOREX_GROUP_ENTRY(SpreadShot, kSpreads, Szak52BShotH)
