#include "enemies/families/lightning_chain.h"

#include "engine/random.h"
#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot60 gChain[6];

constexpr LightningChainRow kChain = {
    .nodes = LinesOf<gChain>(),
    .shooter = kFixtureShooter,
    .muzzle = {205.0f, 150.0f},
    .turn = Turn(-2, 60),
};

using LightningChainTest = PoolsDrawTest<gChain>;

TEST_F(LightningChainTest, TheChainStretchesAlongItsTurnedAimAndIsFreedWholeWhereItStands) {
  gPlayerX = 405.0f - 25.0f;  // straight below the muzzle at (405, 200)
  FireLightningChain(kChain);
  Repeat(60, [] { MoveLightningChain(kChain); });
  for (int j = 1; j < 6; ++j) {
    const float gap = std::hypot(gChain[j].x - gChain[j - 1].x, gChain[j].y - gChain[j - 1].y);
    EXPECT_NEAR(gap, 20.0f, 0.01f) << j;  // 20 px/s between neighbours
  }
  EXPECT_NEAR(std::atan2(gChain[0].y - 200.0f, gChain[0].x - 405.0f), kPi / 2.0f - 12.0f * kPi / 180.0f, 1e-5f);
  gBombBurstActive = 1;  // no bomb clear
  while (gChain[0].active != 0) MoveLightningChain(kChain);
  for (const BulletSlot60& node : gChain) {
    EXPECT_EQ(node.active, 0);
    EXPECT_NE(node.y, kParkY);  // not parked
  }
  EXPECT_GT(gChain[0].y, 600.0f);
}

TEST_F(LightningChainTest, EveryDrawTakesTwoNumbersAndLinesShowOnlyWhileTheTailFlies) {
  for (bool live : {false, true}) {
    ParkAll(gChain);
    zoDraw::ClearRect(0, 0, 800, 600);
    if (live) {
      FireLightningChain(kChain);
      for (int j = 0; j < 6; ++j) {
        gChain[j].x = 300.0f + 20.0f * static_cast<float>(j);
        gChain[j].y = 300.0f;
      }
    }
    const uint64_t before = RandDrawCount();
    DrawLightningChain(kChain);
    EXPECT_EQ(RandDrawCount() - before, 2u);
    EXPECT_EQ(Back(350, 300) != 0, live);
  }
}

// The muzzle stands at (405, 200) and the aim point is the ship's corner plus 25: every node leaves from the
// muzzle on one heading, the shared aiming rule with the chain's turn, each on its rung of the speed ladder.
TEST_F(LightningChainTest, EveryNodeLeavesTheMuzzleTogetherOnItsRungAndTheSharedAim) {
  const float turn = Turn(-2, 60);
  struct Case {
    float playerX, playerY, angle;
  };
  const Case cases[] = {
      {380.0f, 400.0f, kPi / 2.0f + turn},                                              // straight below
      {380.0f, 175.0f, kPi / 2.0f + turn + kPi},                                        // level: upward
      {380.0f, 100.0f, kPi / 2.0f + turn + kPi},                                        // above: upward
      {600.0f, 400.0f, std::atan((425.0f - 200.0f) / (625.0f - 405.0f)) + turn},        // right
      {100.0f, 400.0f, std::atan((425.0f - 200.0f) / (125.0f - 405.0f)) + turn + kPi},  // left
  };
  for (const Case& c : cases) {
    ParkAll(gChain);
    gPlayerX = c.playerX;
    gPlayerY = c.playerY;
    FireLightningChain(kChain);
    for (int j = 0; j < 6; ++j) {
      SCOPED_TRACE(testing::Message() << c.playerX << ", " << c.playerY << " node " << j);
      EXPECT_EQ(gChain[j].active, 1);
      EXPECT_EQ(gChain[j].x, 405.0f);
      EXPECT_EQ(gChain[j].y, 200.0f);
      EXPECT_EQ(gChain[j].x0, 405.0f);
      EXPECT_EQ(gChain[j].speed, 260.0f + 20.0f * static_cast<float>(j));
      EXPECT_FLOAT_EQ(gChain[j].angle, c.angle);
    }
  }
}

// A second spawn while the chain flies (two windows of one instance in a frame) changes nothing.
TEST_F(LightningChainTest, ASpawnWhileTheChainFliesLaunchesNothing) {
  FireLightningChain(kChain);
  MoveLightningChain(kChain);
  const BulletSlot60 head = gChain[5];
  gFixtureOwner = {0.0f, 0.0f};
  gPlayerX = 10.0f;
  FireLightningChain(kChain);
  EXPECT_EQ(gChain[5].x, head.x);
  EXPECT_EQ(gChain[5].angle, head.angle);
}

// Node 0 alone decides: on each bound it stays, a hair beyond it the whole chain is freed in that move.
TEST_F(LightningChainTest, TheChainStaysWhileNodeZeroIsOnTheScreenBoundsIncluded) {
  struct Case {
    float x, y;
    bool stays;
  };
  for (const Case c : {Case{-20.0f, 300.0f, true}, Case{-20.01f, 300.0f, false}, Case{800.0f, 300.0f, true},
                       Case{800.01f, 300.0f, false}, Case{400.0f, -20.0f, true}, Case{400.0f, -20.01f, false},
                       Case{400.0f, 600.0f, true}, Case{400.0f, 600.01f, false}}) {
    ParkAll(gChain);
    FireLightningChain(kChain);
    gFrameSeconds = 0.0f;
    gChain[0].x = c.x;
    gChain[0].y = c.y;
    MoveLightningChain(kChain);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(gChain[j].active != 0, c.stays) << c.x << ", " << c.y << " node " << j;
  }
}

// Only a node point in the 10..30 by 20..30 box hits, never a segment between two nodes.
TEST_F(LightningChainTest, OnlyANodeInsideTheBoxKillsTheShip) {
  struct Case {
    float node2X, node2Y, node3X, node3Y;
    bool kills;
  };
  const float px = gPlayerX, py = gPlayerY;
  for (const Case c : {Case{0, 0, px + 30.0f, py + 30.0f, true}, Case{0, 0, px + 10.0f, py + 20.0f, true},
                       Case{0, 0, px + 9.9f, py + 25.0f, false}, Case{0, 0, px + 20.0f, py + 30.1f, false},
                       Case{px - 10.0f, py + 25.0f, px + 50.0f, py + 25.0f, false}}) {
    ParkAll(gChain);
    FireLightningChain(kChain);
    gFrameSeconds = 0.0f;
    gPlayerAlive = 1;
    for (BulletSlot60& node : gChain) {
      node.x = 50.0f;
      node.y = 50.0f;
    }
    gChain[2].x = c.node2X == 0 ? 50.0f : c.node2X;
    gChain[2].y = c.node2Y == 0 ? 50.0f : c.node2Y;
    gChain[3].x = c.node3X;
    gChain[3].y = c.node3Y;
    MoveLightningChain(kChain);
    EXPECT_EQ(gPlayerAlive == 0, c.kills) << c.node3X - px << ", " << c.node3Y - py;
  }
}

// The head can lie far off the screen while node 0 is still on it: every segment is cut at the back buffer's
// edges, and the lines are not held to the play field, so the part over the side columns shows.
TEST_F(LightningChainTest, LinesReachingFarOffTheScreenAreCutAtTheBackBuffersEdges) {
  FireLightningChain(kChain);
  const float nodes[6][2] = {{100, 300},         {150, 300},       {5.0e6f, 300},
                             {-4.0e7f, -3.0e8f}, {2.0e9f, 9.0e9f}, {-1.0e12f, 1.0e12f}};
  for (int j = 0; j < 6; ++j) {
    gChain[j].x = nodes[j][0];
    gChain[j].y = nodes[j][1];
  }
  zoDraw::ClearRect(0, 0, 800, 600);
  DrawLightningChain(kChain);
  EXPECT_NE(Back(120, 300), 0) << "the tail segment, left of the play field";
  EXPECT_NE(Back(799, 300), 0) << "the third segment runs off the right edge";
}

}  // namespace
