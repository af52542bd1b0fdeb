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
  SpawnLightningChain(kChain);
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
      SpawnLightningChain(kChain);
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

}  // namespace
