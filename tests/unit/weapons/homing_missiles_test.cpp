// Homing missiles: launch conditions and set-up, the hit box, what a hit does, the kicks, the straight flight
// of a missile whose marker has gone, the field bounds and the lightning's path.
#include <cmath>

#include "engine/random.h"
#include "game/aim.h"
#include "game/pool_reset.h"
#include "missile_sets.h"
#include "player/homing_beams.h"
#include "player/lock_on.h"
#include "player/missile_lightning.h"
#include "player/target_records.h"
#include "weapons_fixture.h"

namespace {

using HomingMissiles = WeaponsTest;

// Drives every homing-missile set in kMissileSetCases, and a few sets by name, through their
// launch and homing functions. It then reads the missile slots, lock markers, score and target
// records those functions change. Each case writes a slot and its marker directly, calls launch(0)
// or home(0) once or for a counted run of frames, and compares the result with numbers worked out
// from the set's table row. TargetStruck, ClearStrike and BossEnergy read a set's target through
// its variant, sending an enemy kind to OnKindSlots and a boss to OnBoss. Random draws are pinned
// with SeedRand so the lightning's jitter can be replayed.
TEST_F(HomingMissiles, LaunchSetsEachTemplateUp) {
  for (const MissileSetCase& c : kMissileSetCases) {
    // Every set is launched in all three speed modes, because the EnemyA rules choose the speed
    // and the timer by gSpeedMode.
    for (int mode : {1, 2, 3}) {
      gSpeedMode = static_cast<uint32_t>(mode);
      HomingSlot& missile = c.missiles[0];
      // Each field the launch may touch holds its own value (offsets 55 and 66, heading 1.25,
      // speed 77, timer 88), so the checks below can tell which fields are rewritten and which are
      // left.
      missile = {kParkX, kParkY, 0, 0, 0, 55.0f, 66.0f, 1.25f, 77.0f, 88.0f};
      c.markers[0] = {200, 150, 1, 0};
      c.launch(0);
      ASSERT_EQ(missile.active, 1u) << c.name;
      EXPECT_FLOAT_EQ(missile.x, 370.0f + c.launchDx) << c.name;
      EXPECT_FLOAT_EQ(missile.y, 520.0f + c.launchDy) << c.name;
      EXPECT_EQ(missile.angle, 1.25f) << c.name << ": the heading waits for the first homing step";
      float speed = 600.0f, phase = 0.0f;
      bool keepsOffset = true;
      // Expected values by launch kind: EnemyA takes 600 or 700 in modes 1 and 2 and keeps the old
      // 77 and 88 in mode 3. EnemyB always takes 750 and keeps the timer. BossA and BossB set 600
      // with the timer cleared, and BossPlain sets 600 and keeps the timer. EnemyB, BossB and
      // BossPlain leave the old offsets.
      switch (c.launchKind) {
        case LaunchKind::EnemyA:
          speed = mode == 1 ? 600.0f : mode == 2 ? 700.0f : 77.0f;
          phase = mode == 3 ? 88.0f : 0.0f;
          break;
        case LaunchKind::EnemyB:
          speed = 750.0f;
          phase = 88.0f;
          keepsOffset = false;
          break;
        case LaunchKind::BossA: break;
        case LaunchKind::BossB: keepsOffset = false; break;
        case LaunchKind::BossPlain:
          phase = 88.0f;
          keepsOffset = false;
          break;
      }
      EXPECT_EQ(missile.speed, speed) << c.name << " in speed mode " << mode;
      EXPECT_EQ(missile.phase, phase) << c.name << " in speed mode " << mode;
      // A kept offset is the marker corner plus 20, minus the launch point: Szak3 launches at 390,
      // 530, so launchDx is 220 - 390 = -170 and launchDy is 170 - 530 = -360.
      EXPECT_FLOAT_EQ(missile.launchDx, keepsOffset ? 220.0f - missile.x : 55.0f) << c.name;
      EXPECT_FLOAT_EQ(missile.launchDy, keepsOffset ? 170.0f - missile.y : 66.0f) << c.name;
    }
  }
}

// A marker launches only while it is locked and strictly inside the screen, with x from 1 to
// screenRight - 1 and y from 1 to 479, and only if the paired slot is idle.
TEST_F(HomingMissiles, LaunchNeedsALockedOnScreenMarkerAndAFreeMissile) {
  for (const MissileSetCase& c : kMissileSetCases) {
    const struct {
      LockMarker marker;
      bool busy;
      bool launches;
    } cases[] = {
        {{300, 479, 1, 0}, false, true},
        {{300, 480, 1, 0}, false, false},
        {{300, 1, 1, 0}, false, true},
        {{300, 0, 1, 0}, false, false},
        {{1, 300, 1, 0}, false, true},
        {{0, 300, 1, 0}, false, false},
        {{c.screenRight - 1, 300, 1, 0}, false, true},
        {{c.screenRight, 300, 1, 0}, false, false},
        {{300, 300, 0, 0}, false, false},
        {{300, 300, 1, 0}, true, false},
    };
    // Only the last slot and its marker are written, and the check is made on that slot after
    // launch(0).
    const int last = static_cast<int>(c.missiles.size()) - 1;
    for (const auto& t : cases) {
      HomingSlot& missile = c.missiles[last];
      // A busy slot is active but still parked, so if the launch skips it, its x stays kParkX.
      missile = {kParkX, kParkY, t.busy ? 1u : 0u, 0, 0, 0, 0, 0, 0, 0};
      c.markers[last] = t.marker;
      c.launch(0);
      EXPECT_EQ(missile.x != kParkX, t.launches) << c.name << " marker " << t.marker.x << "," << t.marker.y;
    }
  }
}

// An enemy counts as struck when its slot i has a nonzero hit; a boss counts as struck when its
// record's hitFlag is set.
bool TargetStruck(const MissileSetCase& c, int i) {
  if (const Kind* kind = std::get_if<Kind>(&c.target)) {
    return OnKindSlots(*kind, [i](auto slots) { return slots[i].hit != 0; });
  }
  return OnBoss(std::get<Boss>(c.target), [](auto& boss) { return boss.hitFlag != 0; });
}
void ClearStrike(const MissileSetCase& c) {
  // The reset leaves the bosses' hit flags (all but Boss2's).
  if (const Boss* boss = std::get_if<Boss>(&c.target)) OnBoss(*boss, [](auto& record) { record.hitFlag = 0; });
}
// Enemy sets read as 0, which matches their energyPerSecond of 0, so the drain check at the end
// compares 0 with 0 for them.
float BossEnergy(const MissileSetCase& c) {
  if (std::holds_alternative<Kind>(c.target)) return 0.0f;
  return OnBoss(std::get<Boss>(c.target), [](auto& boss) { return boss.hp; });
}

// The box runs from 10 to 30 units right of the marker and from hitTop to 30 below it, with both
// edges included; hitTop is 20 to 23 depending on the set.
TEST_F(HomingMissiles, HitBoxFreesTheMarkerStrikesItsOwnerAndScores) {
  for (const MissileSetCase& c : kMissileSetCases) {
    const struct {
      int dx, dy;
      bool hits;
    } cases[] = {
        {10, c.hitTop, true}, {30, 30, true},  {9, c.hitTop, false},
        {31, 30, false},      {10, 31, false}, {20, c.hitTop - 1, false},
    };
    const int i = static_cast<int>(c.missiles.size()) - 1;
    for (const auto& t : cases) {
      // The pools are reset for each case so that a previous hit's flags, score and parked marker
      // don't carry into the next case.
      ResetObjectsA();
      ResetObjectsB();
      gScore = 0;
      ClearStrike(c);
      LockMarker& marker = c.markers[i];
      marker = {200, 150, 1, 0};
      HomingSlot& missile = c.missiles[i];
      // Speed 0: the homing step turns the missile but moves it nowhere.
      missile = {200.0f + t.dx + 0.5f, 150.0f + t.dy + 0.5f, 1, 0, 0, 0, 0, 0, 0, 300.0f};
      const float energy = BossEnergy(c);
      c.home(0);
      const char* what = t.hits ? " should hit" : " should miss";
      EXPECT_EQ(missile.active == 0, t.hits) << c.name << what << " at " << t.dx << "," << t.dy;
      EXPECT_EQ(TargetStruck(c, i), t.hits) << c.name << what << " at " << t.dx << "," << t.dy;
      // A hit adds 300 to gScore; a miss leaves the score at 0 and the marker still locked.
      EXPECT_EQ(gScore, t.hits ? 300 : 0) << c.name;
      EXPECT_EQ(marker.locked, t.hits ? 0u : 1u) << c.name;
      if (!t.hits) continue;
      // A hit parks the marker at the shot park point and parks the missile as well.
      EXPECT_EQ(marker.x, kParkShotX);
      EXPECT_EQ(marker.y, kParkShotY);
      EXPECT_EQ(missile.x, kParkX);
      EXPECT_EQ(missile.y, kParkY);
      // This is one frame's drain: Boss4's 150 a second takes 150 * kFrame off hp, while enemy
      // sets stay at 0.
      EXPECT_FLOAT_EQ(BossEnergy(c), energy - c.energyPerSecond * kFrame) << c.name;
    }
  }
}

// While the kick timer is under 60, each frame pushes Boss2A's missile one step left and 0.8 steps
// down, and Boss2B's missile one step right, on top of the forward step.
TEST_F(HomingMissiles, BossKickPushesAsideAndDownDuringTheFirst60Units) {
  gPlayerY = 400.0f;  // from the usual 520 the missile would start below the field and be parked at once
  gBoss2LockA[0] = {300, 100, 1, 0};
  gBoss2LockB[0] = {300, 100, 1, 0};
  LaunchMissileOnBoss2A(0);
  LaunchMissileOnBoss2B(0);
  HomingSlot& a = gHomingMissilesBoss2A[0];
  HomingSlot& b = gHomingMissilesBoss2B[0];
  // Launch points are ship x 370 plus 15 or 25, and ship y 400 plus 10.
  EXPECT_FLOAT_EQ(a.x, 385.0f);
  EXPECT_FLOAT_EQ(a.y, 410.0f);
  EXPECT_FLOAT_EQ(b.x, 395.0f);

  const float step = 600.0f * kFrame;
  // The first homing step aims from the launch point at the marker corner plus 20, which is (320,
  // 120).
  const float angleA = AimAngle(320.0f - 385.0f, 120.0f - 410.0f);
  const float angleB = AimAngle(320.0f - 395.0f, 120.0f - 410.0f);
  HomeMissileOnBoss2A(0);
  HomeMissileOnBoss2B(0);
  // A's x is 385, minus one step from the kick, plus cos(angleA) * step from the flight.
  EXPECT_NEAR(a.x, 385.0f - step + std::cos(angleA) * step, 1e-3);
  EXPECT_NEAR(a.y, 410.0f + 0.8f * step + std::sin(angleA) * step, 1e-3);
  EXPECT_NEAR(b.x, 395.0f + step + std::cos(angleB) * step, 1e-3);
  // 260 units a second: 13 frames kick, the 14th passes 60 and the timer is set past the kick.
  for (int frame = 2; frame <= 13; ++frame) HomeMissileOnBoss2A(0);
  EXPECT_LE(a.phase, 60.0f);
  HomeMissileOnBoss2A(0);
  // The frame that carries the timer past 60 sets it to 300, the same value the past-kick missiles
  // in the next test start with.
  EXPECT_EQ(a.phase, 300.0f);
}

// A homing Szak3 or Szak4 missile pushes another missile of its set that is still in its kick:
// half a step sideways (right for Szak3, left for Szak4) and a tenth of a step down.
TEST_F(HomingMissiles, EnemyKickPushesALaunchingMissileOnceForEveryMissileThatHomes) {
  const struct {
    const char* name;
    void (*home)(int);
    HomingSlot* missiles;
    LockMarker* markers;
    float side;  // the third missile's kick direction
  } sets[] = {{"Szak3", HomeMissileOnSzak3, gHomingMissilesSzak3, gSzak3Lock, 1.0f},
              {"Szak4", HomeMissileOnSzak4, gHomingMissilesSzak4, gSzak4Lock, -1.0f}};
  for (const auto& s : sets) {
    // Missiles 0 and 1 are past their kick and home on on-screen markers; missile 2 has just left and its
    // marker is gone, so it only flies straight and is pushed by the other two.
    for (int i = 0; i < 2; ++i) {
      s.missiles[i] = {300.0f, 300.0f, 1, 0, 0, 0, 0, 0, 600.0f, 300.0f};
      s.markers[i] = {250, 100, 1, 0};
    }
    // With heading 0 and speed 600, its own straight flight adds one full push in x.
    s.missiles[2] = {300.0f, 400.0f, 1, 0, 0, 0, 0, 0.0f, 600.0f, 0.0f};
    s.markers[2] = {kParkShotX, kParkShotY, 1, 0};
    s.home(0);
    const float push = 600.0f * kFrame;
    // For Szak3 this gives 300 + 2 * (push / 2) + push = 300 + 2 * push, since each of the two
    // homing missiles adds half a push.
    EXPECT_NEAR(s.missiles[2].x, 300.0f + 2 * s.side * (push / 2) + push, 1e-3) << s.name;
    EXPECT_NEAR(s.missiles[2].y, 400.0f + 2 * (push / 10), 1e-3) << s.name;
    EXPECT_EQ(s.missiles[2].phase, 0.0f) << s.name << ": only a homing missile advances its own timer";
    // Missile 0 stays at 300, the value a timer past its kick keeps.
    EXPECT_EQ(s.missiles[0].phase, 300.0f) << s.name;
  }
  // A missile's own kick: its timer runs 30 units, about 7 frames at 260 a second.
  gHomingMissilesSzak21A[0] = {300.0f, 300.0f, 1, 0, 0, 0, 0, 0, 600.0f, 0.0f};
  gSzak21ALock[0] = {250, 100, 1, 0};
  for (int frame = 1; frame <= 6; ++frame) HomeMissileOnSzak21A(0);
  EXPECT_LE(gHomingMissilesSzak21A[0].phase, 30.0f);
  HomeMissileOnSzak21A(0);
  EXPECT_EQ(gHomingMissilesSzak21A[0].phase, 300.0f);
}

// Boss6A's slot 2, with heading pi and speed 600, moves 600 * kFrame = 10 units left in one call
// and keeps its heading, since an unlocked, parked marker gives it nothing to turn toward.
TEST_F(HomingMissiles, MissileWhoseMarkerLeftTheScreenFliesStraightOn) {
  HomingSlot& missile = gHomingMissilesBoss6A[2];
  missile = {300.0f, 300.0f, 1, 0, 0, 0, 0, kPi, 600.0f, 0.0f};
  gBoss6LockA[2] = {kParkShotX, kParkShotY, 0, 0};
  HomeMissileOnBoss6A(0);
  EXPECT_NEAR(missile.x, 290.0f, 1e-3);
  EXPECT_NEAR(missile.y, 300.0f, 1e-3);
  EXPECT_EQ(missile.angle, kPi);
}

// The field runs from x 80 to 541 and y -20 to 480 with both edges kept; half a unit past an edge
// parks the missile.
TEST_F(HomingMissiles, LeavingTheFieldParksTheMissileAndLeavesItsMarkerLocked) {
  const struct {
    float x, y;
    bool flies;
  } cases[] = {
      {80.0f, 300.0f, true},  {79.9f, 300.0f, false},  {541.0f, 300.0f, true}, {541.5f, 300.0f, false},
      {300.0f, -20.0f, true}, {300.0f, -20.5f, false}, {300.0f, 480.0f, true}, {300.0f, 480.5f, false},
  };
  HomingSlot& missile = gHomingMissilesSzak41A[1];  // its field ends at x 541
  for (const auto& c : cases) {
    // Speed 0 keeps the missile where it is placed, so only the bounds test decides the outcome.
    missile = {c.x, c.y, 1, 0, 0, 0, 0, 0, 0.0f, 0};
    gSzak41ALock[1] = {600, 300, 1, 0};  // locked but off screen
    HomeMissileOnSzak41A(0);
    EXPECT_EQ(missile.active != 0, c.flies) << c.x << "," << c.y;
    // Leaving the field doesn't unlock the marker.
    EXPECT_EQ(gSzak41ALock[1].locked, 1u);
  }
  missile = {300.0f, 300.0f, 1, 0, 0, 0, 0, 0, 0.0f, 0};
  // An active bomb burst parks even a missile that is inside the field.
  gBombBurstActive = 1;
  HomeMissileOnSzak41A(0);
  EXPECT_EQ(missile.active, 0u);
  EXPECT_EQ(missile.y, kParkY);
}

// The bolt starts at the ship's nose and steps toward the target by ninths of the kept launch
// offset, with widths falling from 7 to 2.
TEST_F(HomingMissiles, LightningRunsInSevenThinningSegmentsFromTheNoseToTheSight) {
  gPlayerX = 370.6f;
  gPlayerY = 520.6f;
  // The offsets 90.9 and -360.9 act as 90 and -360.
  const HomingSlot missile{0, 0, 1, 0, 0, 90.9f, -360.9f, 0, 0, 0};
  const LockMarker marker{250, 100, 1, 0};
  SeedRand(7);
  // These are the four draws in the order the bolt takes them: nose jitter in and out, then the
  // green and blue shades. Reseeding makes the bolt draw the same numbers.
  const int in = Rand() % 5, out = Rand() % 5, g = Rand() % 100, b = Rand() % 100;
  SeedRand(7);
  const LightningBolt bolt = MakeLightningBolt(missile, marker);
  // The start is the ship corner 370, 520 plus 27 and 40, shifted by in - out.
  const int x0 = 370 + 27 + in - out, y0 = 520 + 40;
  // DX 90, DY -360: ninths taken term by term.
  const int points[8][2] = {{x0, y0},
                            {x0 + 20 + 30, y0},
                            {x0 + 80, y0 - 40},
                            {x0 + 90, y0 - 80},
                            {x0 + 90, y0 - 160},
                            {x0 + 80, y0 - 240},
                            {x0 + 80, y0 - 320},
                            {279, 129}};
  const int widths[7] = {7, 6, 5, 4, 3, 2, 2};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(bolt[i].x1, points[i][0]) << i;
    EXPECT_EQ(bolt[i].y1, points[i][1]) << i;
    EXPECT_EQ(bolt[i].x2, points[i + 1][0]) << i;
    EXPECT_EQ(bolt[i].y2, points[i + 1][1]) << i;
    EXPECT_EQ(bolt[i].width, widths[i]);
    const uint32_t blue = i == 0 ? 255u : static_cast<uint32_t>(255 - b);
    // Green is 155 - g in bits 8 to 15 and blue is 255 - b in bits 16 to 23, except in the first
    // segment, whose blue is 255.
    EXPECT_EQ(bolt[i].color, static_cast<uint32_t>(155 - g) << 8 | blue << 16) << i;
  }
  // The bolt draws exactly four random numbers for all seven segments.
  EXPECT_EQ(RandDrawCount(), 4u);

  // With no launch offsets kept, the bolt is one point until its last segment.
  const LightningBolt straight = MakeLightningBolt(HomingSlot{}, marker);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(straight[i].x1, straight[i].x2);
    EXPECT_EQ(straight[i].y1, straight[i].y2);
  }
  // Term by term: 2 DX / 9 + 3 DX / 9 for DX -4 is 0 + (-1), not -20 / 9 = -2.
  const LightningBolt left = MakeLightningBolt(HomingSlot{0, 0, 1, 0, 0, -4.0f, 0, 0, 0, 0}, marker);
  EXPECT_EQ(left[0].x2 - left[0].x1, -1);
}

// Three markers end up locked: Szak40B's by its setter, Boss7B's by hand, and Szak22A's, which
// stays locked after its missile launches. One missile and two beams are in flight.
TEST_F(HomingMissiles, CountsOfLockedMarkersAndWeaponsInFlight) {
  EXPECT_EQ(LockedMarkerCount(), 0);
  EXPECT_EQ(MissilesInFlight(), 0);
  EXPECT_EQ(BeamsInFlight(), 0);
  LockSzak40B(2);
  gBoss7LockB[8].locked = 1;
  gSzak22ALock[1] = {300, 200, 1, 0};
  LaunchMissileOnSzak22A(0);
  SpawnBeamOnSzak13B(1, 4);
  SpawnBeamOnSzak6D(2, 14);
  EXPECT_EQ(LockedMarkerCount(), 3);
  EXPECT_EQ(MissilesInFlight(), 1);
  EXPECT_EQ(BeamsInFlight(), 2);
}

}  // namespace
