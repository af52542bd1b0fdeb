// Boss6's attack, all in one place: its 30 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them. Every operation takes one argument it does
// not read, but the spawns and launches that fill one record, which take the record (and the first record of its
// wave or volley), and the beams' two, which take none. Every muzzle is an offset from the boss's top-left corner,
// read when a shot leaves; a shot does not follow the boss. The fourth stage moves and draws every kind on every
// frame, firing or not. The entry points are defined in boss6_shots.cpp.
#pragma once
#include <cstdint>
#include <span>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/beam_shot.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

// Boss6Shot01 to Boss6Shot06: weave streams in mirror pairs from two muzzles (odd kinds hook to the left, even
// ones to the right), each pair's hook sweeping further than the last. They never hurt the ship.
void FireBoss6Shot01(int), SpawnBoss6Shot01(int i), MoveBoss6Shot01(int), DrawBoss6Shot01(int);
void FireBoss6Shot02(int), SpawnBoss6Shot02(int i), MoveBoss6Shot02(int), DrawBoss6Shot02(int);
void FireBoss6Shot03(int), SpawnBoss6Shot03(int i), MoveBoss6Shot03(int), DrawBoss6Shot03(int);
void FireBoss6Shot04(int), SpawnBoss6Shot04(int i), MoveBoss6Shot04(int), DrawBoss6Shot04(int);
void FireBoss6Shot05(int), SpawnBoss6Shot05(int i), MoveBoss6Shot05(int), DrawBoss6Shot05(int);
void FireBoss6Shot06(int), SpawnBoss6Shot06(int i), MoveBoss6Shot06(int), DrawBoss6Shot06(int);

// Boss6Shot07, Boss6Shot08: one whip of seven links each, curling down to the left and to the right.
void FireBoss6Shot07(int), MoveBoss6Shot07(int), DrawBoss6Shot07(int);
void FireBoss6Shot08(int), MoveBoss6Shot08(int), DrawBoss6Shot08(int);

// Boss6Shot09 to Boss6Shot12: fans aimed at the ship, five waves a cycle; seven shots a wave for 09 and 10, five
// for 11 and 12.
void FireBoss6Shot09(int), LaunchBoss6Shot09(int i, int first), MoveBoss6Shot09(int), DrawBoss6Shot09(int);
void FireBoss6Shot10(int), LaunchBoss6Shot10(int i, int first), MoveBoss6Shot10(int), DrawBoss6Shot10(int);
void FireBoss6Shot11(int), LaunchBoss6Shot11(int i, int first), MoveBoss6Shot11(int), DrawBoss6Shot11(int);
void FireBoss6Shot12(int), LaunchBoss6Shot12(int i, int first), MoveBoss6Shot12(int), DrawBoss6Shot12(int);

// Boss6Shot13, Boss6Shot14: the left and the right beam, one record each. They are not moved, only drawn.
void SpawnBoss6Shot13(), DrawBoss6Shot13();
void SpawnBoss6Shot14(), DrawBoss6Shot14();

// Boss6Shot15 to Boss6Shot21: volleys of five placed as an arch under the boss; 15 to 17 show a cell per member,
// 18 and 19 slide sideways as they fall.
void FireBoss6Shot15(int), SpawnBoss6Shot15(int i, int first), MoveBoss6Shot15(int), DrawBoss6Shot15(int);
void FireBoss6Shot16(int), SpawnBoss6Shot16(int i, int first), MoveBoss6Shot16(int), DrawBoss6Shot16(int);
void FireBoss6Shot17(int), SpawnBoss6Shot17(int i, int first), MoveBoss6Shot17(int), DrawBoss6Shot17(int);
void FireBoss6Shot18(int), SpawnBoss6Shot18(int i, int first), MoveBoss6Shot18(int), DrawBoss6Shot18(int);
void FireBoss6Shot19(int), SpawnBoss6Shot19(int i, int first), MoveBoss6Shot19(int), DrawBoss6Shot19(int);
void FireBoss6Shot20(int), SpawnBoss6Shot20(int i, int first), MoveBoss6Shot20(int), DrawBoss6Shot20(int);
void FireBoss6Shot21(int), SpawnBoss6Shot21(int i, int first), MoveBoss6Shot21(int), DrawBoss6Shot21(int);

// Boss6Shot22 to Boss6Shot30: sprays of two, three or four small bombs, each spawn dropping the free ones.
void SpawnBoss6Shot22(int), MoveBoss6Shot22(int), DrawBoss6Shot22(int);
void SpawnBoss6Shot23(int), MoveBoss6Shot23(int), DrawBoss6Shot23(int);
void SpawnBoss6Shot24(int), MoveBoss6Shot24(int), DrawBoss6Shot24(int);
void SpawnBoss6Shot25(int), MoveBoss6Shot25(int), DrawBoss6Shot25(int);
void SpawnBoss6Shot26(int), MoveBoss6Shot26(int), DrawBoss6Shot26(int);
void SpawnBoss6Shot27(int), MoveBoss6Shot27(int), DrawBoss6Shot27(int);
void SpawnBoss6Shot28(int), MoveBoss6Shot28(int), DrawBoss6Shot28(int);
void SpawnBoss6Shot29(int), MoveBoss6Shot29(int), DrawBoss6Shot29(int);
void SpawnBoss6Shot30(int), MoveBoss6Shot30(int), DrawBoss6Shot30(int);

namespace boss6 {

inline constexpr Shooter kBoss6 = RecordOf<gBoss6>();

// --- Streams (01 to 06) ---------------------------------------------------------------------------------------

// The small 20-pixel ball. The three left streams leave from one muzzle and the three right ones from the other,
// 140 apart about the middle of the 380-pixel hull; each pair's hook sweeps further than the last.
constexpr WeaveStreamRow SmallBallStream(WeaveSlot (&records)[50], int tick, std::span<const WeaveStep> steps,
                                         bool mirrored) {
  return StreamRow({.records = records,
                    .counter = &gBoss6.shotTicks.tick[tick],
                    .shooter = kBoss6,
                    .muzzleX = mirrored ? 250 : 110,
                    .muzzleY = 140,
                    .steps = steps,
                    .mirrored = mirrored,
                    .sprite = {&gImgVex3, 20, 20, 1, SpriteBlit::Additive}});
}

inline constexpr WeaveStreamRow kStreams[] = {
    SmallBallStream(gBoss6Shot01, 0, kWeaveStepsA, false), SmallBallStream(gBoss6Shot02, 1, kWeaveStepsA, true),
    SmallBallStream(gBoss6Shot03, 2, kWeaveStepsB, false), SmallBallStream(gBoss6Shot04, 3, kWeaveStepsB, true),
    SmallBallStream(gBoss6Shot05, 4, kWeaveStepsC, false), SmallBallStream(gBoss6Shot06, 5, kWeaveStepsC, true),
};

// --- Whips (07, 08) -------------------------------------------------------------------------------------------

// One chain each from the same muzzle, 07 to the left and 08 to the right, curling down through about 66 degrees.
inline constexpr WhipShotRow kWhips[] = {
    WhipRow({.links = gBoss6Shot07, .shooter = kBoss6, .muzzle = {175, 30}, .sense = WhipSense::Minus}),
    WhipRow({.links = gBoss6Shot08, .shooter = kBoss6, .muzzle = {175, 30}, .sense = WhipSense::Plus}),
};
static_assert(EveryWhipHoldsChainsOfSeven(kWhips));

// --- Fans (09 to 12) ------------------------------------------------------------------------------------------

// Five waves a cycle from a muzzle on either side, each wave spread 12 degrees a shot about the line to 20 pixels
// inside the ship's corner, flying straight on as the glowing ball. The counts wrap after the waves are tested, so
// the last wave is due on the very call the count reaches the cycle. A wave's first shot lies half the wave before
// the aim.
inline constexpr DueTicks kWideFanDue = {30, 60, 90, 120, 150};
inline constexpr DueTicks kNarrowFanDue = {20, 40, 90, 110, 160};
inline constexpr TickCycle kWideFanCycle = {150, 0, Wrap::AfterTest};
inline constexpr TickCycle kNarrowFanCycle = {200, 0, Wrap::AfterTest};
// clang-format off
inline constexpr AimedFanShotRow kFans[] = {
    AimedFanRow({.records = std::span<AngleBulletSlot>(gBoss6Shot09), .shooter = kBoss6, .muzzle = {50, 80},   .speed = 200, .waveSize = 7, .lead = 3, .sum = FanSum::LeadFirst, .cycle = kWideFanCycle,   .due = kWideFanDue}),
    AimedFanRow({.records = std::span<AngleBulletSlot>(gBoss6Shot10), .shooter = kBoss6, .muzzle = {210, 80},  .speed = 200, .waveSize = 7, .lead = 3, .sum = FanSum::LeadFirst, .cycle = kWideFanCycle,   .due = kWideFanDue}),
    AimedFanRow({.records = std::span<FanBulletSlot56>(gBoss6Shot11), .shooter = kBoss6, .muzzle = {30, 130},  .speed = 150, .waveSize = 5, .lead = 2, .sum = FanSum::LeadFirst, .cycle = kNarrowFanCycle, .due = kNarrowFanDue}),
    AimedFanRow({.records = std::span<FanBulletSlot56>(gBoss6Shot12), .shooter = kBoss6, .muzzle = {330, 130}, .speed = 150, .waveSize = 5, .lead = 2, .sum = FanSum::LeadFirst, .cycle = kNarrowFanCycle, .due = kNarrowFanDue}),
};
// clang-format on

// --- Beams (13, 14) -------------------------------------------------------------------------------------------

// They stand symmetric about the middle of the 380-pixel hull, 109 pixels either side of it, and reach from 205
// to 605 pixels below its top edge; each tests the ship once, on the frame it is fired: the ship is hit when the
// middle of its 60-pixel width lies within the beam's 90 and its top lies between 30 pixels above the beam's top
// and 220 below it. Only the left beam's record is part of the object reset: the right one keeps what its last
// beam left from one stage to the next.
inline constexpr ShipBox kBeamBox = {-60, 30, -220, 30};
inline constexpr Sprite kBeam = {&gImgValarm51, 90, 400, 4, SpriteBlit::Additive};
inline constexpr BeamShotRow kBeams[] = {
    {.record = &gBoss6Shot13, .shooter = kBoss6, .muzzle = {36, 205}, .box = kBeamBox, .sprite = kBeam},
    {.record = &gBoss6Shot14, .shooter = kBoss6, .muzzle = {254, 205}, .box = kBeamBox, .sprite = kBeam},
};

// --- Volleys (15 to 21) ---------------------------------------------------------------------------------------

// Ten volleys of five a cycle, each placed as an arch under the boss, its outer members drifting apart (the
// shared arch's ladder). 15 to 17 show a cell of VAL402 per member; the others are the glowing ball. 18 and 19
// slide 100 pixels a second to the right and to the left as they fall, and leave only at the bottom, however far
// they have slid.

// clang-format off
inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss6Shot15, .shooter = kBoss6, .muzzleX = 170, .archY = ArchFrom(90), .period = 140, .due = kEvery10, .fall = 155, .box = kMemberCellBox, .sprite = kMemberCells, .cells = VolleyCells::ByMember}),
    ArchVolleyRow({.records = gBoss6Shot16, .shooter = kBoss6, .muzzleX = 110, .archY = ArchFrom(60), .period = 150, .due = kEvery10, .fall = 155, .box = kMemberCellBox, .sprite = kMemberCells, .cells = VolleyCells::ByMember}),
    ArchVolleyRow({.records = gBoss6Shot17, .shooter = kBoss6, .muzzleX = 230, .archY = ArchFrom(60), .period = 150, .due = kEvery10, .fall = 155, .box = kMemberCellBox, .sprite = kMemberCells, .cells = VolleyCells::ByMember}),
    ArchVolleyRow({.records = gBoss6Shot18, .shooter = kBoss6, .muzzleX = 160, .archY = ArchFrom(60), .period = 150, .due = kEvery10, .fall = 120, .slide = 100}),
    ArchVolleyRow({.records = gBoss6Shot19, .shooter = kBoss6, .muzzleX = 200, .archY = ArchFrom(60), .period = 150, .due = kEvery10, .fall = 120, .slide = -100}),
    ArchVolleyRow({.records = gBoss6Shot20, .shooter = kBoss6, .muzzleX = 130, .archY = ArchFrom(60), .period = 330, .due = kEvery30, .fall = 120}),
    ArchVolleyRow({.records = gBoss6Shot21, .shooter = kBoss6, .muzzleX = 230, .archY = ArchFrom(60), .period = 330, .due = kEvery30, .fall = 120}),
};
// clang-format on

// --- Sprays (22 to 30) ----------------------------------------------------------------------------------------

// Their fall and drift by their size; all are the still keyed cell of VAL13, not animated, from the usual nine
// places about the middle (+182 centres the 16-pixel bomb on the hull).
inline constexpr auto kSprays = SprayRows(kNineSprayPlaces, 182,
                                          {{gBoss6Shot22, gBoss6Shot23, gBoss6Shot24, gBoss6Shot25, gBoss6Shot26,
                                            gBoss6Shot27, gBoss6Shot28, gBoss6Shot29, gBoss6Shot30}},
                                          kBoss6, {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed});

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kSixStreams =
    Calls<FireBoss6Shot01, FireBoss6Shot02, FireBoss6Shot03, FireBoss6Shot04, FireBoss6Shot05, FireBoss6Shot06>;
inline constexpr auto& kBothWhips = Calls<FireBoss6Shot07, FireBoss6Shot08>;
inline constexpr auto& kWideFans = Calls<FireBoss6Shot09, FireBoss6Shot10>;
inline constexpr auto& kNarrowFans = Calls<FireBoss6Shot11, FireBoss6Shot12>;
inline constexpr auto& kBothBeams = Calls<SpawnBoss6Shot13, SpawnBoss6Shot14>;
inline constexpr auto& kLowCellVolley = Calls<FireBoss6Shot15>;
inline constexpr auto& kCellVolleys = Calls<FireBoss6Shot16, FireBoss6Shot17>;
inline constexpr auto& kSlidingVolleys = Calls<FireBoss6Shot18, FireBoss6Shot19>;
inline constexpr auto& kSlowVolleys = Calls<FireBoss6Shot20, FireBoss6Shot21>;
inline constexpr auto& kNineSprays =
    Calls<SpawnBoss6Shot22, SpawnBoss6Shot23, SpawnBoss6Shot24, SpawnBoss6Shot25, SpawnBoss6Shot26, SpawnBoss6Shot27,
          SpawnBoss6Shot28, SpawnBoss6Shot29, SpawnBoss6Shot30>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack; rows that overlap
// both run. The counter is raised before the test and set back to 0 after it once it has reached 1770, so 0 is
// never tested (the first row runs from 1) and 1770 once a cycle. On difficulty 2 or 3 the beams flash; on
// difficulty 1 the sprays fall instead, with extra volleys.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{5, 200}, kAlways, kSixStreams},
    {{50, 120}, kAlways, kBothWhips},
    {{0, 100}, kAlways, kCellVolleys},
    {{200, 300}, kAlways, kLowCellVolley},
    {{240, 280}, kAlways, kWideFans},
    {{300, 600}, kMiddleOrHard, kBothBeams},
    {{600, 700}, kAlways, kBothWhips},
    {{500, 700}, kAlways, kNarrowFans},
    {{770, 900}, kAlways, kSlowVolleys},
    {{800, 980}, kAlways, kSlidingVolleys},
    {{1000, 1300}, kMiddleOrHard, kBothBeams},
    {{1200, 1300}, kAlways, kCellVolleys},
    {{300, 500}, kEasy, kNineSprays},
    {{1020, 1200}, kEasy, kNineSprays},
    {{1120, 1200}, kEasy, kCellVolleys},
    {{1100, 1200}, kEasy, kLowCellVolley},
    {{1300, 1450}, kAlways, kNarrowFans},
    {{1450, 1500}, kAlways, kWideFans},
    {{1500, 1750}, kAlways, kSixStreams},
};
// clang-format on

}  // namespace boss6
