// What every bullet group's row holds, whatever its family: the group's pool and how it splits between its
// shooters, the shooter, the muzzle, the picture and its cell, the player-hit box, the removal bounds and
// whether the bomb's shard burst clears it. A family's instance row is this head plus the family's own
// constants; the family's operations are written once over the row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/bullet_rules.h"
#include "enemies/shooter.h"
#include "enemies/sprite_blit.h"

// A group's records. A pool of [shooters][n] gives each shooter slot a run of n; a flat pool gives record i to
// shooter slot i, or every record to a single shooter.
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

struct BulletPicture {
  const int32_t* handle;  // the picture's handle global, read when drawn (it is filled at start-up)
  Cell cell;
};

template <typename Record>
struct BulletGroup {
  GroupPool<Record> pool;
  Shooter shooter;
  ShooterPoint muzzle;  // from the shooter's top-left corner
  BulletPicture picture;
  ShipBox shipBox;
  BulletArea bounds;
  bool bombClear;  // the shard burst removes the group's bullets on their next move

  // The records that shooter slot s fires.
  constexpr std::span<Record> OfShooter(int s) const {
    if (pool.run > 0) return pool.records.subspan(static_cast<std::size_t>(s * pool.run), pool.run);
    if (shooter.count == 1) return pool.records;
    return pool.records.subspan(static_cast<std::size_t>(s), 1);
  }
};

// Whether a group's pool has its shooter's shape: a [shooters][n] pool one run per slot, a flat pool one record
// per slot or any number for a single shooter.
template <typename Record>
constexpr bool FitsShooter(const GroupPool<Record>& pool, const Shooter& shooter) {
  const auto slots = static_cast<std::size_t>(shooter.count);
  if (pool.run > 0) return pool.records.size() == slots * static_cast<std::size_t>(pool.run);
  return shooter.count == 1 || pool.records.size() == slots;
}

// For a family's table: static_assert(EveryGroupFitsItsShooter(kRows)), the rows holding their head as `group`.
template <typename Row, std::size_t N>
consteval bool EveryGroupFitsItsShooter(const Row (&rows)[N]) {
  for (const Row& row : rows) {
    if (!FitsShooter(row.group.pool, row.group.shooter)) return false;
  }
  return true;
}
