// The runner's count of the objects in play, by family.
#include <gtest/gtest.h>

#include "game/homing.h"
#include "game/object_reset.h"
#include "game/pools/boss6_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/pools/heavies.h"
#include "game/pools/small_kinds.h"
#include "player/power_up.h"
#include "player/shots.h"
#include "shell/live_objects.h"

namespace {

// Both resets bring every family to 0. Then some records are set by hand, and each family must
// count exactly the ones that were set.
TEST(LiveObjects, EachFamilyCountsItsActiveOrAliveRecords) {
  ResetObjectsA();
  ResetObjectsB();
  const LiveObjects none = CountLiveObjects();
  EXPECT_EQ(none.shots + none.missiles + none.homing + none.enemies + none.bullets + none.capsule, 0);

  gPlayerShotsA[3].active = gPlayerShotsB[70].active = 1;
  gVolleyMissiles[199].active = 1;
  gHomingMissilesBoss7B[8].active = 1;
  gSzak10[2].alive = 1;
  gSzak60.alive = 1;
  gSzak9ShotA[0][0].active = 1;
  gBoss6Shot13.active = 1;      // a beam
  gBoss8Shot01[49].active = 1;  // a weave stream
  gPowerUp.active = 1;
  const LiveObjects live = CountLiveObjects();
  EXPECT_EQ(live.shots, 2);
  EXPECT_EQ(live.missiles, 1);
  EXPECT_EQ(live.homing, 1);
  // An array slot and a single record both count as enemies: one from gSzak10, one from gSzak60.
  EXPECT_EQ(live.enemies, 2);
  // Enemy bullets and boss shots share one family: a Szak9 bullet, a Boss6 beam and a Boss8 weave
  // stream make 3.
  EXPECT_EQ(live.bullets, 3);
  EXPECT_EQ(live.capsule, 1);
}

}  // namespace
