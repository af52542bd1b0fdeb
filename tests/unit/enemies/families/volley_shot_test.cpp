/*
 * Tests the volley family, with a spray pool for comparison. FireVolleyShot counts calls through a
 * 230-call cycle and releases a whole volley of five records on each due tick. LaunchVolleyShot
 * places one volley in its arch or fan form, and MoveVolleyShot drifts, slides, drops, tests the
 * ship and removes. DrawVolleyShot picks each member's picture cell. Volley k owns records 5k to
 * 5k+4.
 */
#include "enemies/families/volley_shot.h"

#include "enemies/families/spray_shot.h"
#include "unit/enemies/families/family_fixture.h"

namespace {

// Fifty records hold the ten volleys of five; the three spray records serve only the drift-order
// comparison.
BulletSlot32 gVolleys[50];
BulletSlot32 gSpray[3];

// Ten volleys of five on the arch, from the owner at x + 240, every 20 calls of a cycle of 230.
constexpr VolleyShotRow kArch = {
    .records = std::span<BulletSlot32>(gVolleys),
    .members = 5,
    .shooter = kFixtureShooter,
    .placement = VolleyPlacement::Arch,
    .muzzleX = 240.0f,
    .memberX = {},
    .archY = {110.0f, 133.0f, 140.0f, 133.0f, 110.0f},
    .cycle = {230, 0, Wrap::BeforeTest},
    .due = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
    .drift = {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f},
    .fall = 130.0f,
    .slide = 0.0f,
    .slides = Sense::Plus,
    .box = {10.0f, 30.0f, 20.0f, 30.0f},
    .sprite = {&gFixturePicture, 20, 20, 24, SpriteBlit::Additive},
    .cells = VolleyCells::Sprite,
};

// The fan-placed form gives each member its own x offset and a lower arch, and only its outer
// members drift.
constexpr VolleyShotRow FanPlaced() {
  VolleyShotRow row = kArch;
  row.placement = VolleyPlacement::FanPlaced;
  row.memberX = {76.0f, 98.0f, 120.0f, 142.0f, 164.0f};
  row.archY = {50.0f, 73.0f, 80.0f, 73.0f, 50.0f};
  row.drift = {-20.0f, 0.0f, 0.0f, 0.0f, 20.0f};
  return row;
}

using VolleyShotTest = PoolsTest<gVolleys, gSpray>;

// The first due tick is 20, so nineteen calls release nothing. With the shooter at (200, 50), the
// arch stands at x 440 with y 50 plus archY, and the fan at x 200 plus memberX.
TEST_F(VolleyShotTest, AVolleyLeavesWholeOnItsTickInItsPlacement) {
  struct Case {
    VolleyShotRow row;
    float x[5], y[5];
  };
  const Case cases[] = {
      {kArch, {440, 440, 440, 440, 440}, {160, 183, 190, 183, 160}},
      {FanPlaced(), {276, 298, 320, 342, 364}, {100, 123, 130, 123, 100}},
  };
  for (const Case& c : cases) {
    ParkAll(gVolleys);
    Repeat(19, [&] { FireVolleyShot(c.row); });
    EXPECT_EQ(ActiveCount(gVolleys), 0);
    FireVolleyShot(c.row);
    EXPECT_EQ(ActiveCount(gVolleys), 5);
    for (int m = 0; m < 5; ++m) {
      EXPECT_FLOAT_EQ(gVolleys[m].x, c.x[m]) << m;
      EXPECT_FLOAT_EQ(gVolleys[m].y, c.y[m]) << m;
    }
  }
}

// Launching volley 0 again while member 4 still flies puts its y back to 50 plus archY[4]. Only
// the fan-placed form also resets x, to 200 plus memberX[4].
TEST_F(VolleyShotTest, ALaunchPutsFlyingMembersBackOnTheArch) {
  struct Case {
    VolleyShotRow row;
    bool xBack;  // the fan-placed form also puts x back
  };
  for (const Case& c : {Case{kArch, false}, Case{FanPlaced(), true}}) {
    ParkAll(gVolleys);
    for (int m = 0; m < 5; ++m) LaunchVolleyShot(c.row, m, 0);
    Repeat(30, [&] { MoveVolleyShot(c.row); });
    const float x4 = gVolleys[4].x;
    ParkBullet(gVolleys[2]);
    LaunchVolleyShot(c.row, 2, 0);
    EXPECT_FLOAT_EQ(gVolleys[4].y, 50.0f + c.row.archY[4]);
    EXPECT_EQ(gVolleys[4].x == x4, !c.xBack);
    if (c.xBack) {
      EXPECT_FLOAT_EQ(gVolleys[4].x, 200.0f + c.row.memberX[4]);
    }
  }
}

// Volleys drift every member n times before any record falls, so a record removed this call lies exactly at
// the parked place; sprays drift at the start of each pass, so a record removed in pass p drifts on in the
// passes after it.
TEST_F(VolleyShotTest, VolleysDriftBeforeTheFallAndSpraysInsideEachPass) {
  VolleyShotRow volley = kArch;
  volley.fall = 0.0f;
  for (int m = 0; m < 5; ++m) LaunchVolleyShot(volley, m, 0);
  gVolleys[0].y = 600.5f;  // leaves this call
  MoveVolleyShot(volley);
  // The record is removed after every drift pass has run, so it sits exactly at kParkX.
  EXPECT_FLOAT_EQ(gVolleys[0].x, kParkX);
  float drifted = 440.0f;
  for (int pass = 0; pass < 5; ++pass) drifted += 20.0f * kFixtureFrame;
  EXPECT_FLOAT_EQ(gVolleys[4].x, drifted);
  float parked = kParkX;  // volley 1 is parked and drifts all the same
  for (int pass = 0; pass < 5; ++pass) parked += -20.0f * kFixtureFrame;
  // Record 5 is member 0 of volley 1, parked, with drift -20.
  EXPECT_FLOAT_EQ(gVolleys[5].x, parked);

  const SprayShotRow spray = {
      .records = std::span<BulletSlot32>(gSpray),
      .shooter = kFixtureShooter,
      .muzzle = {242.0f, 200.0f},
      .drift = {-13.0f, 0.0f, 13.0f},
      .fall = 0.0f,
      .box = {14.0f, 30.0f, 24.0f, 30.0f},
      .sprite = {&gFixturePicture, 16, 16, 16, SpriteBlit::Keyed},
  };
  FireSprayShot(spray);
  gSpray[0].y = 600.5f;  // leaves in pass 0 and drifts in passes 1 and 2
  MoveSprayShot(spray);
  EXPECT_FLOAT_EQ(gSpray[0].x, kParkX + -13.0f * kFixtureFrame + -13.0f * kFixtureFrame);
  float sprayed = 442.0f;
  for (int pass = 0; pass < 3; ++pass) sprayed += 13.0f * kFixtureFrame;
  EXPECT_FLOAT_EQ(gSpray[2].x, sprayed);
  // The middle spray record has no drift and stays at 200 plus 242.
  EXPECT_FLOAT_EQ(gSpray[1].x, 442.0f);
}

// The slide is stored as vx and moves x by the slide times the frame time, negated under
// Sense::Minus, so (-100, Plus) moves left by 100 a second.
TEST_F(VolleyShotTest, ASlideWritesVxAndMovesEveryLiveRecordInItsSense) {
  struct Case {
    float slide;
    Sense sense;
    float perFrame;
  };
  const Case cases[] = {{30.0f, Sense::Plus, 30.0f}, {30.0f, Sense::Minus, -30.0f}, {-100.0f, Sense::Plus, -100.0f}};
  for (const Case& c : cases) {
    ParkAll(gVolleys);
    VolleyShotRow row = kArch;
    row.slide = c.slide;
    row.slides = c.sense;
    row.drift = {};
    LaunchVolleyShot(row, 2, 0);
    MoveVolleyShot(row);
    EXPECT_FLOAT_EQ(gVolleys[2].vx, c.slide);
    EXPECT_NEAR(gVolleys[2].x, 440.0f + c.perFrame * kFixtureFrame, 1e-4f);
    EXPECT_FLOAT_EQ(gVolleys[3].x, kParkX);  // the slide leaves parked records alone
  }
}

TEST_F(VolleyShotTest, TheBottomTheBombAndTheBox) {
  VolleyShotRow still = kArch;
  still.fall = 0.0f;
  still.drift = {};
  struct Case {
    float dx, dy;
    bool hit;
  };
  // The box spans dx 10 to 30 and dy 20 to 30 with the bounds included; 9 and 19 fall outside.
  const Case cases[] = {{10, 20, true}, {30, 30, true}, {9, 25, false}, {20, 19, false}};
  for (const Case& c : cases) {
    LaunchVolleyShot(still, 0, 0);
    gVolleys[0].x = gPlayerX + c.dx;
    gVolleys[0].y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    MoveVolleyShot(still);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
  }
  // At y 600 the record stays in flight; the bomb burst then removes it.
  gVolleys[0].y = 600.0f;
  MoveVolleyShot(still);
  EXPECT_EQ(gVolleys[0].active, 1);
  gBombBurstActive = 1;
  MoveVolleyShot(still);
  EXPECT_EQ(gVolleys[0].active, 0);
}

using VolleyDrawTest = PoolsDrawTest<gVolleys, gSpray>;

TEST_F(VolleyDrawTest, MemberCellsShowEachMemberItsOwnCell) {
  // Five 40-pixel cells valued 1 to 5, so each pixel names the cell drawn: record 1 (member 1)
  // shows 2 and record 8 (member 3) shows 4.
  gFixturePicture = MakePicture(200, 40, [](int x, int) { return static_cast<uint16_t>(x / 40 + 1); });
  VolleyShotRow row = kArch;
  row.sprite = {&gFixturePicture, 40, 40, 1, SpriteBlit::Additive};
  row.cells = VolleyCells::ByMember;
  for (int i : {1, 8}) {  // member 1 of volley 0, member 3 of volley 1
    gVolleys[i].x = 200.0f + 50.0f * static_cast<float>(i);
    gVolleys[i].y = 200.0f;
  }
  DrawVolleyShot(row);
  EXPECT_EQ(Back(255, 210), 2);
  EXPECT_EQ(Back(605, 210), 4);
}

}  // namespace
