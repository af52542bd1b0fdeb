#include "enemies/families/burst_shot.h"

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot32 gBurst[4];

// The corners of a 60 by 30 rectangle under the owner; the outer pair drifts apart.
constexpr BurstShotRow kBurst = {
    .records = std::span<BulletSlot32>(gBurst),
    .shooter = kFixtureShooter,
    .points = {{{120, 90}, {120, 120}, {60, 120}, {60, 90}}},
    .fall = 150.0f,
    .drift = {20.0f, 0.0f, 0.0f, -20.0f},
    .box = {10.0f, 30.0f, 20.0f, 30.0f},
    .sprite = {&gFixturePicture, 20, 20, 24, SpriteBlit::Additive},
};

using BurstShotTest = PoolsTest<gBurst>;

TEST_F(BurstShotTest, AFreeSlotRelaunchesAndSnapsTheWholeBurstBack) {
  FireBurstShot(kBurst);
  EXPECT_EQ(ActiveCount(gBurst), 4);
  EXPECT_FLOAT_EQ(gBurst[2].x, 260.0f);
  EXPECT_FLOAT_EQ(gBurst[2].y, 170.0f);
  Repeat(30, [] { MoveBurstShot(kBurst); });
  const float fallen = gBurst[1].y;
  FireBurstShot(kBurst);  // every slot flies: nothing
  EXPECT_FLOAT_EQ(gBurst[1].y, fallen);
  ParkBullet(gBurst[3]);
  gFixtureOwner = {210.0f, 60.0f};
  FireBurstShot(kBurst);  // one free: it flies again, and every other slot is pulled back to the body
  EXPECT_EQ(ActiveCount(gBurst), 4);
  for (int k = 0; k < 4; ++k) {
    EXPECT_FLOAT_EQ(gBurst[k].x, 210.0f + kBurst.points[k].x) << k;
    EXPECT_FLOAT_EQ(gBurst[k].y, 60.0f + kBurst.points[k].y) << k;
  }
}

TEST_F(BurstShotTest, ADriftingSlotMovesOncePerLiveSlotParkedOrNot) {
  for (int live : {4, 2, 1}) {  // the first slots fly, the others are parked
    ParkAll(gBurst);
    FireBurstShot(kBurst);
    for (int k = live; k < 4; ++k) ParkBullet(gBurst[k]);
    const float x0 = gBurst[0].x, x1 = gBurst[1].x, x3 = gBurst[3].x;
    MoveBurstShot(kBurst);
    float want0 = x0, want3 = x3;
    for (int k = 0; k < live; ++k) {
      want0 += 20.0f * kFixtureFrame;
      want3 += -20.0f * kFixtureFrame;
    }
    EXPECT_FLOAT_EQ(gBurst[0].x, want0) << live;
    EXPECT_FLOAT_EQ(gBurst[3].x, want3) << live;  // parked when fewer than four fly, and still moved
    EXPECT_FLOAT_EQ(gBurst[1].x, x1);
  }
}

TEST_F(BurstShotTest, TheBottomTheBombAndTheBox) {
  BurstShotRow still = kBurst;  // bullets that rest where the test puts them
  still.fall = 0.0f;
  still.drift = {};
  FireBurstShot(still);
  for (BulletSlot32& r : gBurst) r.y = 600.0f;
  gBurst[1].y = 600.01f;
  MoveBurstShot(still);
  EXPECT_EQ(gBurst[0].active, 1);  // exactly at 600
  EXPECT_EQ(gBurst[1].active, 0);
  gBurst[0].x = gPlayerX + 10.0f;
  gBurst[0].y = gPlayerY + 20.0f;
  MoveBurstShot(still);
  EXPECT_EQ(gPlayerAlive, 0u);
  gBombBurstActive = 1;
  MoveBurstShot(still);
  EXPECT_EQ(ActiveCount(gBurst), 0);
}

using BurstDrawTest = PoolsDrawTest<gBurst>;

TEST_F(BurstDrawTest, EveryRecordAnimatesParkedOrNot) {
  gFixturePicture = MakePicture(480, 20, [](int x, int) { return static_cast<uint16_t>(x / 20 + 1); });
  gBurst[0].x = 300.0f;
  gBurst[0].y = 200.0f;
  gBurst[0].frame = 23;
  gBurst[1].frame = 5;
  DrawBurstShot(kBurst);
  EXPECT_EQ(Back(305, 205), 24);
  EXPECT_EQ(gBurst[0].frame, 0);
  EXPECT_EQ(gBurst[1].frame, 6);
}

}  // namespace
