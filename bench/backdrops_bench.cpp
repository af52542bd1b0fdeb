// The heaviest backdrop of a stage frame, two lists of 5000 strips (scene 6: DrawBback3s, then DrawBback1s over
// it), and the star streaks: every strip moves in every frame, only those in the field are drawn.
#include <benchmark/benchmark.h>

#include "engine/draw/draw.h"
#include "engine/system.h"
#include "game/object_reset.h"
#include "game/picture_catalogue.h"
#include "game/pool_reset.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shell/app.h"
#include "stages/backdrops.h"

namespace {

// Strip pictures of the game's size, half of their pixels the colour key.
int MakeStrip(int width) {
  const int handle = zoDraw::CreateObject(width, kStripHeight, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < kStripHeight; ++y) {
    for (int x = 0; x < width; ++x) view.Row(y)[x] = ((x / 16 + y / 16) & 1) ? static_cast<uint16_t>(0x4208 + x) : 0;
  }
  return handle;
}

void SetUp() {
  if (zoDraw::DisplayBitsPerPixel() == 0) {
    plat::Init(plat::Backend::Headless);
    zoDraw::Screen(800, 600, 2);
    zoDraw::SetClip(180, 0, 620, 600);
  }
  gImgBback1s = MakeStrip(440);
  gImgBback3s = MakeStrip(440);
  gImgMymy = MakeStrip(224);
  LayStripLists();
  ResetObjectsB();  // scatters the streaks
  gFrameSeconds = 1.0f / 60.0f;
  gStageClock = 600.0f;
}

void BM_StripBackdropTwoLayers(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    DrawBback3s();
    DrawBback1s();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StripBackdropTwoLayers)->Unit(benchmark::kMicrosecond);

void BM_StarStreaks(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    DrawStarStreaks(80, 80);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StarStreaks)->Unit(benchmark::kMicrosecond);

}  // namespace
