// Boss3's attack, all in one place: its 45 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them. Every operation takes one argument it does
// not read, but the spawns of the kinds on a tick table, which take the record and the first record of its group
// (a drop: the record twice), and the rings' spawns, which take the record. Every muzzle is an offset from the
// boss's top-left corner, read when a record leaves; a record does not follow the boss. The entry points are
// defined in boss3_shots.cpp.
#pragma once
#include <array>
#include <span>

#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/drop_shot.h"
#include "enemies/families/stack_shot.h"
#include "enemies/fast_pairs.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss3_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

// Boss3Shot01, Boss3Shot02: ten stacks of three each. The scene-4 stage fires them too.
void DrawBoss3Shot01(int), FireBoss3Shot01(int), MoveBoss3Shot01(int), SpawnBoss3Shot01(int i, int first);
void DrawBoss3Shot02(int), FireBoss3Shot02(int), MoveBoss3Shot02(int), SpawnBoss3Shot02(int i, int first);
// Boss3Shot03, Boss3Shot04: ten falling pairs each. The scene-4 stage fires them too.
void DrawBoss3Shot03(int), FireBoss3Shot03(int), MoveBoss3Shot03(int), SpawnBoss3Shot03(int i, int first);
void DrawBoss3Shot04(int), FireBoss3Shot04(int), MoveBoss3Shot04(int), SpawnBoss3Shot04(int i, int first);
// Boss3Shot05 to Boss3Shot16: a line of five aimed at the ship, turned by a fixed step, from one of two muzzles.
void AimBoss3Shot05(int), MoveBoss3Shot05(int), DrawBoss3Shot05(int);
void AimBoss3Shot06(int), MoveBoss3Shot06(int), DrawBoss3Shot06(int);
void AimBoss3Shot07(int), MoveBoss3Shot07(int), DrawBoss3Shot07(int);
void AimBoss3Shot08(int), MoveBoss3Shot08(int), DrawBoss3Shot08(int);
void AimBoss3Shot09(int), MoveBoss3Shot09(int), DrawBoss3Shot09(int);
void AimBoss3Shot10(int), MoveBoss3Shot10(int), DrawBoss3Shot10(int);
void AimBoss3Shot11(int), MoveBoss3Shot11(int), DrawBoss3Shot11(int);
void AimBoss3Shot12(int), MoveBoss3Shot12(int), DrawBoss3Shot12(int);
void AimBoss3Shot13(int), MoveBoss3Shot13(int), DrawBoss3Shot13(int);
void AimBoss3Shot14(int), MoveBoss3Shot14(int), DrawBoss3Shot14(int);
void AimBoss3Shot15(int), MoveBoss3Shot15(int), DrawBoss3Shot15(int);
void AimBoss3Shot16(int), MoveBoss3Shot16(int), DrawBoss3Shot16(int);
// Boss3Shot17, Boss3Shot18: six rings of twelve, each started on the line to the ship. Scene 8 moves and draws them.
void DrawBoss3Shot17(int), FireBoss3Shot17(int), MoveBoss3Shot17(int), SpawnBoss3Shot17(int i);
void DrawBoss3Shot18(int), FireBoss3Shot18(int), MoveBoss3Shot18(int), SpawnBoss3Shot18(int i);
// Boss3Shot19 to Boss3Shot27: big drops in single file, straight down or at a slant.
void DrawBoss3Shot19(int), FireBoss3Shot19(int), MoveBoss3Shot19(int), SpawnBoss3Shot19(int i, int k);
void DrawBoss3Shot20(int), FireBoss3Shot20(int), MoveBoss3Shot20(int), SpawnBoss3Shot20(int i, int k);
void DrawBoss3Shot21(int), FireBoss3Shot21(int), MoveBoss3Shot21(int), SpawnBoss3Shot21(int i, int k);
void DrawBoss3Shot22(int), FireBoss3Shot22(int), MoveBoss3Shot22(int), SpawnBoss3Shot22(int i, int k);
void DrawBoss3Shot23(int), FireBoss3Shot23(int), MoveBoss3Shot23(int), SpawnBoss3Shot23(int i, int k);
void DrawBoss3Shot24(int), FireBoss3Shot24(int), MoveBoss3Shot24(int), SpawnBoss3Shot24(int i, int k);
void DrawBoss3Shot25(int), FireBoss3Shot25(int), MoveBoss3Shot25(int), SpawnBoss3Shot25(int i, int k);
void DrawBoss3Shot26(int), FireBoss3Shot26(int), MoveBoss3Shot26(int), SpawnBoss3Shot26(int i, int k);
void DrawBoss3Shot27(int), FireBoss3Shot27(int), MoveBoss3Shot27(int), SpawnBoss3Shot27(int i, int k);
// Boss3Shot28, Boss3Shot29: ten faster falling pairs each, the second spreading into a V. Scene 8 moves and draws
// them.
void DrawBoss3Shot28(int), FireBoss3Shot28(int), MoveBoss3Shot28(int), SpawnBoss3Shot28(int i, int first);
void DrawBoss3Shot29(int), FireBoss3Shot29(int), MoveBoss3Shot29(int), SpawnBoss3Shot29(int i, int first);
// Boss3Shot30 to Boss3Shot36: ten volleys of five each. Scene 8 moves and draws them.
void DrawBoss3Shot30(int), FireBoss3Shot30(int), MoveBoss3Shot30(int), SpawnBoss3Shot30(int i, int first);
void DrawBoss3Shot31(int), FireBoss3Shot31(int), MoveBoss3Shot31(int), SpawnBoss3Shot31(int i, int first);
void DrawBoss3Shot32(int), FireBoss3Shot32(int), MoveBoss3Shot32(int), SpawnBoss3Shot32(int i, int first);
void DrawBoss3Shot33(int), FireBoss3Shot33(int), MoveBoss3Shot33(int), SpawnBoss3Shot33(int i, int first);
void DrawBoss3Shot34(int), FireBoss3Shot34(int), MoveBoss3Shot34(int), SpawnBoss3Shot34(int i, int first);
void DrawBoss3Shot35(int), FireBoss3Shot35(int), MoveBoss3Shot35(int), SpawnBoss3Shot35(int i, int first);
void DrawBoss3Shot36(int), FireBoss3Shot36(int), MoveBoss3Shot36(int), SpawnBoss3Shot36(int i, int first);
// Boss3Shot37 to Boss3Shot45: sprays of two, three or four small bombs, spawned by the schedule itself. Scene 8
// moves and draws them.
void DrawBoss3Shot37(int), SpawnBoss3Shot37(int), MoveBoss3Shot37(int);
void DrawBoss3Shot38(int), SpawnBoss3Shot38(int), MoveBoss3Shot38(int);
void DrawBoss3Shot39(int), SpawnBoss3Shot39(int), MoveBoss3Shot39(int);
void DrawBoss3Shot40(int), SpawnBoss3Shot40(int), MoveBoss3Shot40(int);
void DrawBoss3Shot41(int), SpawnBoss3Shot41(int), MoveBoss3Shot41(int);
void DrawBoss3Shot42(int), SpawnBoss3Shot42(int), MoveBoss3Shot42(int);
void DrawBoss3Shot43(int), SpawnBoss3Shot43(int), MoveBoss3Shot43(int);
void DrawBoss3Shot44(int), SpawnBoss3Shot44(int), MoveBoss3Shot44(int);
void DrawBoss3Shot45(int), SpawnBoss3Shot45(int), MoveBoss3Shot45(int);

namespace boss3 {

inline constexpr Shooter kBoss3 = RecordOf<gBoss3>();

// --- Stacks ---------------------------------------------------------------------------------------------------

// Both stack kinds lean to the right, the right-hand one too; it shows its cells in mirror order about the
// middle cell and draws its members the other way round, so that its first member lies on top.
inline constexpr TickCycle kStackCycle = {230, 0, Wrap::BeforeTest};
inline constexpr DueTicks kStackDue = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
inline constexpr Sprite kBigBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Keyed};

constexpr StackShotRow Stack(std::span<BulletSlot32> records, float muzzleX, std::array<int32_t, kStackMembers> cells,
                             StackOrder order) {
  return {.records = records,
          .shooter = kBoss3,
          .muzzleX = muzzleX,
          .cycle = kStackCycle,
          .due = kStackDue,
          .drift = {10.0f, 35.0f, 55.0f},
          .drifts = Sense::Plus,
          .fall = 190.0f,
          .box = {0, 20, 0, 20},
          .sprite = kBigBall,
          .memberCell = cells,
          .order = order};
}
inline constexpr StackShotRow kStacks[] = {
    Stack(gBoss3Shot01, 110.0f, {4, 5, 6}, StackOrder::FirstMemberFirst),
    Stack(gBoss3Shot02, 350.0f, {2, 1, 0}, StackOrder::LastMemberFirst),
};

// --- Pairs ----------------------------------------------------------------------------------------------------

// All four drop from the middle of the boss (+230): two of the usual pairs and the fast pairs.
inline constexpr PairShotRow kPairs[] = {
    PairRow({.records = gBoss3Shot03, .shooter = kBoss3, .centreX = 230, .halfSpread = 140, .height = 180}),
    PairRow({.records = gBoss3Shot04, .shooter = kBoss3, .centreX = 230, .halfSpread = 170, .height = 160}),
    StraightFastPairRow({.records = std::span<BulletSlot32>(gBoss3Shot28), .shooter = kBoss3, .centreX = 230}),
    OpeningFastPairRow({.records = std::span<BulletSlot32>(gBoss3Shot29), .shooter = kBoss3, .centreX = 230}),
};

// --- Aimed lines ----------------------------------------------------------------------------------------------

// Six lines from each muzzle, a step of 18 degrees apart, one of them at the ship (drawn with the second
// picture): the left fan spans -36 to +54 degrees about the aim, the right one -54 to +36. A line is freed, where
// it stands, once its slowest bullet has left the field, and is not cleared by the bomb.
inline constexpr Offset kLeftMuzzle = {115, 100}, kRightMuzzle = {355, 100};
inline constexpr std::array<float, kMostLineRecords> kLineSpeeds = {170, 200, 230, 250, 270};
inline constexpr Sprite kLine = {&gImgVall301, 30, 30, 1, SpriteBlit::Additive};
inline constexpr Sprite kLineAtShip = {&gImgVall302, 30, 30, 1, SpriteBlit::Additive};

constexpr AimedLineShotRow Line(LineRecords records, Offset muzzle, int steps, const Sprite& sprite) {
  return AimedLineRow({.records = records,
                       .shooter = kBoss3,
                       .muzzle = muzzle,
                       .speeds = kLineSpeeds,
                       .turn = Turn(steps, 20),
                       .sprite = sprite});
}

inline constexpr AimedLineShotRow kLines[] = {
    Line(LinesOf<gBoss3Shot05>(), kLeftMuzzle, 3, kLine),   Line(LinesOf<gBoss3Shot06>(), kLeftMuzzle, 2, kLine),
    Line(LinesOf<gBoss3Shot07>(), kLeftMuzzle, 1, kLine),   Line(LinesOf<gBoss3Shot08>(), kLeftMuzzle, 0, kLineAtShip),
    Line(LinesOf<gBoss3Shot09>(), kLeftMuzzle, -1, kLine),  Line(LinesOf<gBoss3Shot10>(), kLeftMuzzle, -2, kLine),
    Line(LinesOf<gBoss3Shot11>(), kRightMuzzle, -3, kLine), Line(LinesOf<gBoss3Shot12>(), kRightMuzzle, -2, kLine),
    Line(LinesOf<gBoss3Shot13>(), kRightMuzzle, -1, kLine), Line(LinesOf<gBoss3Shot14>(), kRightMuzzle, 0, kLineAtShip),
    Line(LinesOf<gBoss3Shot15>(), kRightMuzzle, 1, kLine),  Line(LinesOf<gBoss3Shot16>(), kRightMuzzle, 2, kLine),
};

// --- Rings ----------------------------------------------------------------------------------------------------

// Six rings of twelve per 200 calls from either side of the middle.
inline constexpr TickCycle kRingCycle = {200, 0, Wrap::BeforeTest};
inline constexpr DueTicks kRingDue = {30, 50, 90, 110, 130, 150};
// clang-format off
inline constexpr AimedFanShotRow kRings[] = {
    AimedRingRow({.records = gBoss3Shot17, .shooter = kBoss3, .muzzle = {140, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
    AimedRingRow({.records = gBoss3Shot18, .shooter = kBoss3, .muzzle = {340, 130}, .speed = 140, .size = 12, .cycle = kRingCycle, .due = kRingDue}),
};
// clang-format on

// --- Drops ----------------------------------------------------------------------------------------------------

// Three groups of three share a muzzle: the big middle one and the small ones at the boss's edges. In each group
// one kind falls straight and hits the ship, two fall at 45 degrees and pass through it.
inline constexpr float kDropFall = 143.0f;
inline constexpr ShipBox kBigDropBox = {-90, 30, -80, 30}, kTallDropBox = {-30, 30, -80, 30},
                         kSmallDropBox = {-30, 30, -20, 30};
constexpr Sprite Alarm(const int32_t* picture, int32_t width, int32_t height) {
  return {picture, width, height, 1, SpriteBlit::Additive};
}
struct Drop {
  std::span<BulletSlot32> records;
  Offset muzzle;
  float sideways;  // pixels a second, negative to the left; 0 falls straight
  ShipBox box;
  Sprite sprite;
};
constexpr DropShotRow DropRow(const Drop& d) {
  return {.records = d.records,
          .shooter = kBoss3,
          .muzzle = d.muzzle,
          .fall = kDropFall,
          .sideways = d.sideways,
          .box = d.box,
          .hitsShip = d.sideways == 0.0f,
          .sprite = d.sprite};
}

// clang-format off
inline constexpr DropShotRow kDrops[] = {
    DropRow({.records = gBoss3Shot19, .muzzle = {190, 126}, .sideways = 0,     .box = kBigDropBox,   .sprite = Alarm(&gImgValarm70, 120, 120)}),
    DropRow({.records = gBoss3Shot20, .muzzle = {190, 150}, .sideways = -143,  .box = kBigDropBox,   .sprite = Alarm(&gImgValarm71, 120, 120)}),
    DropRow({.records = gBoss3Shot21, .muzzle = {190, 150}, .sideways = 143,   .box = kBigDropBox,   .sprite = Alarm(&gImgValarm72, 120, 120)}),
    DropRow({.records = gBoss3Shot22, .muzzle = {30, 66},   .sideways = 0,     .box = kTallDropBox,  .sprite = Alarm(&gImgValarm73, 60, 120)}),
    DropRow({.records = gBoss3Shot23, .muzzle = {30, 90},   .sideways = -143,  .box = kSmallDropBox, .sprite = Alarm(&gImgValarm74, 60, 60)}),
    DropRow({.records = gBoss3Shot24, .muzzle = {30, 90},   .sideways = 143,   .box = kSmallDropBox, .sprite = Alarm(&gImgValarm75, 60, 60)}),
    DropRow({.records = gBoss3Shot25, .muzzle = {410, 66},  .sideways = 0,     .box = kTallDropBox,  .sprite = Alarm(&gImgValarm73, 60, 120)}),
    DropRow({.records = gBoss3Shot26, .muzzle = {410, 90},  .sideways = -143,  .box = kSmallDropBox, .sprite = Alarm(&gImgValarm74, 60, 60)}),
    DropRow({.records = gBoss3Shot27, .muzzle = {410, 90},  .sideways = 143,   .box = kSmallDropBox, .sprite = Alarm(&gImgValarm75, 60, 60)}),
};
// clang-format on

// --- Volleys --------------------------------------------------------------------------------------------------

// A deep arch from the middle, four arches with a cell per member (two slow, two in bursts: four volleys ten calls
// apart, then three, then three), and two volleys placed already in the arch's shape.
inline constexpr DueTicks kBursts = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
constexpr VolleyShotRow MemberCellVolley(std::span<BulletSlot32> records, float muzzleX, int32_t period,
                                         const DueTicks& due) {
  return ArchVolleyRow({.records = records,
                        .shooter = kBoss3,
                        .muzzleX = muzzleX,
                        .archY = ArchFrom(60),
                        .period = period,
                        .due = due,
                        .fall = 120,
                        .box = kMemberCellBox,
                        .sprite = kMemberCells,
                        .cells = VolleyCells::ByMember});
}

inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss3Shot30,
                   .shooter = kBoss3,
                   .muzzleX = 240,
                   .archY = ArchFrom(110),
                   .period = 230,
                   .due = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
                   .fall = 130}),
    MemberCellVolley(gBoss3Shot31, 200, 860, kVolleyEvery80),
    MemberCellVolley(gBoss3Shot32, 260, 860, kVolleyEvery80),
    MemberCellVolley(gBoss3Shot33, 110, 260, kBursts),
    MemberCellVolley(gBoss3Shot34, 350, 260, kBursts),
    FanPlacedVolleyRow({.records = gBoss3Shot35, .shooter = kBoss3, .centreX = 120, .outerDrift = 20}),
    FanPlacedVolleyRow({.records = gBoss3Shot36, .shooter = kBoss3, .centreX = 360, .outerDrift = 20}),
};

// --- Sprays ---------------------------------------------------------------------------------------------------

// The usual nine about the picture's middle (+242 centres the 16-pixel bomb).
inline constexpr auto kSprays = SprayRows(kNineSprayPlaces, 242,
                                          {{gBoss3Shot37, gBoss3Shot38, gBoss3Shot39, gBoss3Shot40, gBoss3Shot41,
                                            gBoss3Shot42, gBoss3Shot43, gBoss3Shot44, gBoss3Shot45}},
                                          kBoss3, kAnimatedBomb);

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kLeaningStacks = Calls<FireBoss3Shot01, FireBoss3Shot02>;
inline constexpr auto& kLeftStack = Calls<FireBoss3Shot01>;
inline constexpr auto& kRightStack = Calls<FireBoss3Shot02>;
inline constexpr auto& kUsualPairs = Calls<FireBoss3Shot03, FireBoss3Shot04>;
inline constexpr auto& kNarrowPair = Calls<FireBoss3Shot03>;
inline constexpr auto& kWidePair = Calls<FireBoss3Shot04>;
inline constexpr auto& kTwelveLines =
    Calls<AimBoss3Shot05, AimBoss3Shot06, AimBoss3Shot07, AimBoss3Shot08, AimBoss3Shot09, AimBoss3Shot10,
          AimBoss3Shot11, AimBoss3Shot12, AimBoss3Shot13, AimBoss3Shot14, AimBoss3Shot15, AimBoss3Shot16>;
inline constexpr auto& kTwinRings = Calls<FireBoss3Shot17, FireBoss3Shot18>;
inline constexpr auto& kBigDrop = Calls<FireBoss3Shot19>;
inline constexpr auto& kSlantingBigDrops = Calls<FireBoss3Shot20, FireBoss3Shot21>;
inline constexpr auto& kTallDrops = Calls<FireBoss3Shot22, FireBoss3Shot25>;
inline constexpr auto& kSlantingSmallDrops = Calls<FireBoss3Shot23, FireBoss3Shot24, FireBoss3Shot26, FireBoss3Shot27>;
inline constexpr auto& kStraightDrops = Calls<FireBoss3Shot22, FireBoss3Shot25, FireBoss3Shot19>;
inline constexpr auto& kFastPairs = Calls<FireBoss3Shot28, FireBoss3Shot29>;
inline constexpr auto& kDeepVolley = Calls<FireBoss3Shot30>;
inline constexpr auto& kSlowVolleys = Calls<FireBoss3Shot31, FireBoss3Shot32>;
inline constexpr auto& kBurstVolleys = Calls<FireBoss3Shot33, FireBoss3Shot34>;
inline constexpr auto& kFourVolleys = Joined<kBurstVolleys, kSlowVolleys>;
inline constexpr auto& kFanVolleys = Calls<FireBoss3Shot35, FireBoss3Shot36>;
inline constexpr auto& kNineSprays =
    Calls<SpawnBoss3Shot37, SpawnBoss3Shot38, SpawnBoss3Shot39, SpawnBoss3Shot40, SpawnBoss3Shot41, SpawnBoss3Shot42,
          SpawnBoss3Shot43, SpawnBoss3Shot44, SpawnBoss3Shot45>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack. The counter wraps
// after 1300 on difficulties 1 and 2 and after 2710 on 3, so the drops of the last seven windows come only on the
// hard difficulty, at the end of its longer cycle; the sprays come on the first 30 frames of every cycle.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{30, 150}, kAlways, kLeaningStacks},
    {{110, 200}, kAlways, kUsualPairs},
    {{200, 250}, kAlways, kFourVolleys},
    {{250, 400}, kAlways, kFourVolleys},
    {{350, 380}, kAlways, kTwelveLines},
    {{400, 500}, kAlways, kTwinRings},
    {{450, 500}, kAlways, kDeepVolley},
    {{500, 700}, kAlways, kSlowVolleys},
    {{480, 580}, kAlways, kFastPairs},
    {{580, 700}, kAlways, kFanVolleys},
    {{800, 900}, kAlways, kTwelveLines},
    {{700, 1000}, kAlways, kSlowVolleys},
    {{750, 1100}, kAlways, kBurstVolleys},
    {{1050, 1300}, kAlways, kFanVolleys},
    {{1320, 1600}, kHard, kBigDrop},
    {{1380, 1650}, kHard, kSlantingBigDrops},
    {{1660, 1900}, kHard, kTallDrops},
    {{1690, 1950}, kHard, kSlantingSmallDrops},
    {{1960, 2700}, kHard, kSlantingBigDrops},
    {{1990, 2700}, kHard, kSlantingSmallDrops},
    {{2300, 2700}, kHard, kStraightDrops},
    {{0, 30}, kAlways, kNineSprays},
};
// clang-format on

}  // namespace boss3
