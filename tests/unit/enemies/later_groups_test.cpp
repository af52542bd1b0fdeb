// The bullet groups of the later stages' kinds (the gunships Szak6D and Szak6E, Szak12, the side crossers Szak13A
// and Szak13B, the large crossers Szak52A and Szak52B), each a row of its family: where every group fires from,
// how its bullets fall or fly, the beat of the timed fans, the bomb clear and the player-hit boxes.
#include <cstdint>
#include <span>
#include <vector>

#include "enemies/bullet_rules.h"
#include "enemies/gunships.h"
#include "enemies/large_crossers.h"
#include "enemies/side_crossers.h"
#include "enemies/szak12.h"
#include "game/parking.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

// Slot i of the three-slot kinds stands at (200 + 100 i, 100 + 10 i), the large crossers at (300, 50).
template <auto& Pool>
void Stand() {
  // The pool's size is read from the array itself, so one template serves both layouts: a pool of
  // one slot is a large crosser and stands at (300, 50), while a three-slot pool spreads its slots
  // so that each muzzle differs. For example, slot 2 stands at (400, 120). A group firing from the
  // wrong slot then lands on a different x or y, and the muzzle test catches it.
  for (int i = 0; i < static_cast<int>(std::size(Pool)); ++i) {
    Pool[i].x = std::size(Pool) == 1 ? 300.0f : 200.0f + 100.0f * i;
    Pool[i].y = std::size(Pool) == 1 ? 50.0f : 100.0f + 10.0f * i;
  }
}

// Each test starts with every later-stage shooter at the positions Stand gives it. The base SetUp
// runs first, so whatever it resets, these positions are the ones the test body sees.
class LaterGroupsTest : public EnemyTest {
 protected:
  // The order matters here: if the Stand calls came before EnemyTest::SetUp, anything the base
  // resets would decide the shooters' positions instead.
  void SetUp() override {
    EnemyTest::SetUp();
    Stand<gSzak6D>();
    Stand<gSzak6E>();
    Stand<gSzak12>();
    Stand<gSzak13A>();
    Stand<gSzak13B>();
    Stand<gSzak52A>();
    Stand<gSzak52B>();
  }
};

using Call = void (*)();
// The emitters take a slot index and the tables hold plain Call pointers, so each op is wrapped in
// a captureless lambda, which converts to a function pointer. CALL2 serves the Szak12 groups F to
// J, whose emitters and movers take two arguments, and passes 0 for both.
#define CALL(op) [] { op(0); }
#define CALL2(op) [] { op(0, 0); }

// Each case runs its emitter calls - 1 times and checks that the chosen record still lies at
// kParkY. One more call must then put the record at its owner's position plus (ox, oy). For
// example, Szak6DShotB fires from slot 0 at (200, 100), so its record 3 must be at (230, 150).
TEST_F(LaterGroupsTest, EveryGroupFiresFromItsOwnShooterAtItsMuzzle) {
  struct Case {
    const char* group;
    Call fire;
    // This is 1 for the groups that fire on every call. It is 40 or 20 for the timed fans, whose
    // first wave leaves only on that call.
    int calls;  // the timed fans launch their first wave on this emitter call
    const float *x, *y;
    const float *ownerX, *ownerY;
    float ox, oy;
  } const cases[] = {
      // clang-format off
      {"Szak6DShotA", CALL(FireSzak6DShotA), 1, &gSzak6DShotA[1][4].x, &gSzak6DShotA[1][4].y, &gSzak6D[1].x, &gSzak6D[1].y, 25, 25},
      {"Szak6DShotB", CALL(FireSzak6DShotB), 1, &gSzak6DShotB[3].x, &gSzak6DShotB[3].y, &gSzak6D[0].x, &gSzak6D[0].y, 30, 50},
      {"Szak6DShotC", CALL(FireSzak6DShotC), 1, &gSzak6DShotC[4].x, &gSzak6DShotC[4].y, &gSzak6D[1].x, &gSzak6D[1].y, 30, 50},
      {"Szak6DShotD", CALL(FireSzak6DShotD), 1, &gSzak6DShotD[2].x, &gSzak6DShotD[2].y, &gSzak6D[2].x, &gSzak6D[2].y, 32, 50},
      {"Szak6DShotE", CALL(FireSzak6DShotE), 1, &gSzak6DShotE[2].x, &gSzak6DShotE[2].y, &gSzak6D[2].x, &gSzak6D[2].y, 32, 50},
      {"Szak6DShotF", CALL(FireSzak6DShotF), 1, &gSzak6DShotF[2].x, &gSzak6DShotF[2].y, &gSzak6D[2].x, &gSzak6D[2].y, 32, 50},
      {"Szak6DShotG", CALL(FireSzak6DShotG), 40, &gSzak6DShotG[4].x, &gSzak6DShotG[4].y, &gSzak6D[0].x, &gSzak6D[0].y, 32, 40},
      {"Szak6EShotA", CALL(FireSzak6EShotA), 1, &gSzak6EShotA[2][0].x, &gSzak6EShotA[2][0].y, &gSzak6E[2].x, &gSzak6E[2].y, 25, 25},
      {"Szak6EShotB", CALL(FireSzak6EShotB), 1, &gSzak6EShotB[0].x, &gSzak6EShotB[0].y, &gSzak6E[0].x, &gSzak6E[0].y, 30, 50},
      {"Szak6EShotC", CALL(FireSzak6EShotC), 1, &gSzak6EShotC[0].x, &gSzak6EShotC[0].y, &gSzak6E[1].x, &gSzak6E[1].y, 30, 50},
      {"Szak6EShotD", CALL(FireSzak6EShotD), 1, &gSzak6EShotD[1].x, &gSzak6EShotD[1].y, &gSzak6E[1].x, &gSzak6E[1].y, 32, 50},
      {"Szak6EShotE", CALL(FireSzak6EShotE), 1, &gSzak6EShotE[1].x, &gSzak6EShotE[1].y, &gSzak6E[1].x, &gSzak6E[1].y, 32, 50},
      {"Szak6EShotF", CALL(FireSzak6EShotF), 1, &gSzak6EShotF[1].x, &gSzak6EShotF[1].y, &gSzak6E[1].x, &gSzak6E[1].y, 32, 50},
      {"Szak6EShotG", CALL(FireSzak6EShotG), 40, &gSzak6EShotG[0].x, &gSzak6EShotG[0].y, &gSzak6E[0].x, &gSzak6E[0].y, 32, 40},
      {"Szak12ShotA", CALL(FireSzak12ShotA), 1, &gSzak12ShotA[1].x, &gSzak12ShotA[1].y, &gSzak12[1].x, &gSzak12[1].y, 32, 70},
      {"Szak12ShotB", CALL(FireSzak12ShotB), 1, &gSzak12ShotB[1].x, &gSzak12ShotB[1].y, &gSzak12[1].x, &gSzak12[1].y, 32, 70},
      {"Szak12ShotC", CALL(FireSzak12ShotC), 1, &gSzak12ShotC[1].x, &gSzak12ShotC[1].y, &gSzak12[1].x, &gSzak12[1].y, 32, 70},
      {"Szak12ShotD", CALL(FireSzak12ShotD), 1, &gSzak12ShotD[1].x, &gSzak12ShotD[1].y, &gSzak12[1].x, &gSzak12[1].y, 32, 70},
      {"Szak12ShotE", CALL(FireSzak12ShotE), 1, &gSzak12ShotE[2].x, &gSzak12ShotE[2].y, &gSzak12[2].x, &gSzak12[2].y, 32, 70},
      {"Szak12ShotF", CALL2(FireSzak12ShotF), 1, &gSzak12ShotF[1][4].x, &gSzak12ShotF[1][4].y, &gSzak12[1].x, &gSzak12[1].y, 32, 70},
      {"Szak12ShotG", CALL2(FireSzak12ShotG), 1, &gSzak12ShotG[1][4].x, &gSzak12ShotG[1][4].y, &gSzak12[1].x, &gSzak12[1].y, 32, 67},
      {"Szak12ShotH", CALL2(FireSzak12ShotH), 1, &gSzak12ShotH[0][0].x, &gSzak12ShotH[0][0].y, &gSzak12[0].x, &gSzak12[0].y, 32, 67},
      {"Szak12ShotI", CALL2(FireSzak12ShotI), 1, &gSzak12ShotI[2][1].x, &gSzak12ShotI[2][1].y, &gSzak12[2].x, &gSzak12[2].y, 32, 63},
      {"Szak12ShotJ", CALL2(FireSzak12ShotJ), 1, &gSzak12ShotJ[1][3].x, &gSzak12ShotJ[1][3].y, &gSzak12[1].x, &gSzak12[1].y, 32, 63},
      {"Szak13AShotA", CALL(FireSzak13AShotA), 1, &gSzak13AShotA[2].x, &gSzak13AShotA[2].y, &gSzak13A[2].x, &gSzak13A[2].y, 25, 30},
      {"Szak13AShotB", CALL(FireSzak13AShotB), 1, &gSzak13AShotB[3].x, &gSzak13AShotB[3].y, &gSzak13A[0].x, &gSzak13A[0].y, 30, 40},
      {"Szak13AShotC", CALL(FireSzak13AShotC), 1, &gSzak13AShotC[4].x, &gSzak13AShotC[4].y, &gSzak13A[1].x, &gSzak13A[1].y, 30, 40},
      {"Szak13AShotD", CALL(FireSzak13AShotD), 1, &gSzak13AShotD[2].x, &gSzak13AShotD[2].y, &gSzak13A[2].x, &gSzak13A[2].y, 32, 50},
      {"Szak13AShotE", CALL(FireSzak13AShotE), 1, &gSzak13AShotE[0].x, &gSzak13AShotE[0].y, &gSzak13A[0].x, &gSzak13A[0].y, 32, 50},
      {"Szak13AShotF", CALL(FireSzak13AShotF), 1, &gSzak13AShotF[1].x, &gSzak13AShotF[1].y, &gSzak13A[1].x, &gSzak13A[1].y, 32, 50},
      {"Szak13BShotA", CALL(FireSzak13BShotA), 1, &gSzak13BShotA[1].x, &gSzak13BShotA[1].y, &gSzak13B[1].x, &gSzak13B[1].y, 25, 30},
      {"Szak13BShotB", CALL(FireSzak13BShotB), 1, &gSzak13BShotB[0].x, &gSzak13BShotB[0].y, &gSzak13B[0].x, &gSzak13B[0].y, 30, 40},
      {"Szak13BShotC", CALL(FireSzak13BShotC), 1, &gSzak13BShotC[2].x, &gSzak13BShotC[2].y, &gSzak13B[1].x, &gSzak13B[1].y, 30, 40},
      {"Szak13BShotD", CALL(FireSzak13BShotD), 1, &gSzak13BShotD[2].x, &gSzak13BShotD[2].y, &gSzak13B[2].x, &gSzak13B[2].y, 32, 50},
      {"Szak13BShotE", CALL(FireSzak13BShotE), 1, &gSzak13BShotE[1].x, &gSzak13BShotE[1].y, &gSzak13B[1].x, &gSzak13B[1].y, 32, 50},
      {"Szak13BShotF", CALL(FireSzak13BShotF), 1, &gSzak13BShotF[0].x, &gSzak13BShotF[0].y, &gSzak13B[0].x, &gSzak13B[0].y, 32, 50},
      {"Szak52AShotA", CALL(FireSzak52AShotA), 40, &gSzak52AShotA[4].x, &gSzak52AShotA[4].y, &gSzak52A[0].x, &gSzak52A[0].y, 85, 120},
      {"Szak52AShotB", CALL(FireSzak52AShotB), 20, &gSzak52AShotB[2].x, &gSzak52AShotB[2].y, &gSzak52A[0].x, &gSzak52A[0].y, 5, 120},
      {"Szak52AShotC", CALL(FireSzak52AShotC), 20, &gSzak52AShotC[0].x, &gSzak52AShotC[0].y, &gSzak52A[0].x, &gSzak52A[0].y, 165, 120},
      {"Szak52BShotA", CALL(FireSzak52BShotA), 40, &gSzak52BShotA[0].x, &gSzak52BShotA[0].y, &gSzak52B[0].x, &gSzak52B[0].y, 85, 120},
      {"Szak52BShotB", CALL(FireSzak52BShotB), 20, &gSzak52BShotB[1].x, &gSzak52BShotB[1].y, &gSzak52B[0].x, &gSzak52B[0].y, 5, 120},
      {"Szak52BShotC", CALL(FireSzak52BShotC), 20, &gSzak52BShotC[2].x, &gSzak52BShotC[2].y, &gSzak52B[0].x, &gSzak52B[0].y, 165, 120},
      // clang-format on
  };
  // The cases share global state and nothing is reset between them. Each case reads only its own
  // group's records, and the Stand positions are left as they were.
  for (const Case& c : cases) {
    for (int call = 1; call < c.calls; ++call) c.fire();
    // Only y is checked before the due call, because a parked record's x is not a position the
    // test relies on.
    EXPECT_EQ(*c.y, kParkY) << c.group << ": nothing before its call";
    c.fire();
    EXPECT_EQ(*c.x, *c.ownerX + c.ox) << c.group;
    EXPECT_EQ(*c.y, *c.ownerY + c.oy) << c.group;
  }
  // Each of the five-way spread's single bullets of the large crossers.
  const struct {
    // All five single bullets of each large crosser's spread leave from one point, the owner's
    // position plus (112, 50). With the owner at (300, 50), that point is (412, 100).
    Call fire;
    const BulletSlot32& bullet;
    const EnemySlot<LoopSpareExplosion>& owner;
  } drops[] = {
      {CALL(FireSzak52AShotD), gSzak52AShotD[0], gSzak52A[0]}, {CALL(FireSzak52AShotE), gSzak52AShotE[0], gSzak52A[0]},
      {CALL(FireSzak52AShotF), gSzak52AShotF[0], gSzak52A[0]}, {CALL(FireSzak52AShotG), gSzak52AShotG[0], gSzak52A[0]},
      {CALL(FireSzak52AShotH), gSzak52AShotH[0], gSzak52A[0]}, {CALL(FireSzak52BShotD), gSzak52BShotD[0], gSzak52B[0]},
      {CALL(FireSzak52BShotE), gSzak52BShotE[0], gSzak52B[0]}, {CALL(FireSzak52BShotF), gSzak52BShotF[0], gSzak52B[0]},
      {CALL(FireSzak52BShotG), gSzak52BShotG[0], gSzak52B[0]}, {CALL(FireSzak52BShotH), gSzak52BShotH[0], gSzak52B[0]}};
  for (const auto& d : drops) {
    d.fire();
    EXPECT_EQ(d.bullet.x, d.owner.x + 112);
    EXPECT_EQ(d.bullet.y, d.owner.y + 50);
  }
}

// The falling groups (spreads and columns): the sideways drift, signed, and the fall speeds a bullet can get.
TEST_F(LaterGroupsTest, FallingGroupsDriftAndFallAtTheirOwnSpeeds) {
  // Each entry pairs an emitter and a mover with the first record they fill. drift is compared
  // exactly after one move, and the fall speed is read back from vy rather than fixed in advance.
  struct Case {
    const char* group;
    Call fire, move;
    const BulletSlot32& bullet;
    float drift;           // pixels per second, + to the right
    // Where fallLow equals fallTop, the group falls at one set speed. Otherwise vy may take any
    // value in the range, so the expected y is built from the vy the emitter actually set.
    int fallLow, fallTop;  // the fall speed lies in fallLow to fallTop
  } const cases[] = {
      // clang-format off
      {"Szak6DShotD", CALL(FireSzak6DShotD), CALL(MoveSzak6DShotD), gSzak6DShotD[0], 0, 100, 149},
      {"Szak6DShotE", CALL(FireSzak6DShotE), CALL(MoveSzak6DShotE), gSzak6DShotE[0], -30, 100, 149},
      {"Szak6DShotF", CALL(FireSzak6DShotF), CALL(MoveSzak6DShotF), gSzak6DShotF[0], 30, 100, 149},
      {"Szak6EShotD", CALL(FireSzak6EShotD), CALL(MoveSzak6EShotD), gSzak6EShotD[0], 0, 100, 149},
      {"Szak6EShotE", CALL(FireSzak6EShotE), CALL(MoveSzak6EShotE), gSzak6EShotE[0], -30, 100, 149},
      {"Szak6EShotF", CALL(FireSzak6EShotF), CALL(MoveSzak6EShotF), gSzak6EShotF[0], 30, 100, 149},
      {"Szak12ShotA", CALL(FireSzak12ShotA), CALL(MoveSzak12ShotA), gSzak12ShotA[0], 0, 100, 149},
      {"Szak12ShotB", CALL(FireSzak12ShotB), CALL(MoveSzak12ShotB), gSzak12ShotB[0], -30, 100, 149},
      {"Szak12ShotC", CALL(FireSzak12ShotC), CALL(MoveSzak12ShotC), gSzak12ShotC[0], 30, 100, 149},
      {"Szak12ShotD", CALL(FireSzak12ShotD), CALL(MoveSzak12ShotD), gSzak12ShotD[0], -46, 100, 149},
      {"Szak12ShotE", CALL(FireSzak12ShotE), CALL(MoveSzak12ShotE), gSzak12ShotE[0], 46, 100, 149},
      {"Szak12ShotF", CALL2(FireSzak12ShotF), CALL2(MoveSzak12ShotF), gSzak12ShotF[0][4], 0, 220, 220},
      {"Szak12ShotG", CALL2(FireSzak12ShotG), CALL2(MoveSzak12ShotG), gSzak12ShotG[0][0], -8, 140, 140},
      {"Szak12ShotH", CALL2(FireSzak12ShotH), CALL2(MoveSzak12ShotH), gSzak12ShotH[0][1], 8, 160, 160},
      {"Szak12ShotI", CALL2(FireSzak12ShotI), CALL2(MoveSzak12ShotI), gSzak12ShotI[0][2], -17, 180, 180},
      {"Szak12ShotJ", CALL2(FireSzak12ShotJ), CALL2(MoveSzak12ShotJ), gSzak12ShotJ[0][3], 17, 200, 200},
      {"Szak13AShotD", CALL(FireSzak13AShotD), CALL(MoveSzak13AShotD), gSzak13AShotD[0], 0, 100, 129},
      {"Szak13AShotE", CALL(FireSzak13AShotE), CALL(MoveSzak13AShotE), gSzak13AShotE[0], -30, 100, 129},
      {"Szak13AShotF", CALL(FireSzak13AShotF), CALL(MoveSzak13AShotF), gSzak13AShotF[0], 30, 100, 129},
      {"Szak13BShotD", CALL(FireSzak13BShotD), CALL(MoveSzak13BShotD), gSzak13BShotD[0], 0, 100, 129},
      {"Szak13BShotE", CALL(FireSzak13BShotE), CALL(MoveSzak13BShotE), gSzak13BShotE[0], -30, 100, 129},
      {"Szak13BShotF", CALL(FireSzak13BShotF), CALL(MoveSzak13BShotF), gSzak13BShotF[0], 30, 100, 129},
      {"Szak52AShotD", CALL(FireSzak52AShotD), CALL(MoveSzak52AShotD), gSzak52AShotD[0], 0, 110, 110},
      {"Szak52AShotE", CALL(FireSzak52AShotE), CALL(MoveSzak52AShotE), gSzak52AShotE[0], -10, 105, 105},
      {"Szak52AShotF", CALL(FireSzak52AShotF), CALL(MoveSzak52AShotF), gSzak52AShotF[0], 10, 105, 105},
      {"Szak52AShotG", CALL(FireSzak52AShotG), CALL(MoveSzak52AShotG), gSzak52AShotG[0], -20, 96, 96},
      {"Szak52AShotH", CALL(FireSzak52AShotH), CALL(MoveSzak52AShotH), gSzak52AShotH[0], 20, 96, 96},
      {"Szak52BShotD", CALL(FireSzak52BShotD), CALL(MoveSzak52BShotD), gSzak52BShotD[0], 0, 110, 110},
      {"Szak52BShotE", CALL(FireSzak52BShotE), CALL(MoveSzak52BShotE), gSzak52BShotE[0], -10, 105, 105},
      {"Szak52BShotF", CALL(FireSzak52BShotF), CALL(MoveSzak52BShotF), gSzak52BShotF[0], 10, 105, 105},
      {"Szak52BShotG", CALL(FireSzak52BShotG), CALL(MoveSzak52BShotG), gSzak52BShotG[0], -20, 96, 96},
      {"Szak52BShotH", CALL(FireSzak52BShotH), CALL(MoveSzak52BShotH), gSzak52BShotH[0], 20, 96, 96},
      // clang-format on
  };
  // With half a second per move, a drift of -30 moves x by -15, and a vy of 120 moves y by 60.
  // Both products are exact in float, so EXPECT_EQ can compare them.
  gFrameSeconds = 0.5f;
  for (const Case& c : cases) {
    c.fire();
    const float x = c.bullet.x, y = c.bullet.y;
    EXPECT_GE(c.bullet.vy, static_cast<float>(c.fallLow)) << c.group;
    EXPECT_LE(c.bullet.vy, static_cast<float>(c.fallTop)) << c.group;
    c.move();
    EXPECT_EQ(c.bullet.x, x + c.drift * 0.5f) << c.group;
    EXPECT_EQ(c.bullet.y, y + c.bullet.vy * 0.5f) << c.group;
  }
}

// A line's records all share one heading and climb a speed ladder of first + step * j. For
// example, Szak6DShotB's four records fly at 120, 160, 200 and 240. The gunships' ShotA arrays
// hold one line per slot, and here slot 2's line of Szak6D and slot 0's of Szak6E are checked.
TEST_F(LaterGroupsTest, AimedLinesRunUpTheirSpeedLadders) {
  struct Case {
    const char* group;
    Call fire;
    const BulletSlot60* line;
    int records;
    float first, step;
  } const cases[] = {
      {"Szak6DShotA", CALL(FireSzak6DShotA), gSzak6DShotA[2], 5, 260, 20},
      {"Szak6DShotB", CALL(FireSzak6DShotB), gSzak6DShotB, 4, 120, 40},
      {"Szak6DShotC", CALL(FireSzak6DShotC), gSzak6DShotC, 5, 120, 40},
      {"Szak6EShotA", CALL(FireSzak6EShotA), gSzak6EShotA[0], 5, 260, 20},
      {"Szak6EShotB", CALL(FireSzak6EShotB), gSzak6EShotB, 4, 120, 40},
      {"Szak6EShotC", CALL(FireSzak6EShotC), gSzak6EShotC, 5, 120, 40},
      {"Szak13AShotB", CALL(FireSzak13AShotB), gSzak13AShotB, 4, 120, 40},
      {"Szak13AShotC", CALL(FireSzak13AShotC), gSzak13AShotC, 5, 120, 40},
      {"Szak13BShotB", CALL(FireSzak13BShotB), gSzak13BShotB, 4, 120, 40},
      {"Szak13BShotC", CALL(FireSzak13BShotC), gSzak13BShotC, 5, 120, 40},
  };
  // The first call alone must fill every record of the line. No timed fan is involved here, so
  // calls is not needed.
  for (const Case& c : cases) {
    c.fire();
    for (int j = 0; j < c.records; ++j) {
      EXPECT_EQ(c.line[j].active, 1) << c.group << " record " << j;
      EXPECT_EQ(c.line[j].speed, c.first + c.step * j) << c.group << " record " << j;
      EXPECT_EQ(c.line[j].angle, c.line[0].angle) << c.group;  // one line, one heading
    }
  }
  // The crossers' single aimed bullets: 150 to 199 pixels per second, one per crosser; the fourth record of
  // Szak13A's array is never fired.
  FireSzak13AShotA(0);
  FireSzak13BShotA(0);
  for (const BulletSlot60* bullets : {gSzak13AShotA, gSzak13BShotA}) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(bullets[i].active, 1);
      EXPECT_GE(bullets[i].speed, 150.0f);
      EXPECT_LE(bullets[i].speed, 199.0f);
    }
  }
  // After a move, record 3 of Szak13A's array is still inactive and at kParkY. The emitter's three
  // shots never reach it.
  MoveSzak13AShotA(0);
  EXPECT_EQ(gSzak13AShotA[3].active, 0);
  EXPECT_EQ(gSzak13AShotA[3].y, kParkY);
}

// A timed fan sends a whole wave on certain emitter calls. For the gunships, waves go every 40
// calls up to 200, then after a gap of 90 at 290. Szak52AShotA follows the same pattern but waits
// 100, so its sixth wave is at 300. The three-bullet fans fire every 20 calls with one extra call
// after each fifth wave: 100, then 121, then 201, then 222, and so on.
TEST_F(LaterGroupsTest, TimedFansLeaveOnTheirBeatInWavesOfTheirSize) {
  struct Case {
    const char* group;
    Call fire;
    // Only one of the two spans holds records in each case; the other is left empty. This lets one
    // loop count waves from either the inline fans or the rotated fans.
    std::span<WaveBulletSlot56> waves;  // the inline fans of the gunships...
    std::span<AngleBulletSlot> angles;  // ...or the large crossers' rotated fans
    int waveSize;
    float speed;
    std::vector<int> calls;  // over the first 310 emitter calls
  } const cases[] = {
      // clang-format off
      {"Szak6DShotG", CALL(FireSzak6DShotG), gSzak6DShotG, {}, 5, 180, {40, 80, 120, 160, 200, 290}},
      {"Szak6EShotG", CALL(FireSzak6EShotG), gSzak6EShotG, {}, 5, 180, {40, 80, 120, 160, 200, 290}},
      {"Szak52AShotA", CALL(FireSzak52AShotA), {}, gSzak52AShotA, 5, 220, {40, 80, 120, 160, 200, 300}},
      {"Szak52AShotB", CALL(FireSzak52AShotB), {}, gSzak52AShotB, 3, 220,
       {20, 40, 60, 80, 100, 121, 141, 161, 181, 201, 222, 242, 262, 282, 302}},
      {"Szak52BShotC", CALL(FireSzak52BShotC), {}, gSzak52BShotC, 3, 220,
       {20, 40, 60, 80, 100, 121, 141, 161, 181, 201, 222, 242, 262, 282, 302}},
      // clang-format on
  };
  // After every call, the test counts the active records and checks each one's speed. It then
  // parks them, so a record still flying can never hold back the next wave.
  for (const Case& c : cases) {
    std::vector<int> calls;
    for (int call = 1; call <= 310; ++call) {
      c.fire();
      int launched = 0;
      auto take = [&](auto& r) {
        if (r.active == 0) return;
        ++launched;
        EXPECT_EQ(r.speed, c.speed) << c.group;
        // Without this, a wave still in flight would keep its records busy, and a later due wave
        // could not go out and would not show in calls.
        ParkBullet(r);  // free again at once, so that every wave that is due goes out
      };
      for (auto& r : c.waves) take(r);
      for (auto& r : c.angles) take(r);
      // A call that launches nothing is skipped. A call that launches anything must launch exactly
      // waveSize records.
      if (launched == 0) continue;
      calls.push_back(call);
      EXPECT_EQ(launched, c.waveSize) << c.group << " call " << call;
    }
    EXPECT_EQ(calls, c.calls) << c.group;
  }
}

// Twenty calls bring FireSzak52AShotB to its first wave. The ShotD bullet is born at the body's
// top plus 50, which gives -110.
TEST_F(LaterGroupsTest, AFreshLargeCrossersBulletsAreGoneBeforeTheyCanBeSeen) {
  SpawnSzak52A(0);
  for (int call = 0; call < 20; ++call) FireSzak52AShotB(0);
  FireSzak52AShotD(0);
  EXPECT_EQ(gSzak52AShotB[0].y, -40.0f);  // the muzzle 120 below the body's top at -160
  EXPECT_EQ(gSzak52AShotD[0].y, -110.0f);
  // Both bullets start far above the field. One move clears them, so neither is active at the next
  // draw.
  MoveSzak52AShotB(0);
  MoveSzak52AShotD(0);
  EXPECT_EQ(gSzak52AShotB[0].active, 0);
  EXPECT_EQ(gSzak52AShotD[0].active, 0);
}

// Under the bomb's shard burst a group with the bomb clear loses its bullets at the next move; the large
// crossers' spread has none.
TEST_F(LaterGroupsTest, TheBombClearsEveryGroupButTheLargeCrossersSpread) {
  struct Case {
    const char* group;
    Call fire, move;
    int calls;
    const int32_t& active;
    bool cleared;
  } const cases[] = {
      // clang-format off
      {"Szak6DShotA", CALL(FireSzak6DShotA), CALL(MoveSzak6DShotA), 1, gSzak6DShotA[0][0].active, true},
      {"Szak6EShotB", CALL(FireSzak6EShotB), CALL(MoveSzak6EShotB), 1, gSzak6EShotB[0].active, true},
      {"Szak6DShotE", CALL(FireSzak6DShotE), CALL(MoveSzak6DShotE), 1, gSzak6DShotE[0].active, true},
      {"Szak6EShotG", CALL(FireSzak6EShotG), CALL(MoveSzak6EShotG), 40, gSzak6EShotG[0].active, true},
      {"Szak12ShotD", CALL(FireSzak12ShotD), CALL(MoveSzak12ShotD), 1, gSzak12ShotD[0].active, true},
      {"Szak12ShotI", CALL2(FireSzak12ShotI), CALL2(MoveSzak12ShotI), 1, gSzak12ShotI[0][0].active, true},
      {"Szak13AShotA", CALL(FireSzak13AShotA), CALL(MoveSzak13AShotA), 1, gSzak13AShotA[0].active, true},
      {"Szak13BShotC", CALL(FireSzak13BShotC), CALL(MoveSzak13BShotC), 1, gSzak13BShotC[0].active, true},
      {"Szak13AShotF", CALL(FireSzak13AShotF), CALL(MoveSzak13AShotF), 1, gSzak13AShotF[0].active, true},
      {"Szak52BShotB", CALL(FireSzak52BShotB), CALL(MoveSzak52BShotB), 20, gSzak52BShotB[0].active, true},
      {"Szak52AShotH", CALL(FireSzak52AShotH), CALL(MoveSzak52AShotH), 1, gSzak52AShotH[0].active, false},
      {"Szak52BShotD", CALL(FireSzak52BShotD), CALL(MoveSzak52BShotD), 1, gSzak52BShotD[0].active, false},
      // clang-format on
  };
  // The bomb flag is off while firing, so the records are filled normally. The timed fans need 40
  // or 20 calls before they have anything to clear.
  for (const Case& c : cases) {
    gBombBurstActive = 0;
    for (int call = 0; call < c.calls; ++call) c.fire();
    // ASSERT stops the case if the record never became active; otherwise a cleared result of 0
    // would pass without proving anything.
    ASSERT_EQ(c.active, 1) << c.group;
    // The flag is raised only for the single move. The expected result is 0 for a group that
    // clears its bullets under the bomb, and 1 for the large crossers' spread, which keeps them.
    gBombBurstActive = 1;
    c.move();
    EXPECT_EQ(c.active, c.cleared ? 0 : 1) << c.group;
  }
}

// Each group's player-hit box, from its corner (left, top) to (30, 30) right of and below the ship's corner,
// both ends included.
TEST_F(LaterGroupsTest, EachGroupStrikesTheShipInsideItsOwnBox) {
  // strikes reports whether the record hits the ship when it is placed (dx, dy) from the ship's
  // corner, given the group's own move. The loop probes the box's top-left corner and its far
  // corner at (30, 30), which must both hit. It also checks one pixel left, one pixel above, and
  // one pixel right of the far corner, which must all miss.
  struct Case {
    const char* group;
    bool (*strikes)(float dx, float dy);
    float left, top;
  };
// The macro binds one record and one move call into a captureless lambda, so the table can hold it
// as a plain function pointer. It is undefined right after the table.
#define STRIKES(record, move) [](float dx, float dy) { return StrikesShip(record, dx, dy, [] { move; }); }
  const Case cases[] = {
      // clang-format off
      {"Szak6DShotA", STRIKES(gSzak6DShotA[0][0], MoveSzak6DShotA(0)), 0, 10},
      {"Szak6EShotC", STRIKES(gSzak6EShotC[0], MoveSzak6EShotC(0)), 10, 20},
      {"Szak6DShotF", STRIKES(gSzak6DShotF[0], MoveSzak6DShotF(0)), 14, 24},
      {"Szak6DShotG", STRIKES(gSzak6DShotG[0], MoveSzak6DShotG(0)), 14, 24},
      {"Szak12ShotA", STRIKES(gSzak12ShotA[0], MoveSzak12ShotA(0)), 14, 24},
      {"Szak12ShotJ", STRIKES(gSzak12ShotJ[0][0], MoveSzak12ShotJ(0, 0)), 14, 10},
      {"Szak13BShotA", STRIKES(gSzak13BShotA[0], MoveSzak13BShotA(0)), 0, 10},
      {"Szak13AShotB", STRIKES(gSzak13AShotB[0], MoveSzak13AShotB(0)), 10, 20},
      {"Szak13BShotE", STRIKES(gSzak13BShotE[0], MoveSzak13BShotE(0)), 14, 24},
      {"Szak52AShotC", STRIKES(gSzak52AShotC[0], MoveSzak52AShotC(0)), 0, 10},
      {"Szak52BShotG", STRIKES(gSzak52BShotG[0], MoveSzak52BShotG(0)), 14, 24},
      // clang-format on
  };
#undef STRIKES
  // Together these five probes fix the box's left, top and right edges exactly. For example,
  // Szak6EShotC must hit at (10, 20) but miss at (9, 20) and at (10, 19).
  for (const Case& c : cases) {
    EXPECT_TRUE(c.strikes(c.left, c.top)) << c.group;
    EXPECT_TRUE(c.strikes(30, 30)) << c.group;
    EXPECT_FALSE(c.strikes(c.left - 1, c.top)) << c.group;
    EXPECT_FALSE(c.strikes(c.left, c.top - 1)) << c.group;
    EXPECT_FALSE(c.strikes(31, 30)) << c.group;
  }
}

}  // namespace
