// Columns: five bullets per shooter slot leave the muzzle together and fall at 140 to 220 pixels a second;
// each free bullet is refired on its own; the sides are never tested.
#include "enemies/families/column_shot.h"
#include "enemies/small_kinds.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

BulletSlot32 gColumnRows[1][5];
BulletSlot32 (&gColumnRow)[5] = gColumnRows[0];
int32_t gColumnPicture;

// The slanting form's values: gone 30 above the top, the ship box from the ship's corner, the right-hand cell.
ColumnShotRow TestRow(ColumnSideways sideways, float side) {
  // clang-format off
  const BulletGroup<BulletSlot32> group = {
      PoolOf(gColumnRows), RecordOf<gTestShooter>(), {50, 50}, {&gColumnPicture, {30, 0, 60, 30}}, {0, 30, 10, 30},
      {30, 800}, true};
  // clang-format on
  return {group, sideways, side, Blit::Additive};
}

class ColumnShotTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    gTestShooter = {300.0f, 100.0f};
    for (BulletSlot32& b : gColumnRow) b = {};
    gPlayerX = 200.0f;
  }
};

TEST_F(ColumnShotTest, FireSendsFiveBulletsFromTheMuzzleAtRisingSpeeds) {
  gSzak10[2].x = 300.0f;
  gSzak10[2].y = 100.0f;
  FireSzak10ShotC(0, 0);
  for (int j = 0; j < kColumnBullets; ++j) {
    const BulletSlot32& b = gSzak10ShotC[2][j];
    EXPECT_EQ(b.active, 1);
    EXPECT_FLOAT_EQ(b.x, 327.0f);
    EXPECT_FLOAT_EQ(b.y, 166.0f);
    EXPECT_FLOAT_EQ(b.vy, 140.0f + 20.0f * static_cast<float>(j));
    EXPECT_EQ(b.vx, 0.0f);
  }
  for (int frame = 0; frame < 60; ++frame) MoveSzak10ShotC(0, 0);
  // After a second bullet j lies 140 + 20 j pixels below the muzzle, straight down.
  for (int j = 0; j < kColumnBullets; ++j) {
    EXPECT_NEAR(gSzak10ShotC[2][j].y, 166.0f + 140.0f + 20.0f * static_cast<float>(j), 0.01f);
    EXPECT_FLOAT_EQ(gSzak10ShotC[2][j].x, 327.0f);
  }
}

TEST_F(ColumnShotTest, SidewaysFormsDriftAllAlikeOrAlongTheLadder) {
  struct Case {
    ColumnSideways sideways;
    float side;
    float vx[5];
  } const cases[] = {
      {ColumnSideways::None, 0.0f, {0, 0, 0, 0, 0}},
      {ColumnSideways::Constant, -17.0f, {-17, -17, -17, -17, -17}},
      {ColumnSideways::Ladder, 1.0f, {140, 160, 180, 200, 220}},
      {ColumnSideways::Ladder, -1.0f, {-140, -160, -180, -200, -220}},
  };
  for (const Case& c : cases) {
    for (BulletSlot32& b : gColumnRow) b = {};
    const ColumnShotRow row = TestRow(c.sideways, c.side);
    FireColumnShot(row);
    MoveColumnShot(row);
    for (int j = 0; j < kColumnBullets; ++j) {
      EXPECT_FLOAT_EQ(gColumnRow[j].vx, c.vx[j]);
      EXPECT_FLOAT_EQ(gColumnRow[j].x, 350.0f + c.vx[j] * kFrame);
    }
  }
}

TEST_F(ColumnShotTest, RemovedStrictlyPastTheTopMarginOrTheBottomButNeverAtTheSides) {
  struct Case {
    float x, y;
    bool removed;
  } const cases[] = {
      {300, -30.0f, false}, {300, -30.01f, true}, {300, 600.0f, false},
      {300, 600.01f, true}, {-2000, 300, false},  {5000, 300, false},
  };
  const ColumnShotRow row = TestRow(ColumnSideways::None, 0.0f);
  for (const Case& c : cases) {
    gColumnRow[1] = {};
    gColumnRow[1].x = c.x;
    gColumnRow[1].y = c.y;
    gColumnRow[1].active = 1;  // in flight, standing still
    MoveColumnShot(row);
    EXPECT_EQ(gColumnRow[1].active, c.removed ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(gColumnRow[1].y, c.removed ? kParkY : c.y);
  }
}

TEST_F(ColumnShotTest, EachRemovedBulletIsRefiredAloneWhileItsRowMatesFall) {
  gSzak9[0].x = 300.0f;
  gSzak9[0].y = 200.0f;
  FireSzak9ShotA(0, 0);
  int frames = 0;
  while (gSzak9ShotA[0][4].active != 0) {
    MoveSzak9ShotA(0, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 95);  // bullet 4, the fastest, leaves first: 254 + 220 t > 600 once t > 1.573 s
  const float fallen = gSzak9ShotA[0][0].y;
  FireSzak9ShotA(0, 0);
  EXPECT_FLOAT_EQ(gSzak9ShotA[0][4].y, 254.0f);
  EXPECT_FLOAT_EQ(gSzak9ShotA[0][0].y, fallen);
}

TEST_F(ColumnShotTest, BombClearsColumnsAndAFreedShooterFiresUnseen) {
  FireSzak10ShotC(0, 0);  // every descender parked: the bullets start far below the field
  MoveSzak10ShotC(0, 0);
  for (const BulletSlot32& b : gSzak10ShotC[1]) EXPECT_EQ(b.active, 0);
  gSzak10[1].x = 300.0f;
  gSzak10[1].y = 100.0f;
  FireSzak10ShotC(0, 0);
  gBombBurstActive = 1;
  MoveSzak10ShotC(0, 0);
  for (const BulletSlot32& b : gSzak10ShotC[1]) EXPECT_EQ(b.active, 0);
}

TEST_F(ColumnShotTest, ShipBoxStartsAtItsRowsLeftBound) {
  struct Case {
    float dx, dy;
    bool hits;
  } const cases[] = {
      {14, 10, true}, {30, 30, true}, {13.99f, 20, false}, {30.01f, 20, false}, {20, 9.99f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrikesShip(gSzak10ShotC[0][0], c.dx, c.dy, [] { MoveSzak10ShotC(0, 0); }), c.hits)
        << c.dx << "," << c.dy;
  }
}

TEST_F(ColumnShotTest, DrawsItsCellAdditivelyOnlyInFlight) {
  gColumnPicture = MakePicture(60, 30, [](int x, int) { return x < 30 ? uint16_t{0x001F} : uint16_t{0x0800}; });
  const ColumnShotRow row = TestRow(ColumnSideways::None, 0.0f);
  FireColumnShot(row);
  gColumnRow[1].active = 0;
  gColumnRow[0].x = 400.0f;
  gColumnRow[0].y = 300.0f;
  Back(405, 305) = 0x0800;
  DrawColumnShot(row);
  EXPECT_EQ(Back(405, 305), 0x1000);      // the cell's red added onto red: the right-hand cell, additive
  EXPECT_EQ(Back(350, 150), 0x0800 * 3);  // the three others in flight at the muzzle, added three times
}

}  // namespace
