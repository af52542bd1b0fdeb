// Homing beams: the stream cadence, the spawn, the bend path at 1/60 s, the flight, the park bounds and the
// strike of the last beam of a stream.
#include <cmath>
#include <vector>

#include "game/aim.h"
#include "game/homing.h"
#include "game/pool_reset.h"
#include "game/pools/gunships.h"
#include "game/pools/side_crossers.h"
#include "player/homing_beams.h"
#include "weapons_fixture.h"

namespace {

using HomingBeams = WeaponsTest;

// Places that became active since the last call; frees them again so the next release is seen.
std::vector<int> TakeReleased(HomingSlot (&stream)[kBeamStreamPlaces]) {
  std::vector<int> places;
  for (int k = 0; k < kBeamStreamPlaces; ++k) {
    if (stream[k].active == 0) continue;
    places.push_back(k);
    stream[k].active = 0;
  }
  return places;
}

TEST_F(HomingBeams, StreamReleasesBeams1To14ThenRestsFor126Frames) {
  gSzak6E[1].alive = 1;
  std::vector<std::pair<int, int>> released;  // frame, place
  for (int frame = 1; frame <= 2 * kBeamStreamPeriod + 3; ++frame) {
    FireBeamsOnSzak6E();
    for (int place : TakeReleased(gHomingBeamsSzak6E[1])) released.emplace_back(frame, place);
  }
  std::vector<std::pair<int, int>> expected;
  for (int cycle : {0, 140}) {
    for (int k = 1; k <= 14; ++k) expected.emplace_back(cycle + k, k);
  }
  expected.emplace_back(281, 1);
  expected.emplace_back(282, 2);
  expected.emplace_back(283, 3);
  EXPECT_EQ(released, expected);
  // The other targets' streams stand still while their slots are empty.
  EXPECT_EQ(gBeamStreamTimers[3], 0);
  EXPECT_EQ(gBeamStreamTimers[5], 0);
  EXPECT_EQ(gBeamStreamTimers[4], 3);
}

TEST_F(HomingBeams, StreamOfAnEmptySlotWaitsAndGoesOnWithTheNextTarget) {
  gSzak13B[2].alive = 1;
  for (int frame = 0; frame < 7; ++frame) FireBeamsOnSzak13B();
  TakeReleased(gHomingBeamsSzak13B[2]);
  gSzak13B[2].alive = 0;
  for (int frame = 0; frame < 50; ++frame) FireBeamsOnSzak13B();
  EXPECT_TRUE(TakeReleased(gHomingBeamsSzak13B[2]).empty());
  gSzak13B[2].alive = 1;
  FireBeamsOnSzak13B();
  EXPECT_EQ(TakeReleased(gHomingBeamsSzak13B[2]), (std::vector<int>{8}));
}

TEST_F(HomingBeams, SpawnStartsFromTheShipAndOnlySzak6DTurnsItsHeading) {
  SpawnBeamOnSzak6D(0, 3);
  SpawnBeamOnSzak13A(0, 3);
  const HomingSlot& d = gHomingBeamsSzak6D[0][3];
  const HomingSlot& a = gHomingBeamsSzak13A[0][3];
  EXPECT_EQ(d.active, 1u);
  EXPECT_FLOAT_EQ(d.x, 390.0f);
  EXPECT_FLOAT_EQ(d.y, 530.0f);
  EXPECT_FLOAT_EQ(d.angle, kResetAngle + kPi);
  EXPECT_FLOAT_EQ(a.angle, kResetAngle);

  gPlayerX = 100.0f;
  SpawnBeamOnSzak6D(0, 3);  // in flight: not restarted
  EXPECT_FLOAT_EQ(d.x, 390.0f);
  gHomingBeamsSzak6D[0][3].active = 0;
  SpawnBeamOnSzak6D(0, 3);
  EXPECT_FLOAT_EQ(d.angle, kResetAngle + kPi + kPi);
  SpawnBeamOnSzak6D(3, 0);  // outside the streams: nothing
  SpawnBeamOnSzak6D(0, 15);
}

// Flies one beam through its whole bend and returns its step in each frame.
struct Step {
  float dx, dy;
};
std::vector<Step> BendPath(HomingSlot& beam, void (*home)(int), int frames) {
  std::vector<Step> steps;
  for (int frame = 0; frame < frames; ++frame) {
    const float x = beam.x, y = beam.y;
    home(0);
    steps.push_back({beam.x - x, beam.y - y});
  }
  return steps;
}

TEST_F(HomingBeams, BendTakesItsWindowsAtHalfAUnitPerFrame) {
  struct Case {
    const char* name;
    HomingSlot* beam;
    void (*home)(int);
    float startX, side;
  } cases[] = {{"Szak13A bends left", &gHomingBeamsSzak13A[1][5], HomeBeamOnSzak13A, 600.0f, 1.0f},
               {"Szak13B bends right", &gHomingBeamsSzak13B[1][5], HomeBeamOnSzak13B, 200.0f, -1.0f}};
  // Frames each window holds and its step for a left-bending beam.
  const struct {
    int frames;
    float dx, dy;
  } windows[] = {{10, -6, 3}, {9, -6, 1}, {9, -7, 0}, {9, -7, -2}, {9, -7, -7}, {9, -3, -7}, {19, -1, -7}, {8, 0, -7}};
  for (const Case& c : cases) {
    *c.beam = {c.startX, 400.0f, 1, 0, 0, 0, 0, kResetAngle, 0, 0.0f};
    const std::vector<Step> steps = BendPath(*c.beam, c.home, 89);
    size_t frame = 0;
    for (const auto& w : windows) {
      for (int i = 0; i < w.frames; ++i, ++frame) {
        ASSERT_LT(frame, steps.size());
        EXPECT_EQ(steps[frame].dx, c.side * w.dx) << c.name << " frame " << frame + 1;
        EXPECT_EQ(steps[frame].dy, w.dy) << c.name << " frame " << frame + 1;
      }
      // Between two windows (a timer of 5.5, 10.5, ...) the beam stands still for a frame.
      if (frame < steps.size()) {
        EXPECT_EQ(steps[frame].dx, 0.0f) << c.name << " frame " << frame + 1;
        EXPECT_EQ(steps[frame].dy, 0.0f) << c.name << " frame " << frame + 1;
        ++frame;
      }
    }
    EXPECT_EQ(c.beam->phase, 44.5f);
    // Frame 90: the timer is exactly 45, the last bend step and the first flight step, straight on.
    c.home(0);
    EXPECT_EQ(c.beam->phase, 45.0f);
    EXPECT_FLOAT_EQ(c.beam->x, c.startX - c.side * 349.0f + std::cos(kResetAngle) * 10.0f) << c.name;
    EXPECT_FLOAT_EQ(c.beam->y, 400.0f - 301.0f + std::sin(kResetAngle) * 16.0f) << c.name;
    EXPECT_EQ(c.beam->active, 1u);
  }
}

TEST_F(HomingBeams, FlightSteersForALockedMarkerAndOtherwiseGoesStraightOn) {
  HomingSlot& steered = gHomingBeamsSzak6D[0][2];
  HomingSlot& straight = gHomingBeamsSzak6D[1][2];
  steered = {300.0f, 300.0f, 1, 0, 0, 0, 0, 0.0f, 0, 100.0f};
  straight = {300.0f, 300.0f, 1, 0, 0, 0, 0, kPi, 0, 100.0f};
  gSzak6DLock[0] = {400, 100, 1, 0};
  HomeBeamOnSzak6D(0);
  EXPECT_FLOAT_EQ(steered.x, 310.0f);
  EXPECT_FLOAT_EQ(steered.y, 300.0f);
  EXPECT_FLOAT_EQ(steered.aimDx, 110.0f);
  EXPECT_FLOAT_EQ(steered.aimDy, -180.0f);
  EXPECT_FLOAT_EQ(steered.angle, AimAngle(110.0f, -180.0f));
  // A free marker: 10 a frame across, 16 along the heading's sine.
  EXPECT_FLOAT_EQ(straight.x, 290.0f);
  EXPECT_FLOAT_EQ(straight.y, 300.0f + std::sin(kPi) * 16.0f);
  EXPECT_FLOAT_EQ(straight.angle, kPi);
}

TEST_F(HomingBeams, ParksOffTheFieldOrWhileTheBurstRuns) {
  // A timer of 5.25 steps to 5.75, between two bend windows: the beam does not move this frame.
  const struct {
    float x, y;
    bool flies;
  } cases[] = {
      {160.0f, 300.0f, true}, {159.9f, 300.0f, false}, {620.0f, 300.0f, true}, {620.1f, 300.0f, false},
      {300.0f, -20.0f, true}, {300.0f, -20.1f, false}, {300.0f, 600.0f, true}, {300.0f, 600.1f, false},
  };
  HomingSlot& beam = gHomingBeamsSzak6E[2][7];
  for (const auto& c : cases) {
    beam = {c.x, c.y, 1, 0, 0, 0, 0, 0.0f, 0, 5.25f};
    HomeBeamOnSzak6E(0);
    EXPECT_EQ(beam.active != 0, c.flies) << c.x << "," << c.y;
    if (!c.flies) {
      EXPECT_EQ(beam.x, kParkX);
      EXPECT_EQ(beam.y, kParkY);
      EXPECT_EQ(beam.phase, 0.0f);
    }
  }
  beam = {300.0f, 300.0f, 1, 0, 0, 0, 0, 0.0f, 0, 5.25f};
  gBombBurstActive = 1;
  HomeBeamOnSzak6E(0);
  EXPECT_EQ(beam.active, 0u);
}

TEST_F(HomingBeams, OnlyTheLastBeamOfAStreamStrikesEvenAtAFreeMarker) {
  gSzak13A[1].x = 250.0f;
  gSzak13A[1].y = 150.0f;
  gSzak13ALock[1] = {300, 200, 0, 0};
  const struct {
    int place;
    float x, y;
    bool vanishes, strikes;
  } cases[] = {
      {13, 310.0f, 210.0f, true, false},  {14, 300.0f, 200.0f, true, true},   {14, 340.9f, 240.9f, true, true},
      {14, 299.0f, 220.0f, false, false}, {14, 320.0f, 241.0f, false, false},
  };
  for (const auto& c : cases) {
    gScore = 0;
    gSzak13A[1].hit = 0;
    HomingSlot& beam = gHomingBeamsSzak13A[1][c.place];
    beam = {c.x, c.y, 1, 0, 0, 0, 0, 0.0f, 0, 5.25f};
    HomeBeamOnSzak13A(0);
    EXPECT_EQ(beam.active == 0, c.vanishes) << c.place << " at " << c.x << "," << c.y;
    EXPECT_EQ(gSzak13A[1].hit, c.strikes ? 1 : 0) << c.place << " at " << c.x << "," << c.y;
    EXPECT_EQ(gScore, c.strikes ? 300 : 0);
    if (c.vanishes) {
      EXPECT_EQ(beam.x, kParkX);
      EXPECT_EQ(beam.phase, 5.75f);  // a beam that reaches its marker keeps its timer
    }
    beam.active = 0;
  }
}

}  // namespace
