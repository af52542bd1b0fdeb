// The two weapons' fire schedules and side shots, the muzzle flash and shot sound rule, the shots' flight,
// the bomb key and the volley's 49 groups with the re-arm at 147, and the missiles' paths.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "player/bomb_burst.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "support/player_fixture.h"

namespace {

using WeaponsTest = PlayerTest;

// One row per weapon, so each test runs the same checks over A and B. The side shots sit
// sideOffset to the left and right of the main shot's x, and the left band's shot gets sideStep as
// its dx.
struct WeaponCase {
  const char* name;
  ShotSlot* pool;
  void (*fire)();
  uint32_t* flash;
  int32_t sideOffset, sideStep;
};
const WeaponCase kWeapons[] = {
    {"A", gPlayerShotsA, FirePlayerShotsA, &gMuzzleFlashA, 30, 3},
    {"B", gPlayerShotsB, FirePlayerShotsB, &gMuzzleFlashB, 15, 2},
};

// Counts the active slots of one band. Band b covers indexes b*kShotBandSize up to
// (b+1)*kShotBandSize-1. Band 0 holds the main shots; bands 1 and 2 hold the left and right side
// shots, whose x is 370 minus and plus sideOffset.
int ActiveIn(const ShotSlot* pool, int band) {
  int n = 0;
  for (int i = band * kShotBandSize; i < (band + 1) * kShotBandSize; ++i) n += pool[i].active != 0;
  return n;
}

// Counts the active missiles over the whole volley array, whatever group they belong to.
int ActiveMissiles() {
  int n = 0;
  for (const MissileSlot& m : gVolleyMissiles) n += m.active != 0;
  return n;
}

// A spawn shows as a rise in band 0's count. lastSpawn starts at 0, so the first spawn must come
// on frame 4, and every later one four frames after the one before. That gives 100 / 4 = 25 shots,
// which fill slots 1 to 25 because slot 0 is skipped.
TEST_F(WeaponsTest, OneStepEveryFrameFor100FramesPlaces25ShotsFourFramesApart) {
  for (const WeaponCase& w : kWeapons) {
    for (const uint32_t side : {0u, 1u}) {
      // Resets the fixture for each weapon and side setting, so shots from the previous case don't
      // count.
      SetUp();
      gSideShots = side;
      int lastSpawn = 0;
      for (int frame = 1; frame <= 100; ++frame) {
        const int before = ActiveIn(w.pool, 0);
        w.fire();
        if (ActiveIn(w.pool, 0) == before) continue;
        EXPECT_EQ(frame - lastSpawn, 4) << w.name;
        lastSpawn = frame;
      }
      EXPECT_EQ(ActiveIn(w.pool, 0), 25) << w.name;
      EXPECT_EQ(w.pool[0].active, 0u) << w.name << ": slot 0 of each band stays parked";
      EXPECT_EQ(w.pool[25].active, 1u) << w.name;
      EXPECT_EQ(ActiveIn(w.pool, 1), side ? 25 : 0) << w.name;
      EXPECT_EQ(ActiveIn(w.pool, 2), side ? 25 : 0) << w.name;
    }
  }
}

// Four fire calls reach the first spawn. With the ship at 370,520 the shot appears 38 above it, at
// y 482. For A the side shots go to x 340 and 400; for B they go to 355 and 385.
TEST_F(WeaponsTest, ShotsStartAboveTheShipAndSideShotsBesideIt) {
  gSideShots = 1;
  for (const WeaponCase& w : kWeapons) {
    // A dx set before firing shows that spawning a main shot doesn't write dx.
    w.pool[1].dx = 77;
    for (int i = 0; i < 4; ++i) w.fire();
    const ShotSlot& main = w.pool[1];
    EXPECT_EQ(main.x, 370);
    EXPECT_EQ(main.y, 520 - 38);
    EXPECT_EQ(main.dy, 10);
    EXPECT_EQ(main.dx, 77) << "the main band leaves dx alone";
    EXPECT_EQ(w.pool[1 + kShotBandSize].x, 370 - w.sideOffset);
    EXPECT_EQ(w.pool[1 + 2 * kShotBandSize].x, 370 + w.sideOffset);
    EXPECT_EQ(w.pool[1 + kShotBandSize].dx, w.sideStep);
    EXPECT_EQ(*w.flash, 1u);
  }
}

// The main shot's slot is already busy when its turn comes, so no main shot spawns. The side shot
// in band 1 still spawns, yet the flash stays off.
TEST_F(WeaponsTest, OnlyTheMainShotLightsTheMuzzleFlash) {
  gSideShots = 1;
  gPlayerShotsB[1].active = 1;  // still busy when the schedule comes back to it
  for (int i = 0; i < 4; ++i) FirePlayerShotsB();
  EXPECT_EQ(gMuzzleFlashB, 0u);
  EXPECT_EQ(gPlayerShotsB[1 + kShotBandSize].active, 1u);
}

// The first frame with both keys held only registers the press. After that, 50 frames give 25
// shots, so holding both keys of one weapon fires every two frames. C with Shift drives pool B; V
// with Control drives pool A.
TEST_F(WeaponsTest, BothKeysOfOneWeaponFireEveryTwoFrames) {
  struct Case {
    int keyA, keyB;
    ShotSlot* pool;
  };
  for (const Case c :
       {Case{vk::Letter('C'), vk::kShift, gPlayerShotsB}, Case{vk::Letter('V'), vk::kControl, gPlayerShotsA}}) {
    SetUp();
    Key(c.keyA, true);
    Key(c.keyB, true);
    MovePlayer();  // pressed: nothing yet
    Frames(50, MovePlayer);
    EXPECT_EQ(ActiveIn(c.pool, 0), 25);
    Key(c.keyA, false);
    Key(c.keyB, false);
  }
  SetUp();
  gLButton = 1;  // a button acts at once: it has no pressed frame
  // With the left button alone, 100 frames give 25 shots of B, the plain four-frame schedule, and
  // A stays empty.
  Frames(100, MovePlayer);
  EXPECT_EQ(ActiveIn(gPlayerShotsB, 0), 25);
  EXPECT_EQ(ActiveIn(gPlayerShotsA, 0), 0);
}

// Speed modes 0 and 2 give no shots at all, even with both buttons held for 20 frames.
TEST_F(WeaponsTest, NoFireOutsideSpeedModeOne) {
  for (const uint32_t mode : {0u, 2u}) {
    SetUp();
    gSpeedMode = mode;
    gLButton = gRButton = 1;
    Frames(20, MovePlayer);
    EXPECT_EQ(ActiveIn(gPlayerShotsA, 0) + ActiveIn(gPlayerShotsB, 0), 0);
  }
}

// The shot spawns 38 above the ship, at y 182, and rises 10 per update. After 24 updates it stands
// at 182 - 240 = -58 and is still active. The 25th update takes it to -68 and frees it.
TEST_F(WeaponsTest, AShotFromTheTopOfTheShipsAreaLeavesInItsTwentyFifthFrame) {
  gPlayerY = kShipTop;
  for (int i = 0; i < 4; ++i) FirePlayerShotsB();
  ShotSlot& shot = gPlayerShotsB[1];
  EXPECT_EQ(shot.y, 182);
  Frames(24, [] { UpdatePlayerShots(); });
  EXPECT_EQ(shot.y, -58);
  EXPECT_EQ(shot.active, 1u);
  UpdatePlayerShots();
  EXPECT_EQ(shot.y, -68);
  EXPECT_EQ(shot.active, 0u);
}

// Covers both weapons' letter keys together, and Shift with Control together. The first frame
// registers the press and the second starts the volley. Starting it clears both armed flags and
// the burst, fires no shots, and leaves the 5 bombs untouched.
TEST_F(WeaponsTest, TheBombKeysStartTheVolleyAndDisarmBothWeapons) {
  struct Case {
    int a, b;
  };
  for (const Case c : {Case{vk::Letter('C'), vk::Letter('V')}, Case{vk::kShift, vk::kControl}}) {
    SetUp();
    gBombBurstActive = 1;
    Key(c.a, true);
    Key(c.b, true);
    MovePlayer();
    EXPECT_EQ(gBombVolleyActive, 0u);
    MovePlayer();
    EXPECT_EQ(gBombVolleyActive, 1u);
    EXPECT_EQ(gShotsAArmed + gShotsBArmed + gBombBurstActive, 0u);
    EXPECT_EQ(ActiveIn(gPlayerShotsA, 0) + ActiveIn(gPlayerShotsB, 0), 0);
    EXPECT_EQ(gBombs, 5) << "the volley spends no bomb";
    Key(c.a, false);
    Key(c.b, false);
  }
  SetUp();
  // A double click starts the volley in the same frame, with no press frame.
  gLDoubleClick = 1;
  MovePlayer();
  EXPECT_EQ(gBombVolleyActive, 1u);
  // While it runs the bomb key is not tested: the frame counter keeps its value.
  gBombVolleyFrame = 40;
  MovePlayer();
  EXPECT_EQ(gBombVolleyFrame, 40u);
}

// Each FireBombVolley call is one volley frame. A group of four missiles launches only on frames
// divisible by 3, giving 147 / 3 = 49 groups. The volley ends on frame kVolleyFrames, which
// re-arms both weapons and resets the counter to 0.
TEST_F(WeaponsTest, TheVolleyLaunches49GroupsOfFourAndRearmsAt147) {
  gLDoubleClick = 1;
  MovePlayer();
  gLDoubleClick = 0;
  int groups = 0;
  for (uint32_t frame = 1; frame <= kVolleyFrames; ++frame) {
    const int before = ActiveMissiles();
    FireBombVolley();
    if (ActiveMissiles() != before) {
      EXPECT_EQ(frame % 3, 0u);
      EXPECT_EQ(ActiveMissiles() - before, 4);
      ++groups;
    }
    EXPECT_EQ(gBombVolleyActive, frame < kVolleyFrames ? 1u : 0u);
  }
  EXPECT_EQ(groups, 49);
  // Slot 0 of each 50-slot group stays unused, so group 0 fills slots 1 to 49 and group 3 fills
  // slots 151 to 199.
  EXPECT_EQ(gVolleyMissiles[0].active + gVolleyMissiles[50].active, 0u);
  EXPECT_EQ(gVolleyMissiles[49].active + gVolleyMissiles[199].active, 2u);
  EXPECT_EQ(gShotsAArmed + gShotsBArmed, 2u);
  EXPECT_EQ(gBombVolleyFrame, 0u);
  // Left wing for groups 0 and 2, right wing for 1 and 3.
  EXPECT_EQ(gVolleyMissiles[1].x, 370 + 12);
  EXPECT_EQ(gVolleyMissiles[51].x, 370 + 28);
  EXPECT_EQ(gVolleyMissiles[101].x, 370 + 12);
  EXPECT_EQ(gVolleyMissiles[151].y, 520 + 10);
}

// Four missiles start at 400,400, one in the first slot of each group.
TEST_F(WeaponsTest, MissilesCurlOutwardThenClimbAndMirrorEachOther) {
  for (int slot : {1, 51, 101, 151}) gVolleyMissiles[slot] = {400, 400, 0.0f, 1};
  gFrameSeconds = 0.1f;  // t grows by 2 a frame
  UpdatePlayerShots();   // t 2: out sideways only
  // Group 0 moves 6 left and group 1 moves 6 right, mirror images about x 400.
  EXPECT_EQ(gVolleyMissiles[1].x, 394);
  EXPECT_EQ(gVolleyMissiles[51].x, 406);
  EXPECT_EQ(gVolleyMissiles[1].y, 400);
  for (int i = 0; i < 12; ++i) UpdatePlayerShots();  // t 26: groups 0/1 at +4, 2/3 at +3
  const int x0 = gVolleyMissiles[1].x, x2 = gVolleyMissiles[101].x;
  UpdatePlayerShots();
  // At the step from t 26 to t 28, group 0 moves 5 and group 2 moves 3.
  EXPECT_EQ(gVolleyMissiles[1].x - x0, 5);
  EXPECT_EQ(gVolleyMissiles[101].x - x2, 3);
  EXPECT_EQ(gVolleyMissiles[51].x + gVolleyMissiles[1].x, 800);
}

// At the longest frame the gate reports, a missile from the ship's lowest position must still leave the
// screen and free its slot.
TEST_F(WeaponsTest, AtTheLongestFrameEveryMissileLeavesTheScreen) {
  // The longest frame makes each update step as large as it can be. Up to 1000 updates must free
  // every missile from three ship positions, and each freed missile's t must return to 0.
  gFrameSeconds = kMaxFrameSeconds;
  gPlayerY = kShipBottom;
  for (float x : {kShipLeft, 370.0f, kShipRight}) {
    gPlayerX = x;
    SpawnVolleyMissiles(1, 51, 101, 151);
    for (int frame = 0; frame < 1000 && ActiveMissiles() > 0; ++frame) UpdatePlayerShots();
    EXPECT_EQ(ActiveMissiles(), 0) << "ship x " << x;
    for (int slot : {1, 51, 101, 151}) EXPECT_EQ(gVolleyMissiles[slot].t, 0.0f);
  }
}

}  // namespace
