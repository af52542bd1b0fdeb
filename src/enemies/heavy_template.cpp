/*
 * Each frame moves the one heavy in slot 0 through its script: the phase grows by rate times the
 * frame time, and each closed window it lies in moves the heavy, fires its guarded operations or
 * flies the exit. Free slots skip the script but still meet the kill-box test.
 */
#include "enemies/heavy_template.h"

#include <span>
#include <variant>

#include "engine/system.h"

namespace {

constexpr float kFireEnd = 70.0f;
constexpr float kExitStart = 71.0f, kExitEnd = 120.0f;
constexpr float kScriptEnd = 121.0f;

}  // namespace

void MovePhasedHeavy(const PhasedHeavyRow& row) {
  HeavySlot52& h = std::get<std::span<HeavySlot52>>(row.heavy.slots)[0];
  const HeavyScript& script = row.script;
  const float dt = gFrameSeconds;
  if (h.alive != 0) {
    h.phase = h.phase + script.rate * dt;
    if (0.0f <= h.phase && h.phase <= script.entryEnd) {
      h.x = h.x + script.entrySide * h.vx * dt;
      h.y = h.y + script.entrySink * dt;
    }
    // The firing window opens one phase unit after the entry closes, so with entryEnd 50 a phase
    // of 50.5 neither moves nor fires.
    if (script.entryEnd + 1.0f <= h.phase && h.phase <= kFireEnd) {
      h.vx = 0.0f;
      for (const HeavyFire& f : script.fires) {
        if (f.fire != nullptr && GuardHolds(f.guard)) f.fire(0);
      }
    }
    if (kExitStart <= h.phase && h.phase <= kExitEnd) {
      h.y = h.y + script.exitRise * h.vy * dt;
      h.x = h.x + script.exitSide * dt;
    }
    if (h.phase >= kScriptEnd) h.phase = 0.0f;
  }
  FreeOutsideKillBox(row.heavy, 0);
}
