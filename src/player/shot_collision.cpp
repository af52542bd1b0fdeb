#include "player/shot_collision.h"

#include <cmath>
#include <type_traits>

#include "engine/system.h"
#include "game/score.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shots.h"

namespace {

// Energy per second of frame time that a boss loses to each striker (shards: per boss, in the table).
constexpr float kShotDamage = 100.0f;
constexpr float kMissileDamage = 3.0f;
// Szak60 is struck from its 25th touch on.
constexpr int32_t kTouchesToStrike = 25;

// The capsule can be caught only below this line, within this distance of the ship.
constexpr float kPickUpLowestY = 50.0f;
constexpr int64_t kPickUpReach = 60;
constexpr int32_t kPickUpPoints = 500;

// Positions are compared as whole pixels, truncated toward zero. Values far off any field saturate (NaN
// counts as far off) so that the comparison stays defined for whatever a record holds.
int64_t WholePixels(float v) {
  constexpr float kFar = 1.0e9f;
  if (!(std::fabs(v) < kFar)) return v > 0 ? static_cast<int64_t>(kFar) : -static_cast<int64_t>(kFar);
  return static_cast<int64_t>(v);
}

bool Within(Reach reach, int64_t base, int32_t point) { return base + reach.from <= point && point <= base + reach.to; }

template <typename Slot>
void StrikeSlot(const KindBox& box, int column, Slot& slot, int index, int32_t sx, int32_t sy) {
  if (slot.noCollision != 0) return;
  if (slot.y < (column == 2 ? box.lowestYMissile : box.lowestY)) return;
  if (!Within(box.x[column], WholePixels(slot.x), sx) || !Within(box.y, WholePixels(slot.y), sy)) return;
  if constexpr (requires { slot.hitCounter; }) {
    if (++slot.hitCounter < kTouchesToStrike) return;
  }
  box.hit(index);
  if (column == 0 && box.directA) {
    AddScoreDirect(box.points[column]);
  } else {
    AddScore(box.points[column]);
  }
}

template <int Ticks>
bool StrikeBoss(const BossBox& box, Striker striker, BossState<Ticks>& boss, int32_t sx, int32_t sy) {
  const int column = BoxColumn(striker);
  if (boss.noCollision != 0 || boss.y < 0.0f) return false;
  if (!Within(box.x[column], WholePixels(boss.x), sx) || !Within(box.y, WholePixels(boss.y), sy)) return false;
  box.hit();
  AddScore(box.points[column]);
  switch (striker) {
    case Striker::ShotA:
    case Striker::ShotB: boss.hp -= kShotDamage * gFrameSeconds; return true;
    case Striker::Missile: boss.hp -= kMissileDamage * gFrameSeconds; return false;
    case Striker::Shard: boss.hp -= box.shardDamage * gFrameSeconds; return false;
  }
  return false;
}

void PickUpPowerUp() {
  if (gPowerUp.active == 0 || !(gPowerUp.y > kPickUpLowestY)) return;
  const int64_t px = WholePixels(gPlayerX), py = WholePixels(gPlayerY);
  const int64_t ix = WholePixels(gPowerUp.x), iy = WholePixels(gPowerUp.y);
  if (ix - kPickUpReach <= px && px <= ix + kPickUpReach && iy - kPickUpReach <= py && py <= iy + kPickUpReach) {
    TakePowerUp();
    AddScore(kPickUpPoints);
  }
}

template <typename Record, std::size_t N>
void FlyAndStrike(Record (&pool)[N], Striker striker, const StrikeTables& tables) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    Record& r = pool[i];
    if (r.active == 0) continue;
    if constexpr (std::is_same_v<Record, ShotSlot>) {
      MoveShot(r, i);
    } else {
      MoveMissile(r, i);
    }
    // A shot that left the top in this move is still tested once.
    if (StrikeAt(striker, r.x, r.y, tables)) r.active = 0;
  }
}

}  // namespace

bool StrikeAt(Striker striker, int32_t sx, int32_t sy, const StrikeTables& tables) {
  const int column = BoxColumn(striker);
  for (const KindBox& box : tables.kinds) {
    std::visit(
        [&](auto slots) {
          for (int i = 0; i < static_cast<int>(slots.size()); ++i) StrikeSlot(box, column, slots[i], i, sx, sy);
        },
        box.slots);
  }
  bool stopped = false;
  for (const BossBox& box : tables.bosses) {
    std::visit([&](auto* boss) { stopped |= StrikeBoss(box, striker, *boss, sx, sy); }, box.record);
  }
  return stopped;
}

void UpdatePlayerShots() { UpdatePlayerShots(kStrikeTables); }

void UpdatePlayerShots(const StrikeTables& tables) {
  PickUpPowerUp();
  FlyAndStrike(gPlayerShotsA, Striker::ShotA, tables);
  FlyAndStrike(gPlayerShotsB, Striker::ShotB, tables);
  FlyAndStrike(gVolleyMissiles, Striker::Missile, tables);
}
