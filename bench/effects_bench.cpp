// The engine's effects at full screen: the glow (its light trails are the costliest effect: up to 31 steps of
// eight additions for every pixel of the picture), the block blur, the in-place blur and the tunnel view.
#include <benchmark/benchmark.h>

#include "engine/draw/draw.h"
#include "engine/random.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

struct EffectPictures {
  int glow;     // 800 x 600: a bright field of light spots
  int texture;  // 256 x 256 tunnel texture
};

// The display is shared with the other benchmarks: set up once, by whichever runs first.
const EffectPictures& Setup() {
  static const EffectPictures pictures = [] {
    if (zoDraw::DisplayBitsPerPixel() == 0) {
      plat::Init(plat::Backend::Headless);
      SeedRand(1);
      zoDraw::Screen(800, 600, 2);
      zoDraw::SetClip(180, 0, 620, 600);
    }
    EffectPictures p{};
    p.glow = zoDraw::CreateObject(800, 600, 1);
    const zoDraw::PixelView glow = zoDraw::ObjectView(p.glow);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        const int level = (x * 7 + y * 13) % 32;
        glow.Row(y)[x] = static_cast<uint16_t>((level << 11) | ((31 - level) << 6) | (level / 2));
      }
    }
    p.texture = zoDraw::CreateObject(256, 256, 1);
    const zoDraw::PixelView texture = zoDraw::ObjectView(p.texture);
    for (int v = 0; v < 256; ++v) {
      for (int u = 0; u < 256; ++u) texture.Row(v)[u] = static_cast<uint16_t>(((u ^ v) & 0x1F) * 0x0841);
    }
    return p;
  }();
  return pictures;
}

// Full screen for the run, and the clip rectangle as it was afterwards.
class FullScreen {
 public:
  FullScreen() : saved_{gClipLeft, gClipTop, gClipRight, gClipBottom} { zoDraw::SetClip(0, 0, 800, 600); }
  ~FullScreen() { zoDraw::SetClip(saved_[0], saved_[1], saved_[2], saved_[3]); }
  FullScreen(const FullScreen&) = delete;
  FullScreen& operator=(const FullScreen&) = delete;

 private:
  int saved_[4];
};

void BM_LightTrailsFullScreen(benchmark::State& state) {
  const EffectPictures& p = Setup();
  const FullScreen full;
  for (auto _ : state) {
    zoDraw::Clear();
    zoDraw::BltLightTrails(0, 0, 1, 1, 1, static_cast<int>(state.range(0)), 1, p.glow, 0, 0, 800, 600);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_LightTrailsFullScreen)->Arg(0x40)->Arg(0xFF)->Unit(benchmark::kMillisecond);

void BM_BlockBlurFullScreen(benchmark::State& state) {
  const EffectPictures& p = Setup();
  const FullScreen full;
  for (auto _ : state) {
    zoDraw::BltBlur(0, 0, static_cast<int>(state.range(0)), p.glow, 0, 0, 800, 600);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_BlockBlurFullScreen)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_BlurFullScreen(benchmark::State& state) {
  const EffectPictures& p = Setup();
  const FullScreen full;
  for (auto _ : state) {
    zoDraw::BltOpaque(0, 0, p.glow, 0, 0, 800, 600);
    zoDraw::Blur(0, 0, 800, 600);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_BlurFullScreen)->Unit(benchmark::kMicrosecond);

void BM_Tunnel640x480(benchmark::State& state) {
  const EffectPictures& p = Setup();
  zoDraw::MakeTunnelTable(256, 256, 640, 480, -1, -1, -1, 0, 0, 0);
  int turn = 0;
  for (auto _ : state) {
    zoDraw::DrawTunnel(80, 60, turn, 2 * turn, p.texture);
    ++turn;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_Tunnel640x480)->Unit(benchmark::kMicrosecond);

}  // namespace
