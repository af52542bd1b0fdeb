// A busy frame of the small kinds: every slot of the nine kinds in the field, a third of them exploding, and
// every bullet group firing, moving and drawing (whips, columns, aimed bullets, spreads). Far inside a frame.
// Then the same for the first stage's other kinds: the drifters, the waves of five, the twelve formations and
// the ten heavies with all their groups (streams, spreads, lines, aimed bullets, fans, rings, pairs, spirals,
// bursts, whips).
#include <benchmark/benchmark.h>

#include "busy_frame.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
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
  RunBusyFrames(state, Kind::Szak10, Kind::Szak9, gSzak10, gSzak3, gSzak4, gSzak1A, gSzak1B, gSzak6A, gSzak6B, gSzak6C,
                gSzak9);
}
BENCHMARK(BM_SmallKindsBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_FirstStageKindsBusyFrame(benchmark::State& state) {
  OpenBenchScreen();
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
  RunBusyFrames(state, Kind::Szak21A, Kind::Szak60, gSzak21A, gSzak21B, gSzak21C, gSzak22A, gSzak22B, gSzak22C,
                gSzak30A, gSzak31A, gSzak32A, gSzak33A, gSzak30B, gSzak31B, gSzak32B, gSzak33B, gSzak40A, gSzak41A,
                gSzak40B, gSzak41B, gSzak50A, gSzak51, gSzak52C, gSzak53A, gSzak53B, gSzak50B, gSzak50C, gSzak54A,
                gSzak54B, gSzak60);
}
BENCHMARK(BM_FirstStageKindsBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
