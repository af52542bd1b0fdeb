/*
 * Tests the aimed fan emitter against its row, which names a record pool, a shooter slot with
 * muzzle offset, aim offset, shape, tick cycle and due ticks. FireAimedFanShot counts ticks and,
 * on a due tick, launches a wave through LaunchAimedFanShot, which sets each record's heading from
 * the aim at the ship plus a per-index step. MoveAimedFanShot flies records, frees those past the
 * bounds or under the bomb, and kills the ship inside the box. DrawAimedFanShot draws by the row's
 * draw form. Tests change a copy of kFan and the ship's position, then read the records back.
 */
#include "enemies/families/aimed_fan_shot.h"

#include <numbers>
#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

// Twenty-five records: kFan's five waves of five.
AngleBulletSlot gAngles[25];
FanBulletSlot56 gFans[25];
WaveBulletSlot56 gWaves[25];
// Two rings of twelve.
AngleBulletSlot gRing[24];

// Five waves of five from the owner at (+85, +120), a fan 12 degrees a step with a lead of 2.
constexpr AimedFanShotRow kFan = {
    .records = std::span<AngleBulletSlot>(gAngles),
    .shooter = kFixtureShooter,
    .shooterSlot = 0,
    .muzzle = {85.0f, 120.0f},
    .speed = 220.0f,
    .aim = 15.0f,
    .shape = FanShape::Fan,
    .steps = 30,
    .lead = 2,
    .sum = FanSum::StepsThenLead,
    .waveSize = 5,
    .cycle = {260, 0, Wrap::BeforeTest},
    .due = {40, 80, 120, 160, 200},
    .edge = -30.0f,
    .box = {0.0f, 30.0f, 10.0f, 30.0f},
    .draw = FanDraw::TurnedLive,
    .sprite = {&gFixturePicture, 30, 30, 1, SpriteBlit::Additive},
};

class AimedFanShotTest : public PoolsTest<gAngles, gFans, gWaves, gRing> {
 protected:
  // The emitter calls (1 onward) on which a wave leaves, over the first n calls.
  static std::vector<int> WaveCalls(const AimedFanShotRow& row, int n, std::span<AngleBulletSlot> records) {
    // Each record is parked after every call, so a wave still in flight never blocks a later due
    // one; a call counts if any record turned active.
    std::vector<int> calls;
    for (int call = 1; call <= n; ++call) {
      FireAimedFanShot(row);
      bool launched = false;
      for (AngleBulletSlot& r : records) {
        if (r.active != 0) launched = true;
        ParkBullet(r);  // free again at once, so every due wave goes out
      }
      if (launched) calls.push_back(call);
    }
    return calls;
  }
  static float Degrees(float angle) { return angle * 180.0f / std::numbers::pi_v<float>; }
};

// With tick 100 due on a cycle of 100, BeforeTest wraps the counter before testing, so ticks 100
// and 200 are never met; AfterTest tests first, so calls 100 and 200 launch too.
TEST_F(AimedFanShotTest, WavesLeaveOnTheirTicksAndTheWrapDecidesWhetherATickAtTheCycleIsMet) {
  struct Case {
    Wrap wrap;
    std::vector<int> calls;
  };
  // Due ticks 20, 40, 60, 80 and 100 on a cycle of 100.
  const Case cases[] = {
      {Wrap::BeforeTest, {20, 40, 60, 80, 120, 140, 160, 180}},
      {Wrap::AfterTest, {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
  };
  for (const Case& c : cases) {
    AimedFanShotRow row = kFan;
    row.cycle = {100, 0, c.wrap};
    row.due = {20, 40, 60, 80, 100};
    ParkAll(gAngles);
    EXPECT_EQ(WaveCalls(row, 200, gAngles), c.calls);
  }
}

// The fixture shooter plus muzzle (85, 120) puts the muzzle at (285, 170); the aim point is the
// ship plus 15, so gPlayerY = 155 keeps it level.
TEST_F(AimedFanShotTest, AFanSpreadsItsStepsAboutTheAimOnEitherSideOfTheMuzzle) {
  // Muzzle at (285, 170); the aim point to the right of it and level, then to the left.
  for (float shipX : {500.0f, 100.0f}) {
    ParkAll(gAngles);
    gPlayerX = shipX;
    gPlayerY = 170.0f - 15.0f;
    const float aim = shipX > 285.0f ? 0.0f : 180.0f;
    for (FanSum sum : {FanSum::StepsThenLead, FanSum::LeadFirst}) {
      AimedFanShotRow row = kFan;
      row.sum = sum;
      // Records 5 to 9 form the wave starting at 5. With 30 steps a step is 12 degrees, and a lead
      // of 2 centres it: record 5 gets aim - 24, record 9 aim + 24, under either sum order.
      for (int i = 5; i < 10; ++i) {
        gAngles[i].active = 0;
        LaunchAimedFanShot(row, i, 5);
        EXPECT_NEAR(Degrees(gAngles[i].angle), aim + 12.0f * static_cast<float>(i - 5 - 2), 1e-3f) << i;
        EXPECT_FLOAT_EQ(gAngles[i].x, 285.0f);
      }
    }
  }
}

// Twelve steps are 30 degrees, and each record turns by its pool index, so record 12 points where
// record 0 does; cos and sin are compared rather than raw angles.
TEST_F(AimedFanShotTest, ARingTurnsEachRecordByItsIndexOverTheWholePool) {
  AimedFanShotRow row = kFan;
  row.records = std::span<AngleBulletSlot>(gRing);
  row.shape = FanShape::Ring;
  row.steps = 12;
  row.waveSize = 12;
  gPlayerX = 285.0f - 15.0f;  // straight below the muzzle: the aim is pi/2
  // i - i % 12 is the wave's first record: 0 or 12.
  for (int i = 0; i < 24; ++i) LaunchAimedFanShot(row, i, i - i % 12);
  for (int i = 0; i < 24; ++i) {
    EXPECT_NEAR(std::cos(gRing[i].angle), std::cos((90.0f + 30.0f * static_cast<float>(i)) * kPi / 180.0f), 1e-5f);
    EXPECT_NEAR(std::sin(gRing[i].angle), std::sin((90.0f + 30.0f * static_cast<float>(i)) * kPi / 180.0f), 1e-5f);
  }
}

// Forty calls reach the due tick 40; record 2 is still active, so it keeps (400, 300) while
// records 0, 1, 3 and 4 launch from x 285.
TEST_F(AimedFanShotTest, ABulletStillFlyingMissesItsWaveAndTheOthersGo) {
  gAngles[2].active = 1;
  gAngles[2].x = 400.0f;
  gAngles[2].y = 300.0f;
  Repeat(40, [] { FireAimedFanShot(kFan); });
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(gAngles[i].x, i == 2 ? 400.0f : 285.0f) << i;
}

TEST_F(AimedFanShotTest, EveryRecordLayoutFliesAndLeavesAlike) {
  struct Case {
    float x, y;
    bool kept;
  };
  // Bounds: x > 800, x < -30, y > 600, y < -30 leave (the fixture's edge is -30).
  const Case cases[] = {{800.0f, 300.0f, true},  {800.5f, 300.0f, false}, {300.0f, 600.0f, true},
                        {300.0f, 600.5f, false}, {-30.0f, 300.0f, true},  {-30.5f, 300.0f, false},
                        {300.0f, -30.0f, true},  {300.0f, -30.5f, false}};
  const FanRecords pools[] = {std::span<AngleBulletSlot>(gAngles), std::span<FanBulletSlot56>(gFans),
                              std::span<WaveBulletSlot56>(gWaves)};
  for (const FanRecords& pool : pools) {
    AimedFanShotRow row = kFan;
    row.records = pool;
    for (const Case& c : cases) {
      std::visit(
          [&](auto records) {
            records[0].active = 1;
            // Speed 0 leaves the record on the spot, so only the bounds decide; points on a bound
            // stay.
            records[0].speed = 0.0f;
            records[0].x = c.x;
            records[0].y = c.y;
            MoveAimedFanShot(row);
            EXPECT_EQ(records[0].active != 0, c.kept) << c.x << "," << c.y;
            EXPECT_EQ(records[0].y == kParkY, !c.kept);
          },
          pool);
    }
    // The bomb clears live bullets on their next move; the emitter still launches.
    gBombBurstActive = 1;
    // Record 0 was parked by the last case, so the wave at tick 40 relaunches it.
    Repeat(40, [&] { FireAimedFanShot(row); });
    std::visit([](auto records) { EXPECT_EQ(records[0].active, 1); }, pool);
    MoveAimedFanShot(row);
    std::visit([](auto records) { EXPECT_EQ(records[0].active, 0); }, pool);
    gBombBurstActive = 0;
  }
}

// The box (0, 30, 10, 30) takes dx from 0 to 30 and dy from 10 to 30, both ends included.
TEST_F(AimedFanShotTest, TheShipIsTouchedOnTheBoxEdges) {
  struct Case {
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {{0, 10, true}, {30, 30, true}, {-1, 10, false}, {0, 9, false}, {31, 20, false}};
  for (const Case& c : cases) {
    gAngles[0].active = 1;
    gAngles[0].speed = 0.0f;
    gAngles[0].x = gPlayerX + c.dx;
    gAngles[0].y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    MoveAimedFanShot(kFan);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
  }
}

using AimedFanDrawTest = PoolsDrawTest<gAngles>;

TEST_F(AimedFanDrawTest, TheWholeDegreeFormKeepsTheDegreesAndDrawsEveryRecord) {
  gFixturePicture = MakeFilled(30, 30, 0x0F0F);
  gAngles[3].x = 300.0f;
  gAngles[3].y = 200.0f;
  gAngles[3].angle = 100.5f * kPi / 180.0f;
  AimedFanShotRow row = kFan;
  DrawAimedFanShot(row);  // turned, live records only: nothing
  EXPECT_EQ(Back(315, 215), 0);
  row.draw = FanDraw::TurnedWholeDegrees;
  DrawAimedFanShot(row);
  EXPECT_EQ(gAngles[3].degrees, 100);
  EXPECT_EQ(Back(315, 215), 0x0F0F);
}

}  // namespace
