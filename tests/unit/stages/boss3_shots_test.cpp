// Boss3's shot kinds, and the Boss8 kinds that the second stage runs, as rows of their families on fresh pools:
// one launch of each form a family takes here, where it leaves, how it moves and what it hits.
#include "stages/scene3/boss3_shots.h"

#include <cmath>
#include <numbers>

#include "game/bosses.h"
#include "game/parking.h"
#include "game/pools/boss3_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/ship_state.h"
#include "stages/scene8/boss8_shots.h"
#include "support/fresh_pools_fixture.h"
#include "support/pair_launch.h"
#include "support/spray_launch.h"
#include "support/volley_launch.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Boss3ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss3.x = 150.0f;
    gBoss3.y = 0.0f;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
    gPlayerAlive = 0;
  }
  static void Calls(void (*fire)(int), int n) {
    for (int call = 0; call < n; ++call) fire(0);
  }
};

TEST_F(Boss3ShotsTest, BothStackKindsLeaveOnTheTwentiethCallAndLeanRight) {
  Calls(FireBoss3Shot01, 19);
  Calls(FireBoss3Shot02, 19);
  EXPECT_EQ(gBoss3Shot01[0].active, 0);
  FireBoss3Shot01(0);
  FireBoss3Shot02(0);
  const float heights[] = {90.0f, 113.0f, 120.0f};
  for (int m = 0; m < 3; ++m) {
    EXPECT_FLOAT_EQ(gBoss3Shot01[m].x, 260.0f);
    EXPECT_FLOAT_EQ(gBoss3Shot02[m].x, 500.0f);
    EXPECT_FLOAT_EQ(gBoss3Shot02[m].y, heights[m]);
  }
  MoveBoss3Shot01(0);
  MoveBoss3Shot02(0);
  for (int m = 0; m < 3; ++m) {
    EXPECT_GT(gBoss3Shot01[m].x, 260.0f);
    EXPECT_GT(gBoss3Shot02[m].x, 500.0f);
  }
}

// The slow pairs on their 140-call cycle, the fast ones on 150, whose last two pairs never leave; the V of
// Boss3Shot29 opens at 120 pixels a second on each side, parked records too.
TEST_F(Boss3ShotsTest, PairsDropUnderTheBossAndTheFastOnesLeaveEightPairsACycle) {
  const PairLaunch cases[] = {
      {FireBoss3Shot03, MoveBoss3Shot03, gBoss3Shot03, 240, 520, 180, 200},
      {FireBoss3Shot04, MoveBoss3Shot04, gBoss3Shot04, 210, 550, 160, 200},
      {FireBoss3Shot28, MoveBoss3Shot28, gBoss3Shot28, 300, 460, 130, 280},
      {FireBoss3Shot29, MoveBoss3Shot29, gBoss3Shot29, 300, 460, 130, 250, 120},
  };
  ExpectPairLaunches(cases);
  Calls(FireBoss3Shot28, 290);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(gBoss3Shot28[i].active, 1) << i;
  for (int i = 16; i < 20; ++i) EXPECT_EQ(gBoss3Shot28[i].active, 0) << i;
}

// With the ship straight below the left muzzle (dx 0, dy > 0) the middle line of the left fan flies straight
// down; the others are turned by their steps of 18 degrees; the right fan's middle line meets a ship to its
// left (dx < 0) after the half turn. All five bullets leave the muzzle together on the speed ladder.
TEST_F(Boss3ShotsTest, TheAimedLinesLeaveBothMuzzlesTurnedByTheirStepsAndStretchOut) {
  gPlayerX = 150.0f + 115.0f - 15.0f;
  gPlayerY = 400.0f;
  struct Case {
    void (*aim)(int);
    BulletSlot60* line;
    float x, angle;
  };
  const float step = 2.0f * kPi / 20.0f;
  const float right = std::atan((400.0f + 15.0f - 100.0f) / (250.0f + 15.0f - 505.0f)) + kPi;
  const Case cases[] = {
      {AimBoss3Shot05, gBoss3Shot05, 265, kPi / 2 + 3 * step}, {AimBoss3Shot08, gBoss3Shot08, 265, kPi / 2},
      {AimBoss3Shot10, gBoss3Shot10, 265, kPi / 2 - 2 * step}, {AimBoss3Shot14, gBoss3Shot14, 505, right},
      {AimBoss3Shot11, gBoss3Shot11, 505, right - 3 * step},
  };
  const float ladder[] = {170, 200, 230, 250, 270};
  for (const Case& c : cases) {
    c.aim(0);
    for (int i = 0; i < 5; ++i) {
      EXPECT_FLOAT_EQ(c.line[i].x, c.x) << i;
      EXPECT_FLOAT_EQ(c.line[i].y, 100.0f);
      EXPECT_NEAR(c.line[i].angle, c.angle, 1e-5f) << c.x;
      EXPECT_EQ(c.line[i].speed, ladder[i]);
    }
  }
  MoveBoss3Shot08(0);
  EXPECT_FLOAT_EQ(gBoss3Shot08[4].y, 100.0f + 270.0f * kFrame);
  EXPECT_NEAR(gBoss3Shot08[4].x, 265.0f, 1e-3f);
}

// A line is freed, where its bullets stand, once its slowest bullet has left the field; until then the aim
// launches nothing more. Every bullet meets the ship by its corner.
TEST_F(Boss3ShotsTest, AnAimedLineIsFreedInPlaceWithItsSlowestBulletAndHitsByItsCorner) {
  AimBoss3Shot07(0);
  for (int i = 0; i < 5; ++i) gBoss3Shot07[i].x = 700.0f;
  gBoss3Shot07[0].x = 790.0f;
  gBoss3.x = 0.0f;
  AimBoss3Shot07(0);
  EXPECT_FLOAT_EQ(gBoss3Shot07[1].x, 700.0f) << "still in flight";
  gBoss3Shot07[0].x = 801.0f;
  gBoss3Shot07[0].active = 0;  // standing still past the edge
  gPlayerAlive = 1;
  gPlayerX = 700.0f - 30.0f;
  gPlayerY = gBoss3Shot07[3].y - 30.0f;
  gFrameSeconds = 0.0f;
  MoveBoss3Shot07(0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(gBoss3Shot07[i].active, 0) << i;
  EXPECT_FLOAT_EQ(gBoss3Shot07[1].x, 700.0f) << "not parked";
  EXPECT_EQ(gPlayerAlive, 0u) << "the bullet's corner 30 pixels right of and below the ship's";
}

// Six rings of twelve a 200-call cycle, the first on the 30th call: record 12r heads for 20 pixels right of and
// below the ship's corner, the others a twelfth of a turn apart.
TEST_F(Boss3ShotsTest, TheRingsLeaveAFullTurnOfTwelveStartingOnTheShip) {
  Calls(FireBoss3Shot18, 29);
  EXPECT_EQ(gBoss3Shot18[0].active, 0);
  FireBoss3Shot18(0);
  const float aim = std::atan((520.0f + 20.0f - 130.0f) / (370.0f + 20.0f - 490.0f)) + kPi;
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(gBoss3Shot18[i].active, 1);
    EXPECT_FLOAT_EQ(gBoss3Shot18[i].x, 490.0f);
    EXPECT_FLOAT_EQ(gBoss3Shot18[i].y, 130.0f);
    EXPECT_NEAR(gBoss3Shot18[i].angle, aim + static_cast<float>(i) * kPi / 6.0f, 1e-5f) << i;
  }
  EXPECT_EQ(gBoss3Shot18[12].active, 0);
  Calls(FireBoss3Shot18, 20);
  EXPECT_EQ(gBoss3Shot18[23].active, 1) << "the second ring on the 50th call";
  MoveBoss3Shot18(0);
  EXPECT_FLOAT_EQ(gBoss3Shot18[0].x, 490.0f + std::cos(aim) * 140.0f * kFrame);
}

// Drops leave one every ten calls from their muzzle and fall at 143 pixels a second; the slanting ones also
// slide at 143 and leave the ship unharmed where the straight ones destroy it.
TEST_F(Boss3ShotsTest, DropsLeaveInSingleFileAndOnlyTheStraightOnesHit) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* records;
    float x, y, slide;
    bool hits;
  };
  const Case cases[] = {
      {FireBoss3Shot19, MoveBoss3Shot19, gBoss3Shot19, 340, 126, 0, true},
      {FireBoss3Shot20, MoveBoss3Shot20, gBoss3Shot20, 340, 150, -143, false},
      {FireBoss3Shot22, MoveBoss3Shot22, gBoss3Shot22, 180, 66, 0, true},
      {FireBoss3Shot27, MoveBoss3Shot27, gBoss3Shot27, 560, 90, 143, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Calls(c.fire, 10);
    EXPECT_FLOAT_EQ(c.records[0].x, c.x);
    EXPECT_FLOAT_EQ(c.records[0].y, c.y);
    Calls(c.fire, 9);
    EXPECT_EQ(c.records[1].active, 0);
    c.fire(0);
    EXPECT_EQ(c.records[1].active, 1);
    gPlayerAlive = 1;
    gPlayerX = c.records[0].x + c.slide * kFrame;
    gPlayerY = c.records[0].y + 143.0f * kFrame;
    c.move(0);
    EXPECT_FLOAT_EQ(c.records[0].y, c.y + 143.0f * kFrame);
    EXPECT_FLOAT_EQ(c.records[0].x, c.x + c.slide * kFrame);
    EXPECT_EQ(gPlayerAlive, c.hits ? 0u : 1u);
  }
}

// An arch starts as a column under its muzzle, its members at their heights, and opens as the outer ones drift
// (five passes of the ladder); a fan-placed volley starts already spread and only its outermost members drift.
TEST_F(Boss3ShotsTest, VolleysStartAsAColumnOrAsAFanAndOpenAsTheyFall) {
  const VolleyLaunch cases[] = {
      ArchLaunch(FireBoss3Shot30, MoveBoss3Shot30, gBoss3Shot30, 20, 390, {110, 133, 140, 133, 110}, 130),
      ArchLaunch(FireBoss3Shot33, MoveBoss3Shot33, gBoss3Shot33, 10, 260, {60, 83, 90, 83, 60}, 120),
      ArchLaunch(FireBoss3Shot31, MoveBoss3Shot31, gBoss3Shot31, 80, 350, {60, 83, 90, 83, 60}, 120),
      FanPlacedLaunch(FireBoss3Shot36, MoveBoss3Shot36, gBoss3Shot36, 10, 510, 100),
  };
  ExpectVolleyLaunches(cases);
}

// A spray's records all leave the muzzle on one call and spread by their size's ladder, one pass per record.
TEST_F(Boss3ShotsTest, SpraysLeaveTogetherAndSpreadByTheirSize) {
  const SprayLaunch cases[] = {
      {SpawnBoss3Shot38, MoveBoss3Shot38, gBoss3Shot38, 362, 110, kSpreadOfTwo},
      {SpawnBoss3Shot41, MoveBoss3Shot41, gBoss3Shot41, 342, 150, kSpreadOfThree},
      {SpawnBoss3Shot45, MoveBoss3Shot45, gBoss3Shot45, 392, 200, kSpreadOfFour},
  };
  ExpectSprayLaunches(cases);
}

// The Boss8 kinds that the second stage moves and draws leave from Boss8 when fired: the pairs, a ring of twenty
// (its count compared before it wraps), and the still-ball volleys.
TEST_F(Boss3ShotsTest, Boss8sKindsLeaveFromBoss8) {
  gBoss8.x = 100.0f;
  gBoss8.y = 0.0f;
  Calls(FireBoss8Shot20, 10);
  EXPECT_FLOAT_EQ(gBoss8Shot20[0].x, 163.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot20[1].x, 457.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot20[1].y, 180.0f);
  Calls(FireBoss8Shot25, 30);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(gBoss8Shot25[i].active, 1) << i;
  EXPECT_EQ(gBoss8Shot25[20].active, 0);
  EXPECT_NEAR(gBoss8Shot25[5].angle - gBoss8Shot25[0].angle, kPi / 2.0f, 1e-5f);
  Calls(FireBoss8Shot25, 270);
  EXPECT_EQ(gBoss8Shot25[199].active, 1) << "the tenth ring on the 300th call";
  Calls(FireBoss8Shot33, 80);
  EXPECT_FLOAT_EQ(gBoss8Shot33[0].x, 400.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot33[2].y, 200.0f);
  SpawnBoss8Shot40(0);
  EXPECT_FLOAT_EQ(gBoss8Shot40[3].x, 322.0f);
}

}  // namespace
