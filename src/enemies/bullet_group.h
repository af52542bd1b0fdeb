// What every bullet group's row holds, whatever its family: the group's pool and how it splits between its
// shooters, the shooter, the muzzle, the picture and its cell, the player-hit box, the removal bounds and
// whether the bomb's shard burst clears it. A family's instance row is this head plus the family's own
// constants; the family's operations are written once over the row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "enemies/bullet_rules.h"
#include "enemies/pool_shape.h"
#include "enemies/shooter.h"
#include "enemies/sprite_blit.h"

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
  constexpr std::span<Record> OfShooter(int s) const { return RecordsOfShooter(pool, shooter, s); }
};

// For a family's table: static_assert(EveryGroupFitsItsShooter(kRows)), the rows holding their head as `group`.
template <typename Row, std::size_t N>
consteval bool EveryGroupFitsItsShooter(const Row (&rows)[N]) {
  for (const Row& row : rows) {
    if (!FitsShooter(row.group.pool, row.group.shooter)) return false;
  }
  return true;
}
