// Whips: a chain leaves its muzzle as one, curls, drifts apart, tests the ship link by link, and is cleared as
// a whole once its link 0 has left the area; whips ignore the bomb.
#include <cmath>

#include "enemies/families/whip_shot.h"
#include "enemies/small_kinds.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

BulletSlot64 gWhipChain[kWhipLinks];
int32_t gWhipPicture;
// A single chain fired from a heavy-like record, in the form that leaves cleared links where they were.
// clang-format off
constexpr BulletGroup<BulletSlot64> kChainGroup = {
    PoolOf(gWhipChain), RecordOf<gTestShooter>(), {85, 10}, {&gWhipPicture, {0, 0, 30, 30}}, {0, 30, 10, 30},
    {30, 800}, false};
constexpr WhipShotRow kKeptChain = {
    kChainGroup, WhipSense::Plus, kPi / 5.0f, {163, 171, 178, 184, 188, 191, 193}, 35, 280, false, &gWhipPicture};
// clang-format on

BulletSlot64 LinkAt(float x, float y) {
  BulletSlot64 link{};
  link.x = x;
  link.y = y;
  return link;
}

class WhipShotTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    for (BulletSlot64& link : gWhipChain) link = LinkAt(kParkX, kParkY);
    gPlayerX = 200.0f;  // out of the way unless a test moves it
    gPlayerY = 540.0f;
  }
  // Descender slot 1 at (300, 100): its chains leave from (320, 120).
  static void PlaceDescender() {
    gSzak10[1].x = 300.0f;
    gSzak10[1].y = 100.0f;
  }
};

TEST_F(WhipShotTest, FireSendsEveryFreeChainFromItsSlotAndLeavesChainsInFlight) {
  PlaceDescender();
  gSzak10ShotA[2][3].active = 1;
  gSzak10ShotA[2][3].x = 11.0f;
  FireSzak10ShotA(0);
  const float speeds[] = {223, 231, 238, 244, 248, 251, 253};
  for (int j = 0; j < kWhipLinks; ++j) {
    const BulletSlot64& link = gSzak10ShotA[1][j];
    EXPECT_EQ(link.active, 1);
    EXPECT_FLOAT_EQ(link.x, 320.0f);
    EXPECT_FLOAT_EQ(link.y, 120.0f);
    EXPECT_FLOAT_EQ(link.speed, speeds[j]);
    EXPECT_FLOAT_EQ(link.angle, -2.0f * kPi / 10.0f);
    EXPECT_EQ(link.turnTimer, 0.0f);
  }
  // Chain 0 leaves from the parked slot; the link already in flight is not touched.
  EXPECT_FLOAT_EQ(gSzak10ShotA[0][0].y, kParkY + 20.0f);
  EXPECT_FLOAT_EQ(gSzak10ShotA[2][3].x, 11.0f);
  FireSzak10ShotB(0);
  EXPECT_FLOAT_EQ(gSzak10ShotB[1][6].angle, 2.0f * kPi / 10.0f);
}

TEST_F(WhipShotTest, ChainCurlsAbout57DegreesAndSpreadsAsItFlies) {
  PlaceDescender();
  FireSzak10ShotA(0);
  FireSzak10ShotB(0);
  MoveSzak10ShotA(0);
  for (const BulletSlot64& link : gSzak10ShotA[1]) {
    EXPECT_NEAR(link.x, gSzak10ShotA[1][0].x, 1.0f);
    EXPECT_NEAR(link.y, gSzak10ShotA[1][0].y, 1.0f);
  }
  for (int frame = 1; frame < 60; ++frame) MoveSzak10ShotA(0);
  for (int frame = 0; frame < 60; ++frame) MoveSzak10ShotB(0);
  const BulletSlot64 *a = gSzak10ShotA[1], *b = gSzak10ShotB[1];
  // The heading has stopped turning after the window: about 57 degrees from 36 toward straight down.
  const float turnedA = (a[0].angle - (-kPi / 5.0f)) * 180.0f / kPi;
  EXPECT_NEAR(turnedA, -57.0f, 1.0f);
  EXPECT_NEAR(WhipDrawDegrees(WhipSense::Minus, a[0].angle), 93, 1);
  EXPECT_NEAR(WhipDrawDegrees(WhipSense::Plus, b[0].angle), 266, 1);
  // Group A heads down and to the left, group B is its mirror image.
  EXPECT_LT(a[0].x, 320.0f);
  EXPECT_GT(b[0].x, 320.0f);
  EXPECT_NEAR(a[0].x - 320.0f, 320.0f - b[0].x, 0.01f);
  EXPECT_FLOAT_EQ(a[6].y, b[6].y);
  // Link 6 leads, and the drifts (16 - 7j a second, from the second move) push it down and outward.
  EXPECT_GT(a[6].y, a[0].y + 42.0f);
  EXPECT_GT(a[6].x, a[0].x + 30.0f);
  EXPECT_FLOAT_EQ(a[0].driftX, 16.0f);
  EXPECT_FLOAT_EQ(a[6].driftY, -26.0f);
}

// Link 0 alone decides: it is placed (not flying) at each side of each bound; the other links fly inside.
TEST_F(WhipShotTest, ChainEndsWhenLinkZeroCrossesAStrictBound) {
  struct Case {
    float x0, y0;
    bool cleared;
  } const cases[] = {
      {-30.0f, 300.0f, false}, {-30.01f, 300.0f, true}, {800.0f, 300.0f, false}, {800.01f, 300.0f, true},
      {300.0f, -30.0f, false}, {300.0f, -30.01f, true}, {300.0f, 600.0f, false}, {300.0f, 600.01f, true},
  };
  for (const Case& c : cases) {
    PlaceDescender();
    for (BulletSlot64& link : gSzak10ShotA[1]) link.active = 0;
    FireSzak10ShotA(0);
    gSzak10ShotA[1][0].active = 0;
    gSzak10ShotA[1][0].x = c.x0;
    gSzak10ShotA[1][0].y = c.y0;
    gSzak10ShotA[1][5].x = 1000.0f;  // a link off the screen flies on while link 0 stays in
    MoveSzak10ShotA(0);
    for (int j = 1; j < kWhipLinks; ++j) {
      const BulletSlot64& link = gSzak10ShotA[1][j];
      EXPECT_EQ(link.active, c.cleared ? 0 : 1) << c.x0 << "," << c.y0 << " link " << j;
      if (c.cleared) {
        EXPECT_EQ(link.x, kParkX);
        EXPECT_EQ(link.y, kParkY);
        EXPECT_FLOAT_EQ(link.angle, -kPi / 5.0f);
        EXPECT_EQ(link.turnTimer, 0.0f);
        EXPECT_EQ(link.driftX, 0.0f);
      }
    }
  }
}

TEST_F(WhipShotTest, ChainFromAFreedShooterIsClearedUnseenAndRefiresAfterItsEnd) {
  FireSzak10ShotA(0);  // every slot parked at (-500, 2550): the chains start at (-480, 2570)
  MoveSzak10ShotA(0);
  for (const BulletSlot64& link : gSzak10ShotA[0]) EXPECT_EQ(link.active, 0);
  PlaceDescender();
  gSzak10[1].y = -53.0f;  // the chain starts at y -33: link 0 is above the area after its first move
  FireSzak10ShotA(0);
  MoveSzak10ShotA(0);
  EXPECT_EQ(gSzak10ShotA[1][6].active, 0);
  gSzak10[1].y = 100.0f;
  FireSzak10ShotA(0);
  EXPECT_EQ(gSzak10ShotA[1][0].active, 1);
  EXPECT_FLOAT_EQ(gSzak10ShotA[1][0].y, 120.0f);
}

TEST_F(WhipShotTest, EveryLinkTestsTheShipInsideItsBoxBoundsIncluded) {
  struct Case {
    float dx, dy;
    bool hits;
  } const cases[] = {
      {0, 10, true},       {30, 30, true},     {15, 20, true},      {-0.01f, 20, false},
      {30.01f, 20, false}, {15, 9.99f, false}, {15, 30.01f, false},
  };
  for (const Case& c : cases) {
    for (BulletSlot64& link : gSzak10ShotA[2]) link = LinkAt(300.0f, 300.0f);  // a chain at rest
    // Link 4 has no speed and no drift yet: it stays put, and touching the ship does not remove it.
    EXPECT_EQ(StrikesShip(gSzak10ShotA[2][4], c.dx, c.dy, [] { MoveSzak10ShotA(0); }), c.hits) << c.dx << "," << c.dy;
  }
}

TEST_F(WhipShotTest, TheBombDoesNotClearWhips) {
  PlaceDescender();
  FireSzak10ShotA(0);
  gBombBurstActive = 1;
  MoveSzak10ShotA(0);
  EXPECT_EQ(gSzak10ShotA[1][0].active, 1);
}

TEST_F(WhipShotTest, SingleChainHeadDrawsItsOwnPictureAndClearedLinksStayWhereTheyWere) {
  gTestShooter = {300.0f, 200.0f};
  FireWhipShot(kKeptChain);
  EXPECT_FLOAT_EQ(gWhipChain[0].x, 385.0f);
  EXPECT_FLOAT_EQ(gWhipChain[6].speed, 193.0f);
  gWhipChain[0].x = 801.0f;
  gWhipChain[0].active = 0;
  MoveWhipShot(kKeptChain);
  EXPECT_EQ(gWhipChain[3].active, 0);
  EXPECT_GT(gWhipChain[3].x, 385.0f);  // it moved once more, then stopped where it was
  EXPECT_LT(gWhipChain[3].y, 300.0f);

  gWhipPicture = MakeFilled(30, 30, 0x7BEF);
  FireWhipShot(kKeptChain);
  gWhipChain[0].active = 0;
  zoDraw::Clear(0);
  DrawWhipShot(kKeptChain);
  EXPECT_EQ(Back(385 + 15, 210 + 15), 0x7BEF);  // the rest of the chain, turned, at the muzzle
}

TEST_F(WhipShotTest, DrawAngleStartsAt36AndItsMirrorAt324) {
  EXPECT_EQ(WhipDrawDegrees(WhipSense::Minus, -2.0f * kPi / 10.0f), 36);
  EXPECT_EQ(WhipDrawDegrees(WhipSense::Plus, 2.0f * kPi / 10.0f), 324);
}

}  // namespace
