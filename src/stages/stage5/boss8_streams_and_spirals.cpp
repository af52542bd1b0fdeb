// Boss8's streams (Boss8Shot01 to 08) and spiral arms (Boss8Shot09 to 18), as rows of their families. Their
// counters live in the boss's record: the spirals' in ticks 0 to 9, the streams' in ticks 10 to 17.
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/spiral_shot.h"
#include "enemies/families/weave_stream.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss8_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage5/boss8_shots.h"

namespace {

constexpr Shooter kBoss8 = RecordOf<gBoss8>();

// ---- Streams: all eight pour out of one muzzle under the middle of the hull (+220 centres the 20-pixel
// bullet on the 460-pixel picture), each pair bent by one table and its mirror image. Unlike the earlier
// bosses' streams, these destroy the ship. G is the dense one: a bullet every 2 calls, aging at 50 a second.
constexpr int32_t kStreamMuzzleX = 220, kStreamMuzzleY = 60;
constexpr int kFirstStreamTick = 10;

struct StreamPace {
  int32_t spacing;
  float ageRate;
};
constexpr StreamPace kSteady = {3, 20.0f}, kDense = {2, 50.0f};

constexpr WeaveStreamRow Stream(WeaveSlot (&records)[50], int stream, std::span<const WeaveStep> steps, bool mirrored,
                                StreamPace pace) {
  return {.records = records,
          .counter = &gBoss8.shotTicks.tick[kFirstStreamTick + stream],
          .shooter = kBoss8,
          .muzzleX = kStreamMuzzleX,
          .muzzleY = kStreamMuzzleY,
          .spacing = pace.spacing,
          .ageRate = pace.ageRate,
          .steps = steps,
          .mirrored = mirrored,
          .testsShip = true,
          .box = kGlowBallBox,
          .sprite = {&gImgVex7, 20, 20, 1, SpriteBlit::Additive}};
}

// clang-format off
constexpr WeaveStreamRow kStreams[] = {
    //     records       stream steps         mirrored pace
    Stream(gBoss8Shot01, 0,     kWeaveStepsD, false,   kSteady),
    Stream(gBoss8Shot02, 1,     kWeaveStepsD, true,    kSteady),
    Stream(gBoss8Shot03, 2,     kWeaveStepsE, false,   kSteady),
    Stream(gBoss8Shot04, 3,     kWeaveStepsE, true,    kSteady),
    Stream(gBoss8Shot05, 4,     kWeaveStepsF, false,   kSteady),
    Stream(gBoss8Shot06, 5,     kWeaveStepsF, true,    kSteady),
    Stream(gBoss8Shot07, 6,     kWeaveStepsG, false,   kDense),
    Stream(gBoss8Shot08, 7,     kWeaveStepsG, true,    kDense),
};
// clang-format on

// ---- Spirals: every pair's muzzles lie mirrored about the hull's middle (x + 230), all 130 below its top. The
// minus member turns counter-clockwise on the screen, the plus member clockwise. The arms send step 1 on count 20
// and step 35 on count 360, which brings the count back to 10, so the beat of ten calls holds across the
// restart; step 0 never flies. The spiral rings send one bullet a call through three turns of 36 (records 1 to
// 35, 37 to 71, 73 to 107), and restart after 108.
constexpr float kSpiralMuzzleY = 130.0f;
constexpr std::array<float, kMostSpiralTurns> kSpiralSpeeds = {110.0f, 110.0f, 110.0f};
constexpr std::array<SpiralFar, kMostSpiralTurns> kSpiralFar = {{{800.0f, 600.0f}, {800.0f, 600.0f}, {800.0f, 600.0f}}};
constexpr TickCycle kArmCycle = {360, 10, Wrap::AfterTest};
constexpr SpiralTicks kArmTicks = {1, 35, 10, 10, 0, false};
constexpr TickCycle kRingCycle = {108, 0, Wrap::AfterTest};
constexpr SpiralTicks kRingTicks = {1, 35, 1, 1, kSpiralSteps, false};

// The small arms fly a 19-pixel ball and leave at -20; the large arms and rings a 30-pixel one that leaves at -30
// and meets the ship over a taller box.
struct SpiralBall {
  const int32_t* minusPicture;
  const int32_t* plusPicture;
  int32_t size;
  float edge;
  ShipBox box;
};
constexpr SpiralBall kSmallBall = {&gImgVal20w, &gImgVal21w, 19, -20.0f, kGlowBallBox};
constexpr SpiralBall kLargeBall = {&gImgVall3013, &gImgVall3014, 30, -30.0f, {0, 30, 10, 30}};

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
constexpr SpiralShotRow kSpirals[] = {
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

}  // namespace

ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot01, kStreams[0])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot02, kStreams[1])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot03, kStreams[2])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot04, kStreams[3])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot05, kStreams[4])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot06, kStreams[5])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot07, kStreams[6])
ZANTOREX_STREAM_BOSS_SHOT(Boss8Shot08, kStreams[7])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot09, kSpirals[0])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot10, kSpirals[1])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot11, kSpirals[2])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot12, kSpirals[3])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot13, kSpirals[4])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot14, kSpirals[5])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot15, kSpirals[6])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot16, kSpirals[7])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot17, kSpirals[8])
ZANTOREX_SPIRAL_BOSS_SHOT(Boss8Shot18, kSpirals[9])
