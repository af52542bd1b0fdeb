// A busy frame of the small kinds: every slot of the nine kinds in the field, a third of them exploding, and
// every bullet group firing, moving and drawing (whips, columns, aimed bullets, spreads). Far inside a frame.
#include <benchmark/benchmark.h>

#include "busy_frame.h"
#include "enemies/small_kinds.h"
#include "game/picture_catalogue.h"

namespace {

void BM_SmallKindsBusyFrame(benchmark::State& state) {
  OpenBenchScreen();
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
  RunBusyFrames(state, Kind::Szak10, Kind::Szak9, [](int& n) {
    Scatter(gSzak10, n);
    Scatter(gSzak3, n);
    Scatter(gSzak4, n);
    Scatter(gSzak1A, n);
    Scatter(gSzak1B, n);
    Scatter(gSzak6A, n);
    Scatter(gSzak6B, n);
    Scatter(gSzak6C, n);
    Scatter(gSzak9, n);
  });
}
BENCHMARK(BM_SmallKindsBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
