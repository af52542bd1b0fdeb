#include "enemies/families/stack_shot.h"

#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot32 gStacks[30];

// Ten stacks from the owner at x + 90, every 60 calls of a cycle of 800, drifting right at 10, 20 and 30 a pass.
constexpr StackShotRow kStacks = {
    .records = std::span<BulletSlot32>(gStacks),
    .shooter = kFixtureShooter,
    .muzzleX = 90.0f,
    .cycle = {800, 0, Wrap::BeforeTest},
    .due = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600},
    .drift = {10.0f, 20.0f, 30.0f},
    .drifts = Sense::Plus,
    .fall = 120.0f,
    .box = {10.0f, 30.0f, 20.0f, 30.0f},
    .sprite = {&gFixturePicture, 20, 20, 1, SpriteBlit::Keyed},
    .memberCell = {0, 0, 0},
    .order = StackOrder::FirstMemberFirst,
};

using StackShotTest = PoolsTest<gStacks>;

TEST_F(StackShotTest, WindowsShorterThanTheTicksReleaseOnlyTheStacksTheyReach) {
  // Windows of 101 calls, as the boss's schedule opens them: stacks come out over several windows.
  // In the eighth window the ticks pass the cycle's end, and stack 0 comes again in the ninth.
  const std::vector<std::vector<int>> want = {{0}, {1, 2}, {3, 4}, {5}, {6, 7}, {8, 9}, {}, {}, {0}};
  for (const std::vector<int>& stacks : want) {
    std::vector<int> released;
    Repeat(101, [&] {
      FireStackShot(kStacks);
      for (int s = 0; s < 10; ++s) {
        if (gStacks[3 * s].active == 0) continue;
        released.push_back(s);
        for (int m = 0; m < 3; ++m) ParkBullet(gStacks[3 * s + m]);
      }
    });
    EXPECT_EQ(released, stacks);
  }
}

TEST_F(StackShotTest, AStackLeavesAsAColumnAndItsLaunchPullsFlyingMembersBackUp) {
  LaunchStackShot(kStacks, 3, 3);
  LaunchStackShot(kStacks, 4, 3);
  LaunchStackShot(kStacks, 5, 3);
  const float heights[] = {140.0f, 163.0f, 170.0f};
  for (int m = 0; m < 3; ++m) {
    EXPECT_FLOAT_EQ(gStacks[3 + m].x, 290.0f);
    EXPECT_FLOAT_EQ(gStacks[3 + m].y, heights[m]);
  }
  Repeat(60, [] { MoveStackShot(kStacks); });
  ParkBullet(gStacks[4]);
  const float x5 = gStacks[5].x;
  LaunchStackShot(kStacks, 4, 3);
  EXPECT_FLOAT_EQ(gStacks[3].y, 140.0f);  // back at its height, x where the drift took it
  EXPECT_FLOAT_EQ(gStacks[5].y, 170.0f);
  EXPECT_FLOAT_EQ(gStacks[5].x, x5);
  EXPECT_FLOAT_EQ(gStacks[4].x, 290.0f);
}

TEST_F(StackShotTest, EachMemberDriftsThreeTimesPerMoveInTheRowsSenseParkedOrNot) {
  for (Sense sense : {Sense::Plus, Sense::Minus}) {
    ParkAll(gStacks);
    StackShotRow row = kStacks;
    row.drifts = sense;
    for (int i = 0; i < 3; ++i) LaunchStackShot(row, i, 0);
    MoveStackShot(row);
    for (int m = 0; m < 3; ++m) {
      float live = 290.0f, parked = kParkX;
      for (int pass = 0; pass < 3; ++pass) {
        Shift(live, sense, kStacks.drift[m] * kFixtureFrame);
        Shift(parked, sense, kStacks.drift[m] * kFixtureFrame);
      }
      EXPECT_FLOAT_EQ(gStacks[m].x, live) << m;
      EXPECT_FLOAT_EQ(gStacks[3 + m].x, parked) << m;
    }
  }
}

TEST_F(StackShotTest, OnlyTheBottomFreesAStack) {
  StackShotRow still = kStacks;  // members that rest where the test puts them
  still.fall = 0.0f;
  still.drift = {};
  for (int i = 0; i < 3; ++i) LaunchStackShot(still, i, 0);
  gStacks[0].x = 2000.0f;  // far beyond the side of the field
  gStacks[1].y = 600.0f;
  gStacks[2].y = 600.01f;
  gBombBurstActive = 1;  // no bomb clear
  MoveStackShot(still);
  EXPECT_EQ(gStacks[0].active, 1);
  EXPECT_EQ(gStacks[1].active, 1);
  EXPECT_EQ(gStacks[2].active, 0);
  gStacks[1].x = gPlayerX + 30.0f;
  gStacks[1].y = gPlayerY + 20.0f;
  MoveStackShot(still);
  EXPECT_EQ(gPlayerAlive, 0u);
}

using StackDrawTest = PoolsDrawTest<gStacks>;

TEST_F(StackDrawTest, TheDrawOrderDecidesWhichMemberLiesOnTop) {
  gFixturePicture = MakePicture(120, 40, [](int x, int) { return static_cast<uint16_t>(x / 40 + 1); });
  StackShotRow row = kStacks;
  row.sprite = {&gFixturePicture, 40, 40, 1, SpriteBlit::Keyed};
  row.memberCell = {0, 1, 2};
  for (StackOrder order : {StackOrder::FirstMemberFirst, StackOrder::LastMemberFirst}) {
    row.order = order;
    ParkAll(gStacks);
    for (BulletSlot32& r : std::span(gStacks).first(3)) {
      r.x = 300.0f;
      r.y = 200.0f;
    }
    DrawStackShot(row);
    EXPECT_EQ(Back(310, 210), order == StackOrder::FirstMemberFirst ? 3 : 1);
  }
}

}  // namespace
