/*
 * Counts live objects for the headless runner by walking every pool of both reset row lists. For
 * each pool, CounterOf picks a LiveObjects field at compile time from the record type, and Live
 * tests each record's active or alive flag. Pools with no counter are skipped whole. The capsule
 * is counted apart from the pools.
 */
#include "shell/live_objects.h"

#include <type_traits>

#include "game/pool_reset.h"
#include "player/power_up.h"

namespace {

// Records that fly and are not the player's: every bullet family, the weave streams and the beams.
template <typename Record>
constexpr bool kIsBullet = std::is_same_v<Record, BulletSlot32> || std::is_same_v<Record, BulletSlot56> ||
                           std::is_same_v<Record, BulletSlot60> || std::is_same_v<Record, BulletSlot64> ||
                           std::is_same_v<Record, WaveBulletSlot56> || std::is_same_v<Record, FanBulletSlot56> ||
                           std::is_same_v<Record, PairBulletSlot56> || std::is_same_v<Record, AngleBulletSlot> ||
                           std::is_same_v<Record, Boss2Shot13Slot> || std::is_same_v<Record, WeaveSlot> ||
                           std::is_same_v<Record, BeamSlot>;

template <typename Record>
bool Live(const Record& r) {
  // A record with both flags is judged by active; one with neither never counts.
  if constexpr (requires { r.active; }) {
    return r.active != 0;
  } else if constexpr (requires { r.alive; }) {
    return r.alive != 0;
  } else {
    return false;
  }
}

// Which count a record type adds to, or none (debris, shards, markers, blasts, bosses, backdrop records).
template <typename Record>
int LiveObjects::*CounterOf() {
  // The checks run in order, so the named slot types and the bullets are matched before the enemy
  // test, which takes any record with noCollision, alive and hit.
  if constexpr (std::is_same_v<Record, ShotSlot>) {
    return &LiveObjects::shots;
  } else if constexpr (std::is_same_v<Record, MissileSlot>) {
    return &LiveObjects::missiles;
  } else if constexpr (std::is_same_v<Record, HomingSlot>) {
    return &LiveObjects::homing;
  } else if constexpr (kIsBullet<Record>) {
    return &LiveObjects::bullets;
  } else if constexpr (requires(Record r) {
                         r.noCollision;
                         r.alive;
                         r.hit;
                       }) {
    return &LiveObjects::enemies;
  } else {
    return nullptr;
  }
}

void Count(std::span<const PoolRow> rows, LiveObjects& counts) {
  for (const PoolRow& row : rows) {
    std::visit(
        [&](auto pool) {
          using Record = typename decltype(pool)::value_type;
          // A null member pointer skips the pool without reading its records.
          if (int LiveObjects::*field = CounterOf<Record>()) {
            for (const Record& r : pool) counts.*field += Live(r) ? 1 : 0;
          }
        },
        row.pool);
  }
}

}  // namespace

LiveObjects CountLiveObjects() {
  LiveObjects counts;
  Count(ResetRowsA(), counts);
  Count(ResetRowsB(), counts);
  counts.capsule = gPowerUp.active != 0 ? 1 : 0;
  return counts;
}
