// Boss2's spiral arms, shot kinds 15 to 26. From three muzzles along its lower body (left, centre, right) an arm
// sends one bullet every ten calls in the next of 36 directions; the arms come in mirrored pairs, one turning
// each way. Their counters live in the boss's record. Kinds 21 to 26 are the triple-ring arms: each step sends
// three bullets the same way at three speeds, and the two faster rings leave the screen's inner bounds.
#include "enemies/families/spiral_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "stages/stage1/boss2_shots.h"

namespace {

constexpr Shooter kBoss2 = RecordOf<gBoss2>();
constexpr float kLeft = 120.0f, kCentre = 210.0f, kRight = 300.0f;
constexpr float kMuzzleHeight = 130.0f;

// A step every ten calls from 10 (step 0, flying straight left or right) to 350; the call that would bring the
// counter to 360 brings it back to 10. Step 35 never comes.
constexpr TickCycle kArmCycle = {360, 10, Wrap::BeforeTest};
constexpr SpiralTicks kArmTicks = {0, 34, 10, 10, 0, false};
constexpr SpiralTicks kRingTicks = {0, 34, 10, 10, 0, true};
constexpr std::array<float, kMostSpiralTurns> kArmSpeeds = {110.0f, 110.0f, 110.0f};
constexpr std::array<float, kMostSpiralTurns> kRingSpeeds = {110.0f, 120.0f, 130.0f};
constexpr std::array<SpiralFar, kMostSpiralTurns> kArmFar = {{{800.0f, 600.0f}, {800.0f, 600.0f}, {800.0f, 600.0f}}};
constexpr std::array<SpiralFar, kMostSpiralTurns> kRingFar = {{{800.0f, 600.0f}, {640.0f, 480.0f}, {640.0f, 480.0f}}};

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
          .box = {10.0f, 30.0f, 20.0f, 30.0f},
          .draw = SpiralDraw::Sprite,
          .sprite = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive}};
}

// The counters are not in the kinds' order: 19 keeps the fourth and 18 the fifth.
// clang-format off
constexpr SpiralShotRow kArms[] = {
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

}  // namespace

ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot15, SpiralShot, kArms[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot16, SpiralShot, kArms[1])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot17, SpiralShot, kArms[2])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot18, SpiralShot, kArms[3])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot19, SpiralShot, kArms[4])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot20, SpiralShot, kArms[5])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot21, SpiralShot, kArms[6])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot22, SpiralShot, kArms[7])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot23, SpiralShot, kArms[8])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot24, SpiralShot, kArms[9])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot25, SpiralShot, kArms[10])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot26, SpiralShot, kArms[11])
