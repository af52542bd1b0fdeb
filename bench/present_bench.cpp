// The present on a desktop without a graphics processor: the 800x600 frame converted and scaled into the
// window's own 32-bit pixels, at the desktop sizes players have. The frame budget is 16.7 ms; this is what the
// present takes of it on the game's side (the display server's copy comes on top, in its own process).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/frame_fit.h"
#include "platform/window.h"

namespace {

uint32_t PackXrgb(void*, uint8_t r, uint8_t g, uint8_t b) { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }

void BM_PresentIntoWindow(benchmark::State& state) {
  const plat::Viewport v = plat::FitFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<uint16_t> frame(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  plat::FrameScaler scaler;
  scaler.Setup(v.width, v.height, 4, PackXrgb, nullptr);
  const int pitch = v.width * 4;
  std::vector<uint8_t> window(static_cast<size_t>(pitch) * v.height);
  for (auto _ : state) {
    scaler.Draw(frame.data(), plat::kFrameWidth, window.data(), pitch);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * v.width * v.height);
}
BENCHMARK(BM_PresentIntoWindow)
    ->Args({800, 600})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
