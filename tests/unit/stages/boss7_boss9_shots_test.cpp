// The shot kinds of Boss7 and Boss9, and Boss8Shot41 as scene 9 fires it, on fresh pools: one launch of each
// form that is new to these bosses, where it leaves, how it moves, and Boss9's keyed draws.
#include <cmath>
#include <numbers>

#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss7_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/pools/boss9_shots.h"
#include "game/ship_state.h"
#include "stages/scene9/boss9_shots.h"
#include "stages/scene7/boss7_shots.h"
#include "stages/scene8/boss8_shots.h"
#include "support/fresh_pools_fixture.h"
#include "support/pair_launch.h"
#include "support/spray_launch.h"
#include "support/volley_launch.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void Calls(void (*fire)(int), int n) {
  for (int call = 0; call < n; ++call) fire(0);
}

class Boss7ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss7.x = 170.0f;
    gBoss7.y = 0.0f;
    gPlayerX = 350.0f;  // the aim point straight below the left bolt muzzle
    gPlayerY = 500.0f;
    gPlayerAlive = 0;
  }
};

// Both pair kinds leave on their tenth call about the middle (+210), 200 and 280 pixels apart, and fall at 200.
TEST_F(Boss7ShotsTest, PairsLeaveAboutTheMiddleOnTheTenthCall) {
  const PairLaunch cases[] = {
      {FireBoss7Shot01, MoveBoss7Shot01, gBoss7Shot01, 280, 480, 200, 200},
      {FireBoss7Shot02, MoveBoss7Shot02, gBoss7Shot02, 240, 520, 180, 200},
  };
  ExpectPairLaunches(cases);
}

// The six bolts in three pairs: from the left muzzle (+205, +150) turned right of the aim, from the right one
// (+245, +150) turned left, by 12, 24 and 36 degrees; the node ladder runs 260 to 360.
TEST_F(Boss7ShotsTest, BoltsLeaveTheirMuzzlesTurnedBy12_24And36Degrees) {
  const float right = std::atan((525.0f - 150.0f) / (375.0f - 415.0f)) + kPi;
  const float degree = kPi / 180.0f;
  struct Case {
    void (*spawn)(int);
    BulletSlot60* nodes;
    float x, angle;
  };
  const Case cases[] = {
      {SpawnBoss7Shot10, gBoss7Shot10, 375, kPi / 2 - 12 * degree},
      {SpawnBoss7Shot11, gBoss7Shot11, 415, right + 12 * degree},
      {SpawnBoss7Shot12, gBoss7Shot12, 375, kPi / 2 - 24 * degree},
      {SpawnBoss7Shot13, gBoss7Shot13, 415, right + 24 * degree},
      {SpawnBoss7Shot14, gBoss7Shot14, 375, kPi / 2 - 36 * degree},
      {SpawnBoss7Shot15, gBoss7Shot15, 415, right + 36 * degree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    c.spawn(0);
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(c.nodes[j].x, c.x);
      EXPECT_EQ(c.nodes[j].y, 150.0f);
      EXPECT_NEAR(c.nodes[j].angle, c.angle, 1e-5f);
      EXPECT_EQ(c.nodes[j].speed, 260.0f + 20.0f * static_cast<float>(j));
    }
  }
}

// The deep arch leaves on the 30th call, those with a cell per member on the 80th, the fan-placed ones on the
// 10th, the left one opening at 200 pixels a second, the right one at 100.
TEST_F(Boss7ShotsTest, VolleysStartAsAColumnOrAsAFanAndOpenAsTheyFall) {
  const VolleyLaunch cases[] = {
      ArchLaunch(FireBoss7Shot03, MoveBoss7Shot03, gBoss7Shot03, 30, 390, {110, 133, 140, 133, 110}, 130),
      ArchLaunch(FireBoss7Shot06, MoveBoss7Shot06, gBoss7Shot06, 80, 260, {60, 83, 90, 83, 60}, 120),
      FanPlacedLaunch(FireBoss7Shot08, MoveBoss7Shot08, gBoss7Shot08, 10, 290, 200),
      FanPlacedLaunch(FireBoss7Shot09, MoveBoss7Shot09, gBoss7Shot09, 10, 490, 100),
  };
  ExpectVolleyLaunches(cases);
}

// Ten rings of thirty in 390 calls, the first on the 30th, the second on the 60th and the third only on the
// 120th; each a full turn from the line to the ship's corner plus 20, at 100 pixels a second.
TEST_F(Boss7ShotsTest, TheRingLeavesAFullTurnOfThirtyStartingOnTheShip) {
  Calls(FireBoss7Shot16, 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(gBoss7Shot16[i].active, 1) << i;
  EXPECT_EQ(gBoss7Shot16[30].active, 0);
  EXPECT_FLOAT_EQ(gBoss7Shot16[0].x, 390.0f);
  EXPECT_FLOAT_EQ(gBoss7Shot16[0].y, 190.0f);
  EXPECT_EQ(gBoss7Shot16[0].speed, 100.0f);
  EXPECT_NEAR(gBoss7Shot16[0].angle, std::atan((520.0f - 190.0f) / (370.0f - 390.0f)) + kPi, 1e-5f);
  EXPECT_NEAR(gBoss7Shot16[1].angle - gBoss7Shot16[0].angle, 2 * kPi / 30, 1e-5f);
  Calls(FireBoss7Shot16, 30);
  EXPECT_EQ(gBoss7Shot16[59].active, 1);
  Calls(FireBoss7Shot16, 59);
  EXPECT_EQ(gBoss7Shot16[60].active, 0);
  FireBoss7Shot16(0);
  EXPECT_EQ(gBoss7Shot16[60].active, 1);
}

// Nothing spawns the sprays: their moves only drift the parked records out of sight.
TEST_F(Boss7ShotsTest, TheSpraysStayParkedAndDriftOutOfSight) {
  MoveBoss7Shot25(0);
  EXPECT_FLOAT_EQ(gBoss7Shot25[3].x, kParkX + 80.0f * kFrame);
  EXPECT_EQ(gBoss7Shot25[3].y, kParkY);
  EXPECT_EQ(gBoss7Shot25[3].active, 0);
}

class Boss9ShotsTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    saved_[0] = gImgVall20;
    saved_[1] = gImgVal402B;
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = kFrame;
    gBoss9.x = 160.0f;
    gBoss9.y = 0.0f;
    gPlayerAlive = 0;
  }
  void TearDown() override {
    gImgVall20 = saved_[0];
    gImgVal402B = saved_[1];
    DrawTest::TearDown();
  }

 private:
  int32_t saved_[2]{};
};

// The deep volley from +230 on the 20th call, the others from their four muzzles on the 60th.
TEST_F(Boss9ShotsTest, VolleysLeaveFromTheirMuzzlesOnTheirFirstDueCall) {
  struct Case {
    void (*fire)(int);
    BulletSlot32* records;
    int firstCall;
    float x, middleY;
  };
  for (const Case& c :
       {Case{FireBoss9Shot01, gBoss9Shot01, 20, 390, 140}, Case{FireBoss9Shot02, gBoss9Shot02, 60, 340, 90},
        Case{FireBoss9Shot03, gBoss9Shot03, 60, 420, 90}, Case{FireBoss9Shot04, gBoss9Shot04, 60, 260, 90},
        Case{FireBoss9Shot05, gBoss9Shot05, 60, 500, 90}}) {
    Calls(c.fire, c.firstCall - 1);
    EXPECT_EQ(c.records[0].active, 0);
    c.fire(0);
    EXPECT_FLOAT_EQ(c.records[0].x, c.x) << c.x;
    EXPECT_FLOAT_EQ(c.records[2].y, c.middleY) << c.x;
  }
}

// Boss9's volleys are keyed onto the picture where the other bosses' are added: a ball over a lit backdrop
// replaces it. The deep one shows its one still cell, the others member m's cell m.
TEST_F(Boss9ShotsTest, VolleysAreKeyedTheDeepOneStillAndTheOthersACellPerMember) {
  constexpr uint16_t kBackdrop = 0x0841;
  gImgVall20 = MakeFilled(20, 20, 0x001F);
  gImgVal402B = MakePicture(200, 40, [](int x, int) { return static_cast<uint16_t>(0x0800 * (x / 40 + 1)); });
  gBoss9Shot01[0] = {.frame = 5, .spare1 = 0, .x = 300, .y = 300, .vx = 0, .vy = 0, .spare2 = 0, .active = 1};
  for (int m = 0; m < 5; ++m) {
    gBoss9Shot02[m] = {.frame = 0,
                       .spare1 = 0,
                       .x = 200.0f + 60.0f * static_cast<float>(m),
                       .y = 100,
                       .vx = 0,
                       .vy = 0,
                       .spare2 = 0,
                       .active = 1};
  }
  zoDraw::Clear(kBackdrop);
  DrawBoss9Shot01(0);
  DrawBoss9Shot02(0);
  EXPECT_EQ(Back(310, 310), 0x001F);
  EXPECT_EQ(gBoss9Shot01[0].frame, 5) << "the still cell leaves the frame alone";
  for (int m = 0; m < 5; ++m) EXPECT_EQ(Back(210 + 60 * m, 110), 0x0800 * (m + 1)) << m;
}

// The nine sprays from the middle (+232) and in pairs about it, each all its records at once, spreading by its
// size.
TEST_F(Boss9ShotsTest, SpraysLeaveTheirMuzzlesWhole) {
  const SprayLaunch cases[] = {
      {SpawnBoss9Shot06, MoveBoss9Shot06, gBoss9Shot06, 392, 200, kSpreadOfTwo},
      {SpawnBoss9Shot08, MoveBoss9Shot08, gBoss9Shot08, 422, 110, kSpreadOfTwo},
      {SpawnBoss9Shot12, MoveBoss9Shot12, gBoss9Shot12, 312, 110, kSpreadOfThree},
      {SpawnBoss9Shot14, MoveBoss9Shot14, gBoss9Shot14, 392, 200, kSpreadOfFour},
  };
  ExpectSprayLaunches(cases);
}

// Scene 9 fires Boss8Shot41 from the parked Boss8: its ring of thirty starts far off the field and its first
// move parks every bullet again.
TEST_F(Boss9ShotsTest, Boss8Shot41sRingsFromTheParkedBoss8AreParkedByTheirFirstMove) {
  Calls(FireBoss8Shot41, 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(gBoss8Shot41[i].active, 1) << i;
  EXPECT_FLOAT_EQ(gBoss8Shot41[0].x, kParkX + 220.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot41[0].y, kParkY + 180.0f);
  MoveBoss8Shot41(0);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(gBoss8Shot41[i].active, 0) << i;
    EXPECT_EQ(gBoss8Shot41[i].x, kParkX) << i;
  }
  Calls(FireBoss8Shot41, 270);
  EXPECT_EQ(gBoss8Shot41[299].active, 1) << "the tenth ring on the 300th call";
}

}  // namespace
