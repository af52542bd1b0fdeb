// Boss8's shot kinds as rows of their families on fresh pools: the streams' start, beat, bends and ship test;
// the spiral arms and rings with their beats, the restart after the test, their headings, bounds and turned
// draws; the drops' single file and crossing; and the rings that only the last boss fires.
#include "stages/scene8/boss8_shots.h"

#include <cmath>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "game/bomb_shards.h"
#include "game/bosses.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss8_shots.h"
#include "game/ship_state.h"
#include "support/fresh_pools_fixture.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class Boss8ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss8.x = 170.0f;
    gBoss8.y = 0.0f;
    gPlayerX = 370.0f;
    gPlayerY = 520.0f;
    gPlayerAlive = 0;
    gBombBurstActive = 0;
  }
  static void Calls(void (*fire)(int), int n) {
    for (int call = 0; call < n; ++call) fire(0);
  }
  template <typename Slot>
  static std::vector<int> Active(std::span<const Slot> slots) {
    std::vector<int> active;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].active) active.push_back(static_cast<int>(i));
    }
    return active;
  }
  template <typename Slot, std::size_t N>
  static std::vector<int> Active(const Slot (&slots)[N]) {
    return Active(std::span<const Slot>(slots));
  }
};

struct StreamKind {
  void (*fire)(int);
  void (*move)(int);
  WeaveSlot* slots;
};
const StreamKind kStreamKinds[] = {
    {FireBoss8Shot01, MoveBoss8Shot01, gBoss8Shot01}, {FireBoss8Shot02, MoveBoss8Shot02, gBoss8Shot02},
    {FireBoss8Shot03, MoveBoss8Shot03, gBoss8Shot03}, {FireBoss8Shot04, MoveBoss8Shot04, gBoss8Shot04},
    {FireBoss8Shot05, MoveBoss8Shot05, gBoss8Shot05}, {FireBoss8Shot06, MoveBoss8Shot06, gBoss8Shot06},
    {FireBoss8Shot07, MoveBoss8Shot07, gBoss8Shot07}, {FireBoss8Shot08, MoveBoss8Shot08, gBoss8Shot08},
};

// All eight leave from one muzzle, 220 and 60 from the boss's corner in whole pixels; 07 and 08 every second
// call (slot 0 on the 100th), the others every third (slot 0 on the 150th).
TEST_F(Boss8ShotsTest, TheStreamsLeaveOneMuzzleOnTheirBeat) {
  gBoss8.x = 170.9f;
  gBoss8.y = -0.5f;
  for (int k = 0; k < 8; ++k) {
    const StreamKind& s = kStreamKinds[k];
    const int spacing = k >= 6 ? 2 : 3;
    SCOPED_TRACE(k + 1);
    Calls(s.fire, spacing - 1);
    EXPECT_EQ(s.slots[1].active, 0);
    s.fire(0);
    EXPECT_EQ(s.slots[1].active, 1);
    EXPECT_EQ(s.slots[1].x, 390);
    EXPECT_EQ(s.slots[1].y, 60);
    Calls(s.fire, 49 * spacing - 1);
    EXPECT_EQ(s.slots[0].active, 0);
    s.fire(0);
    EXPECT_EQ(s.slots[0].active, 1) << "slot 0 closes the cycle";
    EXPECT_EQ(gBoss8.shotTicks[10 + k], 0);
  }
}

// The bends at a frame of 1/4 s: the steady streams age 5 a frame (ages 5, 10, 15, ... 35), the dense ones 12.5
// (12.5, 25, 37.5, ...). Each step is read from the window that holds the age; the mirrored kinds go the other
// way. Every bullet falls 6 a frame but G's first step, 4.
TEST_F(Boss8ShotsTest, EachStreamBendsByItsTableAndTheEvenKindsMirrorIt) {
  gFrameSeconds = 0.25f;
  const std::vector<int> d = {-3, -1, 0, 2, 4, 5, 9}, e = {-3, -1, 0, 1, 1, 1, 1}, f = {-3, -2, -2, -2, -2, -2, -2},
                         g = {-4, -3, -3, -3, -3, -3, -3};
  const std::vector<int>* steps[] = {&d, &d, &e, &e, &f, &f, &g, &g};
  for (int k = 0; k < 8; ++k) {
    const StreamKind& s = kStreamKinds[k];
    const int sign = k % 2 == 0 ? 1 : -1;
    Calls(s.fire, k >= 6 ? 2 : 3);
    WeaveSlot& bullet = s.slots[1];
    for (std::size_t frame = 0; frame < steps[k]->size(); ++frame) {
      const int32_t x = bullet.x, y = bullet.y;
      s.move(0);
      EXPECT_EQ(bullet.x - x, sign * (*steps[k])[frame]) << "kind " << k + 1 << " frame " << frame;
      EXPECT_EQ(bullet.y - y, k >= 6 && frame == 0 ? 4 : 6) << "kind " << k + 1 << " frame " << frame;
    }
  }
}

// Unlike the earlier bosses' streams these destroy the ship; the bullet flies on, the bomb does not clear it,
// and it is freed once below the field, where it stands.
TEST_F(Boss8ShotsTest, AStreamBulletDestroysTheShipInItsBoxAndFliesOn) {
  Calls(FireBoss8Shot01, 3);
  WeaveSlot& bullet = gBoss8Shot01[1];
  gPlayerAlive = 1;
  gPlayerX = 390.0f - 4.0f - 31.0f;  // after the first step the bullet stands 31 right of the corner
  gPlayerY = 60.0f + 6.0f - 20.0f;
  MoveBoss8Shot01(0);
  EXPECT_EQ(gPlayerAlive, 1);
  gPlayerX += 1.0f + 4.0f;  // and now 30, with the next step of -4
  gPlayerY += 6.0f;
  gBombBurstActive = 1;
  MoveBoss8Shot01(0);
  EXPECT_EQ(gPlayerAlive, 0);
  EXPECT_EQ(bullet.active, 1);
  bullet.y = 598;
  MoveBoss8Shot01(0);
  EXPECT_EQ(bullet.active, 0);
  EXPECT_EQ(bullet.y, 604) << "freed where it stands";
}

struct SpiralKind {
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
  AngleBulletSlot* slots;
  float muzzleX;
  int sign;  // of the launch heading
};
const SpiralKind kSpiralKinds[] = {
    {FireBoss8Shot09, MoveBoss8Shot09, DrawBoss8Shot09, gBoss8Shot09, 220, -1},
    {FireBoss8Shot10, MoveBoss8Shot10, DrawBoss8Shot10, gBoss8Shot10, 220, 1},
    {FireBoss8Shot11, MoveBoss8Shot11, DrawBoss8Shot11, gBoss8Shot11, 120, -1},
    {FireBoss8Shot12, MoveBoss8Shot12, DrawBoss8Shot12, gBoss8Shot12, 320, 1},
    {FireBoss8Shot13, MoveBoss8Shot13, DrawBoss8Shot13, gBoss8Shot13, 215, -1},
    {FireBoss8Shot14, MoveBoss8Shot14, DrawBoss8Shot14, gBoss8Shot14, 215, 1},
    {FireBoss8Shot15, MoveBoss8Shot15, DrawBoss8Shot15, gBoss8Shot15, 115, -1},
    {FireBoss8Shot16, MoveBoss8Shot16, DrawBoss8Shot16, gBoss8Shot16, 315, 1},
    {FireBoss8Shot17, MoveBoss8Shot17, DrawBoss8Shot17, gBoss8Shot17, 135, -1},
    {FireBoss8Shot18, MoveBoss8Shot18, DrawBoss8Shot18, gBoss8Shot18, 295, 1},
};

// The arms: step 1 on the 20th call, a step every ten calls, step 35 on the 360th, which brings the count back to
// 10 after the test, so step 1 comes again on the 370th. Slot 0 never flies.
TEST_F(Boss8ShotsTest, AnArmSendsAStepEveryTenCallsAcrossItsRestart) {
  for (int k = 0; k < 8; ++k) {
    const SpiralKind& s = kSpiralKinds[k];
    SCOPED_TRACE(k + 9);
    Calls(s.fire, 19);
    EXPECT_TRUE(Active(std::span<const AngleBulletSlot>(s.slots, 36)).empty());
    s.fire(0);
    EXPECT_EQ(Active(std::span<const AngleBulletSlot>(s.slots, 36)), std::vector<int>{1});
    EXPECT_FLOAT_EQ(s.slots[1].x, 170.0f + s.muzzleX);
    EXPECT_FLOAT_EQ(s.slots[1].y, 130.0f);
    EXPECT_EQ(s.slots[1].speed, 110.0f);
    EXPECT_NEAR(s.slots[1].angle, s.sign * kPi / 18.0f, 1e-6f);
    Calls(s.fire, 339);
    EXPECT_EQ(s.slots[34].active, 1);
    EXPECT_EQ(s.slots[35].active, 0);
    s.fire(0);
    EXPECT_EQ(s.slots[35].active, 1) << "step 35 on the 360th call";
    EXPECT_NEAR(s.slots[35].angle, s.sign * 35.0f * kPi / 18.0f, 1e-5f);
    EXPECT_EQ(gBoss8.shotTicks[k], 10);
    EXPECT_EQ(s.slots[0].active, 0);
    s.slots[1].active = 0;
    Calls(s.fire, 9);
    EXPECT_EQ(s.slots[1].active, 0);
    s.fire(0);
    EXPECT_EQ(s.slots[1].active, 1) << "step 1 again on the 370th";
  }
}

// The spiral rings: a bullet every call through three turns of 36, none on the 1st, 37th and 73rd call; slot
// 107 on the 108th, after which the count starts again from 0. A slot still in flight is skipped.
TEST_F(Boss8ShotsTest, ASpiralRingSendsThreeTurnsOf35AndSkipsASlotInFlight) {
  for (int k = 8; k < 10; ++k) {
    const SpiralKind& s = kSpiralKinds[k];
    SCOPED_TRACE(k + 9);
    std::vector<int> launched;
    for (int call = 1; call <= 108; ++call) {
      const std::vector<int> before = Active(std::span<const AngleBulletSlot>(s.slots, 108));
      s.fire(0);
      const std::vector<int> after = Active(std::span<const AngleBulletSlot>(s.slots, 108));
      if (call == 1 || call == 37 || call == 73) {
        EXPECT_EQ(after, before) << call;
      }
      if (after.size() > before.size()) launched.push_back(call);
    }
    EXPECT_EQ(launched.size(), 105u);
    EXPECT_EQ(gBoss8.shotTicks[k], 0);
    EXPECT_EQ(s.slots[0].active + s.slots[36].active + s.slots[72].active, 0);
    EXPECT_NEAR(s.slots[37].angle, s.slots[1].angle, 1e-6f) << "each turn starts again at step 1";
    EXPECT_NEAR(s.slots[107].angle, s.sign * 35.0f * kPi / 18.0f, 1e-5f);
    s.slots[2].active = 1;
    s.slots[2].x = 1.0f;
    s.fire(0);
    s.fire(0);
    s.fire(0);
    EXPECT_EQ(s.slots[2].x, 1.0f) << "still in flight: not launched again";
  }
}

// With θ = 10° × step, a minus arm moves along (-cos θ, +sin θ) and a plus arm along (+cos θ, +sin θ): step 9
// falls straight, step 1 leaves outward, step 18 inward and step 27 rises.
TEST_F(Boss8ShotsTest, MinusArmsTurnCounterClockwiseAndPlusArmsMirrorThem) {
  struct Case {
    int kind, step;
    float dx, dy;  // per second, roughly
  };
  const float c1 = 110.0f * std::cos(kPi / 18.0f), s1 = 110.0f * std::sin(kPi / 18.0f);
  for (const Case c : {Case{0, 9, 0, 110}, Case{1, 9, 0, 110}, Case{0, 1, -c1, s1}, Case{1, 1, c1, s1},
                       Case{0, 18, 110, 0}, Case{1, 18, -110, 0}, Case{4, 27, 0, -110}, Case{5, 27, 0, -110}}) {
    const SpiralKind& s = kSpiralKinds[c.kind];
    s.slots[3].active = 0;
    gBoss8.shotTicks[c.kind] = 0;
    // The launch through the arm's own entry point, as its emitter makes it.
    const auto launch = c.kind == 0   ? LaunchBoss8Shot09
                        : c.kind == 1 ? LaunchBoss8Shot10
                        : c.kind == 4 ? LaunchBoss8Shot13
                                      : LaunchBoss8Shot14;
    launch(3, c.step);
    const float x = s.slots[3].x, y = s.slots[3].y;
    s.move(0);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind + 9 << " step " << c.step);
    EXPECT_NEAR((s.slots[3].x - x) * 60.0f, c.dx, 0.01f);
    EXPECT_NEAR((s.slots[3].y - y) * 60.0f, c.dy, 0.01f);
  }
}

// Bounds: flying while x and y lie within [L, 800] and [L, 600], L -20 for the small arms and -30 for the large;
// between 620 and 800 a bullet is out of sight but flies on. The bomb burst parks them all.
TEST_F(Boss8ShotsTest, ArmsFlyInsideTheirBoundsAndTheBombParksThem) {
  struct Case {
    int kind;
    float x, y;
    bool flies;
  };
  // Step 18 of a minus arm moves right by 110 / 60 px a frame; the cases stand just before the step.
  for (const Case c :
       {Case{0, 700, 300, true}, Case{0, 798, 300, true}, Case{0, 798.5f, 300, false}, Case{0, -22, 300, false},
        Case{0, -21.5f, 300, true}, Case{4, -31.5f, 300, true}, Case{4, -32, 300, false}, Case{0, 300, -19.9f, true},
        Case{0, 300, -20.1f, false}, Case{4, 300, -29.9f, true}, Case{4, 300, 600.1f, false}}) {
    const SpiralKind& s = kSpiralKinds[c.kind];
    const auto launch = c.kind == 0 ? LaunchBoss8Shot09 : LaunchBoss8Shot13;
    s.slots[5].active = 0;
    launch(5, 18);
    s.slots[5].x = c.x;
    s.slots[5].y = c.y;
    s.move(0);
    EXPECT_EQ(s.slots[5].active == 1, c.flies) << c.kind + 9 << " at " << c.x << ", " << c.y;
  }
  LaunchBoss8Shot17(40, 4);
  gBombBurstActive = 1;
  MoveBoss8Shot17(0);
  EXPECT_EQ(gBoss8Shot17[40].active, 0);
  EXPECT_EQ(gBoss8Shot17[40].y, kParkY);
}

// The ship test: 10..30 and 20..30 for the small arms, 0..30 and 10..30 for the large; the bullet flies on.
TEST_F(Boss8ShotsTest, ArmsMeetTheShipOverTheirOwnBoxes) {
  struct Case {
    int kind;
    float dx, dy;
    bool hits;
  };
  for (const Case c : {Case{0, 10, 20, true}, Case{0, 9.5f, 20, false}, Case{0, 30, 19.5f, false}, Case{4, 0, 10, true},
                       Case{4, -0.5f, 10, false}, Case{8, 30, 30, true}}) {
    const SpiralKind& s = kSpiralKinds[c.kind];
    s.slots[6].active = 1;
    s.slots[6].speed = 0.0f;
    s.slots[6].x = 300.0f + c.dx;
    s.slots[6].y = 300.0f + c.dy;
    gPlayerX = gPlayerY = 300.0f;
    gPlayerAlive = 1;
    s.move(0);
    EXPECT_EQ(gPlayerAlive == 0, c.hits) << c.kind + 9 << " at " << c.dx << ", " << c.dy;
    EXPECT_EQ(s.slots[6].active, 1);
  }
}

// The draw keeps the heading's whole degrees in the record and turns the picture back by them: a minus arm's
// bullet falling straight (-90 degrees) has the top of its picture turned to the left, a plus arm's (+90) to the
// right. Parked bullets draw nothing in the field.
class Boss8SpiralDrawTest : public DrawTest {};

TEST_F(Boss8SpiralDrawTest, EachArmTurnsItsPictureBackByTheWholeDegreesOfItsHeading) {
  constexpr uint16_t kMark = 0xFFFF, kBody = 0x0010;
  // A 30-pixel ball with a mark along its top edge.
  const int ball = MakePicture(30, 30, [](int, int y) { return y < 4 ? kMark : kBody; });
  const int saved[] = {gImgVall3013, gImgVall3014};
  gImgVall3013 = gImgVall3014 = ball;
  ResetObjectsA();
  ResetObjectsB();
  gBoss8.x = 170.0f;
  gBoss8.y = 0.0f;
  struct Case {
    void (*launch)(int, int);
    void (*draw)(int);
    AngleBulletSlot* slots;
    int degrees;
    bool markLeft;
  };
  for (const Case c : {Case{LaunchBoss8Shot13, DrawBoss8Shot13, gBoss8Shot13, -90, true},
                       Case{LaunchBoss8Shot14, DrawBoss8Shot14, gBoss8Shot14, 90, false}}) {
    zoDraw::Clear(0);
    c.launch(9, 9);
    c.slots[9].x = 300.0f;
    c.slots[9].y = 300.0f;
    c.draw(0);
    EXPECT_EQ(c.slots[9].degrees, c.degrees);
    EXPECT_EQ(c.slots[0].degrees, -3) << "a parked record keeps its reset heading";
    EXPECT_EQ(Back(301, 315), c.markLeft ? kMark : kBody);
    EXPECT_EQ(Back(328, 315), c.markLeft ? kBody : kMark);
    EXPECT_EQ(Back(315, 301), kBody);
  }
  gImgVall3013 = saved[0];
  gImgVall3014 = saved[1];
}

// Drops: one every ten calls in single file, drop 18 on the 190th call and drop 0 again on the 200th; record 19
// never flies. The slanting pair starts 304 apart and crosses under the hull's middle; a drop has no side bound.
TEST_F(Boss8ShotsTest, DropsFallInSingleFileAndTheSlantingPairCrosses) {
  Calls(FireBoss8Shot21, 10);
  EXPECT_EQ(Active(gBoss8Shot21), std::vector<int>{0});
  EXPECT_FLOAT_EQ(gBoss8Shot21[0].x, 190.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot21[0].y, 110.0f);
  Calls(FireBoss8Shot21, 180);
  EXPECT_EQ(Active(gBoss8Shot21).size(), 19u);
  gBoss8Shot21[0].active = 0;
  Calls(FireBoss8Shot21, 10);
  EXPECT_EQ(gBoss8Shot21[0].active, 1) << "drop 0 again on the 200th call";
  EXPECT_EQ(gBoss8Shot21[19].active, 0);
  Calls(FireBoss8Shot23, 10);
  Calls(FireBoss8Shot24, 10);
  EXPECT_FLOAT_EQ(gBoss8Shot24[0].x - gBoss8Shot23[0].x, 304.0f);
  for (int frame = 0; frame < 61; ++frame) {
    MoveBoss8Shot23(0);
    MoveBoss8Shot24(0);
  }
  EXPECT_GT(gBoss8Shot23[0].x, gBoss8Shot24[0].x) << "crossed";
  gBoss8Shot23[0].x = 900.0f;
  gBoss8Shot23[0].y = 590.0f;
  MoveBoss8Shot23(0);
  EXPECT_EQ(gBoss8Shot23[0].active, 1) << "beside the field it flies on";
  EXPECT_GT(gBoss8Shot23[0].x, 900.0f);
  Calls(MoveBoss8Shot23, 10);
  EXPECT_EQ(gBoss8Shot23[0].active, 0);
  // The big box: a straight drop 50 left of and 80 above the ship's corner still meets it.
  gBoss8Shot22[0] = {};
  gBoss8Shot22[0].active = 1;
  gPlayerX = 300.0f;
  gPlayerY = 400.0f;
  gBoss8Shot22[0].x = 250.0f;
  gBoss8Shot22[0].y = 320.0f - 150.0f * kFrame;
  gPlayerAlive = 1;
  MoveBoss8Shot22(0);
  EXPECT_EQ(gPlayerAlive, 0);
}

// The rings only the last boss fires: Boss8Shot28 a ring of 30 every ten calls without a gap (its tenth on the
// 100th call, the next first ring on the 110th); Boss8Shot27 all ten in the first 100 calls of 1000; Boss8Shot41
// from 40 higher up at 100 px/s. Each ring's first bullet starts on the line to 20 right of and below the ship.
TEST_F(Boss8ShotsTest, TheRingsComeOnTheirBeatsAimedAtTheShip) {
  Calls(FireBoss8Shot28, 100);
  EXPECT_EQ(Active(gBoss8Shot28).size(), 300u);
  for (FanBulletSlot56& r : gBoss8Shot28) r.active = 0;
  Calls(FireBoss8Shot28, 9);
  EXPECT_TRUE(Active(gBoss8Shot28).empty());
  FireBoss8Shot28(0);
  EXPECT_EQ(Active(gBoss8Shot28).size(), 30u);

  Calls(FireBoss8Shot27, 100);
  EXPECT_EQ(Active(gBoss8Shot27).size(), 200u);
  for (FanBulletSlot56& r : gBoss8Shot27) r.active = 0;
  Calls(FireBoss8Shot27, 900);
  EXPECT_TRUE(Active(gBoss8Shot27).empty());
  Calls(FireBoss8Shot27, 10);
  EXPECT_EQ(Active(gBoss8Shot27).size(), 20u) << "the next cycle's first ring";

  gPlayerX = 200.0f;
  gPlayerY = 500.0f;
  Calls(FireBoss8Shot41, 30);
  EXPECT_EQ(Active(gBoss8Shot41).size(), 30u);
  EXPECT_FLOAT_EQ(gBoss8Shot41[0].x, 390.0f);
  EXPECT_FLOAT_EQ(gBoss8Shot41[0].y, 180.0f);
  EXPECT_EQ(gBoss8Shot41[0].speed, 100.0f);
  EXPECT_NEAR(gBoss8Shot41[0].angle, std::atan2(520.0f - 180.0f, 220.0f - 390.0f), 1e-5f);
  EXPECT_NEAR(gBoss8Shot41[15].angle - gBoss8Shot41[0].angle, kPi, 1e-5f);
  // With the ship straight below the muzzle the ring is aimed down; level with it, up.
  for (const auto& [y, angle] : {std::pair{400.0f, kPi / 2.0f}, std::pair{160.0f, 1.5f * kPi}}) {
    for (FanBulletSlot56& r : gBoss8Shot26) r.active = 0;
    gPlayerX = 390.0f - 20.0f;
    gPlayerY = y;
    LaunchBoss8Shot26(0);
    EXPECT_NEAR(gBoss8Shot26[0].angle, angle, 1e-5f) << y;
  }
}

// Called from the scene-9 boss, whose Boss8 stays parked, Boss8Shot41's rings leave far outside the field and
// their first move parks them.
TEST_F(Boss8ShotsTest, Boss8Shot41FromTheParkedBossIsParkedOnItsFirstMove) {
  gBoss8.x = kParkX;
  gBoss8.y = kParkY;
  Calls(FireBoss8Shot41, 30);
  EXPECT_EQ(Active(gBoss8Shot41).size(), 30u);
  MoveBoss8Shot41(0);
  EXPECT_TRUE(Active(gBoss8Shot41).empty());
}

}  // namespace
