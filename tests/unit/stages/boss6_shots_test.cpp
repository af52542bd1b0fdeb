// Boss6's 30 shot kinds as rows of their families, on pools fresh from the reset, with the boss at rest at
// (210, 0): the beams' flash, their one hit test and the reset that covers only the left one; the fans' count
// and the order of its wrap; one launch of each kind from its own muzzle; the diagonal volleys, the draws that
// depart from the families' usual ones, the boxes, and the streams and whips that come in mirror pairs.
#include "stages/scene6/boss6_shots.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "enemies/bullet_rules.h"
#include "engine/random.h"
#include "game/bomb_shards.h"
#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "game/ship_state.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr float kBossX = 210.0f, kBossY = 0.0f;

class Boss6ShotsTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    saved_ = {gImgValarm51, gImgVal402A, gImgVal13, gImgVal20241};
    // Cell k of each strip filled with k + 1; VAL13's one cell with 9.
    gImgValarm51 = MakePicture(360, 400, [](int x, int) { return static_cast<uint16_t>(x / 90 + 1); });
    gImgVal402A = MakePicture(200, 40, [](int x, int) { return static_cast<uint16_t>(x / 40 + 1); });
    gImgVal20241 = MakePicture(480, 20, [](int x, int) { return static_cast<uint16_t>(x / 20 + 1); });
    gImgVal13 = MakeFilled(16, 16, 9);
    gBoss6Shot14 = BeamSlot{};  // as at start-up: no reset writes it
    Fresh();
  }
  // Every pool as the resets leave it, the boss at rest, the ship far from every muzzle.
  static void Fresh() {
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = 1.0f / 60.0f;
    gBoss6.x = kBossX;
    gBoss6.y = kBossY;
    gPlayerX = 0.0f;
    gPlayerY = 500.0f;
    gPlayerAlive = 1;
    gBombBurstActive = 0;
    zoDraw::Clear(0);
  }
  void TearDown() override {
    gImgValarm51 = saved_[0];
    gImgVal402A = saved_[1];
    gImgVal13 = saved_[2];
    gImgVal20241 = saved_[3];
    DrawTest::TearDown();
  }

 private:
  std::array<int32_t, 4> saved_{};
};

template <typename Record, std::size_t N>
int Active(const Record (&records)[N]) {
  int n = 0;
  for (const Record& r : records) n += r.active != 0 ? 1 : 0;
  return n;
}

// The schedule spawns both beams on every frame of a window, before the scene draws them. Beam 13 stands at
// x 246 to 335 and beam 14 at 464 to 553, from y 205 down; the ship is tested on the frame a beam fires only.
TEST_F(Boss6ShotsTest, BeamsShowFourFramesInFiveAndTestTheShipOnlyOnTheFrameTheyFire) {
  gBoss6Shot13.frame = 0;  // as every beam but the first after a reset
  struct Frame {
    float shipX, shipY;  // the ship's corner on this frame
    int left, right;     // the cells shown (1 to 4), 0 for none
    bool hit;
  };
  // The ship's middle under beam 13 (x 246 + 45 - 30) and its top 100 below the beam's: inside the box.
  constexpr float kUnderLeft = 261.0f, kInBox = 305.0f;
  const Frame frames[] = {
      {0, 500, 1, 1, false},              // both fire; the ship is elsewhere
      {kUnderLeft, kInBox, 2, 2, false},  // moved into the beam after its firing frame
      {kUnderLeft, kInBox, 3, 3, false},
      {kUnderLeft, kInBox, 4, 4, false},
      {kUnderLeft, kInBox, 0, 0, false},  // the spawn finds the beams still out, the draw puts them out
      {kUnderLeft, kInBox, 1, 1, true},   // fired again, onto the ship
      {0, 500, 2, 2, false},
  };
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    const Frame& frame = frames[f];
    gPlayerX = frame.shipX;
    gPlayerY = frame.shipY;
    gPlayerAlive = 1;
    zoDraw::Clear(0);
    SpawnBoss6Shot13();
    SpawnBoss6Shot14();
    DrawBoss6Shot13();
    DrawBoss6Shot14();
    SCOPED_TRACE(f);
    EXPECT_EQ(Back(246, 205), frame.left);
    EXPECT_EQ(Back(553, 604 - 5), frame.right);
    EXPECT_EQ(gPlayerAlive == 0, frame.hit);
  }
  EXPECT_EQ(gBoss6Shot13.x, kBossX + 36);
  EXPECT_EQ(gBoss6Shot14.x, kBossX + 254);
  EXPECT_EQ(gBoss6Shot14.y, kBossY + 205);
}

// A beam fired while the ship is down tests nothing, and a spawn while the beam shows is no firing at all.
TEST_F(Boss6ShotsTest, ABeamTestsNothingWhileTheShipIsDownOrWhileItStillShows) {
  gPlayerX = 261.0f;
  gPlayerY = 305.0f;
  gPlayerAlive = 0;
  SpawnBoss6Shot13();
  EXPECT_EQ(gBoss6Shot13.active, 1);
  gPlayerAlive = 1;
  SpawnBoss6Shot13();
  EXPECT_EQ(gPlayerAlive, 1u);
}

// The reset writes the left beam's record and not the right one's, which keeps what its last beam left: out,
// at frame 0, where it stood. The left one is parked with a random frame.
TEST_F(Boss6ShotsTest, TheResetCoversTheLeftBeamAndLeavesTheRightOne) {
  for (int frame = 0; frame < 12; ++frame) {
    SpawnBoss6Shot13();
    SpawnBoss6Shot14();
    DrawBoss6Shot13();
    DrawBoss6Shot14();
    gBoss6.x += 7.0f;  // the boss moves on; each new beam stands where it was fired
  }
  SpawnBoss6Shot14();
  for (int frame = 0; frame < 5; ++frame) DrawBoss6Shot14();
  const BeamSlot left = gBoss6Shot13, right = gBoss6Shot14;
  ASSERT_EQ(right.active, 0);
  ASSERT_EQ(right.frame, 0);

  const uint64_t drawsBefore = RandDrawCount();
  ResetObjectsB();
  EXPECT_GE(gBoss6Shot13.frame, 0);
  EXPECT_LT(gBoss6Shot13.frame, 10);
  EXPECT_EQ(gBoss6Shot13.active, 0);
  EXPECT_EQ(gBoss6Shot13.x, kParkX);
  EXPECT_EQ(gBoss6Shot13.y, kParkY);
  EXPECT_NE(left.x, kParkX);
  EXPECT_EQ(gBoss6Shot14.frame, right.frame);
  EXPECT_EQ(gBoss6Shot14.x, right.x);
  EXPECT_EQ(gBoss6Shot14.y, right.y);
  EXPECT_EQ(gBoss6Shot14.active, 0);
  EXPECT_GT(RandDrawCount(), drawsBefore);
}

// The fans' count runs 1 to the cycle and the waves are tested before it wraps: the last wave of 09 leaves on
// the 150th call, and the 151st call sees 1; 11's count reaches 200 with no wave due and sees 1 on the next.
TEST_F(Boss6ShotsTest, FansReleaseTheirWavesOnTheirCountsAndWrapAfterTheTest) {
  struct Case {
    int calls;
    int wide, narrow;  // records in flight (the tests move nothing)
    int32_t wideTick, narrowTick;
  };
  const Case cases[] = {
      {19, 0, 0, 19, 19},      {20, 0, 5, 20, 20},    {30, 7, 5, 30, 30},    {60, 14, 10, 60, 60},
      {149, 28, 20, 149, 149}, {150, 35, 20, 0, 150}, {151, 35, 20, 1, 151}, {160, 35, 25, 10, 160},
      {199, 35, 25, 49, 199},  {200, 35, 25, 50, 0},  {201, 35, 25, 51, 1},
  };
  int done = 0;
  for (const Case& c : cases) {
    for (; done < c.calls; ++done) {
      FireBoss6Shot09(0);
      FireBoss6Shot11(0);
    }
    SCOPED_TRACE(c.calls);
    EXPECT_EQ(Active(gBoss6Shot09), c.wide);
    EXPECT_EQ(Active(gBoss6Shot11), c.narrow);
    EXPECT_EQ(gBoss6Shot09[0].tick, c.wideTick);
    EXPECT_EQ(gBoss6Shot09[34].tick, c.wideTick);
    EXPECT_EQ(gBoss6Shot11[24].tick, c.narrowTick);
  }
  // Every wave once a cycle: wave 4 of 09 (records 28 to 34) came on call 150 only.
  EXPECT_EQ(gBoss6Shot09[28].active, 1);
}

// A wave that falls due again relaunches its free shots from the muzzle; the one still in flight flies on.
TEST_F(Boss6ShotsTest, AFanShotStillInFlightIsNotRelaunchedButTheRestOfItsWaveIs) {
  for (int call = 0; call < 30; ++call) FireBoss6Shot10(0);
  for (int i = 0; i < 6; ++i) ParkBullet(gBoss6Shot10[i]);
  gBoss6Shot10[6].x = 400.0f;
  gBoss6Shot10[6].y = 300.0f;
  gBoss6.x = 150.0f;
  for (int call = 30; call < 180; ++call) FireBoss6Shot10(0);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(gBoss6Shot10[i].x, 150.0f + 210) << i;
    EXPECT_EQ(gBoss6Shot10[i].y, kBossY + 80) << i;
  }
  EXPECT_EQ(gBoss6Shot10[6].x, 400.0f);
  EXPECT_EQ(gBoss6Shot10[6].y, 300.0f);
}

// A wave is a fan 12 degrees a shot about the line from the muzzle to 20 pixels inside the ship's corner; with
// the ship level with it (dx 0) the line points straight down, or straight up when dy is 0 or less.
TEST_F(Boss6ShotsTest, AWaveFansOutAboutTheLineToTheShip) {
  struct Case {
    float shipX, shipY;
    float middle;  // heading of the wave's middle shot
  };
  const float step = 2.0f * kPi / 30.0f;
  const float muzzleX = kBossX + 50, muzzleY = kBossY + 80;
  for (const Case c : {Case{muzzleX - 20, 400, kPi / 2}, Case{muzzleX - 20, muzzleY - 20, 3 * kPi / 2},
                       Case{muzzleX - 20, 0, 3 * kPi / 2}, Case{muzzleX + 180, muzzleY + 180, kPi / 4}}) {
    Fresh();
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    for (int call = 0; call < 30; ++call) FireBoss6Shot09(0);
    SCOPED_TRACE(c.shipY);
    EXPECT_NEAR(gBoss6Shot09[3].angle, c.middle, 1e-5f);
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(gBoss6Shot09[i].angle - gBoss6Shot09[3].angle, (i - 3) * step, 1e-5f);
  }
}

struct Launch {
  std::string kind;
  std::function<void()> fire;
  int calls;
  std::function<std::array<float, 2>()> at;  // the record that the calls launch
  float dx, dy;                              // from the boss's corner
};

TEST_F(Boss6ShotsTest, EachKindLeavesFromItsOwnMuzzleOnItsFirstDueCall) {
  const auto xy = [](const auto& r) { return std::array<float, 2>{static_cast<float>(r.x), static_cast<float>(r.y)}; };
  const Launch launches[] = {
      {"01", [] { FireBoss6Shot01(0); }, 3, [&] { return xy(gBoss6Shot01[1]); }, 110, 140},
      {"02", [] { FireBoss6Shot02(0); }, 3, [&] { return xy(gBoss6Shot02[1]); }, 250, 140},
      {"05", [] { FireBoss6Shot05(0); }, 150, [&] { return xy(gBoss6Shot05[0]); }, 110, 140},
      {"07", [] { FireBoss6Shot07(0); }, 1, [&] { return xy(gBoss6Shot07[6]); }, 175, 30},
      {"08", [] { FireBoss6Shot08(0); }, 1, [&] { return xy(gBoss6Shot08[0]); }, 175, 30},
      {"09", [] { FireBoss6Shot09(0); }, 30, [&] { return xy(gBoss6Shot09[6]); }, 50, 80},
      {"10", [] { FireBoss6Shot10(0); }, 30, [&] { return xy(gBoss6Shot10[0]); }, 210, 80},
      {"11", [] { FireBoss6Shot11(0); }, 20, [&] { return xy(gBoss6Shot11[4]); }, 30, 130},
      {"12", [] { FireBoss6Shot12(0); }, 160, [&] { return xy(gBoss6Shot12[24]); }, 330, 130},
      {"15", [] { FireBoss6Shot15(0); }, 10, [&] { return xy(gBoss6Shot15[2]); }, 170, 120},
      {"16", [] { FireBoss6Shot16(0); }, 10, [&] { return xy(gBoss6Shot16[0]); }, 110, 60},
      {"17", [] { FireBoss6Shot17(0); }, 100, [&] { return xy(gBoss6Shot17[47]); }, 230, 90},
      {"18", [] { FireBoss6Shot18(0); }, 10, [&] { return xy(gBoss6Shot18[1]); }, 160, 83},
      {"19", [] { FireBoss6Shot19(0); }, 10, [&] { return xy(gBoss6Shot19[4]); }, 200, 60},
      {"20", [] { FireBoss6Shot20(0); }, 30, [&] { return xy(gBoss6Shot20[0]); }, 130, 60},
      {"21", [] { FireBoss6Shot21(0); }, 300, [&] { return xy(gBoss6Shot21[49]); }, 230, 60},
      {"22", [] { SpawnBoss6Shot22(0); }, 1, [&] { return xy(gBoss6Shot22[1]); }, 182, 200},
      {"24", [] { SpawnBoss6Shot24(0); }, 1, [&] { return xy(gBoss6Shot24[0]); }, 212, 110},
      {"28", [] { SpawnBoss6Shot28(0); }, 1, [&] { return xy(gBoss6Shot28[2]); }, 102, 110},
      {"30", [] { SpawnBoss6Shot30(0); }, 1, [&] { return xy(gBoss6Shot30[3]); }, 182, 200},
  };
  gBoss6.x = 150.5f;  // the streams start from the boss's whole pixels
  gBoss6.y = 10.0f;
  for (const Launch& l : launches) {
    const std::array<float, 2> muzzle = {(l.kind < "07" ? 150.0f : 150.5f) + l.dx, 10.0f + l.dy};
    for (int call = 1; call < l.calls; ++call) l.fire();
    EXPECT_NE(l.at(), muzzle) << l.kind << " before its due call";
    l.fire();
    EXPECT_EQ(l.at(), muzzle) << l.kind;
  }
}

// 18 slides right and 19 left at 100 a second as they fall at 120; their outer members go twice as fast with
// their drift. They leave only below the field: past its side they stay in flight, and unreleased.
TEST_F(Boss6ShotsTest, TheDiagonalVolleysLeaveOnlyAtTheBottomWhereverTheySlid) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* volley;
    int member;   // 0 to 4
    float speed;  // sideways, px/s
  };
  const Case cases[] = {{FireBoss6Shot18, MoveBoss6Shot18, gBoss6Shot18, 4, 200},
                        {FireBoss6Shot19, MoveBoss6Shot19, gBoss6Shot19, 0, -200},
                        {FireBoss6Shot18, MoveBoss6Shot18, gBoss6Shot18, 2, 100},
                        {FireBoss6Shot20, MoveBoss6Shot20, gBoss6Shot20, 2, 0}};
  for (const Case& c : cases) {
    Fresh();
    for (int call = 0; call < 30; ++call) c.fire(0);
    BulletSlot32& r = c.volley[c.member];
    const float x0 = r.x, y0 = r.y;
    int frames = 0, offField = 0;
    while (r.active != 0 && frames < 1000) {
      c.move(0);
      ++frames;
      if (r.active != 0 && (r.x > 620 || r.x < 160)) ++offField;
      if (frames == 60) {
        EXPECT_NEAR(r.x - x0, c.speed, 0.05f) << c.member;
        EXPECT_NEAR(r.y - y0, 120.0f, 0.05f);
      }
    }
    EXPECT_NEAR(frames, (600.0f - y0) / 2.0f, 1.0f) << c.member;
    EXPECT_GT(r.y, 2000.0f) << "parked below";
    EXPECT_EQ(offField > 0, c.speed != 0) << c.member;
  }
}

// The member-cell volleys show cell m of VAL402 for member m and leave the frame; the sprays show VAL13's one
// keyed cell and leave the frame; the glowing volleys walk the frame through VAL20241's strip.
TEST_F(Boss6ShotsTest, VolleysAndSpraysDrawTheirOwnCells) {
  for (int call = 0; call < 10; ++call) FireBoss6Shot16(0);
  for (int call = 0; call < 30; ++call) FireBoss6Shot20(0);
  SpawnBoss6Shot25(0);
  ASSERT_EQ(gBoss6Shot20[0].active, 1);
  gBoss6Shot20[0].x = 500.0f;
  gBoss6Shot20[0].y = 400.0f;
  gBoss6Shot20[0].frame = 5;
  gBoss6Shot25[1].x = 560.0f;
  gBoss6Shot25[1].y = 500.0f;
  // The members of 16 stand in one column at their arch heights: separate them to see each cell.
  for (int m = 0; m < 5; ++m) {
    gBoss6Shot16[m].x = 200.0f + 60 * m;
    gBoss6Shot16[m].y = 300.0f;
    gBoss6Shot16[m].frame = 3;
  }
  gBoss6Shot25[1].frame = 7;
  DrawBoss6Shot16(0);
  DrawBoss6Shot20(0);
  DrawBoss6Shot25(0);
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(Back(200 + 60 * m + 1, 301), m + 1) << m;
    EXPECT_EQ(gBoss6Shot16[m].frame, 3);
  }
  EXPECT_EQ(Back(501, 401), 6);
  EXPECT_EQ(gBoss6Shot20[0].frame, 6);
  EXPECT_EQ(Back(561, 501), 9);
  EXPECT_EQ(gBoss6Shot25[1].frame, 7);
}

// The member-cell volleys hit within 0..20 of the ship's corner both ways, the glowing ones within 10..30 and
// 20..30, the sprays within 14..30 and 24..30; the fans within 10..30 and 20..30 of the ship's corner.
TEST_F(Boss6ShotsTest, EachKindHitsTheShipInItsOwnBox) {
  struct Case {
    std::string kind;
    void (*move)(int);
    float* x;
    float* y;
    int32_t* active;
    float dx, dy;  // the bullet's corner from the ship's, after its move (frame time 0)
    bool hit;
  };
  const Case cases[] = {
      {"15", MoveBoss6Shot15, &gBoss6Shot15[0].x, &gBoss6Shot15[0].y, &gBoss6Shot15[0].active, 0, 0, true},
      {"15", MoveBoss6Shot15, &gBoss6Shot15[0].x, &gBoss6Shot15[0].y, &gBoss6Shot15[0].active, 20, 21, false},
      {"17", MoveBoss6Shot17, &gBoss6Shot17[0].x, &gBoss6Shot17[0].y, &gBoss6Shot17[0].active, 20, 20, true},
      {"18", MoveBoss6Shot18, &gBoss6Shot18[0].x, &gBoss6Shot18[0].y, &gBoss6Shot18[0].active, 0, 0, false},
      {"18", MoveBoss6Shot18, &gBoss6Shot18[0].x, &gBoss6Shot18[0].y, &gBoss6Shot18[0].active, 10, 20, true},
      {"21", MoveBoss6Shot21, &gBoss6Shot21[0].x, &gBoss6Shot21[0].y, &gBoss6Shot21[0].active, 30, 30, true},
      {"22", MoveBoss6Shot22, &gBoss6Shot22[0].x, &gBoss6Shot22[0].y, &gBoss6Shot22[0].active, 14, 24, true},
      {"22", MoveBoss6Shot22, &gBoss6Shot22[0].x, &gBoss6Shot22[0].y, &gBoss6Shot22[0].active, 13, 24, false},
      {"11", MoveBoss6Shot11, &gBoss6Shot11[0].x, &gBoss6Shot11[0].y, &gBoss6Shot11[0].active, 10, 20, true},
      {"11", MoveBoss6Shot11, &gBoss6Shot11[0].x, &gBoss6Shot11[0].y, &gBoss6Shot11[0].active, 10, 31, false},
  };
  gFrameSeconds = 0.0f;  // nothing moves; the drifts and the falls add nothing
  gPlayerX = 300.0f;
  gPlayerY = 300.0f;
  for (const Case& c : cases) {
    *c.active = 1;
    *c.x = gPlayerX + c.dx;
    *c.y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    c.move(0);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.kind << " at " << c.dx << "," << c.dy;
  }
}

// The streams never hurt the ship, however they overlap it; the whips do, in their box.
TEST_F(Boss6ShotsTest, StreamsPassOverTheShipAndWhipsStrikeIt) {
  for (int call = 0; call < 3; ++call) FireBoss6Shot01(0);
  gPlayerX = static_cast<float>(gBoss6Shot01[1].x) - 15;
  gPlayerY = static_cast<float>(gBoss6Shot01[1].y) - 20;
  for (int frame = 0; frame < 3; ++frame) MoveBoss6Shot01(0);
  EXPECT_EQ(gPlayerAlive, 1u);
  FireBoss6Shot07(0);
  gPlayerX = gBoss6Shot07[0].x - 15;
  gPlayerY = gBoss6Shot07[0].y - 20;
  MoveBoss6Shot07(0);
  EXPECT_EQ(gPlayerAlive, 0u);
}

// 07 and 08 leave one muzzle as mirror images about it, curl down and end together when link 0 leaves, their
// links left where they were; the next fire sends a whole new chain.
TEST_F(Boss6ShotsTest, TheWhipsAreMirrorImagesThatEndWhereTheirFirstLinkLeaves) {
  FireBoss6Shot07(0);
  FireBoss6Shot08(0);
  const float muzzleX = kBossX + 175;
  int frames = 0;
  while (gBoss6Shot07[0].active != 0 && frames < 1000) {
    MoveBoss6Shot07(0);
    MoveBoss6Shot08(0);
    ++frames;
    for (int j = 0; j < 7; ++j) {
      ASSERT_NEAR(gBoss6Shot07[j].x + gBoss6Shot08[j].x, 2 * muzzleX, 0.01f) << frames << " link " << j;
      ASSERT_FLOAT_EQ(gBoss6Shot07[j].y, gBoss6Shot08[j].y) << frames << " link " << j;
    }
  }
  EXPECT_GT(gBoss6Shot07[0].y, 600.0f) << "gone out at the bottom";
  EXPECT_EQ(gBoss6Shot08[6].active, 0);
  EXPECT_GT(gBoss6Shot07[6].y, 100.0f) << "curled down";
  EXPECT_NE(gBoss6Shot07[6].x, kParkX);
  FireBoss6Shot07(0);
  for (int j = 0; j < 7; ++j) EXPECT_EQ(gBoss6Shot07[j].x, muzzleX) << j;
}

}  // namespace
