// Boss3's 45 shot kinds as rows of their families. Every muzzle is an offset from the boss's top-left corner,
// read when a record leaves; a record does not follow the boss.
#include "stages/stage2/boss3_shots.h"

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss3_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"

namespace {

constexpr Shooter kBoss3 = RecordOf<gBoss3>();

// --- Stacks ---------------------------------------------------------------------------------------------------

constexpr TickCycle kStackCycle = {230, 0, Wrap::BeforeTest};
constexpr DueTicks kStackDue = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
constexpr Sprite kBigBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Keyed};

// Both stack kinds lean to the right, the right-hand one too; it shows its cells in mirror order about the
// middle cell and draws its members the other way round, so that its first member lies on top.
// clang-format off
constexpr StackShotRow kStacks[] = {
    // records        shooter muzzle cycle        due         drift per pass       sense        fall   box
    {gBoss3Shot01,    kBoss3, 110.0f, kStackCycle, kStackDue, {10.0f, 35.0f, 55.0f}, Sense::Plus, 190.0f, {0, 20, 0, 20},
     kBigBall, {4, 5, 6}, StackOrder::FirstMemberFirst},
    {gBoss3Shot02,    kBoss3, 350.0f, kStackCycle, kStackDue, {10.0f, 35.0f, 55.0f}, Sense::Plus, 190.0f, {0, 20, 0, 20},
     kBigBall, {2, 1, 0}, StackOrder::LastMemberFirst},
};
// clang-format on

// --- Pairs ----------------------------------------------------------------------------------------------------

// The fast pairs count to 150 and start again, so their last two pairs (due at 150 and 160) never leave.
constexpr TickCycle kFastPairCycle = {150, 0, Wrap::BeforeTest};
constexpr DueTicks kFastPairDue = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};

// All four drop from the middle of the boss (+230); Boss3Shot29's two bullets part at 120 pixels a second each,
// drawn with a cell for each side.
// clang-format off
constexpr PairShotRow kPairs[] = {
    // records                           shooter centre  spread  height  cycle           due           fall    drift
    PairRow(gBoss3Shot03, kBoss3, 230.0f, 140.0f, 180.0f),
    PairRow(gBoss3Shot04, kBoss3, 230.0f, 170.0f, 160.0f),
    {std::span<BulletSlot32>(gBoss3Shot28), kBoss3, 230.0f, 80.0f,  130.0f, kFastPairCycle, kFastPairDue, 280.0f, 0.0f,
     {0, 20, 0, 20},   kPairBall, 3, 3},
    {std::span<BulletSlot32>(gBoss3Shot29), kBoss3, 230.0f, 80.0f,  130.0f, kFastPairCycle, kFastPairDue, 250.0f, 120.0f,
     {0, 20, 0, 20},   kPairBall, 2, 4},
};
// clang-format on

// --- Aimed lines ----------------------------------------------------------------------------------------------

// Six lines from each muzzle, a step of 18 degrees apart, one of them at the ship (drawn with the second
// picture): the left fan spans -36 to +54 degrees about the aim, the right one -54 to +36. A line is freed, where
// it stands, once its slowest bullet has left the field, and is not cleared by the bomb.
constexpr Offset kLeftMuzzle = {115, 100}, kRightMuzzle = {355, 100};
constexpr std::array<float, kMostLineRecords> kLineSpeeds = {170, 200, 230, 250, 270};
constexpr Sprite kLine = {&gImgVall301, 30, 30, 1, SpriteBlit::Additive};
constexpr Sprite kLineAtShip = {&gImgVall302, 30, 30, 1, SpriteBlit::Additive};

constexpr AimedLineShotRow Line(LineRecords records, Offset muzzle, int steps, const Sprite& sprite) {
  return {.records = records,
          .shooter = kBoss3,
          .firstSlot = 0,
          .muzzle = muzzle,
          .speeds = kLineSpeeds,
          .aim = 15.0f,
          .turn = Turn(steps, 20),
          .swerve = Swerve::None,
          .end = LineEnd::WithRecordZero,
          .area = {30, 800},
          .bombClear = false,
          .freed = Freed::LeftInPlace,
          .box = {0, 30, 10, 30},
          .draw = LineDraw::TurnedEvery,
          .sprite = sprite};
}

constexpr AimedLineShotRow kLines[] = {
    Line(LinesOf<gBoss3Shot05>(), kLeftMuzzle, 3, kLine),   Line(LinesOf<gBoss3Shot06>(), kLeftMuzzle, 2, kLine),
    Line(LinesOf<gBoss3Shot07>(), kLeftMuzzle, 1, kLine),   Line(LinesOf<gBoss3Shot08>(), kLeftMuzzle, 0, kLineAtShip),
    Line(LinesOf<gBoss3Shot09>(), kLeftMuzzle, -1, kLine),  Line(LinesOf<gBoss3Shot10>(), kLeftMuzzle, -2, kLine),
    Line(LinesOf<gBoss3Shot11>(), kRightMuzzle, -3, kLine), Line(LinesOf<gBoss3Shot12>(), kRightMuzzle, -2, kLine),
    Line(LinesOf<gBoss3Shot13>(), kRightMuzzle, -1, kLine), Line(LinesOf<gBoss3Shot14>(), kRightMuzzle, 0, kLineAtShip),
    Line(LinesOf<gBoss3Shot15>(), kRightMuzzle, 1, kLine),  Line(LinesOf<gBoss3Shot16>(), kRightMuzzle, 2, kLine),
};

// --- Rings ----------------------------------------------------------------------------------------------------

// Six rings of twelve per 200 calls from either side of the middle.
constexpr AimedRing Ring(float muzzleX) {
  return {{muzzleX, 130}, 140.0f, 12, {200, 0, Wrap::BeforeTest}, {30, 50, 90, 110, 130, 150}};
}
constexpr AimedFanShotRow kRings[] = {
    AimedRingRow(std::span<FanBulletSlot56>(gBoss3Shot17), kBoss3, Ring(140)),
    AimedRingRow(std::span<FanBulletSlot56>(gBoss3Shot18), kBoss3, Ring(340)),
};

// --- Drops ----------------------------------------------------------------------------------------------------

// Three groups of three share a muzzle: the big middle one and the small ones at the boss's edges. In each group
// one kind falls straight and two at 45 degrees; the slanting ones compare their box with the ship and leave it
// unharmed.
constexpr float kDropFall = 143.0f;
constexpr Sprite Alarm(const int32_t* picture, int32_t width, int32_t height) {
  return {picture, width, height, 1, SpriteBlit::Additive};
}

// clang-format off
constexpr DropShotRow kDrops[] = {
    // records    shooter muzzle      fall       sideways box                  hits   sprite
    {gBoss3Shot19, kBoss3, {190, 126}, kDropFall, 0.0f,    {-90, 30, -80, 30}, true,  Alarm(&gImgValarm70, 120, 120)},
    {gBoss3Shot20, kBoss3, {190, 150}, kDropFall, -143.0f, {-90, 30, -80, 30}, false, Alarm(&gImgValarm71, 120, 120)},
    {gBoss3Shot21, kBoss3, {190, 150}, kDropFall, 143.0f,  {-90, 30, -80, 30}, false, Alarm(&gImgValarm72, 120, 120)},
    {gBoss3Shot22, kBoss3, {30, 66},   kDropFall, 0.0f,    {-30, 30, -80, 30}, true,  Alarm(&gImgValarm73, 60, 120)},
    {gBoss3Shot23, kBoss3, {30, 90},   kDropFall, -143.0f, {-30, 30, -20, 30}, false, Alarm(&gImgValarm74, 60, 60)},
    {gBoss3Shot24, kBoss3, {30, 90},   kDropFall, 143.0f,  {-30, 30, -20, 30}, false, Alarm(&gImgValarm75, 60, 60)},
    {gBoss3Shot25, kBoss3, {410, 66},  kDropFall, 0.0f,    {-30, 30, -80, 30}, true,  Alarm(&gImgValarm73, 60, 120)},
    {gBoss3Shot26, kBoss3, {410, 90},  kDropFall, -143.0f, {-30, 30, -20, 30}, false, Alarm(&gImgValarm74, 60, 60)},
    {gBoss3Shot27, kBoss3, {410, 90},  kDropFall, 143.0f,  {-30, 30, -20, 30}, false, Alarm(&gImgValarm75, 60, 60)},
};
// clang-format on

// --- Volleys --------------------------------------------------------------------------------------------------

constexpr VolleyMembers kHighArch = {60, 83, 90, 83, 60};
// Four volleys ten calls apart, then three, then three.
constexpr DueTicks kBursts = {10, 20, 30, 40, 100, 110, 120, 180, 190, 200};

constexpr VolleyCells kByMember = VolleyCells::ByMember;
// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                muzzle arch y                     cycle due
    ArchVolleyRow(gBoss3Shot30, kBoss3, {240, {110, 133, 140, 133, 110}, 230, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
                                         130, kGlowBallBox, kGlowBall}),
    ArchVolleyRow(gBoss3Shot31, kBoss3, {200, kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kMemberCells, kByMember}),
    ArchVolleyRow(gBoss3Shot32, kBoss3, {260, kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kMemberCells, kByMember}),
    ArchVolleyRow(gBoss3Shot33, kBoss3, {110, kHighArch, 260, kBursts,  120, kMemberCellBox, kMemberCells, kByMember}),
    ArchVolleyRow(gBoss3Shot34, kBoss3, {350, kHighArch, 260, kBursts,  120, kMemberCellBox, kMemberCells, kByMember}),
    FanPlacedVolleyRow(gBoss3Shot35, kBoss3, 120, 20),
    FanPlacedVolleyRow(gBoss3Shot36, kBoss3, 360, 20),
};
// clang-format on

// --- Sprays ---------------------------------------------------------------------------------------------------

// The usual nine about the picture's middle (+242 centres the 16-pixel bomb).
constexpr auto kSprays = SprayRows(kNineSprayPlaces, 242,
                                   {{gBoss3Shot37, gBoss3Shot38, gBoss3Shot39, gBoss3Shot40, gBoss3Shot41, gBoss3Shot42,
                                     gBoss3Shot43, gBoss3Shot44, gBoss3Shot45}},
                                   kBoss3, kAnimatedBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(StackShot, Boss3Shot01, kStacks[0])
ZANTOREX_TICKED_BOSS_SHOT(StackShot, Boss3Shot02, kStacks[1])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss3Shot03, kPairs[0])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss3Shot04, kPairs[1])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot05, kLines[0])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot06, kLines[1])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot07, kLines[2])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot08, kLines[3])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot09, kLines[4])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot10, kLines[5])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot11, kLines[6])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot12, kLines[7])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot13, kLines[8])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot14, kLines[9])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot15, kLines[10])
ZANTOREX_AIMED_LINE_BOSS_SHOT(Boss3Shot16, kLines[11])
ZANTOREX_RING_BOSS_SHOT(Spawn, Boss3Shot17, kRings[0])
ZANTOREX_RING_BOSS_SHOT(Spawn, Boss3Shot18, kRings[1])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot19, kDrops[0])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot20, kDrops[1])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot21, kDrops[2])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot22, kDrops[3])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot23, kDrops[4])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot24, kDrops[5])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot25, kDrops[6])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot26, kDrops[7])
ZANTOREX_TICKED_BOSS_SHOT(DropShot, Boss3Shot27, kDrops[8])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss3Shot28, kPairs[2])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss3Shot29, kPairs[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot30, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot31, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot32, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot33, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot34, kVolleys[4])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot35, kVolleys[5])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss3Shot36, kVolleys[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot37, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot38, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot39, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot40, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot41, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot42, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot43, kSprays[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot44, kSprays[7])
ZANTOREX_SPRAY_BOSS_SHOT(Boss3Shot45, kSprays[8])
