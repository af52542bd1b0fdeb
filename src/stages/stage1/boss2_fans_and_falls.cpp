// Boss2's shot kinds 27 to 35, which it fires one after another early in its attack cycle: three kinds of fans
// aimed at the ship from under its centre, two groups of stacks that lean outward as they fall, two files of
// big drops under both ends of its body (on the harder difficulties) and two groups of falling pairs.
#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/drop_shot.h"
#include "enemies/families/pair_shot.h"
#include "enemies/families/stack_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "stages/stage1/boss2_shots.h"

namespace {

constexpr Shooter kBoss2 = RecordOf<gBoss2>();
constexpr ShipBox kSmallBox = {10.0f, 30.0f, 20.0f, 30.0f};
constexpr Sprite kAnimatedBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};

// Fans of 12-degree steps about the line to the ship, in five waves a cycle. 28's counter runs to 150, so its
// fifth wave, due at 150, comes in every cycle.
constexpr AimedFanShotRow Fan(std::span<AngleBulletSlot> records, float speed, int lead, int waveSize, int32_t period,
                              DueTicks due, const Sprite& sprite) {
  return {.records = records,
          .shooter = kBoss2,
          .shooterSlot = 0,
          .muzzle = {210.0f, 130.0f},
          .speed = speed,
          .aim = 20.0f,
          .shape = FanShape::Fan,
          .steps = 30,
          .lead = lead,
          .sum = FanSum::StepsThenLead,
          .waveSize = waveSize,
          .cycle = {period, 0, Wrap::BeforeTest},
          .due = due,
          .edge = -20.0f,
          .box = kSmallBox,
          .draw = FanDraw::Sprite,
          .sprite = sprite};
}

// clang-format off
constexpr AimedFanShotRow kFans[] = {
    //  records       speed   lead wave period due                          sprite
    Fan(gBoss2Shot27, 220.0f, 2,   5,   260,   {40, 80, 120, 160, 200},     kAnimatedBall),
    Fan(gBoss2Shot28, 200.0f, 3,   7,   151,   {30, 60, 90, 120, 150},      kStillBall),
    Fan(gBoss2Shot29, 200.0f, 3,   7,   130,   {20, 40, 60, 80, 100},       kAnimatedBall),
};

// Ten stacks of three, one every 60 calls of an 800-call cycle, 120 pixels either side of the centre line;
// each leans outward as it falls. No bomb clears them.
constexpr TickCycle kStackCycle = {800, 0, Wrap::BeforeTest};
constexpr DueTicks kStackDue = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr Sprite kKeyedBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed};

constexpr StackShotRow kStacks[] = {
    // records                           shooter muzzle cycle        due        drift per pass
    {std::span<BulletSlot32>(gBoss2Shot30), kBoss2, 90.0f,  kStackCycle, kStackDue, {10.0f, 20.0f, 30.0f},
     //  sense      fall    box        sprite      cells      order
     Sense::Plus,  120.0f, kSmallBox, kKeyedBall, {0, 0, 0}, StackOrder::FirstMemberFirst},
    {std::span<BulletSlot32>(gBoss2Shot31), kBoss2, 330.0f, kStackCycle, kStackDue, {10.0f, 20.0f, 30.0f},
     Sense::Minus, 120.0f, kSmallBox, kKeyedBall, {0, 0, 0}, StackOrder::FirstMemberFirst},
};

// One drop every ten calls under each end of the body, falling straight; the big picture destroys the ship
// over a box as wide as itself.
constexpr ShipBox kDropBox = {-120.0f, 30.0f, -140.0f, 30.0f};

constexpr DropShotRow kDrops[] = {
    // records                           shooter muzzle           fall    sideways box       hits  sprite
    {std::span<BulletSlot32>(gBoss2Shot32), kBoss2, {0.0f, 100.0f},   150.0f, 0.0f, kDropBox, true,
     {&gImgValarm11, 150, 180, 1, SpriteBlit::Additive}},
    {std::span<BulletSlot32>(gBoss2Shot33), kBoss2, {290.0f, 100.0f}, 150.0f, 0.0f, kDropBox, true,
     {&gImgValarm12, 150, 180, 1, SpriteBlit::Additive}},
};

// Ten pairs a cycle of 140 calls about the centre line: five ten calls apart, a pause, five more.
constexpr TickCycle kPairCycle = {140, 0, Wrap::BeforeTest};
constexpr DueTicks kPairDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

constexpr PairShotRow kPairs[] = {
    // records                           shooter centre  spread  height  cycle       due       fall    drift
    {std::span<BulletSlot32>(gBoss2Shot34), kBoss2, 210.0f, 100.0f, 170.0f, kPairCycle, kPairDue, 200.0f, 0.0f,
     kSmallBox, kStillBall, 0, 0},
    {std::span<BulletSlot32>(gBoss2Shot35), kBoss2, 210.0f, 135.0f, 150.0f, kPairCycle, kPairDue, 200.0f, 0.0f,
     kSmallBox, kStillBall, 0, 0},
};
// clang-format on

}  // namespace

ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot27, AimedFanShot, kFans[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot28, AimedFanShot, kFans[1])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot29, AimedFanShot, kFans[2])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot30, StackShot, kStacks[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot31, StackShot, kStacks[1])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot32, DropShot, kDrops[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot33, DropShot, kDrops[1])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot34, PairShot, kPairs[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot35, PairShot, kPairs[1])
