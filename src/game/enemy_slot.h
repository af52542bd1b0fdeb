// The slot of an ordinary enemy kind. Each kind keeps its own words in front (three to six 32-bit words),
// then the tail that every kind shares and that the player's weapons read: x, y, vx, vy, no-collision, alive,
// hit. The front layouts are named after the kinds that use them.
#pragma once
#include <cstddef>
#include <cstdint>

// Szak3, Szak4, Szak1A, Szak1B, Szak9.
struct LoopExplosionSpare {
  int32_t loopCount, explosionFrame, spare;
};
// Szak12, Szak13A/B, Szak52A/B, the side drifters and the plain heavies.
struct LoopSpareExplosion {
  int32_t loopCount, spare, explosionFrame;
};
// Szak10: the jet flame cycles through 20 cells.
struct DescenderWords {
  int32_t loopCount, explosionFrame, flameFrame;
};
// Szak6A, Szak6B, Szak6C: the sprite turns by whole degrees.
struct SpinnerWords {
  int32_t loopCount, explosionFrame, spare, angle;
};
// Szak6D.
struct GunshipDWords {
  int32_t loopCount, spare1, spare2, explosionFrame, angle;
};
// Szak6E keeps its explosion frame after the tail instead (Szak6ESlot).
struct GunshipEWords {
  int32_t loopCount, spare1, spare2, angle;
};
// The waves of five, Szak21C and Szak22C.
struct WaveWords {
  int32_t loopCount, explosionFrame, spawnTimer, spare1, spare2, spare3;
};
// The twelve five-ship formations; only the spinning ones use the spin angle.
struct FormationWords {
  int32_t loopCount, explosionFrame, spawnTimer, spare, spinAngle;
  float phase;
};
// Szak60 counts the hits it takes and dies at the 25th.
struct Szak60Words {
  int32_t loopCount, spare, explosionFrame, stepCounter, hitCounter;
};

template <typename Front>
struct EnemySlot : Front {
  float x, y;    // top-left corner of the sprite, pixels
  float vx, vy;  // pixels per second
  int32_t noCollision, alive, hit;
};

struct Szak6ESlot : EnemySlot<GunshipEWords> {
  int32_t explosionFrame;
};

// A single phased heavy: the phase timer sits between vy and no-collision.
struct HeavySlot52 {
  int32_t loopCount, spare, explosionFrame;
  int32_t spiralCounterA, spiralCounterB;  // the two spiral emitters' counters; no reset touches them
  float x, y, vx, vy, phase;
  int32_t noCollision, alive, hit;
};

static_assert(sizeof(EnemySlot<DescenderWords>) == 40 && sizeof(EnemySlot<FormationWords>) == 52);
static_assert(sizeof(Szak6ESlot) == 48 && sizeof(HeavySlot52) == 52);

// What every hit function does: mark one slot struck; the kind's draw turns the mark into its explosion.
template <typename Slot, std::size_t N>
void MarkHit(Slot (&pool)[N], int slot) {
  if (slot >= 0 && slot < static_cast<int>(N)) pool[slot].hit = 1;
}
