// A bullet group's pool against its shooter. A pool declared [shooters][n] gives each shooter slot a run of n; a
// flat pool gives record i to shooter slot i, or every record to a single shooter (a boss, a heavy, one ship of a
// formation). Beside each table of rows, a static_assert holds every row's pool to its shooter's shape:
//   static_assert(FitsShooter(PoolOf(gBoss3Shot01), RecordOf<gBoss3>()));
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/shooter.h"

// A group's records as the pool array declares them.
template <typename Record>
struct GroupPool {
  std::span<Record> records;
  int32_t run = 0;  // records per shooter slot of a [shooters][n] pool; 0 for a flat pool
};

template <typename Record, std::size_t N>
constexpr GroupPool<Record> PoolOf(Record (&pool)[N]) {
  return {std::span<Record>(pool, N), 0};
}

template <typename Record, std::size_t Shooters, std::size_t Run>
constexpr GroupPool<Record> PoolOf(Record (&pool)[Shooters][Run]) {
  return {std::span<Record>(&pool[0][0], Shooters * Run), static_cast<int32_t>(Run)};
}

// Whether the pool has the shooter's shape: a [shooters][n] pool one run per slot, a flat pool one record per
// slot or any number for a single shooter.
template <typename Record>
constexpr bool FitsShooter(const GroupPool<Record>& pool, const Shooter& shooter) {
  const auto slots = static_cast<std::size_t>(shooter.count);
  if (pool.run > 0) return pool.records.size() == slots * static_cast<std::size_t>(pool.run);
  return shooter.count == 1 || pool.records.size() == slots;
}

// The records that shooter slot s fires.
template <typename Record>
constexpr std::span<Record> RecordsOfShooter(const GroupPool<Record>& pool, const Shooter& shooter, int s) {
  if (pool.run > 0) return pool.records.subspan(static_cast<std::size_t>(s * pool.run), pool.run);
  if (shooter.count == 1) return pool.records;
  return pool.records.subspan(static_cast<std::size_t>(s), 1);
}
