// Boss5's attack, all in one place: its 63 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter and of its energy that fire them. Every operation takes
// one argument it does not read, but the spawns and launches that fill one record, which take the record (and the
// first record of its pair, wave or volley). Every muzzle is an offset from the boss's top-left corner, read when
// a record leaves. The third stage moves and draws every kind on every frame, also the kinds it never fires. The
// entry points are defined in boss5_shots.cpp.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

// Boss5Shot01 to Boss5Shot06: weave streams in mirror pairs (odd kinds hook to the left, even ones to the
// right). The spawn fills record i at the muzzle.
void FireBoss5Shot01(int), SpawnBoss5Shot01(int i), MoveBoss5Shot01(int), DrawBoss5Shot01(int);
void FireBoss5Shot02(int), SpawnBoss5Shot02(int i), MoveBoss5Shot02(int), DrawBoss5Shot02(int);
void FireBoss5Shot03(int), SpawnBoss5Shot03(int i), MoveBoss5Shot03(int), DrawBoss5Shot03(int);
void FireBoss5Shot04(int), SpawnBoss5Shot04(int i), MoveBoss5Shot04(int), DrawBoss5Shot04(int);
void FireBoss5Shot05(int), SpawnBoss5Shot05(int i), MoveBoss5Shot05(int), DrawBoss5Shot05(int);
void FireBoss5Shot06(int), SpawnBoss5Shot06(int i), MoveBoss5Shot06(int), DrawBoss5Shot06(int);

// Boss5Shot07 to Boss5Shot10: whips of seven links, each spawn sending out the free links of its one chain.
void SpawnBoss5Shot07(int), MoveBoss5Shot07(int), DrawBoss5Shot07(int);
void SpawnBoss5Shot08(int), MoveBoss5Shot08(int), DrawBoss5Shot08(int);
void SpawnBoss5Shot09(int), MoveBoss5Shot09(int), DrawBoss5Shot09(int);
void SpawnBoss5Shot10(int), MoveBoss5Shot10(int), DrawBoss5Shot10(int);

// Boss5Shot11 to Boss5Shot34: aimed lines of five, turned in steps of 30 degrees, 11 to 22 from the left
// muzzle and 23 to 34 from the right. Those turned beyond 90 degrees either way are never aimed.
void AimBoss5Shot11(int), MoveBoss5Shot11(int), DrawBoss5Shot11(int);
void AimBoss5Shot12(int), MoveBoss5Shot12(int), DrawBoss5Shot12(int);
void AimBoss5Shot13(int), MoveBoss5Shot13(int), DrawBoss5Shot13(int);
void AimBoss5Shot14(int), MoveBoss5Shot14(int), DrawBoss5Shot14(int);
void AimBoss5Shot15(int), MoveBoss5Shot15(int), DrawBoss5Shot15(int);
void AimBoss5Shot16(int), MoveBoss5Shot16(int), DrawBoss5Shot16(int);
void AimBoss5Shot17(int), MoveBoss5Shot17(int), DrawBoss5Shot17(int);
void AimBoss5Shot18(int), MoveBoss5Shot18(int), DrawBoss5Shot18(int);
void AimBoss5Shot19(int), MoveBoss5Shot19(int), DrawBoss5Shot19(int);
void AimBoss5Shot20(int), MoveBoss5Shot20(int), DrawBoss5Shot20(int);
void AimBoss5Shot21(int), MoveBoss5Shot21(int), DrawBoss5Shot21(int);
void AimBoss5Shot22(int), MoveBoss5Shot22(int), DrawBoss5Shot22(int);
void AimBoss5Shot23(int), MoveBoss5Shot23(int), DrawBoss5Shot23(int);
void AimBoss5Shot24(int), MoveBoss5Shot24(int), DrawBoss5Shot24(int);
void AimBoss5Shot25(int), MoveBoss5Shot25(int), DrawBoss5Shot25(int);
void AimBoss5Shot26(int), MoveBoss5Shot26(int), DrawBoss5Shot26(int);
void AimBoss5Shot27(int), MoveBoss5Shot27(int), DrawBoss5Shot27(int);
void AimBoss5Shot28(int), MoveBoss5Shot28(int), DrawBoss5Shot28(int);
void AimBoss5Shot29(int), MoveBoss5Shot29(int), DrawBoss5Shot29(int);
void AimBoss5Shot30(int), MoveBoss5Shot30(int), DrawBoss5Shot30(int);
void AimBoss5Shot31(int), MoveBoss5Shot31(int), DrawBoss5Shot31(int);
void AimBoss5Shot32(int), MoveBoss5Shot32(int), DrawBoss5Shot32(int);
void AimBoss5Shot33(int), MoveBoss5Shot33(int), DrawBoss5Shot33(int);
void AimBoss5Shot34(int), MoveBoss5Shot34(int), DrawBoss5Shot34(int);

// Boss5Shot35 to Boss5Shot37: ten falling pairs each; 37 opens as it falls.
void FireBoss5Shot35(int), LaunchBoss5Shot35(int i, int first), MoveBoss5Shot35(int), DrawBoss5Shot35(int);
void FireBoss5Shot36(int), LaunchBoss5Shot36(int i, int first), MoveBoss5Shot36(int), DrawBoss5Shot36(int);
void FireBoss5Shot37(int), LaunchBoss5Shot37(int i, int first), MoveBoss5Shot37(int), DrawBoss5Shot37(int);

// Boss5Shot38, Boss5Shot39: six rings of twelve each, never fired. Boss5Shot40, Boss5Shot41: aimed fans of
// three from both flanks.
void FireBoss5Shot38(int), LaunchBoss5Shot38(int i), MoveBoss5Shot38(int), DrawBoss5Shot38(int);
void FireBoss5Shot39(int), LaunchBoss5Shot39(int i), MoveBoss5Shot39(int), DrawBoss5Shot39(int);
void FireBoss5Shot40(int), LaunchBoss5Shot40(int i, int first), MoveBoss5Shot40(int), DrawBoss5Shot40(int);
void FireBoss5Shot41(int), LaunchBoss5Shot41(int i, int first), MoveBoss5Shot41(int), DrawBoss5Shot41(int);

// Boss5Shot42 to Boss5Shot47: faster lines straight at the ship; the eight of 46 and 47 swerve outward first.
void AimBoss5Shot42(int), MoveBoss5Shot42(int), DrawBoss5Shot42(int);
void AimBoss5Shot43(int), MoveBoss5Shot43(int), DrawBoss5Shot43(int);
void AimBoss5Shot44(int), MoveBoss5Shot44(int), DrawBoss5Shot44(int);
void AimBoss5Shot45(int), MoveBoss5Shot45(int), DrawBoss5Shot45(int);
void AimBoss5Shot46(int), MoveBoss5Shot46(int), DrawBoss5Shot46(int);
void AimBoss5Shot47(int), MoveBoss5Shot47(int), DrawBoss5Shot47(int);

// Boss5Shot48 to Boss5Shot54: volleys of five placed as an arch under the boss; 49 to 52 slide sideways as they
// fall, 49 and 50 are never fired.
void FireBoss5Shot48(int), SpawnBoss5Shot48(int i, int first), MoveBoss5Shot48(int), DrawBoss5Shot48(int);
void FireBoss5Shot49(int), SpawnBoss5Shot49(int i, int first), MoveBoss5Shot49(int), DrawBoss5Shot49(int);
void FireBoss5Shot50(int), SpawnBoss5Shot50(int i, int first), MoveBoss5Shot50(int), DrawBoss5Shot50(int);
void FireBoss5Shot51(int), SpawnBoss5Shot51(int i, int first), MoveBoss5Shot51(int), DrawBoss5Shot51(int);
void FireBoss5Shot52(int), SpawnBoss5Shot52(int i, int first), MoveBoss5Shot52(int), DrawBoss5Shot52(int);
void FireBoss5Shot53(int), SpawnBoss5Shot53(int i, int first), MoveBoss5Shot53(int), DrawBoss5Shot53(int);
void FireBoss5Shot54(int), SpawnBoss5Shot54(int i, int first), MoveBoss5Shot54(int), DrawBoss5Shot54(int);

// Boss5Shot55 to Boss5Shot63: sprays of two, three or four small bombs, each spawn dropping the free ones.
void SpawnBoss5Shot55(int), MoveBoss5Shot55(int), DrawBoss5Shot55(int);
void SpawnBoss5Shot56(int), MoveBoss5Shot56(int), DrawBoss5Shot56(int);
void SpawnBoss5Shot57(int), MoveBoss5Shot57(int), DrawBoss5Shot57(int);
void SpawnBoss5Shot58(int), MoveBoss5Shot58(int), DrawBoss5Shot58(int);
void SpawnBoss5Shot59(int), MoveBoss5Shot59(int), DrawBoss5Shot59(int);
void SpawnBoss5Shot60(int), MoveBoss5Shot60(int), DrawBoss5Shot60(int);
void SpawnBoss5Shot61(int), MoveBoss5Shot61(int), DrawBoss5Shot61(int);
void SpawnBoss5Shot62(int), MoveBoss5Shot62(int), DrawBoss5Shot62(int);
void SpawnBoss5Shot63(int), MoveBoss5Shot63(int), DrawBoss5Shot63(int);

namespace boss5 {

inline constexpr Shooter kBoss5 = RecordOf<gBoss5>();

// --- Streams (01 to 06) ---------------------------------------------------------------------------------------

// Each pair's muzzles lie 140 apart about the middle of the 440-pixel hull; the bigger the bullet, the higher the
// muzzle and the longer the hook's sweep. Boss5's streams never hurt the ship.
constexpr WeaveStreamRow BallStream(WeaveSlot (&records)[50], int tick, int32_t muzzleX, int32_t muzzleY,
                                    std::span<const WeaveStep> steps, bool mirrored, const int32_t* picture,
                                    int32_t size) {
  return StreamRow({.records = records,
                    .counter = &gBoss5.shotTicks.tick[tick],
                    .shooter = kBoss5,
                    .muzzleX = muzzleX,
                    .muzzleY = muzzleY,
                    .steps = steps,
                    .mirrored = mirrored,
                    .sprite = {picture, size, size, 1, SpriteBlit::Additive}});
}

// clang-format off
inline constexpr WeaveStreamRow kStreams[] = {
    //         records       tick  muzzle      steps          mirrored  picture    size
    BallStream(gBoss5Shot01, 0,    135, 135,   kWeaveStepsA,  false,    &gImgVex4, 30),
    BallStream(gBoss5Shot02, 1,    275, 135,   kWeaveStepsA,  true,     &gImgVex4, 30),
    BallStream(gBoss5Shot03, 2,    130, 130,   kWeaveStepsB,  false,    &gImgVex5, 40),
    BallStream(gBoss5Shot04, 3,    270, 130,   kWeaveStepsB,  true,     &gImgVex5, 40),
    BallStream(gBoss5Shot05, 4,    125, 105,   kWeaveStepsC,  false,    &gImgVex6, 50),
    BallStream(gBoss5Shot06, 5,    265, 105,   kWeaveStepsC,  true,     &gImgVex6, 50),
};
// clang-format on

// --- Whips (07 to 10) -----------------------------------------------------------------------------------------

// One chain each; the pairs 07/08 and 09/10 curl outward from the hull's middle, 09 and 10 curl less and leave
// from two muzzles 80 apart.
inline constexpr WhipShotRow kWhips[] = {
    WhipRow({.links = gBoss5Shot07, .shooter = kBoss5, .muzzle = {205, 30}, .sense = WhipSense::Minus}),
    WhipRow({.links = gBoss5Shot08, .shooter = kBoss5, .muzzle = {205, 30}, .sense = WhipSense::Plus}),
    WhipRow(
        {.links = gBoss5Shot09, .shooter = kBoss5, .muzzle = {165, 20}, .sense = WhipSense::Minus, .turnDivisor = 320}),
    WhipRow(
        {.links = gBoss5Shot10, .shooter = kBoss5, .muzzle = {245, 20}, .sense = WhipSense::Plus, .turnDivisor = 320}),
};
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

// --- Aimed lines (11 to 34, 42 to 47) -------------------------------------------------------------------------

// The bosses' aimed lines, turned in steps of 30 degrees. The fan lines step their speeds by 30, 30, 20, 20; the
// straight ones by 20, the swerving eight up to 400.
using Ladder = std::array<float, kMostLineRecords>;
inline constexpr Ladder kFanLadder = {170, 200, 230, 250, 270};
inline constexpr Ladder kStraightLadder = {260, 280, 300, 320, 340};
inline constexpr Ladder kSwerveLadder = {260, 280, 300, 320, 340, 360, 380, 400};

// The muzzles come in pairs mirrored about +205, where a 30-pixel bullet is centred on the 440-pixel hull.
inline constexpr Offset kFanLeft = {85, 100}, kFanRight = {325, 100};
inline constexpr Offset kInnerLeft = {105, 100}, kInnerRight = {305, 100};
inline constexpr Offset kOuterLeft = {75, 140}, kOuterRight = {335, 140};

// Turned by k steps of 30 degrees from the aim, positive clockwise on the screen.
constexpr AimedLineShotRow Line(LineRecords records, Offset muzzle, const Ladder& speeds, int k,
                                Swerve swerve = Swerve::None) {
  return AimedLineRow({.records = records,
                       .shooter = kBoss5,
                       .muzzle = muzzle,
                       .speeds = speeds,
                       .turn = Turn(k, 12),
                       .sprite = {&gImgVall3011, 30, 30, 1, SpriteBlit::Additive},
                       .swerve = swerve});
}

// clang-format off
inline constexpr AimedLineShotRow kLines[] = {
    // The left fan, +150 degrees down to -180.
    Line(LinesOf<gBoss5Shot11>(), kFanLeft, kFanLadder, 5),
    Line(LinesOf<gBoss5Shot12>(), kFanLeft, kFanLadder, 4),
    Line(LinesOf<gBoss5Shot13>(), kFanLeft, kFanLadder, 3),
    Line(LinesOf<gBoss5Shot14>(), kFanLeft, kFanLadder, 2),
    Line(LinesOf<gBoss5Shot15>(), kFanLeft, kFanLadder, 1),
    Line(LinesOf<gBoss5Shot16>(), kFanLeft, kFanLadder, 0),
    Line(LinesOf<gBoss5Shot17>(), kFanLeft, kFanLadder, -1),
    Line(LinesOf<gBoss5Shot18>(), kFanLeft, kFanLadder, -2),
    Line(LinesOf<gBoss5Shot19>(), kFanLeft, kFanLadder, -3),
    Line(LinesOf<gBoss5Shot20>(), kFanLeft, kFanLadder, -4),
    Line(LinesOf<gBoss5Shot21>(), kFanLeft, kFanLadder, -5),
    Line(LinesOf<gBoss5Shot22>(), kFanLeft, kFanLadder, -6),
    // The right fan, its mirror: -150 degrees up to +180.
    Line(LinesOf<gBoss5Shot23>(), kFanRight, kFanLadder, -5),
    Line(LinesOf<gBoss5Shot24>(), kFanRight, kFanLadder, -4),
    Line(LinesOf<gBoss5Shot25>(), kFanRight, kFanLadder, -3),
    Line(LinesOf<gBoss5Shot26>(), kFanRight, kFanLadder, -2),
    Line(LinesOf<gBoss5Shot27>(), kFanRight, kFanLadder, -1),
    Line(LinesOf<gBoss5Shot28>(), kFanRight, kFanLadder, 0),
    Line(LinesOf<gBoss5Shot29>(), kFanRight, kFanLadder, 1),
    Line(LinesOf<gBoss5Shot30>(), kFanRight, kFanLadder, 2),
    Line(LinesOf<gBoss5Shot31>(), kFanRight, kFanLadder, 3),
    Line(LinesOf<gBoss5Shot32>(), kFanRight, kFanLadder, 4),
    Line(LinesOf<gBoss5Shot33>(), kFanRight, kFanLadder, 5),
    Line(LinesOf<gBoss5Shot34>(), kFanRight, kFanLadder, 6),
    // Straight at the ship.
    Line(LinesOf<gBoss5Shot42>(), kInnerLeft, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot43>(), kInnerRight, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot44>(), kOuterLeft, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot45>(), kOuterRight, kStraightLadder, 0),
    // Straight at the ship after a swerve outward and down.
    Line(LinesOf<gBoss5Shot46>(), kInnerLeft, kSwerveLadder, 0, Swerve::Left),
    Line(LinesOf<gBoss5Shot47>(), kInnerRight, kSwerveLadder, 0, Swerve::Right),
};
// clang-format on

// --- Pairs (35 to 37) -----------------------------------------------------------------------------------------

// The usual pairs under the hull's middle; 37's bullets drift apart at 20 a second each.
inline constexpr PairShotRow kPairs[] = {
    PairRow({.records = gBoss5Shot35, .shooter = kBoss5, .centreX = 200, .halfSpread = 80, .height = 200}),
    PairRow({.records = gBoss5Shot36, .shooter = kBoss5, .centreX = 200, .halfSpread = 100, .height = 180}),
    PairRow(
        {.records = gBoss5Shot37, .shooter = kBoss5, .centreX = 200, .halfSpread = 120, .height = 180, .spread = 20}),
};

// --- Rings (38, 39) and fans (40, 41) -------------------------------------------------------------------------

// The rings send a wave of 12 every 30 calls from one flank, 6 waves a cycle of 250; the fans send three bullets
// 12 degrees apart (a circle in 30 steps, the first one step before the aim), the middle one at the ship, on five
// ticks of a cycle of 200, as the glowing ball, aimed 20 pixels into the ship and gone past -20.
inline constexpr TickCycle kRingCycle = {250, 0, Wrap::BeforeTest};
inline constexpr DueTicks kRingDue = {30, 60, 90, 120, 150, 180};
inline constexpr TickCycle kFanCycle = {200, 0, Wrap::BeforeTest};
inline constexpr DueTicks kFanDue = {20, 40, 90, 110, 160};
// clang-format off
inline constexpr AimedFanShotRow kRings[] = {
    AimedRingRow({.records = gBoss5Shot38, .shooter = kBoss5, .muzzle = {110, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
    AimedRingRow({.records = gBoss5Shot39, .shooter = kBoss5, .muzzle = {310, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
};
inline constexpr AimedFanShotRow kFans[] = {
    AimedFanRow({.records = std::span<FanBulletSlot56>(gBoss5Shot40), .shooter = kBoss5, .muzzle = {60, 100},  .speed = 150, .waveSize = 3, .lead = 1, .sum = FanSum::LeadFirst, .cycle = kFanCycle, .due = kFanDue}),
    AimedFanRow({.records = std::span<FanBulletSlot56>(gBoss5Shot41), .shooter = kBoss5, .muzzle = {360, 100}, .speed = 150, .waveSize = 3, .lead = 1, .sum = FanSum::LeadFirst, .cycle = kFanCycle, .due = kFanDue}),
};
// clang-format on

// --- Volleys (48 to 54) ---------------------------------------------------------------------------------------

// Arches of five from x offsets mirrored about +210 (the middle of the hull for a 20-pixel bullet), opening as the
// shared arch's outer members drift apart, from 60 or 30 under the boss's top. 49 to 52
// slide sideways as they fall; the never-fired pair 49, 50 would show the glowing ball, the others a still cell of
// VALL20.
inline constexpr DueTicks kCentreDue = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
inline constexpr DueTicks kFivesDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
inline constexpr DueTicks kThreesDue = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
inline constexpr DueTicks kSixtiesDue = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
inline constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// clang-format off
inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss5Shot48, .shooter = kBoss5, .muzzleX = 210, .archY = ArchFrom(60), .period = 150, .due = kCentreDue, .fall = 210, .sprite = kStillBall}),
    ArchVolleyRow({.records = gBoss5Shot49, .shooter = kBoss5, .muzzleX = 180, .archY = ArchFrom(30), .period = 140, .due = kFivesDue, .fall = 250, .slide = 30}),
    ArchVolleyRow({.records = gBoss5Shot50, .shooter = kBoss5, .muzzleX = 240, .archY = ArchFrom(30), .period = 140, .due = kFivesDue, .fall = 250, .slide = 30, .slides = Sense::Minus}),
    ArchVolleyRow({.records = gBoss5Shot51, .shooter = kBoss5, .muzzleX = 150, .archY = ArchFrom(60), .period = 170, .due = kThreesDue, .fall = 110, .sprite = kStillBall, .slide = 90}),
    ArchVolleyRow({.records = gBoss5Shot52, .shooter = kBoss5, .muzzleX = 270, .archY = ArchFrom(60), .period = 170, .due = kThreesDue, .fall = 110, .sprite = kStillBall, .slide = -90}),
    ArchVolleyRow({.records = gBoss5Shot53, .shooter = kBoss5, .muzzleX = 90, .archY = ArchFrom(30), .period = 720, .due = kSixtiesDue, .fall = 280, .sprite = kStillBall}),
    ArchVolleyRow({.records = gBoss5Shot54, .shooter = kBoss5, .muzzleX = 330, .archY = ArchFrom(30), .period = 720, .due = kSixtiesDue, .fall = 280, .sprite = kStillBall}),
};
// clang-format on

// --- Sprays (55 to 63) ----------------------------------------------------------------------------------------

// The usual nine about the hull's middle (+212 centres the 16-pixel bomb); every one shows the still cell of VAL13,
// keyed.
inline constexpr auto kSprays = SprayRows(kNineSprayPlaces, 212,
                                          {{gBoss5Shot55, gBoss5Shot56, gBoss5Shot57, gBoss5Shot58, gBoss5Shot59,
                                            gBoss5Shot60, gBoss5Shot61, gBoss5Shot62, gBoss5Shot63}},
                                          kBoss5, {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed});

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kSixStreams =
    Calls<FireBoss5Shot01, FireBoss5Shot02, FireBoss5Shot03, FireBoss5Shot04, FireBoss5Shot05, FireBoss5Shot06>;
inline constexpr auto& kInnerWhips = Calls<SpawnBoss5Shot07, SpawnBoss5Shot08>;
inline constexpr auto& kAllWhips = Calls<SpawnBoss5Shot07, SpawnBoss5Shot08, SpawnBoss5Shot09, SpawnBoss5Shot10>;
// The fan lines turned no further than 90 degrees, six from each side, and with one more from each side.
inline constexpr auto& kTwelveLines =
    Calls<AimBoss5Shot13, AimBoss5Shot14, AimBoss5Shot15, AimBoss5Shot16, AimBoss5Shot17, AimBoss5Shot18,
          AimBoss5Shot25, AimBoss5Shot26, AimBoss5Shot27, AimBoss5Shot28, AimBoss5Shot29, AimBoss5Shot30>;
inline constexpr auto& kFourteenLines =
    Calls<AimBoss5Shot13, AimBoss5Shot14, AimBoss5Shot15, AimBoss5Shot16, AimBoss5Shot17, AimBoss5Shot18,
          AimBoss5Shot19, AimBoss5Shot25, AimBoss5Shot26, AimBoss5Shot27, AimBoss5Shot28, AimBoss5Shot29,
          AimBoss5Shot30, AimBoss5Shot31>;
inline constexpr auto& kThreePairs = Calls<FireBoss5Shot35, FireBoss5Shot36, FireBoss5Shot37>;
inline constexpr auto& kFansOfThree = Calls<FireBoss5Shot40, FireBoss5Shot41>;
inline constexpr auto& kInnerLines = Calls<AimBoss5Shot42, AimBoss5Shot43>;
inline constexpr auto& kOuterLines = Calls<AimBoss5Shot44, AimBoss5Shot45>;
inline constexpr auto& kSwervingLines = Calls<AimBoss5Shot46, AimBoss5Shot47>;
inline constexpr auto& kCentreVolley = Calls<FireBoss5Shot48>;
inline constexpr auto& kSlidingVolleys = Calls<FireBoss5Shot51, FireBoss5Shot52>;
inline constexpr auto& kLowVolleys = Calls<FireBoss5Shot53, FireBoss5Shot54>;
inline constexpr auto& kNineSprays =
    Calls<SpawnBoss5Shot55, SpawnBoss5Shot56, SpawnBoss5Shot57, SpawnBoss5Shot58, SpawnBoss5Shot59, SpawnBoss5Shot60,
          SpawnBoss5Shot61, SpawnBoss5Shot62, SpawnBoss5Shot63>;

// The counter's windows, inclusive, tested in this order on every frame of attack; the counter is raised before
// the test and set back to 0 after it once it has reached 1920, so a cycle of 32 seconds sees 1 to 1920. Windows
// overlap (at 500 five of them hold), and every one that holds makes its calls.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{30, 60}, kAlways, kFansOfThree},
    {{60, 80}, kAlways, kThreePairs},
    {{100, 200}, kAlways, kSwervingLines},
    {{160, 200}, kAlways, kInnerLines},
    {{200, 300}, kAlways, kLowVolleys},
    {{250, 280}, kAlways, kTwelveLines},
    {{300, 500}, kAlways, kOuterLines},
    {{380, 500}, kAlways, kInnerLines},
    {{300, 400}, kSubMode1, kFansOfThree},
    {{450, 500}, kAlways, kThreePairs},
    {{510, 540}, kAlways, kTwelveLines},
    {{400, 500}, kAlways, kSlidingVolleys},
    {{500, 550}, kAlways, kFansOfThree},
    {{550, 800}, kAlways, kSlidingVolleys},
    {{600, 750}, kAlways, kInnerWhips},
    {{800, 950}, kAlways, kCentreVolley},
    {{950, 1200}, kAlways, kSwervingLines},
    {{1000, 1200}, kAlways, kOuterLines},
    {{1050, 1200}, kAlways, kInnerLines},
    {{1200, 1250}, kAlways, kFourteenLines},
    {{1250, 1500}, kAlways, kAllWhips},
    {{1510, 1900}, kAlways, kSixStreams},
};
// clang-format on

// After the counter's windows, while the game mode is not 1: the nine sprays at once on every frame of attack
// whose energy lies in a window, both bounds included. A hit that jumps over a window skips it.
// clang-format off
inline constexpr EnergyAttack kEnergyAttacks[] = {
    {{740, 770}, kGameModeNot1, kNineSprays},
    {{460, 490}, kGameModeNot1, kNineSprays},
    {{60, 90}, kGameModeNot1, kNineSprays},
};
// clang-format on

}  // namespace boss5
