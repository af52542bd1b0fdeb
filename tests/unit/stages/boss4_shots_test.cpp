// Boss4's shot kinds as rows of their families, on fresh pools with the boss at (180, 0): where each kind's
// first bullets leave and on which emitter call, how the volleys slide sideways as a whole in mirrored pairs,
// how a volley's ticks go on from one attack window to the next, and the rings' launch of one bullet.
#include "stages/scene4/boss4_shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "enemies/bullet_rules.h"
#include "game/bosses.h"
#include "game/pools/boss4_shots.h"
#include "game/ship_state.h"
#include "support/fresh_pools_fixture.h"

namespace {

class Boss4ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss4.x = 180.0f;
    gBoss4.y = 0.0f;
    gPlayerX = 370.0f;
    gPlayerY = 400.0f;
    gPlayerAlive = 0;
    gBombBurstActive = 0;
  }
};

int Live(std::span<const BulletSlot32> records) {
  int live = 0;
  for (const BulletSlot32& r : records) live += r.active != 0 ? 1 : 0;
  return live;
}

// Each volley's first arch goes out whole on its first due call, every member at the muzzle's x on its own
// height of the arch; each spray fills all its records at its muzzle on its first call.
TEST_F(Boss4ShotsTest, EachKindLeavesFromItsMuzzleOnItsFirstDueCall) {
  struct Case {
    void (*fire)(int);
    std::span<const BulletSlot32> records;
    int dueCall;
    float x;
    float arch[5];  // y of members 0 to 4; a spray's records all at arch[0]
  };
  const Case cases[] = {
      {FireBoss4Shot03, gBoss4Shot03, 30, 390, {170, 193, 200, 193, 170}},
      {FireBoss4Shot04, gBoss4Shot04, 10, 330, {90, 113, 120, 113, 90}},
      {FireBoss4Shot05, gBoss4Shot05, 10, 450, {90, 113, 120, 113, 90}},
      {FireBoss4Shot06, gBoss4Shot06, 30, 270, {50, 73, 80, 73, 50}},
      {FireBoss4Shot07, gBoss4Shot07, 30, 510, {50, 73, 80, 73, 50}},
      {FireBoss4Shot08, gBoss4Shot08, 1, 392, {200, 200}},
      {FireBoss4Shot09, gBoss4Shot09, 1, 392, {200, 200, 200}},
      {FireBoss4Shot10, gBoss4Shot10, 1, 362, {150, 150, 150}},
      {FireBoss4Shot11, gBoss4Shot11, 1, 462, {150, 150, 150}},
      {FireBoss4Shot12, gBoss4Shot12, 1, 412, {200, 200, 200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    for (int call = 1; call < c.dueCall; ++call) c.fire(0);
    ASSERT_EQ(Live(c.records), 0);
    c.fire(0);
    const int expected = std::min<int>(5, static_cast<int>(c.records.size()));
    ASSERT_EQ(Live(c.records), expected);
    for (int m = 0; m < expected; ++m) {
      EXPECT_EQ(c.records[m].x, c.x) << m;
      EXPECT_EQ(c.records[m].y, c.records.size() <= 4 ? c.arch[0] : c.arch[m]) << m;
    }
  }
}

// One move at 1/64 s: every live record falls at its kind's speed; the middle member, which does not open
// sideways, shows the slide of the whole volley: 90 to the right and left for 04 and 05, 45 for 06 and 07,
// none for 03. The outer member adds its five passes of opening.
TEST_F(Boss4ShotsTest, TheVolleysFallAndSlideInMirroredPairs) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    std::span<const BulletSlot32> records;
    int dueCall;
    float fall, slide, outerOpening;  // px/s
  };
  const Case cases[] = {
      {FireBoss4Shot03, MoveBoss4Shot03, gBoss4Shot03, 30, 176, 0, -80},
      {FireBoss4Shot04, MoveBoss4Shot04, gBoss4Shot04, 10, 100, 90, -100},
      {FireBoss4Shot05, MoveBoss4Shot05, gBoss4Shot05, 10, 100, -90, -100},
      {FireBoss4Shot06, MoveBoss4Shot06, gBoss4Shot06, 30, 180, 45, -100},
      {FireBoss4Shot07, MoveBoss4Shot07, gBoss4Shot07, 30, 180, -45, -100},
  };
  gFrameSeconds = 1.0f / 64.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fall);
    for (int call = 0; call < c.dueCall; ++call) c.fire(0);
    const BulletSlot32 outer = c.records[0], middle = c.records[2];
    c.move(0);
    EXPECT_FLOAT_EQ(c.records[2].y - middle.y, c.fall / 64.0f);
    EXPECT_FLOAT_EQ(c.records[2].x - middle.x, c.slide / 64.0f);
    EXPECT_FLOAT_EQ(c.records[0].x - outer.x, (c.slide + c.outerOpening) / 64.0f);
    EXPECT_EQ(c.records[2].vy, c.fall);
  }
}

// 04's attack window 200..300 is 101 calls: the arches at 10, 20, 30, 60, 70 and 80 go out. The next time the
// window opens its ticks go on from 101: the arch at 110 is the first, on the ninth call.
TEST_F(Boss4ShotsTest, AVolleysTicksGoOnFromOneWindowToTheNext) {
  for (int call = 0; call < 101; ++call) FireBoss4Shot04(0);
  EXPECT_EQ(Live(gBoss4Shot04), 30);
  for (int call = 0; call < 8; ++call) FireBoss4Shot04(0);
  EXPECT_EQ(Live(gBoss4Shot04), 30);
  FireBoss4Shot04(0);
  EXPECT_EQ(Live(std::span(gBoss4Shot04).subspan(30, 5)), 5);
}

// A ring's launch takes the bullet alone: bullet i heads i twelfths of a turn past the line to the ship, i counted
// over the whole pool. With the ship straight under the muzzle that line points straight down. The emitter's first ring
// goes out on its 20th call, the whole of records 0 to 11.
TEST_F(Boss4ShotsTest, ARingsBulletHeadsItsPlaceInTheRingPastTheLineToTheShip) {
  gPlayerX = 180.0f + 110.0f - 20.0f;  // the aim point is the ship's corner plus 20
  for (const int i : {0, 3, 17}) {
    LaunchBoss4Shot01(i);
    EXPECT_EQ(gBoss4Shot01[i].x, 290.0f);
    EXPECT_EQ(gBoss4Shot01[i].y, 130.0f);
    EXPECT_NEAR(gBoss4Shot01[i].angle, kPi / 2.0f + static_cast<float>(i) * kPi / 6.0f, 1e-4f) << i;
  }
  for (int call = 0; call < 20; ++call) FireBoss4Shot02(0);
  int live = 0;
  for (const FanBulletSlot56& r : gBoss4Shot02) live += r.active != 0 ? 1 : 0;
  EXPECT_EQ(live, 12);
  EXPECT_EQ(gBoss4Shot02[11].active, 1);
  EXPECT_EQ(gBoss4Shot02[11].x, 490.0f);
}

}  // namespace
