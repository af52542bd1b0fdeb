// Boss2's attack, all in one place: its 41 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them. Every operation takes one argument it does
// not read, but the launches, which take the record and the first record of its wave, pair, stack or volley (the
// spirals': the record and its step; the drops': the record and the record placed, always the same). The first
// stage moves and draws them every frame; kinds 13, 21 to 26 and 37 to 41 are never fired there, and 37 and 38
// are not even moved. The entry points are defined in boss2_shots.cpp.
#pragma once
#include <array>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/drop_shot.h"
#include "enemies/families/spiral_shot.h"
#include "enemies/families/spray_shot.h"
#include "enemies/families/stack_shot.h"
#include "enemies/families/volley_shot.h"
#include "enemies/fast_pairs.h"
#include "enemies/random_speed.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

void DrawBoss2Shot01(int), FireBoss2Shot01(int), MoveBoss2Shot01(int);
void DrawBoss2Shot02(int), FireBoss2Shot02(int), MoveBoss2Shot02(int);
void DrawBoss2Shot03(int), FireBoss2Shot03(int), MoveBoss2Shot03(int);
void DrawBoss2Shot04(int), FireBoss2Shot04(int), MoveBoss2Shot04(int);
void DrawBoss2Shot05(int), FireBoss2Shot05(int), MoveBoss2Shot05(int);
void DrawBoss2Shot06(int), FireBoss2Shot06(int), MoveBoss2Shot06(int);
void DrawBoss2Shot07(int), FireBoss2Shot07(int), MoveBoss2Shot07(int);
void DrawBoss2Shot08(int), FireBoss2Shot08(int), MoveBoss2Shot08(int);
void DrawBoss2Shot09(int), FireBoss2Shot09(int), MoveBoss2Shot09(int);
void DrawBoss2Shot10(int), FireBoss2Shot10(int), MoveBoss2Shot10(int);
void DrawBoss2Shot11(int), FireBoss2Shot11(int), MoveBoss2Shot11(int), LaunchBoss2Shot11(int i, int first);
void DrawBoss2Shot12(int), FireBoss2Shot12(int), MoveBoss2Shot12(int), LaunchBoss2Shot12(int i, int first);
void DrawBoss2Shot13(int), FireBoss2Shot13(int), MoveBoss2Shot13(int);
void DrawBoss2Shot14(int), FireBoss2Shot14(int), MoveBoss2Shot14(int), LaunchBoss2Shot14(int i, int first);
void DrawBoss2Shot15(int), FireBoss2Shot15(int), MoveBoss2Shot15(int), LaunchBoss2Shot15(int i, int step);
void DrawBoss2Shot16(int), FireBoss2Shot16(int), MoveBoss2Shot16(int), LaunchBoss2Shot16(int i, int step);
void DrawBoss2Shot17(int), FireBoss2Shot17(int), MoveBoss2Shot17(int), LaunchBoss2Shot17(int i, int step);
void DrawBoss2Shot18(int), FireBoss2Shot18(int), MoveBoss2Shot18(int), LaunchBoss2Shot18(int i, int step);
void DrawBoss2Shot19(int), FireBoss2Shot19(int), MoveBoss2Shot19(int), LaunchBoss2Shot19(int i, int step);
void DrawBoss2Shot20(int), FireBoss2Shot20(int), MoveBoss2Shot20(int), LaunchBoss2Shot20(int i, int step);
void DrawBoss2Shot21(int), FireBoss2Shot21(int), MoveBoss2Shot21(int), LaunchBoss2Shot21(int i, int step);
void DrawBoss2Shot22(int), FireBoss2Shot22(int), MoveBoss2Shot22(int), LaunchBoss2Shot22(int i, int step);
void DrawBoss2Shot23(int), FireBoss2Shot23(int), MoveBoss2Shot23(int), LaunchBoss2Shot23(int i, int step);
void DrawBoss2Shot24(int), FireBoss2Shot24(int), MoveBoss2Shot24(int), LaunchBoss2Shot24(int i, int step);
void DrawBoss2Shot25(int), FireBoss2Shot25(int), MoveBoss2Shot25(int), LaunchBoss2Shot25(int i, int step);
void DrawBoss2Shot26(int), FireBoss2Shot26(int), MoveBoss2Shot26(int), LaunchBoss2Shot26(int i, int step);
void DrawBoss2Shot27(int), FireBoss2Shot27(int), MoveBoss2Shot27(int), LaunchBoss2Shot27(int i, int first);
void DrawBoss2Shot28(int), FireBoss2Shot28(int), MoveBoss2Shot28(int), LaunchBoss2Shot28(int i, int first);
void DrawBoss2Shot29(int), FireBoss2Shot29(int), MoveBoss2Shot29(int), LaunchBoss2Shot29(int i, int first);
void DrawBoss2Shot30(int), FireBoss2Shot30(int), MoveBoss2Shot30(int), LaunchBoss2Shot30(int i, int first);
void DrawBoss2Shot31(int), FireBoss2Shot31(int), MoveBoss2Shot31(int), LaunchBoss2Shot31(int i, int first);
void DrawBoss2Shot32(int), FireBoss2Shot32(int), MoveBoss2Shot32(int), LaunchBoss2Shot32(int i, int placed);
void DrawBoss2Shot33(int), FireBoss2Shot33(int), MoveBoss2Shot33(int), LaunchBoss2Shot33(int i, int placed);
void DrawBoss2Shot34(int), FireBoss2Shot34(int), MoveBoss2Shot34(int), LaunchBoss2Shot34(int i, int first);
void DrawBoss2Shot35(int), FireBoss2Shot35(int), MoveBoss2Shot35(int), LaunchBoss2Shot35(int i, int first);
void DrawBoss2Shot36(int), FireBoss2Shot36(int), MoveBoss2Shot36(int), LaunchBoss2Shot36(int i, int first);
void DrawBoss2Shot37(int), FireBoss2Shot37(int), MoveBoss2Shot37(int);
void DrawBoss2Shot38(int), FireBoss2Shot38(int), MoveBoss2Shot38(int);
void DrawBoss2Shot39(int), FireBoss2Shot39(int), MoveBoss2Shot39(int);
void DrawBoss2Shot40(int), FireBoss2Shot40(int), MoveBoss2Shot40(int);
void DrawBoss2Shot41(int), FireBoss2Shot41(int), MoveBoss2Shot41(int);

namespace boss2 {

inline constexpr Shooter kBoss2 = RecordOf<gBoss2>();
inline constexpr ShipBox kSmallBox = {10, 30, 20, 30};
inline constexpr Sprite kAnimatedBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};
inline constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// --- Aimed lines (01 to 10) -----------------------------------------------------------------------------------

// Every line leaves 100 pixels down the boss, its records at 260 to 340 pixels a second, and goes as a whole
// once record 0 has left; none has the bomb clear. The muzzles lie in pairs about a centre line. The side
// lines 01 and 02 are animated strips; the others are turned pictures, and 03 to 08 make two fans of three,
// one from each muzzle: a line aimed and two turned a tenth of a half turn either way.
struct LineLook {
  BulletArea area;
  ShipBox box;
  LineDraw draw;
  Sprite sprite;
};
inline constexpr LineLook kStripLine = {
    {20, 800}, {10, 30, 20, 30}, LineDraw::Strip, {&gImgVal201, 20, 20, 7, SpriteBlit::Additive}};
inline constexpr LineLook kTurnedLine = {
    {30, 800}, {0, 30, 10, 30}, LineDraw::TurnedEvery, {&gImgVall301, 30, 30, 1, SpriteBlit::Keyed}};
inline constexpr float kOut = Turn(1, 20), kIn = Turn(-1, 20);

struct Line {
  LineRecords records;
  LineLook look;
  float centre;  // the centre line, from the boss's left edge
  float side;    // the muzzle, across from the centre line
  float aim;     // the aim point: the ship's corner plus this on both axes
  float turn;    // radians from the aim
};
constexpr AimedLineShotRow LineRow(const Line& l) {
  return {.records = l.records,
          .shooter = kBoss2,
          .firstSlot = 0,
          .muzzle = {l.centre, 100},
          .speeds = {260, 280, 300, 320, 340},
          .aim = l.aim,
          .turn = l.turn,
          .swerve = Swerve::None,
          .end = LineEnd::WithRecordZero,
          .area = l.look.area,
          .bombClear = false,
          .freed = Freed::Parked,
          .box = l.look.box,
          .draw = l.look.draw,
          .sprite = l.look.sprite,
          .side = l.side};
}

// clang-format off
inline constexpr AimedLineShotRow kLines[] = {
    LineRow({.records = LinesOf<gBoss2Shot01>(), .look = kStripLine,  .centre = 210, .side = -120, .aim = 20, .turn = 0}),
    LineRow({.records = LinesOf<gBoss2Shot02>(), .look = kStripLine,  .centre = 210, .side = +120, .aim = 20, .turn = 0}),
    LineRow({.records = LinesOf<gBoss2Shot03>(), .look = kTurnedLine, .centre = 205, .side = -120, .aim = 15, .turn = kOut}),
    LineRow({.records = LinesOf<gBoss2Shot04>(), .look = kTurnedLine, .centre = 205, .side = -120, .aim = 9,  .turn = 0}),
    LineRow({.records = LinesOf<gBoss2Shot05>(), .look = kTurnedLine, .centre = 205, .side = -120, .aim = 9,  .turn = kIn}),
    LineRow({.records = LinesOf<gBoss2Shot06>(), .look = kTurnedLine, .centre = 205, .side = +120, .aim = 15, .turn = kOut}),
    LineRow({.records = LinesOf<gBoss2Shot07>(), .look = kTurnedLine, .centre = 205, .side = +120, .aim = 15, .turn = 0}),
    LineRow({.records = LinesOf<gBoss2Shot08>(), .look = kTurnedLine, .centre = 205, .side = +120, .aim = 15, .turn = kIn}),
    LineRow({.records = LinesOf<gBoss2Shot09>(), .look = kTurnedLine, .centre = 205, .side = -100, .aim = 15, .turn = 0}),
    LineRow({.records = LinesOf<gBoss2Shot10>(), .look = kTurnedLine, .centre = 205, .side = +100, .aim = 15, .turn = 0}),
};
// clang-format on

// --- Fast pairs (11, 12) --------------------------------------------------------------------------------------

inline constexpr PairShotRow kFastPairs[] = {
    StraightFastPairRow({.records = std::span<BulletSlot32>(gBoss2Shot11), .shooter = kBoss2, .centreX = 200}),
    OpeningFastPairRow({.records = std::span<BulletSlot32>(gBoss2Shot12), .shooter = kBoss2, .centreX = 200}),
};

// --- Aimed fours (13) -----------------------------------------------------------------------------------------

// An aimed bullet, but not fired from shooter slots: it has an emitter of its own (boss2_shots.cpp) that sends
// five groups of four on a cycle of 630 calls, each member of a group from its own point under the boss (two
// beside the centre line at 100 pixels down, two further out at 150), at 180 + r 30 pixels a second. Unlike
// the other aimed bullets, one that touches the ship is removed with the hit, and it is drawn keyed, not
// turned.
inline constexpr TickCycle kFoursCycle = {630, 0, Wrap::BeforeTest};
inline constexpr DueTicks kFoursDue = {100, 200, 300, 440, 500};
inline constexpr int kFoursSize = 4;
inline constexpr float kFoursCentre = 210.0f;
inline constexpr std::array<float, kFoursSize> kFoursSide = {-60, +60, -120, +120};
inline constexpr std::array<float, kFoursSize> kFoursHeight = {100, 100, 150, 150};
inline constexpr RandomSpeed kFoursSpeed = {180, 30};
inline constexpr float kFoursAim = 20.0f;
inline constexpr BulletArea kFoursArea = {20, 800};
inline constexpr ShipBox kFoursBox = {10, 30, 20, 30};
inline constexpr Sprite kFoursBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed};

// --- Turned fan (14) ------------------------------------------------------------------------------------------

// Five waves of five, 12 degrees apart about the line to the ship, every 260 calls; the big turned bullets fly
// on through the ship.
inline constexpr AimedFanShotRow kTurnedFan = {
    .records = std::span<AngleBulletSlot>(gBoss2Shot14),
    .shooter = kBoss2,
    .shooterSlot = 0,
    .muzzle = {200, 130},
    .speed = 220.0f,
    .aim = 10.0f,
    .shape = FanShape::Fan,
    .steps = 30,
    .lead = 2,
    .sum = FanSum::StepsThenLead,
    .waveSize = 5,
    .cycle = {260, 0, Wrap::BeforeTest},
    .due = {40, 80, 120, 160, 200},
    .edge = -40.0f,
    .box = {-10, 30, 0, 30},
    .draw = FanDraw::TurnedWholeDegrees,
    .sprite = {&gImgVal40l, 39, 39, 1, SpriteBlit::Keyed},
};

// --- Spiral arms (15 to 26) -----------------------------------------------------------------------------------

// From three muzzles along its lower body (left, centre, right) an arm sends one bullet every ten calls in the
// next of 36 directions; the arms come in mirrored pairs, one turning each way. Their counters live in the boss's
// record. Kinds 21 to 26 are the triple-ring arms: each step sends three bullets the same way at three speeds,
// and the two faster rings leave the screen's inner bounds. A step every ten calls from 10 (step 0, flying
// straight left or right) to 350; the call that would bring the counter to 360 brings it back to 10. Step 35
// never comes.
inline constexpr float kLeft = 120.0f, kCentre = 210.0f, kRight = 300.0f;
inline constexpr float kMuzzleHeight = 130.0f;
inline constexpr TickCycle kArmCycle = {360, 10, Wrap::BeforeTest};
inline constexpr SpiralTicks kArmTicks = {
    .firstStep = 0, .lastStep = 34, .base = 10, .spacing = 10, .turnStride = 0, .stepIsRecord = false};
inline constexpr SpiralTicks kRingTicks = {
    .firstStep = 0, .lastStep = 34, .base = 10, .spacing = 10, .turnStride = 0, .stepIsRecord = true};
inline constexpr std::array<float, kMostSpiralTurns> kArmSpeeds = {110, 110, 110};
inline constexpr std::array<float, kMostSpiralTurns> kRingSpeeds = {110, 120, 130};
inline constexpr std::array<SpiralFar, kMostSpiralTurns> kArmFar = {{{800, 600}, {800, 600}, {800, 600}}};
inline constexpr std::array<SpiralFar, kMostSpiralTurns> kRingFar = {{{800, 600}, {640, 480}, {640, 480}}};

constexpr SpiralShotRow Arm(std::span<AngleBulletSlot> records, int counter, float muzzleX, Sense sense) {
  const bool rings = records.size() > kSpiralSteps;
  return {.records = records,
          .counter = &gBoss2.shotTicks.tick[counter],
          .shooter = kBoss2,
          .muzzle = {muzzleX, kMuzzleHeight},
          .sense = sense,
          .speeds = rings ? kRingSpeeds : kArmSpeeds,
          .cycle = kArmCycle,
          .ticks = rings ? kRingTicks : kArmTicks,
          .edge = -20.0f,
          .far = rings ? kRingFar : kArmFar,
          .box = {10, 30, 20, 30},
          .draw = SpiralDraw::Sprite,
          .sprite = kAnimatedBall};
}

// The counters are not in the kinds' order: 19 keeps the fourth and 18 the fifth.
// clang-format off
inline constexpr SpiralShotRow kArms[] = {
    //  records        counter muzzle   sense
    Arm(gBoss2Shot15,  0,      kCentre, Sense::Minus),
    Arm(gBoss2Shot16,  1,      kCentre, Sense::Plus),
    Arm(gBoss2Shot17,  2,      kLeft,   Sense::Minus),
    Arm(gBoss2Shot18,  4,      kLeft,   Sense::Plus),
    Arm(gBoss2Shot19,  3,      kRight,  Sense::Plus),
    Arm(gBoss2Shot20,  5,      kRight,  Sense::Minus),
    Arm(gBoss2Shot21,  6,      kCentre, Sense::Minus),
    Arm(gBoss2Shot22,  7,      kCentre, Sense::Plus),
    Arm(gBoss2Shot23,  8,      kLeft,   Sense::Minus),
    Arm(gBoss2Shot24,  9,      kLeft,   Sense::Plus),
    Arm(gBoss2Shot25,  10,     kRight,  Sense::Minus),
    Arm(gBoss2Shot26,  11,     kRight,  Sense::Plus),
};
// clang-format on

// --- Fans (27 to 29) ------------------------------------------------------------------------------------------

// Fans of 12-degree steps about the line to the ship, in five waves a cycle. 28's counter runs to 150, so its
// fifth wave, due at 150, comes in every cycle.
constexpr TickCycle FanCycle(int32_t period) { return {period, 0, Wrap::BeforeTest}; }
// clang-format off
inline constexpr AimedFanShotRow kFans[] = {
    AimedFanRow({.records = gBoss2Shot27, .shooter = kBoss2, .muzzle = {210, 130}, .speed = 220, .waveSize = 5, .lead = 2, .sum = FanSum::StepsThenLead, .cycle = FanCycle(260), .due = {40, 80, 120, 160, 200}, .sprite = kAnimatedBall}),
    AimedFanRow({.records = gBoss2Shot28, .shooter = kBoss2, .muzzle = {210, 130}, .speed = 200, .waveSize = 7, .lead = 3, .sum = FanSum::StepsThenLead, .cycle = FanCycle(151), .due = {30, 60, 90, 120, 150}, .sprite = kStillBall}),
    AimedFanRow({.records = gBoss2Shot29, .shooter = kBoss2, .muzzle = {210, 130}, .speed = 200, .waveSize = 7, .lead = 3, .sum = FanSum::StepsThenLead, .cycle = FanCycle(130), .due = {20, 40, 60, 80, 100},  .sprite = kAnimatedBall}),
};
// clang-format on

// --- Stacks (30, 31) ------------------------------------------------------------------------------------------

// Ten stacks of three, one every 60 calls of an 800-call cycle, 120 pixels either side of the centre line;
// each leans outward as it falls. No bomb clears them.
constexpr StackShotRow Stack(std::span<BulletSlot32> records, float muzzleX, Sense drifts) {
  return {.records = records,
          .shooter = kBoss2,
          .muzzleX = muzzleX,
          .cycle = {800, 0, Wrap::BeforeTest},
          .due = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600},
          .drift = {10, 20, 30},
          .drifts = drifts,
          .fall = 120.0f,
          .box = kSmallBox,
          .sprite = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed},
          .memberCell = {0, 0, 0},
          .order = StackOrder::FirstMemberFirst};
}
inline constexpr StackShotRow kStacks[] = {Stack(gBoss2Shot30, 90, Sense::Plus),
                                           Stack(gBoss2Shot31, 330, Sense::Minus)};

// --- Drops (32, 33) -------------------------------------------------------------------------------------------

// One drop every ten calls under each end of the body, falling straight; the big picture destroys the ship
// over a box as wide as itself.
constexpr DropShotRow BigDrop(std::span<BulletSlot32> records, float muzzleX, const int32_t* picture) {
  return {.records = records,
          .shooter = kBoss2,
          .muzzle = {muzzleX, 100},
          .fall = 150.0f,
          .sideways = 0.0f,
          .box = {-120, 30, -140, 30},
          .hitsShip = true,
          .sprite = {picture, 150, 180, 1, SpriteBlit::Additive}};
}
inline constexpr DropShotRow kDrops[] = {BigDrop(gBoss2Shot32, 0, &gImgValarm11),
                                         BigDrop(gBoss2Shot33, 290, &gImgValarm12)};

// --- Pairs (34, 35) -------------------------------------------------------------------------------------------

// The usual pairs about the centre line, as the still ball.
// clang-format off
inline constexpr PairShotRow kPairs[] = {
    PairRow({.records = gBoss2Shot34, .shooter = kBoss2, .centreX = 210, .halfSpread = 100, .height = 170, .box = kSmallBox, .sprite = kStillBall, .leftCell = 0, .rightCell = 0}),
    PairRow({.records = gBoss2Shot35, .shooter = kBoss2, .centreX = 210, .halfSpread = 135, .height = 150, .box = kSmallBox, .sprite = kStillBall, .leftCell = 0, .rightCell = 0}),
};
// clang-format on

// --- Volleys (36 to 38) ---------------------------------------------------------------------------------------

// 36: five arches of seven under the centre, one every 25 calls of a 140-call cycle, each member with its own
// cell. 37 and 38: ten arches of five under the left and the right of the body, one every 30 calls of 340.
constexpr VolleyShotRow NarrowArch(std::span<BulletSlot32> records, float muzzleX) {
  return ArchVolleyRow({.records = records,
                        .shooter = kBoss2,
                        .muzzleX = muzzleX,
                        .archY = ArchFrom(90),
                        .period = 340,
                        .due = kEvery30,
                        .fall = 130,
                        .box = kSmallBox,
                        .sprite = kStillBall});
}
inline constexpr VolleyShotRow kVolleys[] = {
    {.records = gBoss2Shot36,
     .members = 7,
     .shooter = kBoss2,
     .placement = VolleyPlacement::Arch,
     .muzzleX = 200,
     .memberX = {},
     .archY = {154, 183, 194, 200, 194, 183, 154},
     .cycle = {140, 0, Wrap::BeforeTest},
     .due = {25, 50, 75, 100, 125},
     .drift = {-30, -20, -10, 0, 10, 20, 30},
     .fall = 200,
     .slide = 0,
     .slides = Sense::Plus,
     .box = {-10, 30, 0, 30},
     .sprite = {&gImgVal404, 40, 40, 1, SpriteBlit::Additive},
     .cells = VolleyCells::ByMember},
    NarrowArch(gBoss2Shot37, 150),
    NarrowArch(gBoss2Shot38, 270),
};

// --- Sprays (39 to 41) ----------------------------------------------------------------------------------------

// Two to four bombs from one muzzle under the centre, each drifting at its own rate per pass, the larger sprays
// falling faster.
inline constexpr Sprite kBomb = {&gImgVal12, 16, 16, 1, SpriteBlit::Keyed};
// clang-format off
inline constexpr SprayShotRow kSprays[] = {
    {.records = gBoss2Shot39, .shooter = kBoss2, .muzzle = {212, 200}, .drift = {-30, 30},         .fall = 190, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss2Shot40, .shooter = kBoss2, .muzzle = {212, 200}, .drift = {-23, 0, 23},      .fall = 220, .box = kSprayBox, .sprite = kBomb},
    {.records = gBoss2Shot41, .shooter = kBoss2, .muzzle = {212, 200}, .drift = {-7, 7, -20, 20},  .fall = 260, .box = kSprayBox, .sprite = kBomb},
};
// clang-format on

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kSidePair = Calls<FireBoss2Shot01, FireBoss2Shot02>;
inline constexpr auto& kSixLines =
    Calls<FireBoss2Shot03, FireBoss2Shot04, FireBoss2Shot05, FireBoss2Shot06, FireBoss2Shot07, FireBoss2Shot08>;
inline constexpr auto& kAimedPair = Calls<FireBoss2Shot09, FireBoss2Shot10>;
inline constexpr auto& kBothFastPairs = Calls<FireBoss2Shot11, FireBoss2Shot12>;
inline constexpr auto& kTurnedFans = Calls<FireBoss2Shot14>;
inline constexpr auto& kCentreArms = Calls<FireBoss2Shot15, FireBoss2Shot16>;
// The side arms in their two mirrored pairs: the left one turning one way with the right one turning the other.
inline constexpr auto& kSideArms = Calls<FireBoss2Shot17, FireBoss2Shot19>;
inline constexpr auto& kOtherSideArms = Calls<FireBoss2Shot18, FireBoss2Shot20>;
inline constexpr auto& kFansOfFive = Calls<FireBoss2Shot27>;
inline constexpr auto& kFansOfSeven = Calls<FireBoss2Shot28>;
inline constexpr auto& kQuickFansOfSeven = Calls<FireBoss2Shot29>;
inline constexpr auto& kLeaningStacks = Calls<FireBoss2Shot30, FireBoss2Shot31>;
inline constexpr auto& kBigDrops = Calls<FireBoss2Shot32, FireBoss2Shot33>;
inline constexpr auto& kUsualPairs = Calls<FireBoss2Shot34, FireBoss2Shot35>;
inline constexpr auto& kArchesOfSeven = Calls<FireBoss2Shot36>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack. The counter is
// raised before the test and set back to 0 after it once it has reached 4300, so 0 is never tested and 4300 once
// a cycle.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{0, 200}, kAlways, kTurnedFans},
    {{600, 900}, kAlways, kTurnedFans},
    {{1400, 1900}, kAlways, kTurnedFans},
    {{2300, 2800}, kAlways, kAimedPair},
    {{3300, 3600}, kAlways, kAimedPair},
    {{3600, 4250}, kAlways, kSixLines},
    {{0, 3000}, kAlways, kSideArms},
    {{1400, 4300}, kAlways, kCentreArms},
    {{2000, 4300}, kAlways, kOtherSideArms},
    {{20, 280}, kMiddleOrHard, kBigDrops},
    {{100, 170}, kAlways, kAimedPair},
    {{170, 200}, kAlways, kSixLines},
    {{100, 200}, kGameMode2OrSubMode1, kSidePair},
    {{200, 300}, kAlways, kFansOfFive},
    {{250, 460}, kAlways, kFansOfSeven},
    {{400, 580}, kAlways, kQuickFansOfSeven},
    {{400, 500}, kGameMode2OrSubMode1, kSidePair},
    {{500, 600}, kAlways, kBothFastPairs},
    {{600, 800}, kAlways, kUsualPairs},
    {{600, 720}, kAlways, kAimedPair},
    {{720, 760}, kAlways, kSixLines},
    {{800, 900}, kAlways, Joined<kLeaningStacks, kBothFastPairs>},
    {{900, 1100}, kAlways, kArchesOfSeven},
    {{1100, 1400}, kAlways, kSixLines},
};
// clang-format on

}  // namespace boss2
