/*
 * Checks the pair family on ten pairs of records, an even left bullet and an odd right one, fired
 * by the fixture owner at (200, 50). It covers when each pair leaves on its due tick of a 150-call
 * cycle and what a launch sets on each bullet of the pair. It also covers the fall and the opening
 * spread on both record layouts, the inclusive box, the bottom bound, the bomb's clear, and the
 * cell each side draws.
 */
#include "enemies/families/pair_shot.h"

#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot32 gPairs[20];
PairBulletSlot56 gHeavyPairs[20];

// Ten pairs on a cycle of 150 whose last two due ticks lie at and past it.
constexpr PairShotRow kPairs = {
    .records = std::span<BulletSlot32>(gPairs),
    .shooter = kFixtureShooter,
    .centreX = 200.0f,
    .halfSpread = 80.0f,
    .height = 130.0f,
    .cycle = {150, 0, Wrap::BeforeTest},
    .due = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160},
    .fall = 280.0f,
    .spread = 0.0f,
    .box = {0.0f, 20.0f, 0.0f, 20.0f},
    .sprite = {&gFixturePicture, 40, 40, 1, SpriteBlit::Additive},
    .leftCell = 3,
    .rightCell = 3,
};

using PairShotTest = PoolsTest<gPairs, gHeavyPairs>;

TEST_F(PairShotTest, PairsLeaveOnTheirTicksAndTicksPastTheCycleNeverCome) {
  std::vector<int> firstCall(10, 0);
  for (int call = 1; call <= 600; ++call) {
    FirePairShot(kPairs);
    for (int p = 0; p < 10; ++p) {
      // Keeps only the first launch of each pair; parking every record after each call lets later
      // ticks launch again.
      if (gPairs[2 * p].active != 0 && firstCall[p] == 0) firstCall[p] = call;
      EXPECT_EQ(gPairs[2 * p].active, gPairs[2 * p + 1].active);  // both bullets of a pair go together
    }
    for (BulletSlot32& r : gPairs) ParkBullet(r);
  }
  // The due ticks 150 and 160 are never met before the counter wraps, so pairs 8 and 9 never
  // leave, while the others leave on the call equal to their tick.
  EXPECT_EQ(firstCall, (std::vector<int>{10, 20, 30, 70, 80, 90, 130, 140, 0, 0}));
}

TEST_F(PairShotTest, ALaunchPlacesBothBulletsXAndOnlyItsOwnY) {
  gPairs[5].active = 1;  // the right bullet of pair 2 still flies
  gPairs[5].x = 999.0f;
  gPairs[5].y = 333.0f;
  LaunchPairShot(kPairs, 4, 4);
  // 320 = 200 + 200 - 80 and 180 = 50 + 130, that is the owner plus centreX minus halfSpread, and
  // the owner plus height; the right bullet takes +80.
  EXPECT_FLOAT_EQ(gPairs[4].x, 320.0f);
  EXPECT_FLOAT_EQ(gPairs[4].y, 180.0f);
  EXPECT_FLOAT_EQ(gPairs[5].x, 480.0f);  // pulled back to the pair's muzzle
  EXPECT_FLOAT_EQ(gPairs[5].y, 333.0f);  // at its own height
  LaunchPairShot(kPairs, 5, 4);          // still flying: nothing
  EXPECT_FLOAT_EQ(gPairs[5].y, 333.0f);
}

TEST_F(PairShotTest, BothLayoutsFallAndTheSpreadingFormOpensParkedOrNot) {
  // The same checks run over both record types that the PairRecords variant holds.
  const PairRecords pools[] = {std::span<BulletSlot32>(gPairs), std::span<PairBulletSlot56>(gHeavyPairs)};
  for (const PairRecords& pool : pools) {
    PairShotRow row = kPairs;
    row.records = pool;
    row.spread = 120.0f;
    // Records 0 and 1 fly, while record 2 stays parked to show that the spread still moves it.
    LaunchPairShot(row, 0, 0);
    LaunchPairShot(row, 1, 0);
    MovePairShot(row);
    std::visit(
        [](auto records) {
          EXPECT_FLOAT_EQ(records[0].x, 320.0f - 120.0f * kFixtureFrame);
          EXPECT_FLOAT_EQ(records[1].x, 480.0f + 120.0f * kFixtureFrame);
          EXPECT_FLOAT_EQ(records[0].y, 180.0f + 280.0f * kFixtureFrame);
          EXPECT_FLOAT_EQ(records[2].x, kParkX - 120.0f * kFixtureFrame);  // parked, drifting unseen
          EXPECT_FLOAT_EQ(records[2].y, kParkY);
        },
        pool);
  }
}

TEST_F(PairShotTest, TheBottomTheBombAndTheBox) {
  PairShotRow still = kPairs;  // bullets that rest where the test puts them
  still.fall = 0.0f;
  struct Case {
    float dx, dy;
    bool hit;
  };
  // The bullet sits at the ship plus (dx, dy), so the box spans 0 to 20 on both axes with both
  // ends included, and one unit beyond misses.
  const Case cases[] = {{0, 0, true}, {20, 20, true}, {-1, 10, false}, {10, 21, false}};
  for (const Case& c : cases) {
    gPairs[0].active = 1;
    gPairs[0].x = gPlayerX + c.dx;
    gPairs[0].y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    MovePairShot(still);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
  }
  // The bottom bound is inclusive: y of 600 keeps the bullet, and 600.01 frees it.
  gPairs[0].y = 600.0f;
  MovePairShot(still);
  EXPECT_EQ(gPairs[0].active, 1);
  gPairs[0].y = 600.01f;
  MovePairShot(still);
  EXPECT_EQ(gPairs[0].active, 0);
  LaunchPairShot(still, 0, 0);
  gBombBurstActive = 1;
  MovePairShot(still);
  EXPECT_EQ(gPairs[0].active, 0);
}

using PairDrawTest = PoolsDrawTest<gPairs, gHeavyPairs>;

TEST_F(PairDrawTest, LeftAndRightBulletsTakeTheirOwnCells) {
  // Five 40-pixel cells filled 1 to 5, so cell index k reads back as k + 1.
  gFixturePicture = MakePicture(200, 40, [](int x, int) { return static_cast<uint16_t>(x / 40 + 1); });
  PairShotRow row = kPairs;
  row.leftCell = 2;
  row.rightCell = 4;
  gPairs[0].x = 250.0f;
  gPairs[0].y = 200.0f;
  gPairs[1].x = 350.0f;
  gPairs[1].y = 200.0f;
  DrawPairShot(row);
  // Cell 2 for the even record reads 3 and cell 4 for the odd record reads 5, each sampled 10
  // pixels into its bullet.
  EXPECT_EQ(Back(260, 210), 3);
  EXPECT_EQ(Back(360, 210), 5);
}

}  // namespace
