// Boss2's shot kinds as rows of their families, on fresh pools with the boss at rest at (180, 0): where each
// kind's first bullets leave, where the aimed kinds head, on which emitter calls each kind's cycle sends its
// waves, and how the volley of single aimed bullets (its own code) differs from the fans at the ship.
#include "stages/scene2/boss2_shots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/bullet_rules.h"
#include "game/bosses.h"
#include "game/pools/boss2_shots.h"
#include "game/ship_state.h"
#include "support/fresh_pools_fixture.h"

namespace {

struct Spot {
  int record;
  float x, y;
  bool operator==(const Spot&) const = default;
};

void PrintTo(const Spot& s, std::ostream* os) { *os << "#" << s.record << " (" << s.x << ", " << s.y << ")"; }

// The records of a pool in flight, with their places.
template <auto& Pool>
std::vector<Spot> InFlight() {
  std::vector<Spot> spots;
  for (int i = 0; i < static_cast<int>(std::size(Pool)); ++i) {
    if (Pool[i].active != 0) spots.push_back({i, Pool[i].x, Pool[i].y});
  }
  return spots;
}

// Whether any record of a pool is in flight; then every record is freed again, so that the next due tick finds
// its record free.
template <auto& Pool>
bool TakeLaunched() {
  bool launched = false;
  for (auto& r : Pool) {
    launched = launched || r.active != 0;
    ParkBullet(r);
  }
  return launched;
}

// The headings of a pool's records in flight, in degrees.
// The direction of (dx, dy) in degrees.
float Degrees(float dy, float dx) { return std::atan2(dy, dx) * 180.0f / kPi; }

template <auto& Pool>
std::vector<float> Headings() {
  std::vector<float> degrees;
  for (const auto& r : Pool) {
    if (r.active != 0) degrees.push_back(r.angle * 180.0f / kPi);
  }
  return degrees;
}

class Boss2ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss2.x = 180.0f;
    gBoss2.y = 0.0f;
    gPlayerX = 370.0f;
    gPlayerY = 400.0f;
    gPlayerAlive = 0;
    gBombBurstActive = 0;
  }
};

// From the boss at (180, 0): every muzzle is the boss's corner plus the kind's offsets.
TEST_F(Boss2ShotsTest, EachKindLeavesFromItsMuzzleOnItsFirstDueCall) {
  struct Case {
    const char* kind;
    void (*fire)(int);
    int calls;  // the first call that launches
    std::vector<Spot> (*inFlight)();
    std::vector<Spot> spots;
  };
  auto line = [](float x, float y) {
    std::vector<Spot> spots;
    for (int i = 0; i < 5; ++i) spots.push_back({i, x, y});
    return spots;
  };
  auto column = [](int first, int n, float x, float y) {
    std::vector<Spot> spots;
    for (int i = first; i < first + n; ++i) spots.push_back({i, x, y});
    return spots;
  };
  const Case cases[] = {
      {"01", FireBoss2Shot01, 1, InFlight<gBoss2Shot01>, line(270, 100)},
      {"03", FireBoss2Shot03, 1, InFlight<gBoss2Shot03>, line(265, 100)},
      {"08", FireBoss2Shot08, 1, InFlight<gBoss2Shot08>, line(505, 100)},
      {"10", FireBoss2Shot10, 1, InFlight<gBoss2Shot10>, line(485, 100)},
      {"11", FireBoss2Shot11, 10, InFlight<gBoss2Shot11>, {{0, 300, 130}, {1, 460, 130}}},
      {"12", FireBoss2Shot12, 10, InFlight<gBoss2Shot12>, {{0, 300, 130}, {1, 460, 130}}},
      {"13",
       FireBoss2Shot13,
       100,
       InFlight<gBoss2Shot13>,
       {{0, 330, 100}, {1, 450, 100}, {2, 270, 150}, {3, 510, 150}}},
      {"14", FireBoss2Shot14, 40, InFlight<gBoss2Shot14>, column(0, 5, 380, 130)},
      {"15", FireBoss2Shot15, 10, InFlight<gBoss2Shot15>, {{0, 390, 130}}},
      {"18", FireBoss2Shot18, 10, InFlight<gBoss2Shot18>, {{0, 300, 130}}},
      {"19", FireBoss2Shot19, 10, InFlight<gBoss2Shot19>, {{0, 480, 130}}},
      {"21", FireBoss2Shot21, 10, InFlight<gBoss2Shot21>, {{0, 390, 130}, {36, 390, 130}, {72, 390, 130}}},
      {"27", FireBoss2Shot27, 40, InFlight<gBoss2Shot27>, column(0, 5, 390, 130)},
      {"28", FireBoss2Shot28, 30, InFlight<gBoss2Shot28>, column(0, 7, 390, 130)},
      {"29", FireBoss2Shot29, 20, InFlight<gBoss2Shot29>, column(0, 7, 390, 130)},
      {"30", FireBoss2Shot30, 60, InFlight<gBoss2Shot30>, {{0, 270, 90}, {1, 270, 113}, {2, 270, 120}}},
      {"31", FireBoss2Shot31, 60, InFlight<gBoss2Shot31>, {{0, 510, 90}, {1, 510, 113}, {2, 510, 120}}},
      {"32", FireBoss2Shot32, 10, InFlight<gBoss2Shot32>, {{0, 180, 100}}},
      {"33", FireBoss2Shot33, 10, InFlight<gBoss2Shot33>, {{0, 470, 100}}},
      {"34", FireBoss2Shot34, 10, InFlight<gBoss2Shot34>, {{0, 290, 170}, {1, 490, 170}}},
      {"35", FireBoss2Shot35, 10, InFlight<gBoss2Shot35>, {{0, 255, 150}, {1, 525, 150}}},
      {"36",
       FireBoss2Shot36,
       25,
       InFlight<gBoss2Shot36>,
       {{0, 380, 154}, {1, 380, 183}, {2, 380, 194}, {3, 380, 200}, {4, 380, 194}, {5, 380, 183}, {6, 380, 154}}},
      {"37",
       FireBoss2Shot37,
       30,
       InFlight<gBoss2Shot37>,
       {{0, 330, 90}, {1, 330, 113}, {2, 330, 120}, {3, 330, 113}, {4, 330, 90}}},
      {"38",
       FireBoss2Shot38,
       30,
       InFlight<gBoss2Shot38>,
       {{0, 450, 90}, {1, 450, 113}, {2, 450, 120}, {3, 450, 113}, {4, 450, 90}}},
      {"39", FireBoss2Shot39, 1, InFlight<gBoss2Shot39>, column(0, 2, 392, 200)},
      {"41", FireBoss2Shot41, 1, InFlight<gBoss2Shot41>, column(0, 4, 392, 200)},
  };
  for (const Case& c : cases) {
    for (int call = 1; call < c.calls; ++call) c.fire(0);
    EXPECT_TRUE(c.inFlight().empty()) << "Boss2Shot" << c.kind << " before its first due call";
    c.fire(0);
    EXPECT_EQ(c.inFlight(), c.spots) << "Boss2Shot" << c.kind;
  }
}

// Headings in degrees from the +x axis toward +y (90 is straight down). A fixed turn joins the line to the aim
// point before the half turn that an aim point on the left adds.
TEST_F(Boss2ShotsTest, TheAimedKindsHeadForTheShipTurnedAsTheirRowsSay) {
  struct Case {
    const char* kind;
    void (*fire)(int);
    int calls;
    float shipX, shipY;
    std::vector<float> (*headings)();
    std::vector<float> degrees;
  };
  const Case cases[] = {
      // The ship's aim point straight below the muzzle: 90 degrees, turned by 18 in the turned lines.
      {"01", FireBoss2Shot01, 1, 250, 400, Headings<gBoss2Shot01>, {90, 90, 90, 90, 90}},
      {"03", FireBoss2Shot03, 1, 250, 400, Headings<gBoss2Shot03>, {108, 108, 108, 108, 108}},
      {"05", FireBoss2Shot05, 1, 256, 400, Headings<gBoss2Shot05>, {72, 72, 72, 72, 72}},
      // Up and to the left at 45 degrees: the turn comes before the half turn, so the line still turns inward.
      {"08", FireBoss2Shot08, 1, 290, 285, Headings<gBoss2Shot08>, {117, 117, 117, 117, 117}},
      // Each member of a group from its own point, at the one aim point (330, 420).
      {"13",
       FireBoss2Shot13,
       100,
       310,
       400,
       Headings<gBoss2Shot13>,
       {90, Degrees(320, -120), Degrees(270, 60), Degrees(270, -180)}},
      {"14", FireBoss2Shot14, 40, 370, 400, Headings<gBoss2Shot14>, {66, 78, 90, 102, 114}},
      {"14 left", FireBoss2Shot14, 40, 170, 320, Headings<gBoss2Shot14>, {111, 123, 135, 147, 159}},
      {"28", FireBoss2Shot28, 30, 370, 400, Headings<gBoss2Shot28>, {54, 66, 78, 90, 102, 114, 126}},
  };
  for (const Case& c : cases) {
    SetUp();
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    for (int call = 0; call < c.calls; ++call) c.fire(0);
    const std::vector<float> got = c.headings();
    ASSERT_EQ(got.size(), c.degrees.size()) << "Boss2Shot" << c.kind;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.degrees[i], 1e-3) << "Boss2Shot" << c.kind << " #" << i;
  }
}

// Ticks count only the emitter's calls and wrap at each kind's cycle; a due tick beyond the wrap never comes.
TEST_F(Boss2ShotsTest, EachCycleSendsItsWavesOnItsCalls) {
  struct Case {
    const char* kind;
    void (*fire)(int);
    bool (*launched)();
    int calls;
    std::vector<int> launchingCalls;
  };
  const Case cases[] = {
      // Eight pairs a cycle of 150: the last two, due at 150 and 160, never come.
      {"11",
       FireBoss2Shot11,
       TakeLaunched<gBoss2Shot11>,
       300,
       {10, 20, 30, 70, 80, 90, 130, 140, 160, 170, 180, 220, 230, 240, 280, 290}},
      {"13", FireBoss2Shot13, TakeLaunched<gBoss2Shot13>, 800, {100, 200, 300, 440, 500, 730}},
      {"15", FireBoss2Shot15, TakeLaunched<gBoss2Shot15>, 380,
       [] {
         std::vector<int> calls;  // steps 0 to 34, ten calls apart; the call that would reach 360 restarts at 10
         for (int call = 10; call <= 350; call += 10) calls.push_back(call);
         calls.push_back(360);
         calls.push_back(370);
         calls.push_back(380);
         return calls;
       }()},
      // Its counter runs to 150, so the wave due at 150 comes in every cycle.
      {"28", FireBoss2Shot28, TakeLaunched<gBoss2Shot28>, 211, {30, 60, 90, 120, 150, 181, 211}},
      {"29", FireBoss2Shot29, TakeLaunched<gBoss2Shot29>, 181, {20, 40, 60, 80, 100, 150, 170}},
      {"32", FireBoss2Shot32, TakeLaunched<gBoss2Shot32>, 220,
       [] {
         std::vector<int> calls;  // drops 0 to 18, then the restart at 10 sends drop 0 again
         for (int call = 10; call <= 220; call += 10) calls.push_back(call);
         return calls;
       }()},
      {"34",
       FireBoss2Shot34,
       TakeLaunched<gBoss2Shot34>,
       201,
       {10, 20, 30, 40, 50, 80, 90, 100, 110, 120, 150, 160, 170, 180, 190}},
      {"30", FireBoss2Shot30, TakeLaunched<gBoss2Shot30>, 900, {60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 860}},
      {"36", FireBoss2Shot36, TakeLaunched<gBoss2Shot36>, 201, {25, 50, 75, 100, 125, 165, 190}},
  };
  for (const Case& c : cases) {
    std::vector<int> launching;
    for (int call = 1; call <= c.calls; ++call) {
      c.fire(0);
      if (c.launched()) launching.push_back(call);
    }
    EXPECT_EQ(launching, c.launchingCalls) << "Boss2Shot" << c.kind;
  }
}

// The arms' step 0 flies straight out to the side, the minus form left and the plus form right; the triple
// rings send their three bullets that way at 110, 120 and 130 pixels a second.
TEST_F(Boss2ShotsTest, TheArmsLeaveSidewaysAtTheirRingsSpeeds) {
  struct Case {
    const char* kind;
    void (*fire)(int);
    void (*move)(int);
    AngleBulletSlot* records;
    float muzzleX;
    std::vector<std::pair<int, float>> speeds;  // record, signed speed across
  };
  const Case cases[] = {
      {"15", FireBoss2Shot15, MoveBoss2Shot15, gBoss2Shot15, 390, {{0, -110}}},
      {"16", FireBoss2Shot16, MoveBoss2Shot16, gBoss2Shot16, 390, {{0, +110}}},
      {"20", FireBoss2Shot20, MoveBoss2Shot20, gBoss2Shot20, 480, {{0, -110}}},
      {"21", FireBoss2Shot21, MoveBoss2Shot21, gBoss2Shot21, 390, {{0, -110}, {36, -120}, {72, -130}}},
      {"26", FireBoss2Shot26, MoveBoss2Shot26, gBoss2Shot26, 480, {{0, +110}, {36, +120}, {72, +130}}},
  };
  for (const Case& c : cases) {
    for (int call = 0; call < 10; ++call) c.fire(0);
    c.move(0);
    for (const auto& [record, speed] : c.speeds) {
      const AngleBulletSlot& r = c.records[record];
      EXPECT_NEAR(r.x, c.muzzleX + speed * kFrame, 1e-3) << "Boss2Shot" << c.kind << " #" << record;
      EXPECT_NEAR(r.y, 130.0f, 1e-3) << "Boss2Shot" << c.kind << " #" << record;
    }
  }
}

// A bullet of the single aimed volley that touches the ship goes with the hit; a fan bullet flies on. Both
// boxes take their edges.
TEST_F(Boss2ShotsTest, OnlyTheSingleAimedBulletsGoWithTheirHit) {
  struct Case {
    const char* kind;
    void (*fire)(int);
    void (*move)(int);
    int calls;
    float* x;
    float* y;
    float* speed;
    int32_t* active;
    float boxLeft, boxTop;  // the box's top-left corner from the ship's
    bool removed;
  };
  const Case cases[] = {
      {"13", FireBoss2Shot13, MoveBoss2Shot13, 100, &gBoss2Shot13[0].x, &gBoss2Shot13[0].y, &gBoss2Shot13[0].speed,
       &gBoss2Shot13[0].active, 10, 20, true},
      {"14", FireBoss2Shot14, MoveBoss2Shot14, 40, &gBoss2Shot14[0].x, &gBoss2Shot14[0].y, &gBoss2Shot14[0].speed,
       &gBoss2Shot14[0].active, -10, 0, false},
  };
  for (const Case& c : cases) {
    for (int call = 0; call < c.calls; ++call) c.fire(0);
    *c.speed = 0.0f;  // held where it is
    gPlayerX = *c.x - c.boxLeft;
    gPlayerY = *c.y - c.boxTop;
    gPlayerAlive = 1;
    c.move(0);
    EXPECT_EQ(gPlayerAlive, 0u) << "Boss2Shot" << c.kind;
    EXPECT_EQ(*c.active, c.removed ? 0 : 1) << "Boss2Shot" << c.kind;
    EXPECT_EQ(*c.y, c.removed ? 2550.0f : 130.0f) << "Boss2Shot" << c.kind;
  }
}

}  // namespace
