// The player's weapons against a full field, and the object reset: both must stay far inside a frame.
#include <benchmark/benchmark.h>

#include "engine/system.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "shell/object_reset.h"
#include "stages/bosses.h"

namespace {

// Every enemy slot spread over the field and every shot and missile in flight: the most work one frame asks.
void FillTheField() {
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

void ArmEveryShot() {
  for (int i = 0; i < kShotSlots; ++i) {
    gPlayerShotsA[i] = {180 + (i * 41) % 440, 100 + (i * 29) % 500, 2, 10, 1};
    gPlayerShotsB[i] = {180 + (i * 43) % 440, 100 + (i * 31) % 500, 2, 10, 1};
  }
  for (int i = 0; i < kMissileSlots; ++i) gVolleyMissiles[i] = {180 + (i * 47) % 440, 100 + (i * 23) % 500, 5.0f, 1};
}

void BM_UpdatePlayerShotsFullField(benchmark::State& state) {
  gFrameSeconds = 1.0f / 60.0f;
  ResetObjectsA();
  ResetObjectsB();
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
    ResetObjectsA();
    ResetObjectsB();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ObjectResetPair)->Unit(benchmark::kMicrosecond);

}  // namespace
