/*
 * Checks the drop family on twenty records fired by the fixture owner at (200, 50), so each drop
 * leaves from (200, 150) and falls 150 pixels a second. It covers the single-file launch order
 * that the emitter calls give, the skipped turn of a drop still in flight, the sideways forms, the
 * missing side bound, the box corner that kills only when hitsShip is set, and the bomb's clear to
 * the park row.
 */
#include "enemies/families/drop_shot.h"

#include <algorithm>
#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot32 gDrops[20];

constexpr DropShotRow kDrops = {
    .records = std::span<BulletSlot32>(gDrops),
    .shooter = kFixtureShooter,
    .muzzle = {0.0f, 100.0f},
    .fall = 150.0f,
    .sideways = 0.0f,
    .box = {-120.0f, 30.0f, -140.0f, 30.0f},
    .hitsShip = true,
    .sprite = {&gFixturePicture, 150, 180, 1, SpriteBlit::Additive},
};

using DropShotTest = PoolsTest<gDrops>;

TEST_F(DropShotTest, DropsLeaveInSingleFileAndTheLastRecordNeverFlies) {
  std::vector<std::pair<int, int>> launches;  // (call, record)
  for (int call = 1; call <= 400; ++call) {
    FireDropShot(kDrops);
    for (int k = 0; k < 20; ++k) {
      if (gDrops[k].active == 0) continue;
      launches.emplace_back(call, k);
      // Parked at once so every later turn finds its record free and each launch is counted
      // exactly once.
      ParkBullet(gDrops[k]);
    }
  }
  // Calls 10 to 190 launch records 0 to 18 in order, and call 200 starts again at record 0, so the
  // order repeats every 190 calls.
  const std::vector<std::pair<int, int>> first = {{10, 0}, {20, 1}, {190, 18}, {200, 0}, {210, 1}, {380, 18}, {390, 0}};
  for (const auto& want : first) EXPECT_NE(std::find(launches.begin(), launches.end(), want), launches.end());
  EXPECT_EQ(launches.size(), 40u);  // one every 10 calls from call 10 on
  for (const auto& [call, k] : launches) EXPECT_NE(k, 19);
}

TEST_F(DropShotTest, ADropStillFallingMissesItsTurn) {
  Repeat(10, [] { FireDropShot(kDrops); });
  EXPECT_EQ(gDrops[0].active, 1);
  gDrops[0].y = 400.0f;
  // Call 200 is drop 0's turn again, but it is still active, so it is passed over rather than
  // relaunched from the muzzle.
  Repeat(190, [] { FireDropShot(kDrops); });  // drop 0's next turn, on the wrapping call
  EXPECT_FLOAT_EQ(gDrops[0].y, 400.0f);
}

TEST_F(DropShotTest, TheFormsFallTheBoxMayOrMayNotKillAndTheBombClearsAtOnce) {
  struct Case {
    float sideways;
    bool hitsShip;
  };
  for (const Case c : {Case{0.0f, true}, Case{-143.0f, false}, Case{150.0f, true}}) {
    ParkAll(gDrops);
    DropShotRow row = kDrops;
    row.sideways = c.sideways;
    row.hitsShip = c.hitsShip;
    LaunchDropShot(row, 0, 0);
    MoveDropShot(row);
    EXPECT_FLOAT_EQ(gDrops[0].x, 200.0f + c.sideways * kFixtureFrame);
    EXPECT_FLOAT_EQ(gDrops[0].y, 150.0f + 150.0f * kFixtureFrame);
    gDrops[0].x = 5000.0f;  // no side bound
    MoveDropShot(row);
    EXPECT_EQ(gDrops[0].active, 1);
    // Placed on the box's most negative corner, (-120, -140) from the ship, which counts as
    // inside.
    gDrops[0].x = gPlayerX - 120.0f;
    gDrops[0].y = gPlayerY - 140.0f;
    gPlayerAlive = 1;
    row.sideways = 0.0f;  // resting on the box's corner
    row.fall = 0.0f;
    MoveDropShot(row);
    EXPECT_EQ(gPlayerAlive == 0, c.hitsShip);
    LaunchDropShot(row, 1, 1);
    gBombBurstActive = 1;
    MoveDropShot(row);
    gBombBurstActive = 0;
    EXPECT_EQ(gDrops[1].active, 0);
    EXPECT_FLOAT_EQ(gDrops[1].y, kParkY);
  }
}

}  // namespace
