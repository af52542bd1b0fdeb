#include "enemies/families/weave_stream.h"

#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

WeaveSlot gStream[50];
int32_t gStreamCounter;

// A stream of table A from the owner at (+135, +135), a bullet every 3 calls, age 20 a second, harmless.
constexpr WeaveStreamRow kStream = {
    .records = std::span<WeaveSlot>(gStream),
    .counter = &gStreamCounter,
    .shooter = kFixtureShooter,
    .muzzleX = 135,
    .muzzleY = 135,
    .spacing = 3,
    .ageRate = 20.0f,
    .steps = kWeaveStepsA,
    .mirrored = false,
    .testsShip = false,
    .box = {10.0f, 30.0f, 20.0f, 30.0f},
    .sprite = {&gFixturePicture, 30, 30, 1, SpriteBlit::Additive},
};

class WeaveStreamTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    for (WeaveSlot& r : gStream) r = WeaveSlot{kParkShotX, kParkShotY, 0, 0, 0.0f, 0};
    gStreamCounter = 0;
  }
  // The record each emitter call fires (-1 for none), over the given calls (1 onward).
  static std::vector<int> Fired(const WeaveStreamRow& row, int calls) {
    std::vector<int> fired;
    for (int call = 1; call <= calls; ++call) {
      FireWeaveStream(row);
      int record = -1;
      for (int i = 0; i < 50; ++i) {
        if (gStream[i].active != 0) record = i;
        gStream[i].active = 0;
      }
      fired.push_back(record);
    }
    return fired;
  }
};

TEST_F(WeaveStreamTest, TheEmitterTakesTheRecordsInTurnAndRecordZeroOnTheCyclesLastCall) {
  struct Case {
    int spacing;
    std::vector<std::pair<int, int>> calls;  // (call, record or -1)
  };
  const Case cases[] = {{3, {{1, -1}, {3, 1}, {147, 49}, {149, -1}, {150, 0}, {153, 1}}},
                        {2, {{2, 1}, {98, 49}, {100, 0}, {101, -1}, {102, 1}}}};
  for (const Case& c : cases) {
    gStreamCounter = 0;
    WeaveStreamRow row = kStream;
    row.spacing = c.spacing;
    const std::vector<int> fired = Fired(row, 200);
    for (const auto& [call, record] : c.calls) EXPECT_EQ(fired[call - 1], record) << c.spacing << " " << call;
  }
  // The counter keeps its place between windows.
  gStreamCounter = 0;
  Repeat(4, [] { FireWeaveStream(kStream); });
  EXPECT_EQ(gStreamCounter, 4);
}

TEST_F(WeaveStreamTest, TheAgeChoosesTheStepAndRestsBetweenWindows) {
  struct Move {
    float age;   // after the move
    int dx, dy;  // from the muzzle, unmirrored
  };
  // A frame of 1/16 s: the age grows by exactly 1.25 a move.
  const Move moves[] = {{1.25f, -6, 0}, {2.5f, -12, 0},  {3.75f, -12, 0},  // window 0 to 3, then a rest
                        {5.0f, -18, 3}, {6.25f, -18, 3},                   // window 4 to 6, then a rest
                        {7.5f, -24, 9}};                                   // window 7 to 9
  for (bool mirrored : {false, true}) {
    WeaveStreamRow row = kStream;
    row.mirrored = mirrored;
    gStream[1] = WeaveSlot{kParkShotX, kParkShotY, 0, 0, 0.0f, 0};
    SpawnWeaveStream(row, 1);
    EXPECT_EQ(gStream[1].x, 335);
    EXPECT_EQ(gStream[1].y, 185);
    gFrameSeconds = 1.0f / 16.0f;
    for (const Move& m : moves) {
      MoveWeaveStream(row);
      EXPECT_EQ(gStream[1].age, m.age);
      EXPECT_EQ(gStream[1].x, 335 + (mirrored ? -m.dx : m.dx)) << m.age;
      EXPECT_EQ(gStream[1].y, 185 + m.dy) << m.age;
    }
    // With no frame time the age stands, and the bullet repeats its step.
    gFrameSeconds = 0.0f;
    MoveWeaveStream(row);
    EXPECT_EQ(gStream[1].y, 185 + 15);
  }
}

TEST_F(WeaveStreamTest, ABulletLeavesOnlyBelowTheFieldWhereItStands) {
  SpawnWeaveStream(kStream, 5);
  gStream[5].x = 5000;  // beyond the side: still in flight
  gStream[5].y = 594;
  gStream[5].age = 30.0f;  // in table A's last window: +3, +6
  MoveWeaveStream(kStream);
  EXPECT_EQ(gStream[5].active, 1);  // at 600
  MoveWeaveStream(kStream);
  EXPECT_EQ(gStream[5].active, 0);
  EXPECT_EQ(gStream[5].age, 0.0f);
  EXPECT_EQ(gStream[5].x, 5006);
  EXPECT_EQ(gStream[5].y, 606);
  gBombBurstActive = 1;  // no bomb clear
  SpawnWeaveStream(kStream, 6);
  MoveWeaveStream(kStream);
  EXPECT_EQ(gStream[6].active, 1);
}

TEST_F(WeaveStreamTest, OnlyStreamsWithAShipTestHurtTheShip) {
  for (bool testsShip : {false, true}) {
    WeaveStreamRow row = kStream;
    row.testsShip = testsShip;
    gPlayerAlive = 1;
    gStream[7].active = 1;
    gStream[7].age = 3.5f;  // resting between windows
    gStream[7].x = static_cast<int32_t>(gPlayerX) + 10;
    gStream[7].y = static_cast<int32_t>(gPlayerY) + 20;
    gFrameSeconds = 0.0f;
    MoveWeaveStream(row);
    EXPECT_EQ(gPlayerAlive == 0, testsShip);
  }
}

}  // namespace
