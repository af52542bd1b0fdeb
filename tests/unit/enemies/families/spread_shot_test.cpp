// Spreads: one small bullet per shooter slot and direction, falling straight or drifting to one side; some
// instances clear with the bomb and some animate their picture.
#include "enemies/families/spread_shot.h"
#include "enemies/small_kinds.h"
#include "game/picture_catalogue.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

BulletSlot32 gSpreadBullet[1];
int32_t gSpreadStrip;
// One bullet without the bomb clear, the fifth group's ship box and an animated strip of 16 cells.
// clang-format off
constexpr BulletGroup<BulletSlot32> kSpreadGroup = {
    PoolOf(gSpreadBullet), RecordOf<gTestShooter>(), {32, 70}, {&gSpreadStrip, {0, 0, 16, 16}}, {14, 30, 20, 30},
    {16, 800}, false};
// clang-format on
constexpr SpreadShotRow kAnimatedNoBomb = {kSpreadGroup, SpreadHeading::Right, 40.0f, {100, 50}, 16};

class SpreadShotTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    gSzak9[1].x = 300.0f;
    gSzak9[1].y = 100.0f;
    gTestShooter = {300.0f, 100.0f};
    gSpreadBullet[0] = {};
    gPlayerX = 200.0f;
  }
};

TEST_F(SpreadShotTest, ThreeWaySpreadLeavesOneMuzzleAndFansOut) {
  SeedRand(3);
  const int r0 = Rand(), r1 = Rand();
  SeedRand(3);
  FireSzak9ShotB(0);
  FireSzak9ShotC(0);
  FireSzak9ShotD(0);
  EXPECT_EQ(RandDrawCount(), 3u);  // the straight group draws its speed; the side groups fall at 150
  EXPECT_FLOAT_EQ(gSzak9ShotB[0].vy, static_cast<float>(140 + r0 % 70));
  EXPECT_FLOAT_EQ(gSzak9ShotB[1].vy, static_cast<float>(140 + r1 % 70));
  for (int frame = 0; frame < 60; ++frame) {
    MoveSzak9ShotB(0);
    MoveSzak9ShotC(0);
    MoveSzak9ShotD(0);
  }
  EXPECT_FLOAT_EQ(gSzak9ShotB[1].x, 322.0f);
  EXPECT_NEAR(gSzak9ShotC[1].x, 302.0f, 0.01f);
  EXPECT_NEAR(gSzak9ShotD[1].x, 342.0f, 0.01f);
  EXPECT_NEAR(gSzak9ShotC[1].y, 300.0f, 0.01f);
  EXPECT_NEAR(gSzak9ShotD[1].y, 300.0f, 0.01f);
}

TEST_F(SpreadShotTest, RemovalBoundsAndTheBombClearWhereTheGroupHasIt) {
  struct Case {
    float y;
    bool bomb, bombClear;
    bool removed;
  } const cases[] = {
      {-16.0f, false, true, false}, {-16.01f, false, true, true}, {600.0f, false, true, false},
      {600.01f, false, true, true}, {300.0f, true, true, true},   {300.0f, true, false, false},
  };
  for (const Case& c : cases) {
    BulletSlot32& b = c.bombClear ? gSzak9ShotC[2] : gSpreadBullet[0];
    b = {};
    b.x = -3000.0f;  // far off to the side: x is never tested
    b.y = c.y;
    b.active = 1;
    gBombBurstActive = c.bomb ? 1 : 0;
    if (c.bombClear) {
      MoveSzak9ShotC(0);
    } else {
      MoveSpreadShot(kAnimatedNoBomb);
    }
    EXPECT_EQ(b.active, c.removed ? 0 : 1) << c.y << " bomb " << c.bomb;
  }
}

TEST_F(SpreadShotTest, ShipBoxWithTheGroupsTopBound) {
  struct Case {
    bool fifthGroup;
    float dx, dy;
    bool hits;
  } const cases[] = {
      {false, 14, 24, true}, {false, 30, 30, true},     {false, 14, 23.99f, false}, {false, 13.99f, 25, false},
      {true, 14, 20, true},  {true, 30.01f, 25, false}, {true, 20, 19.99f, false},
  };
  for (const Case& c : cases) {
    const bool struck = c.fifthGroup
                            ? StrikesShip(gSpreadBullet[0], c.dx, c.dy, [] { MoveSpreadShot(kAnimatedNoBomb); })
                            : StrikesShip(gSzak9ShotB[0], c.dx, c.dy, [] { MoveSzak9ShotB(0); });
    EXPECT_EQ(struck, c.hits) << c.dx << "," << c.dy;
  }
}

TEST_F(SpreadShotTest, AnimatedBulletsCycleSixteenCellsAndWrapAStrayFrame) {
  gSpreadStrip = MakePicture(16 * 16, 16, [](int x, int) { return static_cast<uint16_t>(x / 16 + 1); });
  FireSpreadShot(kAnimatedNoBomb);
  gSpreadBullet[0].frame = 15;
  DrawSpreadShot(kAnimatedNoBomb);
  EXPECT_EQ(Back(340, 178), 16);
  EXPECT_EQ(gSpreadBullet[0].frame, 0);
  gSpreadBullet[0].frame = 21;
  zoDraw::Clear(0);
  DrawSpreadShot(kAnimatedNoBomb);
  EXPECT_EQ(Back(340, 178), 6);
  gSpreadBullet[0].active = 0;
  DrawSpreadShot(kAnimatedNoBomb);
  EXPECT_EQ(gSpreadBullet[0].frame, 0);  // only bullets in flight are drawn and stepped

  gImgVal13 = MakeFilled(16, 16, 0x0841);
  zoDraw::Clear(0);
  FireSzak9ShotB(0);
  DrawSzak9ShotB(0);
  EXPECT_EQ(Back(330, 160), 0x0841);
  EXPECT_EQ(LitPixels(), 16 * 16);  // the parked bullets are clipped away
}

}  // namespace
