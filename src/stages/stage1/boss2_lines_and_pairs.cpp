// Boss2's shot kinds 01 to 14: ten aimed lines from muzzles paired about its centre line, two kinds of falling
// pairs, single aimed bullets in five groups of four (its own code, below the tables) and a rotated fan aimed
// at the ship.
#include <cmath>
#include <cstdlib>

#include "enemies/families/aimed_fan_shot.h"
#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/pair_shot.h"
#include "enemies/random_speed.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss2_shots.h"
#include "stages/stage1/boss2_shots.h"

namespace {

constexpr Shooter kBoss2 = RecordOf<gBoss2>();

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
constexpr LineLook kStripLine = {
    {20.0f, 800.0f}, {10.0f, 30.0f, 20.0f, 30.0f}, LineDraw::Strip, {&gImgVal201, 20, 20, 7, SpriteBlit::Additive}};
constexpr LineLook kTurnedLine = {
    {30.0f, 800.0f}, {0.0f, 30.0f, 10.0f, 30.0f}, LineDraw::TurnedEvery, {&gImgVall301, 30, 30, 1, SpriteBlit::Keyed}};
constexpr float kOut = Turn(1, 20), kIn = Turn(-1, 20);

constexpr AimedLineShotRow Line(LineRecords records, const LineLook& look, float centre, float side, float aim,
                                float turn) {
  return {.records = records,
          .shooter = kBoss2,
          .firstSlot = 0,
          .muzzle = {centre, 100.0f},
          .speeds = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f},
          .aim = aim,
          .turn = turn,
          .swerve = Swerve::None,
          .end = LineEnd::WithRecordZero,
          .area = look.area,
          .bombClear = false,
          .freed = Freed::Parked,
          .box = look.box,
          .draw = look.draw,
          .sprite = look.sprite,
          .side = side};
}

// clang-format off
constexpr AimedLineShotRow kLines[] = {
    //   records                  look         centre  side     aim    turn
    Line(LinesOf<gBoss2Shot01>(), kStripLine,  210.0f, -120.0f, 20.0f, 0.0f),
    Line(LinesOf<gBoss2Shot02>(), kStripLine,  210.0f, +120.0f, 20.0f, 0.0f),
    Line(LinesOf<gBoss2Shot03>(), kTurnedLine, 205.0f, -120.0f, 15.0f, kOut),
    Line(LinesOf<gBoss2Shot04>(), kTurnedLine, 205.0f, -120.0f,  9.0f, 0.0f),
    Line(LinesOf<gBoss2Shot05>(), kTurnedLine, 205.0f, -120.0f,  9.0f, kIn),
    Line(LinesOf<gBoss2Shot06>(), kTurnedLine, 205.0f, +120.0f, 15.0f, kOut),
    Line(LinesOf<gBoss2Shot07>(), kTurnedLine, 205.0f, +120.0f, 15.0f, 0.0f),
    Line(LinesOf<gBoss2Shot08>(), kTurnedLine, 205.0f, +120.0f, 15.0f, kIn),
    Line(LinesOf<gBoss2Shot09>(), kTurnedLine, 205.0f, -100.0f, 15.0f, 0.0f),
    Line(LinesOf<gBoss2Shot10>(), kTurnedLine, 205.0f, +100.0f, 15.0f, 0.0f),
};
// clang-format on

// Pairs 8 and 9 are due at 150 and 160, which a counter that wraps once it reaches 150 never meets: they stay
// parked, and a cycle sends eight pairs.
constexpr TickCycle kPairCycle = {150, 0, Wrap::BeforeTest};
constexpr DueTicks kPairDue = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
constexpr Sprite kBigBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Additive};

// clang-format off
constexpr PairShotRow kPairs[] = {
    // records                          shooter centre  spread  height  cycle       due       fall    drift
    {std::span<BulletSlot32>(gBoss2Shot11), kBoss2, 200.0f, 80.0f, 130.0f, kPairCycle, kPairDue, 280.0f, 0.0f,
     {0, 20, 0, 20}, kBigBall, 3, 3},
    {std::span<BulletSlot32>(gBoss2Shot12), kBoss2, 200.0f, 80.0f, 130.0f, kPairCycle, kPairDue, 250.0f, 120.0f,
     {0, 20, 0, 20}, kBigBall, 2, 4},
};
// clang-format on

// Five waves of five, 12 degrees apart about the line to the ship, every 260 calls; the big turned bullets fly
// on through the ship.
constexpr AimedFanShotRow kFan = {
    .records = std::span<AngleBulletSlot>(gBoss2Shot14),
    .shooter = kBoss2,
    .shooterSlot = 0,
    .muzzle = {200.0f, 130.0f},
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
    .box = {-10.0f, 30.0f, 0.0f, 30.0f},
    .draw = FanDraw::TurnedWholeDegrees,
    .sprite = {&gImgVal40l, 39, 39, 1, SpriteBlit::Keyed},
};

// Boss2Shot13 is an aimed bullet, but not fired from shooter slots: it has an emitter of its own that sends
// five groups of four on a cycle of 630 calls, each member of a group from its own point under the boss (two
// beside the centre line at 100 pixels down, two further out at 150), at 180 + r 30 pixels a second. Unlike
// the other aimed bullets, one that touches the ship is removed with the hit, and it is drawn keyed, not
// turned.
constexpr TickCycle kFoursCycle = {630, 0, Wrap::BeforeTest};
constexpr DueTicks kFoursDue = {100, 200, 300, 440, 500};
constexpr int kFoursSize = 4;
constexpr float kFoursCentre = 210.0f;
constexpr std::array<float, kFoursSize> kFoursSide = {-60.0f, +60.0f, -120.0f, +120.0f};
constexpr std::array<float, kFoursSize> kFoursHeight = {100.0f, 100.0f, 150.0f, 150.0f};
constexpr RandomSpeed kFoursSpeed = {180, 30};
constexpr float kFoursAim = 20.0f;
constexpr BulletArea kFoursArea = {20.0f, 800.0f};
constexpr ShipBox kFoursBox = {10.0f, 30.0f, 20.0f, 30.0f};
constexpr Sprite kFoursBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed};

void LaunchAimedSingle(Boss2Shot13Slot& r, int member) {
  if (r.active != 0) return;
  r.active = 1;
  r.x = gBoss2.x + kFoursCentre + kFoursSide[member];
  r.y = gBoss2.y + kFoursHeight[member];
  r.x0 = r.x;
  r.y0 = r.y;
  r.speed = PickSpeed(kFoursSpeed);
  r.dx = (gPlayerX + kFoursAim) - r.x;
  r.dy = (gPlayerY + kFoursAim) - r.y;
  r.angle = AimAngle(r.dx, r.dy);
}

}  // namespace

// Its records keep their wave tick in a word of their own.
static int32_t& TickOf(Boss2Shot13Slot& r) { return r.tick; }

void FireBoss2Shot13(int) {
  EmitDueGroups(std::span<Boss2Shot13Slot>(gBoss2Shot13), kFoursCycle, kFoursSize, kFoursDue,
                [](int i, int first) { LaunchAimedSingle(gBoss2Shot13[i], i - first); });
}

void MoveBoss2Shot13(int) {
  const float dt = gFrameSeconds;
  for (Boss2Shot13Slot& r : gBoss2Shot13) {
    if (r.active != 0) {
      r.y += std::sin(r.angle) * r.speed * dt;
      r.x += std::cos(r.angle) * r.speed * dt;
    }
    if (LeftArea(r.x, r.y, kFoursArea) || BombClears(true)) ParkBullet(r);
    if (gPlayerAlive == 0) continue;
    TestShip(r.x, r.y, kFoursBox);
    if (gPlayerAlive == 0) ParkBullet(r);
  }
}

void DrawBoss2Shot13(int) {
  for (Boss2Shot13Slot& r : gBoss2Shot13) {
    if (r.active != 0) DrawCell(kFoursBall, r.x, r.y, 0);
  }
}

ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot01, AimedLineShot, kLines[0])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot02, AimedLineShot, kLines[1])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot03, AimedLineShot, kLines[2])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot04, AimedLineShot, kLines[3])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot05, AimedLineShot, kLines[4])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot06, AimedLineShot, kLines[5])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot07, AimedLineShot, kLines[6])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot08, AimedLineShot, kLines[7])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot09, AimedLineShot, kLines[8])
ZANTOREX_FAMILY_ENTRY_POINTS(Boss2Shot10, AimedLineShot, kLines[9])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot11, PairShot, kPairs[0])
ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot12, PairShot, kPairs[1])

ZANTOREX_FAMILY_ENTRY_POINTS_WITH_LAUNCH(Boss2Shot14, AimedFanShot, kFan)
