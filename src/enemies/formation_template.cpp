#include "enemies/formation_template.h"

#include <span>
#include <variant>

#include "engine/system.h"

constexpr KindReleases kFormationReleases = {30, {150, 0, Wrap::AfterTest}};

namespace {

// The phase windows of the curve, bounds included; between them the velocity stays as it is.
constexpr float kLegWindows[kFormationLegs][2] = {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 100}};
constexpr float kCurveEnd = 101.0f;

}  // namespace

void TickFormation(const FormationRow& row) { TickKind(row.ships, kFormationReleases); }

void MoveFormation(const FormationRow& row) {
  const auto ships = std::get<std::span<EnemySlot<FormationWords>>>(row.ships.slots);
  const float dt = gFrameSeconds;
  for (int i = 0; i < static_cast<int>(ships.size()); ++i) {
    EnemySlot<FormationWords>& s = ships[static_cast<std::size_t>(i)];
    if (s.alive != 0) {
      // The velocity of the previous move: a ship just released stands still for its first move.
      s.y = s.y + s.vy * dt;
      s.x = s.x + s.vx * dt;
      s.phase = s.phase + row.rate * dt;
      for (int k = 0; k < kFormationLegs; ++k) {
        if (s.phase < kLegWindows[k][0] || s.phase > kLegWindows[k][1]) continue;
        s.vx = row.legs[k].vx;
        s.vy = row.legs[k].vy;
        if (row.fires[k] != nullptr && GuardHolds(row.fireGuard)) row.fires[k](i);
      }
      if (s.phase >= kCurveEnd) s.phase = 0.0f;
    }
    FreeOutsideKillBox(row.ships, i);
  }
}
