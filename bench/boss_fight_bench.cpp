// The boss fights: each stage played headless with every picture loaded as the game loads it, from the moment
// its boss window opens. The boss comes in untouched; once it is within the field its energy is held inside its
// attack gate, so that it runs its whole arsenal, for two whole attack cycles, while the ship stands at its
// start and fires. Reported per fight: the mean, the 99th percentile and the worst CPU time of one frame of
// attack, and the most enemy and boss bullets in flight at once. A stage's engineer adds its boss as a row of
// kBossFights.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/scene.h"
#include "game/score.h"
#include "game/ship_state.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "shell/assets.h"
#include "shell/live_objects.h"
#include "shell/new_game.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"

namespace {

struct BossFight {
  const char* name;
  Scene scene;
  Boss boss;
  int32_t difficulty;
};

constexpr BossFight kBossFights[] = {
    {"Boss2/difficulty:1", Scene::Stage1, Boss::Boss2, 1},
    {"Boss2/difficulty:3", Scene::Stage1, Boss::Boss2, 3},
    {"Boss3/difficulty:3", Scene::Stage2, Boss::Boss3, 3},
    {"Boss4/difficulty:1", Scene::Boss4Stage, Boss::Boss4, 1},
    {"Boss4/difficulty:3", Scene::Boss4Stage, Boss::Boss4, 3},
    {"Boss5/difficulty:1", Scene::Stage3, Boss::Boss5, 1},
    {"Boss5/difficulty:3", Scene::Stage3, Boss::Boss5, 3},
    {"Boss6/difficulty:1", Scene::Stage4, Boss::Boss6, 1},
    {"Boss6/difficulty:3", Scene::Stage4, Boss::Boss6, 3},
    {"Boss8/difficulty:1", Scene::Stage5, Boss::Boss8, 1},
    {"Boss8/difficulty:3", Scene::Stage5, Boss::Boss8, 3},
    // No window of these two bosses' schedules tests the difficulty.
    {"Boss7/difficulty:1", Scene::Boss7Stage, Boss::Boss7, 1},
    {"Boss9/difficulty:1", Scene::Boss9Stage, Boss::Boss9, 1},
};

constexpr int kAttackCycles = 2;
constexpr float kFieldHeight = 600.0f;
// No fight takes this long; a boss that never comes within the field or whose counter never wraps ends here.
constexpr int kMostFrames = 60 * 60 * 10;

// The game's pictures and sounds, loaded once as at start-up (the other benchmarks may have brought the
// display up with pictures of their own).
void LoadTheGame() {
  static const bool loaded = [] {
    if (zoDraw::DisplayBitsPerPixel() == 0) {
      plat::Init(plat::Backend::Headless);
    } else {
      zoDraw::Release();
    }
    LoadAssets();
    return true;
  }();
  (void)loaded;
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The fire key held, as the ship's input reads it.
void HoldFire() {
  plat::headless::PushKey(vk::Letter('C'), true);
  plat::Event event;
  while (plat::PollEvent(event)) {
  }
}

struct FightFigures {
  // The 99th percentile tells a frame that is slow every time from one that a busy machine slowed once.
  double meanSeconds = 0.0, worstSeconds = 0.0, p99Seconds = 0.0;
  int frames = 0, peakBullets = 0;
  bool complete = false;
};

FightFigures Fight(const BossFight& fight) {
  const StageProgram& stage = StageProgramOf(fight.scene);
  const BossView& boss = BossDescriptionOf(fight.boss).view;
  ResetObjectsA();
  ResetObjectsB();
  ResetNewGame();
  gDifficulty = fight.difficulty;
  gSpeedMode = 1;
  gScene = fight.scene;
  gSceneChanged = 0;
  gPaused = gContinuePrompt = 0;
  gStageFrame = 0;
  gFrameSeconds = 1.0f / 60.0f;
  gStageClock = stage.boss.window.from;
  HoldFire();

  FightFigures figures;
  // The ship cannot run out of energy: the stage would stop at the continue prompt.
  const auto frame = [&] {
    gEnergy = kNewGameEnergy;
    RunStageFrame(stage);
  };
  // Parked, the boss lies far below the field; it is in once it stands within the field's height.
  const auto within = [&] { return *boss.x >= 0.0f && *boss.y >= 0.0f && *boss.y < kFieldHeight; };
  int frames = 0;
  while (!within() && frames < kMostFrames) {
    frame();
    ++frames;
  }
  const float heldEnergy = stage.boss.attackGate / 2.0f;
  double total = 0.0;
  std::vector<double> times;
  times.reserve(kMostFrames);
  int wraps = 0;
  while (wraps < kAttackCycles && frames < kMostFrames && gScene == fight.scene) {
    *boss.hp = heldEnergy;
    const int32_t counter = *boss.attackCounter;
    const double start = ThreadSeconds();
    frame();
    const double spent = ThreadSeconds() - start;
    ++frames;
    total += spent;
    times.push_back(spent);
    figures.worstSeconds = std::max(figures.worstSeconds, spent);
    figures.frames += 1;
    figures.peakBullets = std::max(figures.peakBullets, CountLiveObjects().bullets);
    if (*boss.attackCounter < counter) ++wraps;
  }
  figures.complete = wraps == kAttackCycles && gScene == fight.scene;
  figures.meanSeconds = figures.frames > 0 ? total / figures.frames : 0.0;
  if (!times.empty()) {
    const auto p99 = times.begin() + static_cast<std::ptrdiff_t>(times.size() * 99 / 100);
    std::nth_element(times.begin(), p99, times.end());
    figures.p99Seconds = *p99;
  }
  return figures;
}

void BM_BossFight(benchmark::State& state, const BossFight& fight) {
  LoadTheGame();
  if (StageProgramOf(fight.scene).boss.boss != fight.boss) {
    state.SkipWithError("the stage's boss is another");
    return;
  }
  FightFigures figures;
  for (auto _ : state) {
    figures = Fight(fight);
    if (!figures.complete) {
      state.SkipWithError("the fight did not run two attack cycles");
      return;
    }
  }
  state.counters["mean_frame_us"] = figures.meanSeconds * 1e6;
  state.counters["worst_frame_us"] = figures.worstSeconds * 1e6;
  state.counters["p99_frame_us"] = figures.p99Seconds * 1e6;
  state.counters["peak_bullets"] = figures.peakBullets;
  state.counters["attack_frames"] = figures.frames;
}

const bool kRegistered = [] {
  for (const BossFight& fight : kBossFights) {
    benchmark::RegisterBenchmark((std::string("BM_BossFight/") + fight.name).c_str(), BM_BossFight, fight)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
