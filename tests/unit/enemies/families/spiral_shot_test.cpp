#include "enemies/families/spiral_shot.h"

#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

AngleBulletSlot gArm[36];
AngleBulletSlot gTurns[108];
int32_t gCounter;

// The heavies' arm: slot k with step k at count 2k (k = 1 to 35), a counter of 71 that wraps first.
constexpr SpiralShotRow kArm = {
    .records = std::span<AngleBulletSlot>(gArm),
    .counter = &gCounter,
    .shooter = kFixtureShooter,
    .muzzle = {35.0f, 100.0f},
    .sense = Sense::Minus,
    .speeds = {110.0f, 110.0f, 110.0f},
    .cycle = {71, 0, Wrap::BeforeTest},
    .ticks = {1, 35, 0, 2, 0, false},
    .edge = -30.0f,
    .far = {{{800.0f, 600.0f}, {800.0f, 600.0f}, {800.0f, 600.0f}}},
    .box = {0.0f, 30.0f, 10.0f, 30.0f},
    .draw = SpiralDraw::Turned,
    .sprite = {&gFixturePicture, 30, 30, 1, SpriteBlit::Keyed},
};

class SpiralShotTest : public PoolsTest<gArm, gTurns> {
 protected:
  void SetUp() override {
    PoolsTest<gArm, gTurns>::SetUp();
    gCounter = 0;
  }
  // The slot each emitter call launches (-1 for none), over the given calls (1 onward).
  static std::vector<int> Launches(const SpiralShotRow& row, int calls) {
    std::vector<int> slots;
    for (int call = 1; call <= calls; ++call) {
      FireSpiralShot(row);
      int slot = -1;
      for (int i = 0; i < static_cast<int>(row.records.size()); ++i) {
        if (row.records[i].active != 0) slot = i;
        ParkBullet(row.records[i]);
      }
      slots.push_back(slot);
    }
    return slots;
  }
};

TEST_F(SpiralShotTest, TheTickRuleAndTheWrapPlaceEveryStep) {
  struct Case {
    const char* name;
    TickCycle cycle;
    SpiralTicks ticks;
    int records;
    std::vector<std::pair<int, int>> calls;  // (call, slot launched or -1)
  };
  const Case cases[] = {
      // Period 71, restart 0, wrap first: slots 1 to 35 two calls apart, three calls from 35 to the next 1.
      {"heavy",
       {71, 0, Wrap::BeforeTest},
       {1, 35, 0, 2, 0, false},
       36,
       {{1, -1}, {2, 1}, {70, 35}, {71, -1}, {72, -1}, {73, 1}}},
      // Period 360, restart 10, wrap first: slot 0 at 10 and again on the wrapping call.
      {"restart first",
       {360, 10, Wrap::BeforeTest},
       {0, 34, 10, 10, 0, false},
       36,
       {{10, 0}, {350, 34}, {359, -1}, {360, 0}, {370, 1}}},
      // Period 360, restart 10, wrap after: slot 1 at 20, slot 35 on the wrapping call, slot 1 ten later.
      {"restart after",
       {360, 10, Wrap::AfterTest},
       {1, 35, 10, 10, 0, false},
       36,
       {{10, -1}, {20, 1}, {360, 35}, {370, 1}}},
      // Three turns in a row: nothing on calls 1, 37 and 73 of each cycle of 108.
      {"three turns",
       {108, 0, Wrap::AfterTest},
       {1, 35, 1, 1, 36, false},
       108,
       {{1, -1}, {2, 1}, {36, 35}, {37, -1}, {38, 37}, {73, -1}, {108, 107}, {109, -1}, {110, 1}}},
  };
  for (const Case& c : cases) {
    gCounter = 0;
    SpiralShotRow row = kArm;
    row.cycle = c.cycle;
    row.ticks = c.ticks;
    row.records = c.records == 36 ? std::span<AngleBulletSlot>(gArm) : std::span<AngleBulletSlot>(gTurns);
    const std::vector<int> slots = Launches(row, 400);
    for (const auto& [call, slot] : c.calls) EXPECT_EQ(slots[call - 1], slot) << c.name << " call " << call;
  }
}

TEST_F(SpiralShotTest, TheTwoSensesAreMirrorImages) {
  struct Case {
    int step;
    float minusDx, minusDy;  // direction of flight of the minus form; the plus form mirrors x
  };
  const Case cases[] = {{0, -1, 0}, {9, 0, 1}, {18, 1, 0}, {27, 0, -1}};
  for (const Case& c : cases) {
    for (Sense sense : {Sense::Minus, Sense::Plus}) {
      SpiralShotRow row = kArm;
      row.sense = sense;
      ParkAll(gArm);
      LaunchSpiralShot(row, c.step, c.step);
      MoveSpiralShot(row);
      const float d = 110.0f * kFixtureFrame;
      const float mirror = sense == Sense::Minus ? 1.0f : -1.0f;
      EXPECT_NEAR(gArm[c.step].x - 235.0f, mirror * c.minusDx * d, 1e-4f) << c.step;
      EXPECT_NEAR(gArm[c.step].y - 150.0f, c.minusDy * d, 1e-4f) << c.step;
    }
  }
}

TEST_F(SpiralShotTest, EachTurnHasItsSpeedAndItsFarBounds) {
  SpiralShotRow row = kArm;
  row.records = std::span<AngleBulletSlot>(gTurns);
  row.speeds = {110.0f, 120.0f, 130.0f};
  row.far = {{{800.0f, 600.0f}, {640.0f, 480.0f}, {640.0f, 480.0f}}};
  for (int slot : {0, 36, 72}) LaunchSpiralShot(row, slot, slot % 36);
  EXPECT_FLOAT_EQ(gTurns[36].speed, 120.0f);
  EXPECT_FLOAT_EQ(gTurns[72].speed, 130.0f);
  for (int slot : {0, 36, 72}) {
    gTurns[slot].speed = 0.0f;
    gTurns[slot].x = 500.0f;
    gTurns[slot].y = 500.0f;
  }
  MoveSpiralShot(row);
  EXPECT_EQ(gTurns[0].active, 1);
  EXPECT_EQ(gTurns[36].active, 0);
  EXPECT_EQ(gTurns[72].active, 0);
}

TEST_F(SpiralShotTest, AFlyingSlotLeavesAGapAndTheCounterKeepsItsPlaceBetweenWindows) {
  gArm[2].active = 1;
  gArm[2].x = 400.0f;
  Repeat(4, [] { FireSpiralShot(kArm); });
  EXPECT_FLOAT_EQ(gArm[1].x, 235.0f);
  EXPECT_FLOAT_EQ(gArm[2].x, 400.0f);  // its turn came while it flew
  EXPECT_EQ(gArm[3].active, 0);
  EXPECT_EQ(gCounter, 4);
  // A later window goes on with the next step.
  Repeat(2, [] { FireSpiralShot(kArm); });
  EXPECT_EQ(gArm[3].active, 1);
}

TEST_F(SpiralShotTest, BoundsBombAndBox) {
  struct Case {
    float x, y;
    bool kept;
  };
  const Case cases[] = {{800.0f, 300.0f, true},  {800.5f, 300.0f, false}, {-30.0f, 300.0f, true},
                        {300.0f, -30.5f, false}, {300.0f, 600.0f, true},  {300.0f, 600.5f, false}};
  for (const Case& c : cases) {
    gArm[1].active = 1;
    gArm[1].speed = 0.0f;
    gArm[1].x = c.x;
    gArm[1].y = c.y;
    MoveSpiralShot(kArm);
    EXPECT_EQ(gArm[1].active != 0, c.kept) << c.x << "," << c.y;
  }
  gArm[1].active = 1;
  gArm[1].x = gPlayerX + 30.0f;
  gArm[1].y = gPlayerY + 10.0f;
  MoveSpiralShot(kArm);
  EXPECT_EQ(gPlayerAlive, 0u);
  gBombBurstActive = 1;
  MoveSpiralShot(kArm);
  EXPECT_EQ(gArm[1].active, 0);
}

using SpiralDrawTest = PoolsDrawTest<gArm>;

TEST_F(SpiralDrawTest, TheWholeDegreeFormKeepsTheDegreesOfEveryRecord) {
  gFixturePicture = MakeFilled(30, 30, 0x00F0);
  SpiralShotRow row = kArm;
  row.draw = SpiralDraw::TurnedWholeDegrees;
  row.sense = Sense::Plus;
  ParkAll(gArm);
  LaunchSpiralShot(row, 5, 5);
  gArm[5].x = 300.0f;
  gArm[5].y = 200.0f;
  DrawSpiralShot(row);
  EXPECT_EQ(gArm[5].degrees, static_cast<int32_t>(gArm[5].angle * 180.0f / kPi));
  EXPECT_EQ(Back(315, 215), 0x00F0);
}

}  // namespace
