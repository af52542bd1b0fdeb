// Boss8's attack, all in one place: its 41 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them. Every operation takes one argument it does
// not read, but the spawns of the streams, which take the record, the spawns of the pairs, drops and volleys, which
// take the record and the first record of its group (a drop's is the record again), the spirals' launches, which
// take the record and its step, and the rings' launches, which take the record. Every muzzle is an offset from
// the boss's top-left corner as it stands when a record leaves. The second stage moves and draws the pairs, the
// first ring, the volleys and the sprays every frame without firing them, so there they only handle parked
// records; the scene-9 boss fires Boss8Shot41. The entry points are defined in boss8_shots.cpp.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/drop_shot.h"
#include "enemies/families/spiral_shot.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss8_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

// Boss8Shot01 to Boss8Shot08: streams bent into hooks and sweeps, in mirrored pairs.
void DrawBoss8Shot01(int), FireBoss8Shot01(int), MoveBoss8Shot01(int), SpawnBoss8Shot01(int i);
void DrawBoss8Shot02(int), FireBoss8Shot02(int), MoveBoss8Shot02(int), SpawnBoss8Shot02(int i);
void DrawBoss8Shot03(int), FireBoss8Shot03(int), MoveBoss8Shot03(int), SpawnBoss8Shot03(int i);
void DrawBoss8Shot04(int), FireBoss8Shot04(int), MoveBoss8Shot04(int), SpawnBoss8Shot04(int i);
void DrawBoss8Shot05(int), FireBoss8Shot05(int), MoveBoss8Shot05(int), SpawnBoss8Shot05(int i);
void DrawBoss8Shot06(int), FireBoss8Shot06(int), MoveBoss8Shot06(int), SpawnBoss8Shot06(int i);
void DrawBoss8Shot07(int), FireBoss8Shot07(int), MoveBoss8Shot07(int), SpawnBoss8Shot07(int i);
void DrawBoss8Shot08(int), FireBoss8Shot08(int), MoveBoss8Shot08(int), SpawnBoss8Shot08(int i);
// Boss8Shot09 to Boss8Shot16: spiral arms of 35 bullets a turn, in mirrored pairs; Boss8Shot17 and Boss8Shot18:
// three turns in a row, a bullet every call.
void DrawBoss8Shot09(int), FireBoss8Shot09(int), MoveBoss8Shot09(int), LaunchBoss8Shot09(int i, int step);
void DrawBoss8Shot10(int), FireBoss8Shot10(int), MoveBoss8Shot10(int), LaunchBoss8Shot10(int i, int step);
void DrawBoss8Shot11(int), FireBoss8Shot11(int), MoveBoss8Shot11(int), LaunchBoss8Shot11(int i, int step);
void DrawBoss8Shot12(int), FireBoss8Shot12(int), MoveBoss8Shot12(int), LaunchBoss8Shot12(int i, int step);
void DrawBoss8Shot13(int), FireBoss8Shot13(int), MoveBoss8Shot13(int), LaunchBoss8Shot13(int i, int step);
void DrawBoss8Shot14(int), FireBoss8Shot14(int), MoveBoss8Shot14(int), LaunchBoss8Shot14(int i, int step);
void DrawBoss8Shot15(int), FireBoss8Shot15(int), MoveBoss8Shot15(int), LaunchBoss8Shot15(int i, int step);
void DrawBoss8Shot16(int), FireBoss8Shot16(int), MoveBoss8Shot16(int), LaunchBoss8Shot16(int i, int step);
void DrawBoss8Shot17(int), FireBoss8Shot17(int), MoveBoss8Shot17(int), LaunchBoss8Shot17(int i, int step);
void DrawBoss8Shot18(int), FireBoss8Shot18(int), MoveBoss8Shot18(int), LaunchBoss8Shot18(int i, int step);
// Boss8Shot19, Boss8Shot20: ten falling pairs each.
void DrawBoss8Shot19(int), FireBoss8Shot19(int), MoveBoss8Shot19(int), SpawnBoss8Shot19(int i, int first);
void DrawBoss8Shot20(int), FireBoss8Shot20(int), MoveBoss8Shot20(int), SpawnBoss8Shot20(int i, int first);
// Boss8Shot21 to Boss8Shot24: big alarms in single file, two falling straight, two slanting across each other.
void DrawBoss8Shot21(int), FireBoss8Shot21(int), MoveBoss8Shot21(int), SpawnBoss8Shot21(int i, int first);
void DrawBoss8Shot22(int), FireBoss8Shot22(int), MoveBoss8Shot22(int), SpawnBoss8Shot22(int i, int first);
void DrawBoss8Shot23(int), FireBoss8Shot23(int), MoveBoss8Shot23(int), SpawnBoss8Shot23(int i, int first);
void DrawBoss8Shot24(int), FireBoss8Shot24(int), MoveBoss8Shot24(int), SpawnBoss8Shot24(int i, int first);
// Boss8Shot25 to Boss8Shot28 and Boss8Shot41: ten rings of twenty or thirty each, each started on the line to
// the ship. Nothing calls Boss8Shot26.
void DrawBoss8Shot25(int), FireBoss8Shot25(int), MoveBoss8Shot25(int), LaunchBoss8Shot25(int i);
void DrawBoss8Shot26(int), FireBoss8Shot26(int), MoveBoss8Shot26(int), LaunchBoss8Shot26(int i);
void DrawBoss8Shot27(int), FireBoss8Shot27(int), MoveBoss8Shot27(int), LaunchBoss8Shot27(int i);
void DrawBoss8Shot28(int), FireBoss8Shot28(int), MoveBoss8Shot28(int), LaunchBoss8Shot28(int i);
void DrawBoss8Shot41(int), FireBoss8Shot41(int), MoveBoss8Shot41(int), LaunchBoss8Shot41(int i);
// Boss8Shot29 to Boss8Shot33: ten volleys of five each.
void DrawBoss8Shot29(int), FireBoss8Shot29(int), MoveBoss8Shot29(int), SpawnBoss8Shot29(int i, int first);
void DrawBoss8Shot30(int), FireBoss8Shot30(int), MoveBoss8Shot30(int), SpawnBoss8Shot30(int i, int first);
void DrawBoss8Shot31(int), FireBoss8Shot31(int), MoveBoss8Shot31(int), SpawnBoss8Shot31(int i, int first);
void DrawBoss8Shot32(int), FireBoss8Shot32(int), MoveBoss8Shot32(int), SpawnBoss8Shot32(int i, int first);
void DrawBoss8Shot33(int), FireBoss8Shot33(int), MoveBoss8Shot33(int), SpawnBoss8Shot33(int i, int first);
// Boss8Shot34 to Boss8Shot40: sprays of two, three or four small bombs, which nothing spawns.
void DrawBoss8Shot34(int), SpawnBoss8Shot34(int), MoveBoss8Shot34(int);
void DrawBoss8Shot35(int), SpawnBoss8Shot35(int), MoveBoss8Shot35(int);
void DrawBoss8Shot36(int), SpawnBoss8Shot36(int), MoveBoss8Shot36(int);
void DrawBoss8Shot37(int), SpawnBoss8Shot37(int), MoveBoss8Shot37(int);
void DrawBoss8Shot38(int), SpawnBoss8Shot38(int), MoveBoss8Shot38(int);
void DrawBoss8Shot39(int), SpawnBoss8Shot39(int), MoveBoss8Shot39(int);
void DrawBoss8Shot40(int), SpawnBoss8Shot40(int), MoveBoss8Shot40(int);

namespace boss8 {

inline constexpr Shooter kBoss8 = RecordOf<gBoss8>();

// --- Streams (01 to 08) ---------------------------------------------------------------------------------------

// All eight pour out of one muzzle under the middle of the hull (+220 centres the 20-pixel bullet on the 460-pixel
// picture), each pair bent by one table and its mirror image, their counters in ticks 10 to 17 of the boss's
// record. Unlike the earlier bosses' streams, these destroy the ship. G is the dense one: a bullet every 2 calls,
// aging at 50 a second.
struct StreamPace {
  int32_t spacing;
  float ageRate;
};
inline constexpr StreamPace kSteady = {3, 20.0f}, kDense = {2, 50.0f};

constexpr WeaveStreamRow HookStream(WeaveSlot (&records)[50], int stream, std::span<const WeaveStep> steps,
                                    bool mirrored, StreamPace pace) {
  return StreamRow({.records = records,
                    .counter = &gBoss8.shotTicks.tick[10 + stream],
                    .shooter = kBoss8,
                    .muzzleX = 220,
                    .muzzleY = 60,
                    .steps = steps,
                    .mirrored = mirrored,
                    .sprite = {&gImgVex7, 20, 20, 1, SpriteBlit::Additive},
                    .spacing = pace.spacing,
                    .ageRate = pace.ageRate,
                    .testsShip = true,
                    .box = kGlowBallBox});
}

// clang-format off
inline constexpr WeaveStreamRow kStreams[] = {
    //         records       stream steps         mirrored pace
    HookStream(gBoss8Shot01, 0,     kWeaveStepsD, false,   kSteady),
    HookStream(gBoss8Shot02, 1,     kWeaveStepsD, true,    kSteady),
    HookStream(gBoss8Shot03, 2,     kWeaveStepsE, false,   kSteady),
    HookStream(gBoss8Shot04, 3,     kWeaveStepsE, true,    kSteady),
    HookStream(gBoss8Shot05, 4,     kWeaveStepsF, false,   kSteady),
    HookStream(gBoss8Shot06, 5,     kWeaveStepsF, true,    kSteady),
    HookStream(gBoss8Shot07, 6,     kWeaveStepsG, false,   kDense),
    HookStream(gBoss8Shot08, 7,     kWeaveStepsG, true,    kDense),
};
// clang-format on

// --- Spirals (09 to 18) ---------------------------------------------------------------------------------------

// Every pair's muzzles lie mirrored about the hull's middle (x + 230), all 130 below its top, their counters in
// ticks 0 to 9 of the boss's record. The minus member turns counter-clockwise on the screen, the plus member
// clockwise. The arms send step 1 on count 20 and step 35 on count 360, which brings the count back to 10, so the
// beat of ten calls holds across the restart; step 0 never flies. The spiral rings send one bullet a call through
// three turns of 36 (records 1 to 35, 37 to 71, 73 to 107), and restart after 108.
inline constexpr float kSpiralMuzzleY = 130.0f;
inline constexpr std::array<float, kMostSpiralTurns> kSpiralSpeeds = {110, 110, 110};
inline constexpr std::array<SpiralFar, kMostSpiralTurns> kSpiralFar = {{{800, 600}, {800, 600}, {800, 600}}};
inline constexpr TickCycle kArmCycle = {360, 10, Wrap::AfterTest};
inline constexpr SpiralTicks kArmTicks = {
    .firstStep = 1, .lastStep = 35, .base = 10, .spacing = 10, .turnStride = 0, .stepIsRecord = false};
inline constexpr TickCycle kRingCycle = {108, 0, Wrap::AfterTest};
inline constexpr SpiralTicks kRingTicks = {
    .firstStep = 1, .lastStep = 35, .base = 1, .spacing = 1, .turnStride = kSpiralSteps, .stepIsRecord = false};

// The small arms fly a 19-pixel ball and leave at -20; the large arms and rings a 30-pixel one that leaves at -30
// and meets the ship over a taller box.
struct SpiralBall {
  const int32_t* minusPicture;
  const int32_t* plusPicture;
  int32_t size;
  float edge;
  ShipBox box;
};
inline constexpr SpiralBall kSmallBall = {&gImgVal20w, &gImgVal21w, 19, -20.0f, kGlowBallBox};
inline constexpr SpiralBall kLargeBall = {&gImgVall3013, &gImgVall3014, 30, -30.0f, {0, 30, 10, 30}};

constexpr SpiralShotRow Spiral(std::span<AngleBulletSlot> records, int counter, float muzzleX, Sense sense,
                               const SpiralBall& ball) {
  const bool rings = records.size() > kSpiralSteps;
  return {.records = records,
          .counter = &gBoss8.shotTicks.tick[counter],
          .shooter = kBoss8,
          .muzzle = {muzzleX, kSpiralMuzzleY},
          .sense = sense,
          .speeds = kSpiralSpeeds,
          .cycle = rings ? kRingCycle : kArmCycle,
          .ticks = rings ? kRingTicks : kArmTicks,
          .edge = ball.edge,
          .far = kSpiralFar,
          .box = ball.box,
          .draw = SpiralDraw::TurnedWholeDegrees,
          .sprite = {sense == Sense::Minus ? ball.minusPicture : ball.plusPicture, ball.size, ball.size, 1,
                     SpriteBlit::Additive}};
}

// clang-format off
inline constexpr SpiralShotRow kSpirals[] = {
    //     records       counter muzzle sense         ball
    Spiral(gBoss8Shot09, 0,      220,   Sense::Minus, kSmallBall),
    Spiral(gBoss8Shot10, 1,      220,   Sense::Plus,  kSmallBall),
    Spiral(gBoss8Shot11, 2,      120,   Sense::Minus, kSmallBall),
    Spiral(gBoss8Shot12, 3,      320,   Sense::Plus,  kSmallBall),
    Spiral(gBoss8Shot13, 4,      215,   Sense::Minus, kLargeBall),
    Spiral(gBoss8Shot14, 5,      215,   Sense::Plus,  kLargeBall),
    Spiral(gBoss8Shot15, 6,      115,   Sense::Minus, kLargeBall),
    Spiral(gBoss8Shot16, 7,      315,   Sense::Plus,  kLargeBall),
    Spiral(gBoss8Shot17, 8,      135,   Sense::Minus, kLargeBall),
    Spiral(gBoss8Shot18, 9,      295,   Sense::Plus,  kLargeBall),
};
// clang-format on

// --- Pairs (19, 20) -------------------------------------------------------------------------------------------

// The usual pairs from the middle of the 460-pixel picture (+210), 194 and 294 pixels apart.
inline constexpr PairShotRow kPairs[] = {
    PairRow({.records = gBoss8Shot19, .shooter = kBoss8, .centreX = 210, .halfSpread = 97, .height = 200}),
    PairRow({.records = gBoss8Shot20, .shooter = kBoss8, .centreX = 210, .halfSpread = 147, .height = 180}),
};

// --- Drops (21 to 24) -----------------------------------------------------------------------------------------

// One every ten calls in single file, the straight pair under the wings, the slanting pair from the hull's
// shoulders, 304 pixels apart, crossing under its middle; every one destroys the ship.
inline constexpr float kDropSpeed = 150.0f;
inline constexpr ShipBox kTallAlarmBox = {-50, 30, -80, 30}, kWideAlarmBox = {-90, 30, -80, 30};
constexpr Sprite Alarm(const int32_t* picture, int32_t width) { return {picture, width, 120, 1, SpriteBlit::Additive}; }

// clang-format off
inline constexpr DropShotRow kDrops[] = {
    {.records = gBoss8Shot21, .shooter = kBoss8, .muzzle = {20, 110},  .fall = kDropSpeed, .sideways = 0,           .box = kTallAlarmBox, .hitsShip = true, .sprite = Alarm(&gImgValarm31, 80)},
    {.records = gBoss8Shot22, .shooter = kBoss8, .muzzle = {360, 110}, .fall = kDropSpeed, .sideways = 0,           .box = kTallAlarmBox, .hitsShip = true, .sprite = Alarm(&gImgValarm32, 80)},
    {.records = gBoss8Shot23, .shooter = kBoss8, .muzzle = {38, 30},   .fall = kDropSpeed, .sideways = kDropSpeed,  .box = kWideAlarmBox, .hitsShip = true, .sprite = Alarm(&gImgValarm33, 120)},
    {.records = gBoss8Shot24, .shooter = kBoss8, .muzzle = {342, 30},  .fall = kDropSpeed, .sideways = -kDropSpeed, .box = kWideAlarmBox, .hitsShip = true, .sprite = Alarm(&gImgValarm34, 120)},
};
// clang-format on

// --- Rings (25 to 28, 41) -------------------------------------------------------------------------------------

// Ten a cycle from the middle of the hull, the count compared before it starts again. The rings of 20 fly at 140,
// those of 30 at 120 (Boss8Shot41, from higher up, at 100). Boss8Shot27 sends all ten in the first 100 calls of a
// cycle of 1000, Boss8Shot28 one every ten calls without a gap.
inline constexpr Offset kRingMuzzle = {220, 220};
constexpr TickCycle RingCycle(int32_t period) { return {period, 0, Wrap::AfterTest}; }

// clang-format off
inline constexpr AimedFanShotRow kRings[] = {
    AimedRingRow({.records = gBoss8Shot25, .shooter = kBoss8, .muzzle = kRingMuzzle, .speed = 140, .size = 20, .cycle = RingCycle(340),  .due = kEvery30}),
    AimedRingRow({.records = gBoss8Shot26, .shooter = kBoss8, .muzzle = kRingMuzzle, .speed = 120, .size = 30, .cycle = RingCycle(340),  .due = kEvery30}),
    AimedRingRow({.records = gBoss8Shot27, .shooter = kBoss8, .muzzle = kRingMuzzle, .speed = 140, .size = 20, .cycle = RingCycle(1000), .due = kEvery10}),
    AimedRingRow({.records = gBoss8Shot28, .shooter = kBoss8, .muzzle = kRingMuzzle, .speed = 120, .size = 30, .cycle = RingCycle(100),  .due = kEvery10}),
    AimedRingRow({.records = gBoss8Shot41, .shooter = kBoss8, .muzzle = {220, 180},  .speed = 100, .size = 30, .cycle = RingCycle(340),  .due = kEvery30}),
};
// clang-format on

// --- Volleys (29 to 33) ---------------------------------------------------------------------------------------

// From the middle (+220 centres the 20-pixel ball) and in pairs mirrored about it; the two lowest show a still ball.
inline constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// clang-format off
inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss8Shot29, .shooter = kBoss8, .muzzleX = 220, .archY = ArchFrom(110), .period = 360, .due = kEvery30, .fall = 230}),
    ArchVolleyRow({.records = gBoss8Shot30, .shooter = kBoss8, .muzzleX = 170, .archY = ArchFrom(90), .period = 350, .due = kEvery30, .fall = 90}),
    ArchVolleyRow({.records = gBoss8Shot31, .shooter = kBoss8, .muzzleX = 270, .archY = ArchFrom(90), .period = 350, .due = kEvery30, .fall = 90}),
    ArchVolleyRow({.records = gBoss8Shot32, .shooter = kBoss8, .muzzleX = 140, .archY = ArchFrom(170), .period = 900, .due = kVolleyEvery80, .fall = 120, .sprite = kStillBall}),
    ArchVolleyRow({.records = gBoss8Shot33, .shooter = kBoss8, .muzzleX = 300, .archY = ArchFrom(170), .period = 900, .due = kVolleyEvery80, .fall = 120, .sprite = kStillBall}),
};
// clang-format on

// --- Sprays (34 to 40) ----------------------------------------------------------------------------------------

// From the middle (+222 centres the 16-pixel bomb), seven of the usual nine (not the pair of twos higher up),
// drawn as the still bomb of VAL12. Nothing spawns them.
inline constexpr std::array<SprayPlace, 7> kSprayPlaces = {
    kNineSprayPlaces[0], kNineSprayPlaces[3], kNineSprayPlaces[4], kNineSprayPlaces[5],
    kNineSprayPlaces[6], kNineSprayPlaces[7], kNineSprayPlaces[8]};
inline constexpr auto kSprays = SprayRows(
    kSprayPlaces, 222,
    {{gBoss8Shot34, gBoss8Shot35, gBoss8Shot36, gBoss8Shot37, gBoss8Shot38, gBoss8Shot39, gBoss8Shot40}}, kBoss8,
    {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed});

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kEightStreams = Calls<FireBoss8Shot01, FireBoss8Shot02, FireBoss8Shot03, FireBoss8Shot04,
                                             FireBoss8Shot05, FireBoss8Shot06, FireBoss8Shot07, FireBoss8Shot08>;
inline constexpr auto& kSmallSpirals = Calls<FireBoss8Shot09, FireBoss8Shot10, FireBoss8Shot11, FireBoss8Shot12>;
inline constexpr auto& kCentreLargeSpirals = Calls<FireBoss8Shot13, FireBoss8Shot14>;
inline constexpr auto& kLargeSpirals = Calls<FireBoss8Shot13, FireBoss8Shot14, FireBoss8Shot15, FireBoss8Shot16>;
inline constexpr auto& kSpiralRings = Calls<FireBoss8Shot17, FireBoss8Shot18>;
inline constexpr auto& kBothPairs = Calls<FireBoss8Shot19, FireBoss8Shot20>;
inline constexpr auto& kStraightDrops = Calls<FireBoss8Shot21, FireBoss8Shot22>;
inline constexpr auto& kSlantingDrops = Calls<FireBoss8Shot23, FireBoss8Shot24>;
inline constexpr auto& kRingsOfTwenty = Calls<FireBoss8Shot25>;
inline constexpr auto& kRingBursts = Calls<FireBoss8Shot27>;
inline constexpr auto& kSteadyRings = Calls<FireBoss8Shot28>;
inline constexpr auto& kHighRings = Calls<FireBoss8Shot41>;
inline constexpr auto& kDeepVolley = Calls<FireBoss8Shot29>;
inline constexpr auto& kSideVolleys = Calls<FireBoss8Shot30, FireBoss8Shot31>;
inline constexpr auto& kLowVolleys = Calls<FireBoss8Shot32, FireBoss8Shot33>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack. The counter wraps
// after 3000 on difficulty 1 and after 4390 on 2 and 3, and the two cycles differ: the spirals and the streams'
// second window come at other times, and the drops only on 2 and 3. Row 16 and row 18 both hold at 700, so
// volleys 30 and 31 step twice in that frame.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{5, 500}, kAlways, kCentreLargeSpirals},
    {{1500, 2500}, kEasy, kSmallSpirals},
    {{2000, 2500}, kEasy, kLargeSpirals},
    {{2350, 2800}, kEasy, kEightStreams},
    {{2510, 3000}, kEasy, kSpiralRings},
    {{1900, 3300}, kMiddleOrHard, kSmallSpirals},
    {{2400, 3300}, kMiddleOrHard, kLargeSpirals},
    {{3310, 4000}, kMiddleOrHard, kSpiralRings},
    {{3800, 4390}, kMiddleOrHard, kEightStreams},
    {{0, 400}, kAlways, kEightStreams},
    {{50, 100}, kAlways, kSideVolleys},
    {{100, 400}, kAlways, kLowVolleys},
    {{150, 400}, kAlways, kSideVolleys},
    {{400, 600}, kAlways, kRingBursts},
    {{450, 500}, kAlways, kDeepVolley},
    {{500, 700}, kAlways, kSideVolleys},
    {{480, 580}, kAlways, kBothPairs},
    {{700, 1000}, kAlways, kSideVolleys},
    {{880, 1080}, kAlways, kHighRings},
    {{680, 980}, kMiddleOrHard, kStraightDrops},
    {{750, 1100}, kAlways, kLowVolleys},
    {{1100, 1500}, kMiddleOrHard, kStraightDrops},
    {{1270, 1400}, kAlways, kLowVolleys},
    {{1300, 1400}, kAlways, kSideVolleys},
    {{1340, 1500}, kAlways, kRingsOfTwenty},
    {{1800, 2100}, kAlways, kRingBursts},
    {{2100, 2400}, kAlways, kSteadyRings},
    {{1500, 1960}, kMiddleOrHard, kSlantingDrops},
    {{1750, 1900}, kMiddleOrHard, kStraightDrops},
};
// clang-format on

}  // namespace boss8
