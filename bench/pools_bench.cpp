// The player's weapons against a full field, and the object reset: both must stay far inside a frame.
#include <benchmark/benchmark.h>

#include "engine/system.h"
#include "full_field.h"
#include "game/bosses.h"
#include "game/object_reset.h"
#include "player/shot_collision.h"
#include "player/shots.h"

namespace {

void ArmEveryShot() {
  for (int i = 0; i < kShotSlots; ++i) {
    // Re-armed inside the timed loop, so every iteration starts from the same shots, whatever the
    // last update left in their slots.
    gPlayerShotsA[i] = {180 + (i * 41) % 440, 100 + (i * 29) % 500, 2, 10, 1};
    gPlayerShotsB[i] = {180 + (i * 43) % 440, 100 + (i * 31) % 500, 2, 10, 1};
  }
  for (int i = 0; i < kMissileSlots; ++i) gVolleyMissiles[i] = {180 + (i * 47) % 440, 100 + (i * 23) % 500, 5.0f, 1};
}

void BM_UpdatePlayerShotsFullField(benchmark::State& state) {
  gFrameSeconds = 1.0f / 60.0f;
  ResetObjectsA();
  ResetObjectsB();
  // The enemies are placed once; the iterations do not reset them.
  FillTheField();
  for (auto _ : state) {
    ArmEveryShot();
    UpdatePlayerShots();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_UpdatePlayerShotsFullField)->Unit(benchmark::kMicrosecond);

void BM_ObjectResetPair(benchmark::State& state) {
  for (auto _ : state) {
    // Both resets are timed together, as one pair.
    ResetObjectsA();
    ResetObjectsB();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ObjectResetPair)->Unit(benchmark::kMicrosecond);

}  // namespace
