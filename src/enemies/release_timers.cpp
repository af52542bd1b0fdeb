/*
 * Counts one call on every slot's spawn timer of a kind, releases slot i when its timer equals
 * spacing x (i + 1), and only then wraps the timers.
 */
#include "enemies/release_timers.h"

#include <span>
#include <variant>

#include "enemies/kind_template.h"

void TickKind(const EnemyKindRow& row, const KindReleases& releases) {
  std::visit(
      [&](auto slots) {
        // Kinds whose slot records have no spawnTimer are left untouched.
        if constexpr (requires { slots[0].spawnTimer; }) {
          for (auto& s : slots) CountCall(s.spawnTimer, releases.cycle);
          for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].spawnTimer == releases.spacing * static_cast<int32_t>(i + 1)) {
              SpawnKindSlot(row, static_cast<int>(i));
            }
          }
          // Wrapping after the test lets the release check see each timer's counted value before
          // it wraps.
          for (auto& s : slots) WrapAfterTest(s.spawnTimer, releases.cycle);
        }
      },
      row.slots);
}
