// The blit kernels and a busy stage frame, with the same work done by a peer library for comparison: SDL's
// colour-keyed surface blit for the keyed blit and pixman's ADD operator on r5g6b5 for the additive blit.
// After the run the ratios ours / peer are printed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/draw/draw.h"
#include "engine/random.h"
#include "platform/headless.h"
#include "platform/platform.h"

#ifdef ZANTOREX_HAVE_PIXMAN
#include <pixman.h>
#endif

namespace {

// The play field's left and right edges; Setup clips to them and Walker keeps sprites between
// them.
constexpr int kFieldLeft = 180, kFieldRight = 620;

// A sprite with a round transparent border, like the game's pictures.
uint16_t SpritePixel(int x, int y, int w, int h) {
  // The offsets from the centre are doubled, so even sizes centre between two pixels, and a pixel
  // is kept while dx² + dy² ≤ w·h. For 80×80, the corner (0,0) gives 79² + 79² = 12482 > 6400 and
  // is keyed out, while the centre (40,40) gives 2 and is kept. At 150×180 the disc is wider than
  // the picture, so its sides are cut flat.
  const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
  if (dx * dx + dy * dy > w * h) return 0;
  // For every k from 0 to 63 this is never 0, even after the uint16_t wrap, so only the border
  // takes the colour key.
  return static_cast<uint16_t>(0x2104 + ((x * 7 + y * 3) & 0x3F) * 0x0421);
}

int MakeSprite(int w, int h) {
  const int handle = zoDraw::CreateObject(w, h, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) view.Row(y)[x] = SpritePixel(x, y, w, h);
  }
  return handle;
}

struct Scene {
  int keyed80, additive80, additive150, rotated30, rotated119, strip, tile, bullet40;
};

const Scene& Setup() {
  // As a function-local static, the display and all sprites are made once, on the first
  // benchmark's call, and shared by every benchmark.
  static const Scene scene = [] {
    plat::Init(plat::Backend::Headless);
    SeedRand(1);
    zoDraw::Screen(800, 600, 2);
    zoDraw::SetClip(kFieldLeft, 0, kFieldRight, 600);
    Scene s{};
    s.keyed80 = MakeSprite(80, 80);
    s.additive80 = MakeSprite(80, 80);
    s.additive150 = MakeSprite(150, 180);
    s.rotated30 = MakeSprite(30, 30);
    s.rotated119 = MakeSprite(119, 119);
    s.strip = MakeSprite(440, 48);
    s.tile = MakeSprite(64, 64);
    s.bullet40 = MakeSprite(40, 40);
    // A non-zero background gives the additive and translucent blits something to mix with.
    zoDraw::Clear(0x4208);
    return s;
  }();
  return scene;
}

// Positions spread over the play field that change from call to call, so no run draws one spot only.
struct Walker {
  int n = 0;
  // Positions step by 97 and 61 pixels, wrapped so the sprite stays whole inside the field. For w
  // = h = 80 and n = 5: x = 180 + 485 % 360 = 305, and y = 305 % 520 = 305.
  int X(int w) { return kFieldLeft + (n * 97) % (kFieldRight - kFieldLeft - w); }
  int Y(int h) { return (n * 61) % (600 - h); }
  void Next() { ++n; }
};

// The same blit over and over, at a new place each time.
template <class Draw>
void Walk(benchmark::State& state, int w, int h, Draw draw) {
  Walker at;
  for (auto _ : state) {
    draw(at.X(w), at.Y(h), at.n);
    at.Next();
  }
  benchmark::ClobberMemory();
}

void BM_Keyed80(benchmark::State& state) {
  const Scene& s = Setup();
  Walk(state, 80, 80, [&s](int x, int y, int) { zoDraw::BltKeyed(x, y, s.keyed80, 0, 0, 80, 80); });
}
BENCHMARK(BM_Keyed80);

void BM_Additive(benchmark::State& state) {
  const Scene& s = Setup();
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  // Any width other than 80 uses the 150×180 sprite.
  const int handle = w == 80 ? s.additive80 : s.additive150;
  Walk(state, w, h, [=](int x, int y, int) { zoDraw::BltAdditive(x, y, handle, 0, 0, w, h); });
}
BENCHMARK(BM_Additive)->Args({80, 80})->Args({150, 180});

void BM_Translucent80(benchmark::State& state) {
  const Scene& s = Setup();
  Walk(state, 80, 80, [&s](int x, int y, int) { zoDraw::BltTranslucent(x, y, s.keyed80, 0, 0, 80, 80); });
}
BENCHMARK(BM_Translucent80);

void BM_Rotated(benchmark::State& state) {
  const Scene& s = Setup();
  const int size = static_cast<int>(state.range(0));
  const int handle = size == 30 ? s.rotated30 : s.rotated119;
  Walk(state, size, size, [=](int x, int y, int n) {
    // As n grows, n * 7 % 400 - 24 runs from -24 to 375.
    zoDraw::BltRotated(x, y, x + size, y + size, n * 7 % 400 - 24, handle, 0, 0, size, size);
  });
}
BENCHMARK(BM_Rotated)->Arg(30)->Arg(119);

void BM_ParkedBlit(benchmark::State& state) {
  const Scene& s = Setup();
  for (auto _ : state) {
    // The rectangle lies wholly outside the screen and the clip, so this times a call that has
    // nothing to draw.
    zoDraw::BltKeyed(-500, 2550, s.keyed80, 0, 0, 80, 80);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ParkedBlit);

void BM_ClearAndPresent(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    zoDraw::Clear();
    zoDraw::Present();
  }
}
BENCHMARK(BM_ClearAndPresent);

// A busy stage frame: clear, two strip backdrops of 5,000 calls each (almost all off the field), 300 keyed
// sprites, 100 additive glows, 300 rotated bullets, and the present.
void BM_BusyFrame(benchmark::State& state) {
  const Scene& s = Setup();
  int frame = 0;
  for (auto _ : state) {
    zoDraw::Clear();
    // scroll runs 0, 3, …, 45 and wraps at 48, the strip height.
    const int scroll = frame * 3 % 48;
    // Here y = 48·i − scroll − 192000, so at scroll 0 only strips 4000 to 4012 touch the 600-pixel
    // screen. All the others lie above it.
    for (int i = 0; i < 5000; ++i) zoDraw::BltOpaque(kFieldLeft, i * 48 - scroll - 48 * 4000, s.strip, 0, 0, 440, 48);
    for (int i = 0; i < 5000; ++i) {
      // At frame 0 only tile 4999 comes near, at y -64. Each frame moves every tile down one
      // pixel, so one more tile enters every 64 frames.
      zoDraw::BltKeyed(kFieldLeft + (i * 131) % 400, i * 64 - 320000 + frame, s.tile, 0, 0, 64, 64);
    }
    for (int i = 0; i < 300; ++i) {
      // x reaches 599 and y reaches 579, so some 40-pixel bullets reach past the field's right
      // edge or the screen's bottom.
      zoDraw::BltKeyed(kFieldLeft + (i * 37 + frame) % 420, (i * 53) % 580, s.bullet40, 0, 0, 40, 40);
    }
    for (int i = 0; i < 100; ++i) {
      // x starts at 160, 20 pixels left of the field, so some glows straddle the left clip edge.
      zoDraw::BltAdditive(kFieldLeft - 20 + (i * 41) % 440, (i * 71 + frame) % 560, s.additive80, 0, 0, 80, 80);
    }
    for (int i = 0; i < 300; ++i) {
      const int x = kFieldLeft + (i * 29 + frame) % 420, y = (i * 43) % 580;
      zoDraw::BltRotated(x, y, x + 30, y + 30, i * 17 + frame - 24, s.rotated30, 0, 0, 30, 30);
    }
    zoDraw::Present();
    ++frame;
  }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

// ---- Peers ----

void BM_PeerSdlKeyed80(benchmark::State& state) {
  // The peer uses the same 16-bit r5g6b5 layout, the same clip rectangle and the same colour key
  // as our transparent pixels, so only the blit itself differs.
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 80, 80, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < 80; ++y) {
    // Rows are reached through pitch, because SDL may pad them.
    auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(src->pixels) + y * src->pitch);
    for (int x = 0; x < 80; ++x) row[x] = SpritePixel(x, y, 80, 80);
  }
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_Rect clip{kFieldLeft, 0, kFieldRight - kFieldLeft, 600};
  SDL_SetClipRect(dst, &clip);
  Walker at;
  for (auto _ : state) {
    // This is rebuilt every iteration because SDL_BlitSurface writes the clipped rectangle back
    // into it.
    SDL_Rect to{at.X(80), at.Y(80), 80, 80};
    SDL_BlitSurface(src, nullptr, dst, &to);
    at.Next();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_PeerSdlKeyed80);

#ifdef ZANTOREX_HAVE_PIXMAN
void BM_PeerPixmanAdd(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_r5g6b5, 800, 600, nullptr, 0);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_r5g6b5, w, h, nullptr, 0);
  auto* pixels = reinterpret_cast<uint16_t*>(pixman_image_get_data(src));
  // The stride is in bytes, so it is halved for 16-bit pixels.
  const int pitch = pixman_image_get_stride(src) / 2;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[y * pitch + x] = SpritePixel(x, y, w, h);
  }
  Walker at;
  for (auto _ : state) {
    // No clip is set; Walker's positions keep each glow inside the field, as they do for ours.
    pixman_image_composite32(PIXMAN_OP_ADD, src, nullptr, dst, 0, 0, 0, 0, at.X(w), at.Y(h), w, h);
    at.Next();
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
}
BENCHMARK(BM_PeerPixmanAdd)->Args({80, 80})->Args({150, 180});
#endif

// Keeps each benchmark's CPU time per iteration (the median when repetitions are asked for), to print ours / peer
// at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps one time per name: the single run when there are no repetitions, otherwise only the
  // median aggregate. The separate repetitions and the other aggregates are skipped.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!single && !median) continue;
      // GetAdjustedCPUTime is in the run's time unit; dividing by its multiplier gives seconds,
      // and × 1e9 gives nanoseconds. For example, 12.5 in a microsecond run becomes 12.5 / 1e6 ×
      // 1e9 = 12500 ns.
      nanoseconds_[run.run_name.str()] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                         1e9;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    const struct {
      const char* what;
      const char* ours;
      const char* peer;
    } pairs[] = {
        {"keyed 80x80, ours / SDL_BlitSurface", "BM_Keyed80", "BM_PeerSdlKeyed80"},
        {"additive 80x80, ours / pixman ADD", "BM_Additive/80/80", "BM_PeerPixmanAdd/80/80"},
        {"additive 150x180, ours / pixman ADD", "BM_Additive/150/180", "BM_PeerPixmanAdd/150/180"},
    };
    std::printf("\nratios (below 1: ours is faster)\n");
    for (const auto& p : pairs) {
      // A pair is skipped when either side did not run, for instance when pixman is absent or a
      // filter left it out.
      const auto ours = nanoseconds_.find(p.ours), peer = nanoseconds_.find(p.peer);
      if (ours == nanoseconds_.end() || peer == nanoseconds_.end()) continue;
      // For example, 300 ns against 400 ns prints 0.75.
      std::printf("  %-40s %6.2f  (%.0f ns / %.0f ns)\n", p.what, ours->second / peer->second, ours->second,
                  peer->second);
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

// The one main of the benchmark binary: it also prints the ours/peer ratios after the run.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Any flag the library did not take ends the program with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // This runs after every benchmark has reported, so all the times are in the map.
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
