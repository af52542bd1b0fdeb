// The homing weapons and the bomb burst: the idle homing calls every stage frame makes, and the burst's
// heaviest frame, 80 shards striking over a full field.
#include <benchmark/benchmark.h>

#include "engine/system.h"
#include "full_field.h"
#include "game/object_reset.h"
#include "player/bomb_burst.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"

namespace {

// The home calls of the first stage's frame, with nothing in flight, as in play.
void BM_HomingIdleStageFrame(benchmark::State& state) {
  gFrameSeconds = 1.0f / 60.0f;
  ResetObjectsA();
  ResetObjectsB();
  for (auto _ : state) {
    HomeMissileOnSzak3(0);
    HomeMissileOnSzak4(0);
    HomeBeamOnSzak6D(0);
    HomeBeamOnSzak6E(0);
    HomeBeamOnSzak13A(0);
    HomeBeamOnSzak13B(0);
    HomeMissileOnSzak21A(0);
    HomeMissileOnSzak22A(0);
    HomeMissileOnSzak40A(0);
    HomeMissileOnSzak41A(0);
    HomeMissileOnSzak40B(0);
    HomeMissileOnSzak41B(0);
    HomeMissileOnBoss2A(0);
    HomeMissileOnBoss2B(0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HomingIdleStageFrame)->Unit(benchmark::kMicrosecond);

void BM_BombShardsFullField(benchmark::State& state) {
  gFrameSeconds = 1.0f / 60.0f;
  ResetObjectsA();
  ResetObjectsB();
  FillTheField();
  for (auto _ : state) {
    for (int i = 0; i < kBombShards; ++i) gBombShards[i] = {180 + (i * 41) % 400, 40 + (i * 29) % 500, 0, 1, 0.0f};
    MoveBombShards();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BombShardsFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
