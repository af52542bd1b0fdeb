// A full field for the weapons' benchmarks: every enemy slot spread over the play field, and one boss in.
#pragma once
#include <variant>

#include "game/bosses.h"
#include "player/strike_tables.h"

inline void FillTheField() {
  int n = 0;
  for (const KindBox& box : kKindBoxes) {
    std::visit(
        [&](auto slots) {
          for (auto& s : slots) {
            s.x = static_cast<float>(180 + (n * 37) % 440);
            s.y = static_cast<float>((n * 53) % 600);
            s.noCollision = 0;
            ++n;
          }
        },
        box.slots);
  }
  gBoss5.x = 200.0f;
  gBoss5.y = 50.0f;
}
