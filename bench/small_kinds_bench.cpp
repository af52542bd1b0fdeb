// A busy frame of the small kinds: every slot of the nine kinds in the field, a third of them exploding, and
// every bullet group firing, moving and drawing (whips, columns, aimed bullets, spreads). Far inside a frame.
// Then the same for the first stage's other kinds: the drifters, the waves of five, the twelve formations and
// the ten heavies with all their groups (streams, spreads, lines, aimed bullets, fans, rings, pairs, spirals,
// bursts, whips).
#include <benchmark/benchmark.h>

#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "enemies/visitors.h"
#include "enemies/wave_kinds.h"
#include "engine/draw/draw.h"
#include "engine/system.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/ship_state.h"
#include "platform/platform.h"

namespace {

int Picture(int w, int h) {
  const int handle = zoDraw::CreateObject(w, h, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) view.Row(y)[x] = ((x + y) & 3) ? static_cast<uint16_t>(0x2104 + x) : 0;
  }
  return handle;
}

template <typename Slot>
void Scatter(Slot& s, int& n) {
  s.x = static_cast<float>(200 + (n * 61) % 360);
  s.y = static_cast<float>(40 + (n * 43) % 400);
  s.alive = 1;
  s.hit = n % 3 == 0 ? 1 : 0;
  ++n;
}
template <typename Slot, std::size_t N>
void Scatter(Slot (&pool)[N], int& n) {
  for (Slot& s : pool) Scatter(s, n);
}
template <typename... Pools>
void ScatterAll(Pools&... pools) {
  int n = 0;
  (Scatter(pools, n), ...);
}

void OpenDisplay() {
  if (zoDraw::DisplayBitsPerPixel() == 0) {
    plat::Init(plat::Backend::Headless);
    zoDraw::Screen(800, 600, 2);
    zoDraw::SetClip(180, 0, 620, 600);
  }
}

void StartVisits(Kind first, Kind last) {
  ResetObjectsA();
  ResetObjectsB();
  gFrameSeconds = 1.0f / 60.0f;
  gBlendEffects = 1;
  gPlayerX = 370.0f;
  gPlayerY = 520.0f;
  for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) AddVisitor(static_cast<Kind>(k), -1);
}

void BM_SmallKindsBusyFrame(benchmark::State& state) {
  OpenDisplay();
  gImgSzak10 = Picture(70, 80);
  gImgSzak3 = Picture(80, 100);
  gImgSzak4 = Picture(100, 120);
  gImgSzak1 = Picture(60, 60);
  gImgSzak6 = Picture(79, 79);
  gImgSzak9 = Picture(80, 80);
  gImgZfire1 = Picture(400, 70);
  gImgZbak2b = Picture(640, 80);
  gImgZbak3b = Picture(800, 80);
  gImgZbak6b = Picture(320, 40);
  gImgVall3015 = gImgVall3016 = gImgVall302 = Picture(30, 30);
  gImgVal15l = Picture(15, 30);
  gImgVal13 = Picture(16, 16);
  gImgRock1 = Picture(60, 60);
  StartVisits(Kind::Szak10, Kind::Szak9);
  for (auto _ : state) {
    ScatterAll(gSzak10, gSzak3, gSzak4, gSzak1A, gSzak1B, gSzak6A, gSzak6B, gSzak6C, gSzak9);
    RunVisitors();
    benchmark::ClobberMemory();
  }
  ClearVisitors();
}
BENCHMARK(BM_SmallKindsBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_FirstStageKindsBusyFrame(benchmark::State& state) {
  OpenDisplay();
  gImgSzak21 = gImgSzak22 = Picture(90, 90);
  gImgSzak30 = gImgSzak31 = gImgSzak32 = gImgSzak33 = Picture(500, 100);
  gImgSzak40 = gImgSzak41 = Picture(119, 119);
  gImgSzak50 = gImgSzak52 = gImgSzak53 = gImgSzak54 = Picture(200, 160);
  gImgSzak51 = Picture(240, 220);
  gImgSzak60 = Picture(300, 300);
  gImgZbak2b = Picture(640, 80);
  gImgZbak3b = Picture(800, 80);
  gImgZbak6b = Picture(320, 40);
  gImgRock1 = Picture(60, 60);
  gImgVal151l = Picture(60, 30);
  gImgVal13 = Picture(16, 16);
  gImgVal16241 = Picture(384, 16);
  gImgVal20241 = Picture(480, 20);
  gImgVal201 = Picture(140, 20);
  gImgVal3 = Picture(256, 16);
  gImgVal405 = Picture(280, 40);
  gImgVall301 = gImgVall302 = gImgVall3013 = gImgVall3014 = Picture(30, 30);
  gImgVal3017a = gImgVal3018a = gImgVall3017 = gImgVall3018 = Picture(30, 30);
  StartVisits(Kind::Szak21A, Kind::Szak60);
  for (auto _ : state) {
    ScatterAll(gSzak21A, gSzak21B, gSzak21C, gSzak22A, gSzak22B, gSzak22C, gSzak30A, gSzak31A, gSzak32A, gSzak33A,
               gSzak30B, gSzak31B, gSzak32B, gSzak33B, gSzak40A, gSzak41A, gSzak40B, gSzak41B, gSzak50A, gSzak51,
               gSzak52C, gSzak53A, gSzak53B, gSzak50B, gSzak50C, gSzak54A, gSzak54B, gSzak60);
    RunVisitors();
    benchmark::ClobberMemory();
  }
  ClearVisitors();
}
BENCHMARK(BM_FirstStageKindsBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
