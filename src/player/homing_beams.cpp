#include "player/homing_beams.h"

#include <cmath>
#include <span>

#include "engine/draw/blend.h"
#include "engine/system.h"
#include "game/aim.h"
#include "game/homing.h"
#include "game/options.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/pools/gunships.h"
#include "game/pools/side_crossers.h"
#include "game/score.h"
#include "game/table_order.h"
#include "game/whole_pixels.h"
#include "player/bomb_burst.h"
#include "player/ship.h"
#include "player/target_records.h"

namespace {

constexpr int kBeamTargets = 3;

enum Member { kSzak6D, kSzak6E, kSzak13A, kSzak13B, kMemberCount };

struct BeamMember {
  Member member;
  Kind kind;
  std::span<HomingSlot[kBeamStreamPlaces], kBeamTargets> beams;
  std::span<LockMarker, kBeamTargets> markers;
  int firstTimer;     // the kind's three counters in gBeamStreamTimers
  float bendSide;     // 1 bends left along the bend table, -1 mirrors it to the right
  bool turnsOnSpawn;  // Szak6D's beams take the opposite heading on every new start
};

constexpr float kLeft = 1.0f, kRight = -1.0f;
constexpr BeamMember kBeamMembers[] = {
    {.member = kSzak6D,
     .kind = Kind::Szak6D,
     .beams = gHomingBeamsSzak6D,
     .markers = gSzak6DLock,
     .firstTimer = 0,
     .bendSide = kLeft,
     .turnsOnSpawn = true},
    {.member = kSzak6E,
     .kind = Kind::Szak6E,
     .beams = gHomingBeamsSzak6E,
     .markers = gSzak6ELock,
     .firstTimer = 3,
     .bendSide = kRight,
     .turnsOnSpawn = false},
    {.member = kSzak13A,
     .kind = Kind::Szak13A,
     .beams = gHomingBeamsSzak13A,
     .markers = gSzak13ALock,
     .firstTimer = 6,
     .bendSide = kLeft,
     .turnsOnSpawn = false},
    {.member = kSzak13B,
     .kind = Kind::Szak13B,
     .beams = gHomingBeamsSzak13B,
     .markers = gSzak13BLock,
     .firstTimer = 9,
     .bendSide = kRight,
     .turnsOnSpawn = false},
};
static_assert(RowsInKeyOrder<&BeamMember::member>(kBeamMembers, kMemberCount));

// The bend: while the beam's timer lies in a window (both ends included) it steps this far each frame; between
// windows it stands still for the frame.
struct BendStep {
  float from, to;
  float dx, dy;  // for a left-bending beam
};
constexpr BendStep kBendSteps[] = {
    {0, 5, -6, 3},    {6, 10, -6, 1},   {11, 15, -7, 0},  {16, 20, -7, -2},
    {21, 25, -7, -7}, {26, 30, -3, -7}, {31, 40, -1, -7}, {41, 45, 0, -7},
};
constexpr float kBendRate = 30.0f;  // timer units per second
constexpr float kFlightFrom = 45.0f;
// Whole pixels per frame after the bend: steering toward a locked marker, or straight on (faster downfield).
constexpr float kSteerStep = 10.0f;
constexpr float kStraightStepX = 10.0f, kStraightStepY = 16.0f;

// The beam is 20 pixels square; it aims for the middle of the marker's sight, and vanishes in the 40-pixel box
// right of and below the marker's corner.
constexpr float kBeamSize = 20.0f;
constexpr int32_t kAimInset = 20;
constexpr int32_t kMarkerBox = 40;
constexpr float kFieldLeft = 180.0f, kFieldRight = 620.0f, kFieldTop = 0.0f, kFieldBottom = 600.0f;

// Where a beam leaves the ship's corner.
constexpr float kLaunchDx = 20.0f, kLaunchDy = 10.0f;

void Park(HomingSlot& beam) {
  beam.active = 0;
  beam.x = kParkX;
  beam.y = kParkY;
}

void SpawnBeam(const BeamMember& member, int t, int k) {
  if (t < 0 || t >= kBeamTargets || k < 0 || k >= kBeamStreamPlaces) return;
  HomingSlot& beam = member.beams[t][k];
  if (beam.active != 0) return;
  beam.active = 1;
  beam.x = gPlayerX + kLaunchDx;
  beam.y = gPlayerY + kLaunchDy;
  beam.phase = 0.0f;
  if (member.turnsOnSpawn) beam.angle += kPi;
}

void FireBeams(const BeamMember& member) {
  for (int t = 0; t < kBeamTargets; ++t) {
    const bool alive = OnKindSlots(member.kind, [t](auto slots) { return slots[t].alive != 0; });
    if (!alive) continue;
    int32_t& count = gBeamStreamTimers[member.firstTimer + t];
    ++count;
    // The count is raised before it is read, so place 0 never leaves.
    if (count >= 0 && count <= kBeamLastPlace) SpawnBeam(member, t, count);
    if (count >= kBeamStreamPeriod) count = 0;
  }
}

void Bend(HomingSlot& beam, float side) {
  for (const BendStep& step : kBendSteps) {
    if (beam.phase >= step.from && beam.phase <= step.to) {
      beam.x += side * step.dx;
      beam.y += step.dy;
      return;
    }
  }
}

void Fly(HomingSlot& beam, const LockMarker& marker) {
  if (marker.locked != 0) {
    beam.y += std::sin(beam.angle) * kSteerStep;
    beam.x += std::cos(beam.angle) * kSteerStep;
    beam.aimDx = static_cast<float>(int64_t{marker.x} + kAimInset) - beam.x;
    beam.aimDy = static_cast<float>(int64_t{marker.y} + kAimInset) - beam.y;
    beam.angle = AimAngle(beam.aimDx, beam.aimDy);
  } else {
    beam.y += std::sin(beam.angle) * kStraightStepY;
    beam.x += std::cos(beam.angle) * kStraightStepX;
  }
}

bool OffField(const HomingSlot& beam) {
  return beam.x + kBeamSize < kFieldLeft || beam.x > kFieldRight || beam.y + kBeamSize < kFieldTop ||
         beam.y > kFieldBottom;
}

bool InMarkerBox(const HomingSlot& beam, const LockMarker& marker) {
  const int64_t dx = static_cast<int64_t>(WholePixel(beam.x)) - marker.x;
  const int64_t dy = static_cast<int64_t>(WholePixel(beam.y)) - marker.y;
  return dx >= 0 && dx <= kMarkerBox && dy >= 0 && dy <= kMarkerBox;
}

void HomeBeams(const BeamMember& member) {
  const float bendStep = kBendRate * gFrameSeconds;
  for (int t = 0; t < kBeamTargets; ++t) {
    const LockMarker& marker = member.markers[t];
    for (int k = 0; k < kBeamStreamPlaces; ++k) {
      HomingSlot& beam = member.beams[t][k];
      if (beam.active != 0) {
        beam.phase += bendStep;
        Bend(beam, member.bendSide);
        // A timer of exactly 45 takes both the last bend step and the first flight step.
        if (beam.phase >= kFlightFrom) Fly(beam, marker);
      }
      if (OffField(beam) || gBombBurstActive == 1) {
        Park(beam);
        beam.phase = 0.0f;
      }
      // Free markers catch beams too; only the last beam of the stream strikes.
      if (InMarkerBox(beam, marker)) {
        Park(beam);
        if (k == kBeamLastPlace) {
          HitKindSlot(member.kind, t);
          AddScore(kBeamPoints);
        }
      }
    }
  }
}

void DrawBeams(const BeamMember& member) {
  if (gSpeedMode != 1) return;
  for (int t = 0; t < kBeamTargets; ++t) {
    for (const HomingSlot& beam : member.beams[t]) {
      if (beam.active == 0) continue;
      zoDraw::BltAdditive(WholePixel(beam.x), WholePixel(beam.y), gImgVex10, 0, 0, static_cast<int>(kBeamSize),
                          static_cast<int>(kBeamSize));
    }
  }
}

}  // namespace

int BeamsInFlight() {
  int flying = 0;
  for (const BeamMember& member : kBeamMembers) {
    for (const auto& stream : member.beams) {
      for (const HomingSlot& beam : stream) flying += beam.active != 0 ? 1 : 0;
    }
  }
  return flying;
}

void FireBeamsOnSzak6D() { FireBeams(kBeamMembers[kSzak6D]); }
void FireBeamsOnSzak6E() { FireBeams(kBeamMembers[kSzak6E]); }
void FireBeamsOnSzak13A() { FireBeams(kBeamMembers[kSzak13A]); }
void FireBeamsOnSzak13B() { FireBeams(kBeamMembers[kSzak13B]); }

void SpawnBeamOnSzak6D(int t, int k) { SpawnBeam(kBeamMembers[kSzak6D], t, k); }
void SpawnBeamOnSzak6E(int t, int k) { SpawnBeam(kBeamMembers[kSzak6E], t, k); }
void SpawnBeamOnSzak13A(int t, int k) { SpawnBeam(kBeamMembers[kSzak13A], t, k); }
void SpawnBeamOnSzak13B(int t, int k) { SpawnBeam(kBeamMembers[kSzak13B], t, k); }

void HomeBeamOnSzak6D(int) { HomeBeams(kBeamMembers[kSzak6D]); }
void HomeBeamOnSzak6E(int) { HomeBeams(kBeamMembers[kSzak6E]); }
void HomeBeamOnSzak13A(int) { HomeBeams(kBeamMembers[kSzak13A]); }
void HomeBeamOnSzak13B(int) { HomeBeams(kBeamMembers[kSzak13B]); }

void DrawBeamOnSzak6D(int) { DrawBeams(kBeamMembers[kSzak6D]); }
void DrawBeamOnSzak6E(int) { DrawBeams(kBeamMembers[kSzak6E]); }
void DrawBeamOnSzak13A(int) { DrawBeams(kBeamMembers[kSzak13A]); }
void DrawBeamOnSzak13B(int) { DrawBeams(kBeamMembers[kSzak13B]); }
