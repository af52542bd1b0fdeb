// Boss5's shot kinds as rows of their families, on fresh pools with the boss at rest at the top of the field:
// where each variation leaves from and how it flies, as the third stage's boss fires it.
#include "stages/scene5/boss5_shots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/whip_shot.h"
#include "engine/draw/rotate.h"
#include "game/bomb_shards.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "game/ship_state.h"
#include "support/fresh_pools_fixture.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr float kBossX = 180.0f, kBossY = 0.0f;
constexpr double kDegree = std::numbers::pi / 180.0;

void AtRest() {
  gBoss5.x = kBossX;
  gBoss5.y = kBossY;
  gPlayerX = 370.0f;
  gPlayerY = 520.0f;
  gPlayerAlive = 0;
  gBombBurstActive = 0;
}

class Boss5ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    AtRest();
  }
};

// The heading from a point to the ship's corner plus `aim`, as the game aims.
double AimFrom(double x, double y, double aim) { return std::atan2(gPlayerY + aim - y, gPlayerX + aim - x); }

// The difference of two headings, brought into -180..180 degrees.
double TurnBetween(double from, double to) { return std::remainder(to - from, 2.0 * std::numbers::pi) / kDegree; }

// ---- Weave streams.

struct StreamKind {
  void (*fire)(int);
  void (*move)(int);
  WeaveSlot* records;
  int tick;  // its counter in the boss's record
  int32_t muzzleX, muzzleY;
  int frames;     // until the bullet of record 1 has fallen below the field at 60 frames a second
  int32_t endDx;  // where it is then, from the muzzle's column
};

// At 60 frames a second the hooks of tables A, B and C go out about 150 pixels (the float age takes one step
// less in most windows than whole thirds would) and leave the field near the muzzle's column, 84 past it and
// 218 past it; the even kinds fly the mirror image.
TEST_F(Boss5ShotsTest, EachStreamHooksFromItsMuzzleAndIsFreedWhereItLeaves) {
  const StreamKind kinds[] = {
      {FireBoss5Shot01, MoveBoss5Shot01, gBoss5Shot01, 0, 135, 135, 111, 10},
      {FireBoss5Shot02, MoveBoss5Shot02, gBoss5Shot02, 1, 275, 135, 111, 10},
      {FireBoss5Shot03, MoveBoss5Shot03, gBoss5Shot03, 2, 130, 130, 117, 84},
      {FireBoss5Shot04, MoveBoss5Shot04, gBoss5Shot04, 3, 270, 130, 117, 84},
      {FireBoss5Shot05, MoveBoss5Shot05, gBoss5Shot05, 4, 125, 105, 134, 218},
      {FireBoss5Shot06, MoveBoss5Shot06, gBoss5Shot06, 5, 265, 105, 134, 218},
  };
  for (const StreamKind& k : kinds) {
    SCOPED_TRACE(k.tick);
    k.fire(0);
    k.fire(0);
    EXPECT_EQ(k.records[1].active, 0);
    k.fire(0);  // the third call fires record 1
    EXPECT_EQ(gBoss5.shotTicks[k.tick], 3);
    ASSERT_EQ(k.records[1].active, 1);
    const int32_t x0 = static_cast<int32_t>(kBossX) + k.muzzleX;
    EXPECT_EQ(k.records[1].x, x0);
    EXPECT_EQ(k.records[1].y, static_cast<int32_t>(kBossY) + k.muzzleY);
    const int32_t outward = k.tick % 2 == 0 ? -1 : 1;  // the odd kinds hook to the left
    int frames = 0, widest = 0;
    while (k.records[1].active != 0 && frames < 1000) {
      // The ship sits on the bullet: the streams of this boss never hurt it.
      gPlayerAlive = 1;
      gPlayerX = static_cast<float>(k.records[1].x) - 10.0f;
      gPlayerY = static_cast<float>(k.records[1].y) - 20.0f;
      k.move(0);
      EXPECT_EQ(gPlayerAlive, 1);
      ++frames;
      widest = std::max(widest, (k.records[1].x - x0) * outward);
    }
    EXPECT_EQ(frames, k.frames);
    EXPECT_EQ((k.records[1].x - x0) * -outward, k.endDx);
    EXPECT_EQ(widest, 144);
    // Freed where it left: not parked, its age back at 0.
    EXPECT_GT(k.records[1].y, 600);
    EXPECT_EQ(k.records[1].age, 0.0f);
  }
  for (int t = 0; t < 6; ++t) EXPECT_EQ(gBoss5.shotTicks[t], 3) << "each stream counts on its own counter";
}

// ---- Whips.

// Each kind's chain leaves its muzzle at 36 degrees below the horizontal, outward, and curls for 0.85 seconds
// towards straight down and a little past it; 08 and 10 fly the mirror images of 07 and 09.
TEST_F(Boss5ShotsTest, WhipsCurlOutwardInMirrorPairsAndEndWithTheirSlowestLink) {
  SpawnBoss5Shot07(0);
  SpawnBoss5Shot08(0);
  SpawnBoss5Shot09(0);
  SpawnBoss5Shot10(0);
  const float speeds[] = {163, 171, 178, 184, 188, 191, 193};
  for (int j = 0; j < kWhipLinks; ++j) {
    EXPECT_EQ(gBoss5Shot07[j].speed, speeds[j]);
    EXPECT_EQ(gBoss5Shot08[j].x, kBossX + 205);
    EXPECT_EQ(gBoss5Shot09[j].x, kBossX + 165);
    EXPECT_EQ(gBoss5Shot10[j].y, kBossY + 20);
  }
  EXPECT_EQ(WhipDrawDegrees(WhipSense::Minus, gBoss5Shot07[0].angle), 36);
  EXPECT_EQ(WhipDrawDegrees(WhipSense::Plus, gBoss5Shot08[0].angle), 324);
  MoveBoss5Shot07(0);
  MoveBoss5Shot08(0);
  EXPECT_LT(gBoss5Shot07[0].x, kBossX + 205) << "out to the left";
  EXPECT_GT(gBoss5Shot08[0].x, kBossX + 205) << "out to the right";
  MoveBoss5Shot09(0);
  MoveBoss5Shot10(0);
  for (int frame = 1; frame < 90; ++frame) {
    MoveBoss5Shot07(0);
    MoveBoss5Shot08(0);
    MoveBoss5Shot09(0);
    MoveBoss5Shot10(0);
  }
  // Below the horizontal, in degrees, after 51 turns: about 100 for 07, about 92 for 09.
  EXPECT_NEAR(-gBoss5Shot07[0].angle / kDegree, 36 + 51 * 360.0 / 280, 1e-3);
  EXPECT_NEAR(-gBoss5Shot09[0].angle / kDegree, 36 + 51 * 360.0 / 320, 1e-3);
  for (int j = 0; j < kWhipLinks; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(gBoss5Shot08[j].x - (kBossX + 205), (kBossX + 205) - gBoss5Shot07[j].x, 0.01);
    EXPECT_NEAR(gBoss5Shot08[j].y, gBoss5Shot07[j].y, 0.01);
    EXPECT_NEAR(gBoss5Shot10[j].x - (kBossX + 245), (kBossX + 165) - gBoss5Shot09[j].x, 0.01);
    EXPECT_NEAR(gBoss5Shot10[j].y, gBoss5Shot09[j].y, 0.01);
  }
  // About four seconds from the top of the field until the slowest link has left below: the whole chain is
  // freed at once and stays where it was.
  int frames = 90;
  while (gBoss5Shot07[0].active != 0 && frames < 1000) {
    MoveBoss5Shot07(0);
    ++frames;
  }
  EXPECT_EQ(frames, 244);
  for (const BulletSlot64& link : gBoss5Shot07) EXPECT_EQ(link.active, 0);
  EXPECT_GT(gBoss5Shot07[0].y, 600.0f);
  EXPECT_NE(gBoss5Shot07[6].x, -500.0f);
}

// ---- Aimed lines.

struct LineKind {
  void (*aim)(int);
  std::span<BulletSlot60> records;
  float muzzleX, muzzleY;
  int turn;  // degrees from the aim, clockwise on the screen
  float slowest, fastest;
};

TEST_F(Boss5ShotsTest, EveryLineLeavesItsMuzzleAsOneTurnedFromTheAimAndStretchedByItsLadder) {
  const LineKind kinds[] = {
      {AimBoss5Shot11, gBoss5Shot11, 85, 100, 150, 170, 270},   {AimBoss5Shot16, gBoss5Shot16, 85, 100, 0, 170, 270},
      {AimBoss5Shot19, gBoss5Shot19, 85, 100, -90, 170, 270},   {AimBoss5Shot22, gBoss5Shot22, 85, 100, -180, 170, 270},
      {AimBoss5Shot23, gBoss5Shot23, 325, 100, -150, 170, 270}, {AimBoss5Shot28, gBoss5Shot28, 325, 100, 0, 170, 270},
      {AimBoss5Shot31, gBoss5Shot31, 325, 100, 90, 170, 270},   {AimBoss5Shot34, gBoss5Shot34, 325, 100, 180, 170, 270},
      {AimBoss5Shot42, gBoss5Shot42, 105, 100, 0, 260, 340},    {AimBoss5Shot43, gBoss5Shot43, 305, 100, 0, 260, 340},
      {AimBoss5Shot44, gBoss5Shot44, 75, 140, 0, 260, 340},     {AimBoss5Shot45, gBoss5Shot45, 335, 140, 0, 260, 340},
      {AimBoss5Shot46, gBoss5Shot46, 105, 100, 0, 260, 400},    {AimBoss5Shot47, gBoss5Shot47, 305, 100, 0, 260, 400},
  };
  for (const LineKind& k : kinds) {
    SCOPED_TRACE(k.muzzleX + k.turn);
    k.aim(0);
    const float x = kBossX + k.muzzleX, y = kBossY + k.muzzleY;
    for (const BulletSlot60& r : k.records) {
      EXPECT_EQ(r.active, 1);
      EXPECT_EQ(r.x, x);
      EXPECT_EQ(r.y, y);
      EXPECT_NEAR(std::remainder(TurnBetween(AimFrom(x, y, 15.0), r.angle) - k.turn, 360.0), 0.0, 1e-3);
    }
    EXPECT_EQ(k.records.front().speed, k.slowest);
    EXPECT_EQ(k.records.back().speed, k.fastest);
  }
}

// The eight bullets of 46 and 47 stay on one straight line through the muzzle while it bends outward and down
// for a little over a second; from the frame on which the swerve's timer passes 300 they fly on along the aim.
TEST_F(Boss5ShotsTest, TheSwervingLinesBendOutwardOnOneStraightLineThenFlyAlongTheAim) {
  struct Case {
    void (*aim)(int);
    void (*move)(int);
    BulletSlot60* records;
    float muzzleX;
    double outward;  // the sign of the bend's x
  };
  for (const Case& c : {Case{AimBoss5Shot46, MoveBoss5Shot46, gBoss5Shot46, 105, -1.0},
                        Case{AimBoss5Shot47, MoveBoss5Shot47, gBoss5Shot47, 305, 1.0}}) {
    c.aim(0);
    const double x0 = kBossX + c.muzzleX, y0 = kBossY + 100;
    const double aim = c.records[0].angle;
    int lastSwerve = 0;
    for (int frame = 1; frame <= 80; ++frame) {
      const double before = c.records[7].x, beforeY = c.records[7].y;
      c.move(0);
      const BulletSlot60& head = c.records[7];
      const double stepX = head.x - before, stepY = head.y - beforeY;
      const double aimedX = std::cos(aim) * head.speed / 60.0, aimedY = std::sin(aim) * head.speed / 60.0;
      if (std::abs(stepX - aimedX) > 1e-3 || std::abs(stepY - aimedY) > 1e-3) lastSwerve = frame;
      // Every bullet on the line from the muzzle through the fastest one.
      for (int i = 0; i < 7; ++i) {
        const double cross = (c.records[i].x - x0) * (head.y - y0) - (c.records[i].y - y0) * (head.x - x0);
        EXPECT_NEAR(cross / std::hypot(head.x - x0, head.y - y0), 0.0, 0.05) << frame << " " << i;
      }
      if (frame == 60) {
        // Outward of the aimed course, and lower than it.
        const double alongX = x0 + std::cos(aim) * head.speed, alongY = y0 + std::sin(aim) * head.speed;
        EXPECT_GT((head.x - alongX) * c.outward, 0.0);
        EXPECT_GT(head.y, alongY);
      }
    }
    EXPECT_EQ(lastSwerve, 69) << "300 / 260 seconds";
    EXPECT_EQ(SwerveTimer(c.records[0]), 300.0f);
  }
}

std::vector<uint16_t> BackBuffer() {
  std::vector<uint16_t> pixels;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) pixels.push_back(Back(x, y));
  }
  return pixels;
}

class Boss5LineDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetObjectsB();
    AtRest();
    gFrameSeconds = 1.0f / 60.0f;
    saved_ = gImgVall3011;
    // A picture that shows which way it is turned: a bar along its top and a block in one corner.
    gImgVall3011 = MakePicture(30, 30, [](int x, int y) -> uint16_t {
      return y < 4 || (x > 20 && y > 20) ? 0xFFFF : (x + y) % 7 == 0 ? 0x07E0 : 0;
    });
  }
  void TearDown() override {
    gImgVall3011 = saved_;
    DrawTest::TearDown();
  }

 private:
  int32_t saved_ = 0;
};

// With the ship in a top corner and the boss low on the field, the turn of a line's sprite, 270 minus its
// course in whole degrees, falls outside 0 to 359: the line is drawn as by the same turn taken into one circle.
TEST_F(Boss5LineDrawTest, ALineAimedAtATopCornerIsDrawnTurnedWithinOneCircle) {
  struct Case {
    float shipX;
    void (*aim)(int);
    void (*move)(int);
    void (*draw)(int);
    BulletSlot60* records;
    bool below;  // the turn given lies below 0 (else above 359)
  };
  for (const Case& c : {Case{180, AimBoss5Shot13, MoveBoss5Shot13, DrawBoss5Shot13, gBoss5Shot13, true},
                        Case{590, AimBoss5Shot25, MoveBoss5Shot25, DrawBoss5Shot25, gBoss5Shot25, false}}) {
    AtRest();
    gBoss5.y = 200.0f;
    gPlayerX = c.shipX;
    gPlayerY = 0.0f;
    c.aim(0);
    for (int frame = 0; frame < 20; ++frame) c.move(0);
    const int32_t turn = AimedDrawDegrees(c.records[0].angle);
    EXPECT_EQ(turn < 0, c.below) << turn;
    EXPECT_EQ(turn > 359, !c.below) << turn;
    zoDraw::Clear(0);
    c.draw(0);
    const std::vector<uint16_t> drawn = BackBuffer();
    zoDraw::Clear(0);
    for (int i = 0; i < 5; ++i) {
      const int x = static_cast<int>(c.records[i].x), y = static_cast<int>(c.records[i].y);
      zoDraw::BltRotated(x, y, x + 30, y + 30, ((turn % 360) + 360) % 360, gImgVall3011, 0, 0, 30, 30);
    }
    const std::vector<uint16_t> within = BackBuffer();
    EXPECT_EQ(drawn, within);
    EXPECT_GT(std::count(drawn.begin(), drawn.end(), 0xFFFF), 100);
    ResetObjectsB();
  }
}

// ---- Pairs, rings and fans.

TEST_F(Boss5ShotsTest, PairsDropUnderTheMiddleAndTheWidestOneOpens) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* records;
    float halfSpread, height, opens;
  };
  for (const Case& c : {Case{FireBoss5Shot35, MoveBoss5Shot35, gBoss5Shot35, 80, 200, 0},
                        Case{FireBoss5Shot36, MoveBoss5Shot36, gBoss5Shot36, 100, 180, 0},
                        Case{FireBoss5Shot37, MoveBoss5Shot37, gBoss5Shot37, 120, 180, 20}}) {
    for (int call = 0; call < 10; ++call) c.fire(0);  // pair 0 is due on the tenth call
    EXPECT_EQ(c.records[0].x, kBossX + 200 - c.halfSpread);
    EXPECT_EQ(c.records[1].x, kBossX + 200 + c.halfSpread);
    EXPECT_EQ(c.records[0].y, kBossY + c.height);
    EXPECT_EQ(c.records[1].y, kBossY + c.height);
    EXPECT_EQ(c.records[2].active, 0);
    const float parkedX = c.records[2].x;
    c.move(0);
    EXPECT_FLOAT_EQ(c.records[0].x, kBossX + 200 - c.halfSpread - c.opens / 60.0f);
    EXPECT_FLOAT_EQ(c.records[1].x, kBossX + 200 + c.halfSpread + c.opens / 60.0f);
    EXPECT_FLOAT_EQ(c.records[2].x, parkedX - c.opens / 60.0f) << "parked bullets open too";
    EXPECT_FLOAT_EQ(c.records[0].y, kBossY + c.height + 200.0f / 60.0f);
  }
}

TEST_F(Boss5ShotsTest, FansOfThreeStraddleTheAimAndRingsGoRoundFromIt) {
  for (int call = 0; call < 20; ++call) {  // wave 0 is due on the twentieth call
    FireBoss5Shot40(0);
    FireBoss5Shot41(0);
  }
  struct Fan {
    FanBulletSlot56* records;
    float muzzleX;
  };
  for (const Fan& f : {Fan{gBoss5Shot40, 60}, Fan{gBoss5Shot41, 360}}) {
    const double aim = AimFrom(kBossX + f.muzzleX, kBossY + 100, 20.0);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f.records[i].x, kBossX + f.muzzleX);
      EXPECT_EQ(f.records[i].speed, 150.0f);
      EXPECT_NEAR(TurnBetween(aim, f.records[i].angle), 12.0 * (i - 1), 1e-3) << i;
    }
    EXPECT_EQ(f.records[3].active, 0);
  }
  for (int i = 0; i < 12; ++i) LaunchBoss5Shot39(i);
  const double aim = AimFrom(kBossX + 310, kBossY + 130, 20.0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(gBoss5Shot39[i].speed, 140.0f);
    EXPECT_NEAR(std::remainder(TurnBetween(aim, gBoss5Shot39[i].angle) - 30.0 * i, 360.0), 0.0, 1e-3) << i;
  }
}

// ---- Volleys and sprays.

TEST_F(Boss5ShotsTest, VolleysLeaveAsArchesOnTheirFirstDueCallAndFourOfThemSlide) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* records;
    int firstDue;
    float x, top, fall, slide;
  };
  const Case cases[] = {
      {FireBoss5Shot48, MoveBoss5Shot48, gBoss5Shot48, 10, 210, 60, 210, 0},
      {FireBoss5Shot49, MoveBoss5Shot49, gBoss5Shot49, 10, 180, 30, 250, 30},
      {FireBoss5Shot50, MoveBoss5Shot50, gBoss5Shot50, 10, 240, 30, 250, -30},
      {FireBoss5Shot51, MoveBoss5Shot51, gBoss5Shot51, 10, 150, 60, 110, 90},
      {FireBoss5Shot52, MoveBoss5Shot52, gBoss5Shot52, 10, 270, 60, 110, -90},
      {FireBoss5Shot53, MoveBoss5Shot53, gBoss5Shot53, 60, 90, 30, 280, 0},
      {FireBoss5Shot54, MoveBoss5Shot54, gBoss5Shot54, 60, 330, 30, 280, 0},
  };
  const float arch[] = {0, 23, 30, 23, 0};
  const float memberDrift[] = {-100, -50, 0, 50, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    for (int call = 1; call < c.firstDue; ++call) c.fire(0);
    EXPECT_EQ(c.records[0].active, 0);
    c.fire(0);
    for (int m = 0; m < 5; ++m) {
      EXPECT_EQ(c.records[m].active, 1);
      EXPECT_EQ(c.records[m].x, kBossX + c.x);
      EXPECT_EQ(c.records[m].y, kBossY + c.top + arch[m]);
    }
    EXPECT_EQ(c.records[5].active, 0);
    c.move(0);
    for (int m = 0; m < 5; ++m) {
      EXPECT_NEAR(c.records[m].x, kBossX + c.x + (memberDrift[m] + c.slide) / 60.0, 1e-3) << m;
      EXPECT_NEAR(c.records[m].y, kBossY + c.top + arch[m] + c.fall / 60.0, 1e-3) << m;
    }
  }
}

TEST_F(Boss5ShotsTest, SpraysFallFromTheirMuzzlesAtTheSpeedAndSpreadOfTheirSize) {
  struct Case {
    void (*spawn)(int);
    void (*move)(int);
    std::span<BulletSlot32> records;
    float x, y, fall;
    std::vector<float> drift;  // in effect, per second
  };
  const Case cases[] = {
      {SpawnBoss5Shot55, MoveBoss5Shot55, gBoss5Shot55, 212, 200, 140, {-30, 30}},
      {SpawnBoss5Shot57, MoveBoss5Shot57, gBoss5Shot57, 242, 110, 140, {-30, 30}},
      {SpawnBoss5Shot59, MoveBoss5Shot59, gBoss5Shot59, 162, 150, 120, {-39, 0, 39}},
      {SpawnBoss5Shot62, MoveBoss5Shot62, gBoss5Shot62, 292, 110, 120, {-39, 0, 39}},
      {SpawnBoss5Shot63, MoveBoss5Shot63, gBoss5Shot63, 212, 200, 110, {-28, 28, -80, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    c.spawn(0);
    for (const BulletSlot32& r : c.records) {
      EXPECT_EQ(r.x, kBossX + c.x);
      EXPECT_EQ(r.y, kBossY + c.y);
    }
    for (int frame = 0; frame < 60; ++frame) c.move(0);
    for (std::size_t k = 0; k < c.records.size(); ++k) {
      EXPECT_NEAR(c.records[k].x, kBossX + c.x + c.drift[k], 0.01) << k;
      EXPECT_NEAR(c.records[k].y, kBossY + c.y + c.fall, 0.01) << k;
    }
  }
}

}  // namespace
