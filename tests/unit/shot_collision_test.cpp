// Shot collision and scoring: the boxes of every kind and boss, the special rows, boss damage, shot removal,
// the order of the hit calls, and the motion of shots and missiles that the collision update carries out.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/pool_reset.h"
#include "game/pools/boss2_shots.h"
#include "game/pools/boss3_shots.h"
#include "game/pools/boss4_shots.h"
#include "game/pools/boss7_shots.h"
#include "game/pools/heavies.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/pools/wave_kinds.h"
#include "game/score.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "support/fresh_pools_fixture.h"

namespace {

using ShotCollision = FreshPoolsTest;

// Puts slot `slot` of a kind's pool at (x, y), clears its marks and returns whether it is now marked hit.
void Place(const KindBox& box, int slot, float x, float y) {
  std::visit(
      [&](auto slots) {
        auto& s = slots[slot];
        s.x = x;
        s.y = y;
        s.hit = 0;
        if constexpr (requires { s.hitCounter; }) s.hitCounter = 1000;  // well past its 25 touches
      },
      box.slots);
}
bool IsHit(const KindBox& box, int slot) {
  return std::visit([&](auto slots) { return slots[slot].hit != 0; }, box.slots);
}
int SlotCount(const KindBox& box) {
  return std::visit([](auto slots) { return static_cast<int>(slots.size()); }, box.slots);
}

constexpr Striker kPools[] = {Striker::ShotA, Striker::ShotB, Striker::Missile};

// The box of reaches x by y from (ox, oy): a strike at each of its corners lands, one a pixel beyond any edge
// does not.
template <typename Strikes>
void ExpectStruckExactlyInside(Strikes strikes, Reach x, Reach y, int ox, int oy) {
  for (const int sx : {x.from, x.to}) {
    for (const int sy : {y.from, y.to}) EXPECT_TRUE(strikes(ox + sx, oy + sy)) << sx << "," << sy;
  }
  EXPECT_FALSE(strikes(ox + x.from - 1, oy + y.from));
  EXPECT_FALSE(strikes(ox + x.to + 1, oy + y.from));
  EXPECT_FALSE(strikes(ox + x.from, oy + y.from - 1));
  EXPECT_FALSE(strikes(ox + x.from, oy + y.to + 1));
}

// Whether a shot of the pool at (sx, sy) strikes the last slot of the kind standing at (300.9, 200.7), which
// counts as (300, 200); the score must grow by the row's points exactly when it does.
bool StrikesKind(const KindBox& box, int p, int sx, int sy) {
  const int slot = SlotCount(box) - 1;  // the last slot, so the slot number reaches the hit function
  Place(box, slot, 300.9f, 200.7f);
  const int32_t before = gScore;
  StrikeAt(kPools[p], sx, sy);
  const bool hit = IsHit(box, slot);
  EXPECT_EQ(gScore - before, hit ? box.points[p] : 0);
  Place(box, slot, kParkX, kParkY);
  return hit;
}

// Whether a slot standing at y is tested at all: struck at its box's top-left corner, or skipped.
bool TestedAt(const KindBox& box, int p, float y) {
  const int slot = SlotCount(box) - 1;
  Place(box, slot, 300.0f, y);
  StrikeAt(kPools[p], 300 + box.x[p].from, static_cast<int>(y) + box.y.from);
  const bool hit = IsHit(box, slot);
  Place(box, slot, kParkX, kParkY);
  return hit;
}

// Every row of the weapons' table of targets, as the strikes meet it: the box's edges included, a pixel beyond
// them not, a pool with an empty range never, and a slot exactly at the lowest y tested, one just above not.
TEST_F(ShotCollision, EveryKindIsStruckExactlyInsideItsBoxFromItsLowestYOn) {
  for (const KindBox& box : kKindBoxes) {
    SCOPED_TRACE(kKindNames[static_cast<int>(box.kind)]);
    for (int p = 0; p < 3; ++p) {
      SCOPED_TRACE(p);
      if (box.x[p].from > box.x[p].to) {
        for (int dx = -100; dx <= 300; dx += 10) EXPECT_FALSE(StrikesKind(box, p, 300 + dx, 200)) << dx;
        continue;
      }
      ExpectStruckExactlyInside([&](int sx, int sy) { return StrikesKind(box, p, sx, sy); }, box.x[p], box.y, 300, 200);
      const float lowest = p == 2 ? box.lowestYMissile : box.lowestY;
      EXPECT_TRUE(TestedAt(box, p, lowest));
      EXPECT_FALSE(TestedAt(box, p, lowest - 0.5f));
    }
  }
}

// A few targets worked out by hand: where the pools' reaches and points differ, a kind only the missiles can
// strike, the heavies' missile floor that lies below their shots' one, and Szak60's tall box.
TEST_F(ShotCollision, AFewTargetsStrikeWhereTheirRowsSay) {
  struct Case {
    Kind kind;
    int pool;  // 0 A, 1 B, 2 the missiles
    int dx, dy;
    bool hit;
    int points;
  };
  // clang-format off
  const Case cases[] = {
      {Kind::Szak10,  0, -40, -60, true,  100}, {Kind::Szak10, 0, -41, -60, false, 0},
      {Kind::Szak10,  1, -60,  50, true,  50},  {Kind::Szak10, 2,  70,  50, true,  50},
      {Kind::Szak10,  2, -21,  50, false, 0},
      {Kind::Szak50A, 0,  60,   0, false, 0},   {Kind::Szak50A, 1, 60, 0, false, 0},
      {Kind::Szak50A, 2,  40, -60, true,  50},
      {Kind::Szak60,  2, 240, 200, true,  500}, {Kind::Szak60, 0, 181, 200, false, 0},
      {Kind::Szak21C, 1,  30,  50, true,  50},  {Kind::Szak21C, 1, 31, 50, false, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(kKindNames[static_cast<int>(c.kind)]);
    SCOPED_TRACE(c.pool);
    const KindBox& box = kKindBoxes[static_cast<int>(c.kind)];
    const int32_t before = gScore;
    EXPECT_EQ(StrikesKind(box, c.pool, 300 + c.dx, 200 + c.dy), c.hit) << c.dx << "," << c.dy;
    EXPECT_EQ(gScore - before, c.points);
  }
  const KindBox& heavy = kKindBoxes[static_cast<int>(Kind::Szak52A)];
  EXPECT_TRUE(TestedAt(heavy, 0, -30.0f));
  EXPECT_FALSE(TestedAt(heavy, 2, 4.5f));
  EXPECT_TRUE(TestedAt(heavy, 2, 5.0f));
  EXPECT_FALSE(TestedAt(kKindBoxes[static_cast<int>(Kind::Szak32B)], 0, -32.5f));
  EXPECT_TRUE(TestedAt(kKindBoxes[static_cast<int>(Kind::Szak32B)], 0, -32.0f));
}

TEST_F(ShotCollision, SixDriftersScoreTwentyDirectlyWithPoolAWhateverTheMode) {
  gGameMode = 0;  // AddScore counts nothing in this mode
  gSzak21C[4].x = 300.0f;
  gSzak21C[4].y = 200.0f;
  StrikeAt(Striker::ShotA, 300, 200);
  EXPECT_EQ(gSzak21C[4].hit, 1);
  EXPECT_EQ(gScore, 20);
  EXPECT_EQ(gHiScore, 20);
  StrikeAt(Striker::ShotB, 300, 200);
  EXPECT_EQ(gScore, 20);
  gScore = kScoreCap - 5;
  StrikeAt(Striker::ShotA, 300, 200);
  EXPECT_EQ(gScore, kScoreCap);
}

TEST_F(ShotCollision, Szak60IsStruckFromItsTwentyFifthTouchOnWhicheverPoolTouches) {
  gSzak60.x = 300.0f;
  gSzak60.y = 100.0f;
  for (int touch = 1; touch <= 24; ++touch) {
    StrikeAt(touch % 3 == 0 ? Striker::Missile : touch % 2 ? Striker::ShotA : Striker::ShotB, 400, 150);
  }
  EXPECT_EQ(gSzak60.hitCounter, 24);
  EXPECT_EQ(gSzak60.hit, 0);
  EXPECT_EQ(gScore, 0);
  StrikeAt(Striker::ShotB, 400, 150);
  EXPECT_EQ(gSzak60.hit, 1);
  EXPECT_EQ(gScore, 500);
  StrikeAt(Striker::Missile, 400, 150);
  EXPECT_EQ(gScore, 1000);
  StrikeAt(Striker::Missile, 100, 150);  // outside: no touch counted
  EXPECT_EQ(gSzak60.hitCounter, 26);
}

TEST_F(ShotCollision, SlotsThatAreParkedOrCollisionFreeAreNeverStruck) {
  // Every point a shot or missile can reach: they are removed once above y -60 and never fly below the field.
  for (int x = -700; x <= 900; x += 10) {
    for (int y = -80; y <= 620; y += 10) StrikeAt(Striker::Missile, x, y);
  }
  EXPECT_EQ(gScore, 0);
  gSzak10[0].x = 300.0f;
  gSzak10[0].y = 200.0f;
  gSzak10[0].noCollision = 1;
  StrikeAt(Striker::ShotA, 300, 200);
  EXPECT_EQ(gSzak10[0].hit, 0);
}

template <typename F>
auto WithBoss(const BossBox& box, F f) {
  return std::visit([&](auto* boss) { return f(*boss); }, box.record);
}

// Whether the striker at (sx, sy) strikes the boss standing at (180.5, 20.9) with 1000 energy; the score must
// grow by the row's points, the energy fall by the striker's damage for one frame and a shot stop, exactly when
// it does.
bool StrikesBoss(const BossBox& box, Striker striker, int sx, int sy) {
  const int p = BoxColumn(striker);
  const float damage = striker == Striker::Missile ? 3.0f : striker == Striker::Shard ? box.shardDamage : 100.0f;
  WithBoss(box, [](auto& boss) {
    boss.x = 180.5f;
    boss.y = 20.9f;
    boss.hp = 1000.0f;
    boss.hitFlag = 0;
    return 0;
  });
  const int32_t before = gScore;
  const bool stopped = StrikeAt(striker, sx, sy);
  const bool hit = WithBoss(box, [](auto& boss) { return boss.hitFlag != 0; });
  EXPECT_EQ(gScore - before, hit ? box.points[p] : 0);
  EXPECT_EQ(stopped, hit && (striker == Striker::ShotA || striker == Striker::ShotB));
  const float hp = WithBoss(box, [](auto& boss) { return boss.hp; });
  EXPECT_EQ(hp, hit ? 1000.0f - damage * kFrame : 1000.0f);
  WithBoss(box, [](auto& boss) { return boss.y = kParkY; });
  return hit;
}

constexpr Striker kBossStrikers[] = {Striker::ShotA, Striker::ShotB, Striker::Missile, Striker::Shard};

// Every boss's row as the strikes meet it: the box's edges included, a pixel beyond them not.
TEST_F(ShotCollision, EveryBossTakesHitsPointsAndDamageInItsBox) {
  for (const BossBox& box : kBossBoxes) {
    SCOPED_TRACE(static_cast<int>(box.boss));
    for (const Striker striker : kBossStrikers) {
      SCOPED_TRACE(static_cast<int>(striker));
      ExpectStruckExactlyInside([&](int sx, int sy) { return StrikesBoss(box, striker, sx, sy); },
                                box.x[BoxColumn(striker)], box.y, 180, 20);
    }
  }
}

// Two bosses worked out by hand: Boss2's box from 80 and its 100 points for pool A, 40 a second from a shard;
// Boss3's wider box from 50, its 250 and 60 points, 35 a second from a shard; both from 10 to 200 down.
TEST_F(ShotCollision, TwoBossesStrikeWhereTheirRowsSay) {
  struct Case {
    Boss boss;
    Striker striker;
    int dx, dy;
    bool hit;
    int points;
    float energyAfter;
  };
  // clang-format off
  const Case cases[] = {
      {Boss::Boss2, Striker::ShotA,   80,  10, true,  100, 1000.0f - 100.0f * kFrame},
      {Boss::Boss2, Striker::ShotA,   79,  10, false, 0,   1000.0f},
      {Boss::Boss2, Striker::Missile, 340, 200, true, 50,  1000.0f - 3.0f * kFrame},
      {Boss::Boss2, Striker::Shard,   300, 201, false, 0,  1000.0f},
      {Boss::Boss2, Striker::Shard,   300, 200, true, 50,  1000.0f - 40.0f * kFrame},
      {Boss::Boss3, Striker::ShotA,   50,  10, true,  250, 1000.0f - 100.0f * kFrame},
      {Boss::Boss3, Striker::ShotB,   390, 9,  false, 0,   1000.0f},
      {Boss::Boss3, Striker::ShotB,   390, 10, true,  60,  1000.0f - 100.0f * kFrame},
      {Boss::Boss3, Striker::Shard,   390, 10, true,  60,  1000.0f - 35.0f * kFrame},
      {Boss::Boss3, Striker::Missile, 431, 10, false, 0,   1000.0f},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    SCOPED_TRACE(static_cast<int>(c.striker));
    const BossBox& box = kBossBoxes[static_cast<int>(c.boss)];
    const int32_t before = gScore;
    EXPECT_EQ(StrikesBoss(box, c.striker, 180 + c.dx, 20 + c.dy), c.hit) << c.dx << "," << c.dy;
    EXPECT_EQ(gScore - before, c.points);
    EXPECT_EQ(WithBoss(box, [](auto& boss) { return boss.hp; }), c.energyAfter);
  }
}

TEST_F(ShotCollision, ABossStillEnteringFromTheTopCannotBeStruck) {
  gBoss3.x = 200.0f;
  gBoss3.y = -0.5f;
  StrikeAt(Striker::ShotA, 300, 100);
  EXPECT_EQ(gBoss3.hitFlag, 0);
  gBoss3.y = 0.0f;
  StrikeAt(Striker::ShotA, 300, 100);
  EXPECT_EQ(gBoss3.hitFlag, 1);
  gBoss3.hitFlag = 0;
  gBoss3.noCollision = 1;
  StrikeAt(Striker::ShotA, 300, 100);
  EXPECT_EQ(gBoss3.hitFlag, 0);
}

TEST_F(ShotCollision, ShotsStopAtABossWhileMissilesFlyThroughIt) {
  gBoss7.x = 200.0f;
  gBoss7.y = 0.0f;
  gPlayerShotsA[5] = {300, 110, 0, 10, 1};
  gPlayerShotsB[30] = {300, 110, 2, 10, 1};
  gVolleyMissiles[60] = {300, 110, 13.5f, 1};  // in the window that climbs straight up
  UpdatePlayerShots();
  EXPECT_EQ(gPlayerShotsA[5].active, 0u);
  EXPECT_EQ(gPlayerShotsB[30].active, 0u);
  EXPECT_EQ(gVolleyMissiles[60].active, 1u);
  EXPECT_EQ(gScore, 250 + 50 + 50);
  // Pools A, B, C in that order: the float subtractions happen in that order too.
  float hp = kBoss7StartEnergy;
  hp -= 100.0f * kFrame;
  hp -= 100.0f * kFrame;
  hp -= 3.0f * kFrame;
  EXPECT_EQ(gBoss7.hp, hp);
  UpdatePlayerShots();
  hp -= 3.0f * kFrame;
  EXPECT_EQ(gBoss7.hp, hp);
}

// Records the hit calls, with the kind's or the boss's place in the tables.
std::vector<std::pair<int, int>> gCalls;

template <std::size_t... K>
std::array<KindBox, kKindCount> RecordingKinds(std::index_sequence<K...>) {
  std::array<KindBox, kKindCount> kinds = kKindBoxes;
  ((kinds[K].hit = [](int slot) { gCalls.emplace_back(static_cast<int>(K), slot); }), ...);
  return kinds;
}
template <std::size_t... B>
std::array<BossBox, kBossCount> RecordingBosses(std::index_sequence<B...>) {
  std::array<BossBox, kBossCount> bosses = kBossBoxes;
  ((bosses[B].hit = [] { gCalls.emplace_back(100 + static_cast<int>(B), 0); }), ...);
  return bosses;
}

TEST_F(ShotCollision, HitsAreCalledPoolByPoolSlotBySlotInKindOrderThenBossOrder) {
  const auto kinds = RecordingKinds(std::make_index_sequence<kKindCount>());
  const auto bosses = RecordingBosses(std::make_index_sequence<kBossCount>());
  const StrikeTables recording{kinds, bosses};
  gCalls.clear();
  // Everything overlaps the point (300, 200) that the shots reach after their move.
  gSzak10[2].x = gSzak10[1].x = 300.0f;
  gSzak10[2].y = gSzak10[1].y = 200.0f;
  gSzak3[0].x = 300.0f;
  gSzak3[0].y = 200.0f;
  gSzak60.x = 200.0f;
  gSzak60.y = 150.0f;
  gSzak60.hitCounter = 30;
  gBoss4.x = 200.0f;
  gBoss4.y = 100.0f;
  gBoss2.x = 200.0f;
  gBoss2.y = 100.0f;
  gPlayerShotsA[7] = {300, 210, 0, 10, 1};
  gPlayerShotsA[3] = {300, 210, 0, 10, 1};
  gPlayerShotsB[0] = {300, 210, 0, 10, 1};
  gVolleyMissiles[120] = {306, 200, 0.0f, 1};  // group 2 steps (-6, 0) first
  UpdatePlayerShots(recording);
  const std::vector<std::pair<int, int>> perShot = {{0, 1}, {0, 2}, {1, 0}, {kKindCount - 1, 0}, {100, 0}, {101, 0}};
  std::vector<std::pair<int, int>> expected;
  for (int shot = 0; shot < 4; ++shot) expected.insert(expected.end(), perShot.begin(), perShot.end());
  EXPECT_EQ(gCalls, expected);
  // The two pool-A shots were stopped by the first boss; the missile flew on.
  EXPECT_EQ(gPlayerShotsA[3].active + gPlayerShotsA[7].active + gPlayerShotsB[0].active, 0u);
  EXPECT_EQ(gVolleyMissiles[120].active, 1u);
}

TEST_F(ShotCollision, AShotThatLeavesTheTopIsTestedOnceMore) {
  gSzak10[0].x = 300.0f;
  gSzak10[0].y = -5.0f;
  gPlayerShotsA[1] = {300, -55, 0, 10, 1};
  UpdatePlayerShots();
  EXPECT_EQ(gPlayerShotsA[1].y, -65);
  EXPECT_EQ(gPlayerShotsA[1].active, 0u);
  EXPECT_EQ(gSzak10[0].hit, 1);
  gSzak10[0].hit = 0;
  UpdatePlayerShots();
  EXPECT_EQ(gPlayerShotsA[1].y, -65);
  EXPECT_EQ(gSzak10[0].hit, 0);
}

TEST_F(ShotCollision, AStillTargetIsStruckAndScoresInEveryFrameTheShotCrossesIt) {
  gSzak10[0].x = 300.0f;
  gSzak10[0].y = 200.0f;
  gPlayerShotsA[1] = {300, 262, 0, 10, 1};
  int frames = 0;
  for (int frame = 0; frame < 30; ++frame) {
    gSzak10[0].hit = 0;
    UpdatePlayerShots();
    frames += gSzak10[0].hit;
  }
  EXPECT_EQ(frames, 11);  // y 252 down to 142 in steps of 10 lie within 140..250
  EXPECT_EQ(gScore, 1100);
}

TEST_F(ShotCollision, TheCapsuleIsCaughtBelowY50WithinSixtyPixels) {
  gPlayerX = 370.0f;
  gPlayerY = 400.0f;
  const auto caught = [](float x, float y) {
    gPowerUp = {x, y, 100.0f, 1, 0};
    const int32_t before = gScore;
    UpdatePlayerShots();
    EXPECT_EQ(gScore - before, gPowerUp.taken ? 500 : 0);
    return gPowerUp.taken == 1;
  };
  EXPECT_TRUE(caught(310.0f, 340.0f));
  EXPECT_TRUE(caught(430.9f, 460.9f));
  EXPECT_FALSE(caught(309.0f, 400.0f));
  EXPECT_FALSE(caught(370.0f, 461.0f));
  gPlayerY = 100.0f;
  EXPECT_FALSE(caught(370.0f, 50.0f));
  EXPECT_TRUE(caught(370.0f, 50.5f));
  gPowerUp = {370.0f, 100.0f, 100.0f, 0, 0};
  UpdatePlayerShots();
  EXPECT_EQ(gPowerUp.taken, 0u);
}

TEST_F(ShotCollision, ShotsMoveByBandAndLeaveAboveMinusSixty) {
  gPlayerShotsB[1] = {300, 182, 0, 10, 1};
  gPlayerShotsB[27] = {300, 182, 2, 10, 1};
  gPlayerShotsB[77] = {300, 182, 2, 10, 1};
  for (int frame = 0; frame < 24; ++frame) UpdatePlayerShots();
  EXPECT_EQ(gPlayerShotsB[1].y, -58);
  EXPECT_EQ(gPlayerShotsB[1].active, 1u);
  EXPECT_EQ(gPlayerShotsB[27].x, 300 - 48);
  EXPECT_EQ(gPlayerShotsB[77].x, 300 + 48);
  UpdatePlayerShots();
  EXPECT_EQ(gPlayerShotsB[1].y, -68);
  EXPECT_EQ(gPlayerShotsB[1].active, 0u);
  EXPECT_EQ(gPlayerShotsB[0].active, 0u);
}

TEST_F(ShotCollision, VolleyMissilesStepThroughTheirPathWindowsMirroredInGroupsOneAndThree) {
  // One frame from path time t for the missile in `slot`: the step it took.
  const auto step = [](int slot, float t) {
    gVolleyMissiles[slot] = {400, 300, t - 20.0f * kFrame, 1};
    UpdatePlayerShots();
    const MissileSlot m = gVolleyMissiles[slot];
    gVolleyMissiles[slot] = {};
    return std::pair{m.x - 400, m.y - 300};
  };
  EXPECT_EQ(step(10, 0.4f), std::pair(-6, 0));
  EXPECT_EQ(step(60, 0.4f), std::pair(6, 0));
  EXPECT_EQ(step(110, 3.0f), std::pair(-6, 0));  // t exactly 3 still lies in the first window
  EXPECT_EQ(step(110, 3.5f), std::pair(0, 0));   // between two windows the missile stands still
  EXPECT_EQ(step(10, 5.0f), std::pair(-6, -3));
  EXPECT_EQ(step(10, 26.0f), std::pair(4, -6));
  EXPECT_EQ(step(10, 29.0f), std::pair(5, -6));
  EXPECT_EQ(step(10, 201.0f), std::pair(5, -6));  // past its path a missile keeps the last step
  EXPECT_EQ(step(110, 26.0f), std::pair(3, -6));
  EXPECT_EQ(step(160, 240.0f), std::pair(-3, -6));
  EXPECT_EQ(step(160, 251.0f), std::pair(-3, -6));

  gVolleyMissiles[199] = {400, -56, 100.0f, 1};
  UpdatePlayerShots();
  EXPECT_EQ(gVolleyMissiles[199].y, -62);
  EXPECT_EQ(gVolleyMissiles[199].active, 0u);
  EXPECT_EQ(gVolleyMissiles[199].t, 0.0f);
}

TEST_F(ShotCollision, HitFunctionsMarkOnlyTheirSlotAndIgnoreSlotsOutsideThePool) {
  HitSzak21B(1);
  HitSzak21B(2);
  HitSzak21B(-1);
  EXPECT_EQ(gSzak21B[0].hit, 0);
  EXPECT_EQ(gSzak21B[1].hit, 1);
  EXPECT_EQ(gSzak22A[0].hit, 0);
  HitSzak51();
  EXPECT_EQ(gSzak51.hit, 1);
  HitBoss2();
  EXPECT_EQ(gBoss2.hitFlag, 1);
  EXPECT_EQ(gBoss2.hitSeen, 0);
}

}  // namespace
