/*
 * Tests the spray family. FireSprayShot fills the free records of a four-record pool at the
 * shooter plus the muzzle offset. MoveSprayShot drifts, drops, tests the ship and removes those
 * records.
 */
#include "enemies/families/spray_shot.h"

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot32 gSpray[4];

constexpr SprayShotRow kSpray = {
    .records = std::span<BulletSlot32>(gSpray),
    .shooter = kFixtureShooter,
    .muzzle = {212.0f, 200.0f},
    .drift = {-7.0f, 7.0f, -20.0f, 20.0f},
    .fall = 110.0f,
    .box = {14.0f, 30.0f, 24.0f, 30.0f},
    .sprite = {&gFixturePicture, 16, 16, 1, SpriteBlit::Keyed},
};

using SprayShotTest = PoolsTest<gSpray>;

// The muzzle offset (212, 200) lands at (412, 250), so the shooter stands at (200, 50). After
// record 2 is parked, only that record is refilled and record 0 keeps its place.
TEST_F(SprayShotTest, ASpawnFillsOnlyTheFreeRecordsFromTheMuzzle) {
  FireSprayShot(kSpray);
  EXPECT_EQ(ActiveCount(gSpray), 4);
  Repeat(30, [] { MoveSprayShot(kSpray); });
  const float y0 = gSpray[0].y;
  FireSprayShot(kSpray);  // every record flies: nothing
  EXPECT_FLOAT_EQ(gSpray[0].y, y0);
  ParkBullet(gSpray[2]);
  FireSprayShot(kSpray);
  EXPECT_FLOAT_EQ(gSpray[2].x, 412.0f);
  EXPECT_FLOAT_EQ(gSpray[2].y, 250.0f);
  EXPECT_FLOAT_EQ(gSpray[0].y, y0);
}

// One move runs one pass per record, four here, so record k shifts by drift[k] times the frame
// time four times.
TEST_F(SprayShotTest, EachDriftActsOncePerRecordPerMove) {
  FireSprayShot(kSpray);
  MoveSprayShot(kSpray);
  for (int k = 0; k < 4; ++k) {
    float x = 412.0f;
    for (int pass = 0; pass < 4; ++pass) x += kSpray.drift[k] * kFixtureFrame;
    EXPECT_FLOAT_EQ(gSpray[k].x, x) << k;
  }
}

TEST_F(SprayShotTest, TheBottomTheBombAndTheBox) {
  SprayShotRow still = kSpray;
  still.fall = 0.0f;
  still.drift = {};
  struct Case {
    float dx, dy;
    bool hit;
  };
  // The box spans dx 14 to 30 and dy 24 to 30 with the bounds included, so 13 and 23 miss.
  const Case cases[] = {{14, 24, true}, {30, 30, true}, {13, 24, false}, {14, 23, false}};
  for (const Case& c : cases) {
    FireSprayShot(still);
    gSpray[1].x = gPlayerX + c.dx;
    gSpray[1].y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    MoveSprayShot(still);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
  }
  // The bottom bound is strict: 600 stays in flight, 600.01 is removed, and the bomb then empties
  // the pool.
  gSpray[1].y = 600.0f;
  gSpray[3].y = 600.01f;
  MoveSprayShot(still);
  EXPECT_EQ(gSpray[1].active, 1);
  EXPECT_EQ(gSpray[3].active, 0);
  gBombBurstActive = 1;
  MoveSprayShot(still);
  EXPECT_EQ(ActiveCount(gSpray), 0);
}

}  // namespace
