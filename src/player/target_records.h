// The records of the weapons' targets, reached through the strike tables so that every weapon keys its own
// tables by the same kind and boss order.
#pragma once
#include <variant>

#include "player/strike_tables.h"

// f(record) on the record of a boss.
template <typename F>
decltype(auto) OnBoss(Boss boss, F&& f) {
  return std::visit([&](auto* record) -> decltype(auto) { return f(*record); },
                    kBossBoxes[static_cast<int>(boss)].record);
}

// f(slots) on the span of a kind's slots.
template <typename F>
decltype(auto) OnKindSlots(Kind kind, F&& f) {
  return std::visit(f, kKindBoxes[static_cast<int>(kind)].slots);
}

inline void HitKindSlot(Kind kind, int slot) { kKindBoxes[static_cast<int>(kind)].hit(slot); }
inline void HitBossOf(Boss boss) { kBossBoxes[static_cast<int>(boss)].hit(); }
