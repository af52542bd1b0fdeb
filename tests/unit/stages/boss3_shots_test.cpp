// Boss3's stacks and pairs as rows of their families, on fresh pools.
#include "stages/stage2/boss3_shots.h"

#include "game/bosses.h"
#include "game/pools/boss3_shots.h"
#include "game/ship_state.h"
#include "support/fresh_pools_fixture.h"

namespace {

class Boss3ShotsTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gBoss3.x = 150.0f;
    gBoss3.y = 0.0f;
    gPlayerAlive = 0;
  }
};

TEST_F(Boss3ShotsTest, BothStackKindsLeaveOnTheTwentiethCallAndLeanRight) {
  for (int call = 0; call < 20; ++call) {
    FireBoss3Shot01(0);
    FireBoss3Shot02(0);
  }
  const float heights[] = {90.0f, 113.0f, 120.0f};
  for (int m = 0; m < 3; ++m) {
    EXPECT_FLOAT_EQ(gBoss3Shot01[m].x, 260.0f);
    EXPECT_FLOAT_EQ(gBoss3Shot02[m].x, 500.0f);
    EXPECT_FLOAT_EQ(gBoss3Shot02[m].y, heights[m]);
  }
  MoveBoss3Shot01(0);
  MoveBoss3Shot02(0);
  for (int m = 0; m < 3; ++m) {
    EXPECT_GT(gBoss3Shot01[m].x, 260.0f);
    EXPECT_GT(gBoss3Shot02[m].x, 500.0f);
  }
}

TEST_F(Boss3ShotsTest, PairsDropUnderBothEndsOfTheBoss) {
  for (int call = 0; call < 10; ++call) {
    FireBoss3Shot03(0);
    FireBoss3Shot04(0);
  }
  EXPECT_FLOAT_EQ(gBoss3Shot03[0].x, 240.0f);
  EXPECT_FLOAT_EQ(gBoss3Shot03[1].x, 520.0f);
  EXPECT_FLOAT_EQ(gBoss3Shot03[1].y, 180.0f);
  EXPECT_FLOAT_EQ(gBoss3Shot04[0].x, 210.0f);
  EXPECT_FLOAT_EQ(gBoss3Shot04[1].x, 550.0f);
  EXPECT_FLOAT_EQ(gBoss3Shot04[0].y, 160.0f);
}

}  // namespace
