// A bullet group's pool against its shooter: which shapes fit, and which records each shooter slot fires.
#include <gtest/gtest.h>

#include "enemies/pool_shape.h"
#include "game/bosses.h"
#include "game/pools/boss2_shots.h"
#include "game/pools/formations.h"
#include "game/pools/small_kinds.h"

namespace {

// The shapes of the game's pools: a run per slot, one record per slot, every record to one boss or one ship.
static_assert(FitsShooter(PoolOf(gSzak10ShotA), SlotsOf<gSzak10>()));
static_assert(FitsShooter(PoolOf(gSzak1AShotA), SlotsOf<gSzak1A>()));
static_assert(FitsShooter(PoolOf(gBoss2Shot01), RecordOf<gBoss2>()));
static_assert(FitsShooter(PoolOf(gSzak30AShotA), SlotOf<gSzak30A, 0>()));
// And shapes that do not: a run per slot of another kind, a flat pool of four for five ships.
static_assert(!FitsShooter(PoolOf(gSzak10ShotA), SlotsOf<gSzak1A>()));
static_assert(!FitsShooter(PoolOf(gSzak10ShotA), RecordOf<gBoss2>()));
static_assert(!FitsShooter(PoolOf(gSzak30AShotA), SlotsOf<gSzak30A>()));

TEST(PoolShapeTest, EachShooterSlotFiresItsOwnRecords) {
  const auto runs = RecordsOfShooter(PoolOf(gSzak10ShotA), SlotsOf<gSzak10>(), 1);
  EXPECT_EQ(runs.data(), &gSzak10ShotA[1][0]);
  EXPECT_EQ(runs.size(), 7u);
  const auto perSlot = RecordsOfShooter(PoolOf(gSzak1AShotA), SlotsOf<gSzak1A>(), 3);
  EXPECT_EQ(perSlot.data(), &gSzak1AShotA[3]);
  EXPECT_EQ(perSlot.size(), 1u);
  const auto oneOwner = RecordsOfShooter(PoolOf(gBoss2Shot01), RecordOf<gBoss2>(), 0);
  EXPECT_EQ(oneOwner.data(), &gBoss2Shot01[0]);
  EXPECT_EQ(oneOwner.size(), 5u);
}

TEST(PoolShapeTest, AShooterViewReadsItsOwnersPositionNow) {
  gSzak30A[0].x = 210.0f;
  gSzak30A[0].y = -40.0f;
  const Shooter ship0 = SlotOf<gSzak30A, 0>();
  EXPECT_EQ(ship0.count, 1);
  EXPECT_EQ(ship0.at(0).x, 210.0f);
  gSzak30A[0].y = 12.0f;
  EXPECT_EQ(ship0.at(0).y, 12.0f);
}

}  // namespace
