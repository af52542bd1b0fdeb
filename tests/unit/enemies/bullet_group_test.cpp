// A bullet group's pool against its shooter: which shapes fit, and which records each shooter slot fires.
#include <gtest/gtest.h>

#include "enemies/bullet_group.h"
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

struct Row {
  BulletGroup<BulletSlot64> group;
};
constexpr Row kRows[] = {
    {{PoolOf(gSzak10ShotA), SlotsOf<gSzak10>(), {20, 60}, {nullptr, {0, 0, 15, 15}}, {0, 30, 0, 30}, {16, 800}, false}},
    {{PoolOf(gSzak10ShotB), SlotsOf<gSzak10>(), {20, 60}, {nullptr, {0, 0, 15, 15}}, {0, 30, 0, 30}, {16, 800}, false}},
};
static_assert(EveryGroupFitsItsShooter(kRows));

TEST(BulletGroupTest, EachShooterSlotFiresItsOwnRecords) {
  const BulletGroup<BulletSlot64>& runs = kRows[0].group;
  EXPECT_EQ(runs.OfShooter(1).data(), &gSzak10ShotA[1][0]);
  EXPECT_EQ(runs.OfShooter(1).size(), 7u);

  const BulletGroup<BulletSlot60> perSlot{PoolOf(gSzak1AShotA), SlotsOf<gSzak1A>(), {}, {}, {}, {}, true};
  EXPECT_EQ(perSlot.OfShooter(3).data(), &gSzak1AShotA[3]);
  EXPECT_EQ(perSlot.OfShooter(3).size(), 1u);

  const BulletGroup<BulletSlot60> oneOwner{PoolOf(gBoss2Shot01), RecordOf<gBoss2>(), {}, {}, {}, {}, true};
  EXPECT_EQ(oneOwner.OfShooter(0).data(), &gBoss2Shot01[0]);
  EXPECT_EQ(oneOwner.OfShooter(0).size(), 5u);
}

TEST(BulletGroupTest, AShooterViewReadsItsOwnersPositionNow) {
  gSzak30A[0].x = 210.0f;
  gSzak30A[0].y = -40.0f;
  const Shooter ship0 = SlotOf<gSzak30A, 0>();
  EXPECT_EQ(ship0.count, 1);
  EXPECT_EQ(ship0.at(0).x, 210.0f);
  gSzak30A[0].y = 12.0f;
  EXPECT_EQ(ship0.at(0).y, 12.0f);
}

}  // namespace
