// Locking on: the lock area over the ship, the enemy lock test of each lockable kind, the boss centre test and
// the rules by which the bosses' marker placers write their sights.
#include <span>
#include <utility>
#include <vector>

#include "game/bosses.h"
#include "game/pool_reset.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/side_crossers.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "player/lock_on.h"
#include "player/target_records.h"
#include "weapons_fixture.h"

namespace {

using LockOn = WeaponsTest;

// Checks which enemy slots and bosses lock on, and where lock markers land. Targets and the lock
// area are placed by hand before calling LockOnEnemies, LockOnBosses, MoveLockArea or a boss's
// marker placer. Enemy slots are moved through OnKindSlots and bosses through OnBoss. kLockables
// and kBosses give each kind's margins and each boss's reach, lowest visible y and sight offsets.
// Each case first clears state with ParkAllLockable or FreeMarkers, so the only slot or boss that
// can lock is the one placed; it then places the target, sets the area and locks.
void PlaceSlot(Kind kind, int i, float x, float y) {
  OnKindSlots(kind, [&](auto slots) {
    slots[i].x = x;
    slots[i].y = y;
  });
}
// Declared ahead because its body walks kLockables, which is defined below.
void ParkAllLockable();

// One lockable kind, with its marker set and the margins that widen the lock area into that kind's
// lock box.
struct LockableCase {
  Kind kind;
  std::span<LockMarker> markers;
  int left, right, top, bottom;  // how far out and in a slot's corner may stand
};
const LockableCase kLockables[] = {
    {Kind::Szak3, gSzak3Lock, 60, 20, 60, 40},     {Kind::Szak4, gSzak4Lock, 60, 40, 60, 60},
    {Kind::Szak6D, gSzak6DLock, 60, 20, 60, 20},   {Kind::Szak6E, gSzak6ELock, 60, 20, 60, 20},
    {Kind::Szak13A, gSzak13ALock, 60, 20, 60, 0},  {Kind::Szak13B, gSzak13BLock, 60, 20, 60, 0},
    {Kind::Szak21A, gSzak21ALock, 60, 30, 60, 30}, {Kind::Szak22A, gSzak22ALock, 60, 30, 60, 30},
    {Kind::Szak40A, gSzak40ALock, 80, 40, 80, 40}, {Kind::Szak41A, gSzak41ALock, 80, 40, 80, 40},
    {Kind::Szak40B, gSzak40BLock, 80, 40, 80, 40}, {Kind::Szak41B, gSzak41BLock, 80, 40, 80, 40},
};

// Unlocks every marker and moves every slot to (-500, -500), which lies outside every lock box
// these tests set up.
void ParkAllLockable() {
  for (const LockableCase& c : kLockables) {
    for (LockMarker& m : c.markers) m.locked = 0;
    OnKindSlots(c.kind, [](auto slots) {
      for (auto& s : slots) {
        s.x = -500.0f;
        s.y = -500.0f;
      }
    });
  }
}

// With the ship at (370.9, 520.9), the default mode places the area at (80, 20) and mode 2 places
// it at (250, 250). Once the ship is dead, the area stays put even though the ship's x changed.
TEST_F(LockOn, AreaFollowsTheLiveShipBySpeedMode) {
  gPlayerX = 370.9f;
  gPlayerY = 520.9f;
  MoveLockArea();
  EXPECT_EQ(std::pair(gLockAreaX, gLockAreaY), std::pair(80, 20));
  gSpeedMode = 2;
  MoveLockArea();
  EXPECT_EQ(std::pair(gLockAreaX, gLockAreaY), std::pair(250, 250));
  gPlayerAlive = 0;
  gPlayerX = 100.0f;
  MoveLockArea();
  EXPECT_EQ(std::pair(gLockAreaX, gLockAreaY), std::pair(250, 250));
}

TEST_F(LockOn, NothingInThePlayFieldLocksFromTheResetOrigin) {
  // The area starts at the shot park point.
  ASSERT_EQ(std::pair(gLockAreaX, gLockAreaY), std::pair(kParkShotX, kParkShotY));
  // Szak3 locks from x -560 to 120 and y 440 to 960 with the wide area at (-500, 500).
  struct Case {
    float x, y;
    bool locks;
  } cases[] = {
      {-560, 440, true}, {120, 960, true},   {-561, 440, false}, {121, 960, false},
      {120, 961, false}, {-560, 439, false}, {180, 500, false},  {400, 300, false},
  };
  for (const Case& c : cases) {
    ParkAllLockable();
    // Only slot 1 is placed, and slots 0 and 2 must stay unlocked.
    PlaceSlot(Kind::Szak3, 1, c.x, c.y);
    LockOnEnemies();
    EXPECT_EQ(gSzak3Lock[1].locked, c.locks ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(gSzak3Lock[0].locked + gSzak3Lock[2].locked, 0u);
  }
}

// Edges are inclusive: a slot locks anywhere from left to right and from top to bottom of the area
// widened by its kind's margins.
TEST_F(LockOn, EachKindLocksInsideItsOwnMargins) {
  gSpeedMode = 2;  // the narrow area, 300 x 240
  gLockAreaX = 200;
  gLockAreaY = 100;
  for (const LockableCase& c : kLockables) {
    // For Szak3: left is 200 - 60 = 140, right is 200 + 300 - 20 = 480, top is 40, and bottom is
    // 100 + 240 - 40 = 300.
    const float left = 200.0f - c.left, right = 200.0f + 300 - c.right;
    const float top = 100.0f - c.top, bottom = 100.0f + 240 - c.bottom;
    const struct {
      float x, y;
      bool locks;
    } corners[] = {{left, top, true},
                   {right, bottom, true},
                   {left - 1, top, false},
                   {right + 1, bottom, false},
                   {left, top - 1, false},
                   {right, bottom + 1, false},
                   {right + 0.9f, bottom + 0.9f, true}};
    // The last corner, 0.9 past right and bottom, still locks, so fractions under one past the far
    // edge don't count.
    for (const auto& corner : corners) {
      ParkAllLockable();
      // The kind's last slot is used, so each marker set is exercised at its end.
      const int slot = static_cast<int>(c.markers.size()) - 1;
      PlaceSlot(c.kind, slot, corner.x, corner.y);
      LockOnEnemies();
      EXPECT_EQ(c.markers[slot].locked, corner.locks ? 1u : 0u)
          << kKindNames[static_cast<int>(c.kind)] << " at " << corner.x << "," << corner.y;
    }
  }
}

// With the area at the origin, Szak4 locks at y -30 but not at -30.5, and a slot with noCollision
// set doesn't lock at all.
TEST_F(LockOn, SkipsSlotsAboveTheLineOrWithCollisionOff) {
  gLockAreaX = 0;
  gLockAreaY = 0;
  ParkAllLockable();
  PlaceSlot(Kind::Szak4, 0, 100.0f, -30.0f);
  PlaceSlot(Kind::Szak4, 1, 100.0f, -30.5f);
  PlaceSlot(Kind::Szak4, 2, 100.0f, 100.0f);
  gSzak4[2].noCollision = 1;
  LockOnEnemies();
  EXPECT_EQ(gSzak4Lock[0].locked, 1u);
  EXPECT_EQ(gSzak4Lock[1].locked, 0u);
  EXPECT_EQ(gSzak4Lock[2].locked, 0u);
}

// A setter locks the marker at its index whether it was locked or not; Szak3's index 3 and spare
// A's index -1 lock nothing.
TEST_F(LockOn, SettersLockWhateverTheMarkerWasAndIgnoreOtherIndices) {
  gSzak41BLock[4].locked = 1;
  LockSzak41B(4);
  EXPECT_EQ(gSzak41BLock[4].locked, 1u);
  LockSpareA(2);
  LockSpareB(0);
  EXPECT_EQ(gLockSpareA[2].locked, 1u);
  EXPECT_EQ(gLockSpareB[0].locked, 1u);
  LockSzak3(3);
  LockSpareA(-1);
  EXPECT_EQ(gSzak3Lock[0].locked + gSzak3Lock[1].locked + gSzak3Lock[2].locked, 0u);
}

// A marker's offset from the boss corner.
struct Sight {
  int dx, dy;
};
// A boss with its two marker sets and their sights, plus the test's bounds: visibleY is the lowest
// boss y that can still lock, and reachX and reachY are the farthest centre offsets from the boss
// corner.
struct BossCase {
  Boss boss;
  const char* name;
  float visibleY;
  int reachX, reachY;
  std::span<LockMarker> a, b;
  std::vector<Sight> sightsA, sightsB;
};
const std::vector<Sight> kBoss4{{190, 160}, {120, 120}, {260, 120}};
const std::vector<Sight> kBoss7A{{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                 {120, 120}, {280, 120}, {80, 70},   {320, -40}};
const std::vector<Sight> kBoss7B{{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                 {120, 120}, {280, 120}, {80, 70},   {320, 70}};
const std::vector<Sight> kBoss8{{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};
const std::vector<Sight> kBoss5{{190, 180}, {20, 140}, {360, 140}};
const std::vector<Sight> kBoss6{{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};
const std::vector<Sight> kBoss3{{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};
const std::vector<Sight> kBoss9{{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};
// Boss2 writes only the marker it locks, always at (190, 150).
const std::vector<Sight> kBoss2{{190, 150}, {190, 150}, {190, 150}};

// Boss7's two sets differ only in their last sight; every other boss uses one list for both sets.
const BossCase kBosses[] = {
    {Boss::Boss2, "Boss2", -10, 400, 320, gBoss2LockA, gBoss2LockB, kBoss2, kBoss2},
    {Boss::Boss4, "Boss4", -10, 400, 340, gBoss4LockA, gBoss4LockB, kBoss4, kBoss4},
    {Boss::Boss8, "Boss8", -10, 420, 340, gBoss8LockA, gBoss8LockB, kBoss8, kBoss8},
    {Boss::Boss5, "Boss5", -10, 340, 340, gBoss5LockA, gBoss5LockB, kBoss5, kBoss5},
    {Boss::Boss6, "Boss6", -10, 340, 340, gBoss6LockA, gBoss6LockB, kBoss6, kBoss6},
    {Boss::Boss7, "Boss7", 0, 400, 340, gBoss7LockA, gBoss7LockB, kBoss7A, kBoss7B},
    {Boss::Boss3, "Boss3", 0, 460, 340, gBoss3LockA, gBoss3LockB, kBoss3, kBoss3},
    {Boss::Boss9, "Boss9", 0, 440, 340, gBoss9LockA, gBoss9LockB, kBoss9, kBoss9},
};

void PutBoss(Boss boss, float x, float y) {
  OnBoss(boss, [&](auto& record) {
    record.x = x;
    record.y = y;
  });
}
// Unlocks both sets and parks them at the shot park point.
void FreeMarkers(const BossCase& c) {
  for (auto set : {c.a, c.b}) {
    for (LockMarker& m : set) m = {kParkShotX, kParkShotY, 0, 0};
  }
}
// The lock area placed so that its centre lies on (cx, cy).
void CentreAreaOn(int cx, int cy) {
  // 150 and 120 are half of the 300 x 240 area.
  gLockAreaX = cx - 150;
  gLockAreaY = cy - 120;
}

// With the boss at y 50.7, the sights land at 50 plus dy, so the boss position is truncated before
// the offsets are added.
TEST_F(LockOn, BossUnderTheCentreGetsEveryMarkerOfBothSetsAtItsSights) {
  for (const BossCase& c : kBosses) {
    FreeMarkers(c);
    PutBoss(c.boss, 100.0f, 50.7f);
    CentreAreaOn(300, 200);
    LockOnBosses();
    for (size_t k = 0; k < c.a.size(); ++k) {
      EXPECT_EQ(c.a[k].locked, 1u) << c.name << " A" << k;
      EXPECT_EQ(c.b[k].locked, 1u) << c.name << " B" << k;
      EXPECT_EQ(std::pair(c.a[k].x, c.a[k].y), std::pair(100 + c.sightsA[k].dx, 50 + c.sightsA[k].dy))
          << c.name << " A" << k;
      EXPECT_EQ(std::pair(c.b[k].x, c.b[k].y), std::pair(100 + c.sightsB[k].dx, 50 + c.sightsB[k].dy))
          << c.name << " B" << k;
    }
    // The boss is moved far away so that the next boss in the loop is the only one that can lock.
    PutBoss(c.boss, -500.0f, 2550.0f);
  }
}

// The centre locks from the boss corner plus 40 out to the corner plus reach, with each edge
// included, and the boss must stand at or below visibleY.
TEST_F(LockOn, BossCentreTestBoundsAndVisibility) {
  for (const BossCase& c : kBosses) {
    const struct {
      float x, y;  // boss corner
      int cx, cy;  // area centre
      bool locks;
    } cases[] = {
        {100, 100, 140, 140, true},
        {100, 100, 100 + c.reachX, 100 + c.reachY, true},
        {100, 100, 139, 140, false},
        {100, 100, 140, 139, false},
        {100, 100, 101 + c.reachX, 140, false},
        {100, 100, 140, 101 + c.reachY, false},
        {100, c.visibleY, 140, static_cast<int>(c.visibleY) + 40, true},
        {100, c.visibleY - 0.5f, 140, static_cast<int>(c.visibleY) + 40, false},
    };
    for (const auto& t : cases) {
      FreeMarkers(c);
      PutBoss(c.boss, t.x, t.y);
      CentreAreaOn(t.cx, t.cy);
      LockOnBosses();
      EXPECT_EQ(c.a[0].locked, t.locks ? 1u : 0u)
          << c.name << " boss " << t.x << "," << t.y << " centre " << t.cx << "," << t.cy;
    }
    FreeMarkers(c);
    PutBoss(c.boss, 100.0f, 100.0f);
    // Turning collision off blocks the lock even with the centre on the boss.
    OnBoss(c.boss, [](auto& record) { record.noCollision = 1; });
    CentreAreaOn(200, 200);
    LockOnBosses();
    EXPECT_EQ(c.a[0].locked, 0u) << c.name << " with collision off";
    OnBoss(c.boss, [](auto& record) { record.noCollision = 0; });
    PutBoss(c.boss, -500.0f, 2550.0f);
  }
}

// The reset area's centre is (-350, 620), so a boss at (-390, 580) puts its test point there;
// Boss2 then writes its B markers at -390 + 190, 580 + 150.
TEST_F(LockOn, FromTheResetOriginTheBossTestLooksAtMinus350And620) {
  PutBoss(Boss::Boss2, -390.0f, 580.0f);  // (bx + 40, by + 40) is the test point
  LockOnBosses();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(gBoss2LockA[k].locked, 1u);
    EXPECT_EQ(std::pair(gBoss2LockB[k].x, gBoss2LockB[k].y), std::pair(-200, 730));
  }
}

// A placer called with index k acts only if marker k is free: it then locks k and moves the whole
// set to the boss's sights.
TEST_F(LockOn, PlacersRewriteOnlyWhenTheyFindTheirMarkerFree) {
  PutBoss(Boss::Boss4, 100.0f, 100.0f);
  PlaceLockMarkersBoss4A(0);
  // With Boss4 at (100, 100), marker 2 sits at 100 + 260, 100 + 120, and the other markers stay
  // free.
  EXPECT_EQ(std::pair(gBoss4LockA[2].x, gBoss4LockA[2].y), std::pair(360, 220));
  EXPECT_EQ(gBoss4LockA[1].locked, 0u);
  EXPECT_EQ(gBoss4LockB[0].locked, 0u);

  PutBoss(Boss::Boss4, 200.0f, 50.0f);
  PlaceLockMarkersBoss4A(0);  // already locked: nothing moves
  EXPECT_EQ(std::pair(gBoss4LockA[0].x, gBoss4LockA[0].y), std::pair(290, 260));
  // Marker 1 was free, so it locks and every marker moves, with marker 0 going to 200 + 190, 50 +
  // 160.
  PlaceLockMarkersBoss4A(1);  // free: the whole set follows the boss, locked markers too
  EXPECT_EQ(std::pair(gBoss4LockA[0].x, gBoss4LockA[0].y), std::pair(390, 210));
  EXPECT_EQ(std::pair(gBoss4LockA[1].x, gBoss4LockA[1].y), std::pair(320, 170));
  EXPECT_EQ(gBoss4LockA[2].locked, 0u);

  // Boss2's placer writes only its own marker, at offset 190, 150 from the boss corner.
  PutBoss(Boss::Boss2, 100.0f, 100.0f);
  PlaceLockMarkersBoss2B(1);
  EXPECT_EQ(std::pair(gBoss2LockB[1].x, gBoss2LockB[1].y), std::pair(290, 250));
  EXPECT_EQ(std::pair(gBoss2LockB[0].x, gBoss2LockB[0].y), std::pair(kParkShotX, kParkShotY));
  // Indices past the end of the set change nothing.
  PlaceLockMarkersBoss2B(3);  // beyond the set: nothing
  PlaceLockMarkersBoss7A(9);
}

}  // namespace
