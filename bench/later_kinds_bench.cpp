// A busy frame of the later stages' kinds: every slot of the gunships, Szak12, the side crossers and the large
// crossers in the field, a third of them exploding, and all their bullet groups firing, moving and drawing
// (aimed lines, spreads, columns, aimed bullets, timed fans, which leave on their beat as the frames go by).
#include <benchmark/benchmark.h>

#include "busy_frame.h"
#include "enemies/gunships.h"
#include "enemies/large_crossers.h"
#include "enemies/side_crossers.h"
#include "enemies/szak12.h"
#include "game/picture_catalogue.h"

namespace {

void BM_LaterKindsBusyFrame(benchmark::State& state) {
  OpenBenchScreen();
  gImgSzak6 = Picture(79, 79);
  gImgSzak12 = Picture(80, 100);
  gImgSzak13 = Picture(80, 60);
  gImgSzak52 = Picture(200, 160);
  gImgZbak2b = Picture(640, 80);
  gImgZbak3b = Picture(640, 80);
  gImgZbak6b = Picture(320, 40);
  gImgVall301 = gImgVall302 = Picture(30, 30);
  gImgVal201 = Picture(140, 20);
  gImgVal1 = gImgVal2 = Picture(256, 16);
  gImgVal11 = gImgVal12 = gImgVal13 = Picture(16, 16);
  gImgVal15l = Picture(15, 30);
  gImgRock1 = Picture(60, 60);
  RunBusyFrames(state, Kind::Szak6D, Kind::Szak52B, gSzak6D, gSzak6E, gSzak12, gSzak13A, gSzak13B, gSzak52A, gSzak52B);
}
BENCHMARK(BM_LaterKindsBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
