// A stage scene's frame on the headless display: the ship at its new-game place in a freshly reset game, the
// play field as clip rectangle, the stage unpaused at clock 0 and not on its first frame. Beside it, what the
// stages' tests ask of a stage's tables and pools.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "game/guards.h"
#include "game/pools/formations.h"
#include "game/pools/wave_kinds.h"
#include "game/scene.h"
#include "game/shot_pools.h"
#include "platform/music.h"
#include "stages/backdrops.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"
#include "support/player_fixture.h"
#include "support/scene_print.h"

class StageTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    LayStripLists();  // as a new game lays them, so that only the strips in the field reach the blit
    zoDraw::Screen(800, 600, 2);
    zoDraw::SetClip(180, 0, 620, 600);
    gSceneChanged = 0;
    gPaused = gContinuePrompt = 0;
    gStageClock = 0.0f;
  }
  void TearDown() override {
    zoDraw::Release();
    PlayerTest::TearDown();
  }

  static void Run(Scene scene, int frames = 1) {
    gScene = scene;
    for (int i = 0; i < frames; ++i) RunStageFrame(StageProgramOf(scene));
  }
  // One frame of a fresh stage whose clock stands at `clock`, in which no time passes, in the sub-mode given.
  void RunFrozenAt(Scene scene, float clock, int32_t subMode = 0) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    gFrameSeconds = 0.0f;
    gStageClock = clock;
    Run(scene);
  }
  // The formations and waves of five whose spawn timer counted a call in one frozen frame at `clock`, named
  // (without "Szak") one after the other in this order: 30B 31B 32B 33B 40A 41A 21C 22C 32A 33A.
  std::string TicksCountedAt(Scene scene, float clock) {
    struct Timer {
      const char* name;
      const int32_t* timer;
    };
    const Timer timers[] = {{"30B", &gSzak30B[0].spawnTimer}, {"31B", &gSzak31B[0].spawnTimer},
                            {"32B", &gSzak32B[0].spawnTimer}, {"33B", &gSzak33B[0].spawnTimer},
                            {"40A", &gSzak40A[0].spawnTimer}, {"41A", &gSzak41A[0].spawnTimer},
                            {"21C", &gSzak21C[0].spawnTimer}, {"22C", &gSzak22C[0].spawnTimer},
                            {"32A", &gSzak32A[0].spawnTimer}, {"33A", &gSzak33A[0].spawnTimer}};
    TearDown();
    SetUp();
    gFrameSeconds = 0.0f;
    gStageClock = clock;
    std::vector<int32_t> before;
    for (const Timer& t : timers) before.push_back(*t.timer);
    Run(scene);
    std::string counted;
    for (std::size_t i = 0; i < std::size(timers); ++i) {
      if (*timers[i].timer == before[i]) continue;
      if (!counted.empty()) counted += ' ';
      counted += timers[i].name;
    }
    return counted;
  }
  // The stage's boss's attack counter after one frame at clock 2000 (inside every boss window) on that
  // difficulty, with its energy and counter set and the boss put in place by `settle` first.
  static int32_t AttackCounterAfterAFrame(Scene scene, void (*settle)(float hp), float hp, int32_t difficulty,
                                          int32_t counter) {
    const BossView& boss = BossDescriptionOf(StageProgramOf(scene).boss.boss).view;
    gStageClock = 2000.0f;
    gDifficulty = difficulty;
    settle(hp);
    *boss.attackCounter = counter;
    Run(scene);
    return *boss.attackCounter;
  }
};

// One stage scene from a fresh game at its frame count 0, with the music's commands traced.
template <Scene S>
class SceneTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gStageFrame = 0;
    gScene = S;
    plat::music::TraceCommands(true);
  }
  void TearDown() override {
    plat::music::TraceCommands(false);
    zoSound::StopMidi();
    StageTest::TearDown();
  }

  static void Frame() { Run(S); }
  void FrozenFrameAt(float clock, int32_t subMode = 0) { RunFrozenAt(S, clock, subMode); }
};

// The emitters that a stage's attack windows call on one counter value, in the frame's order.
inline std::vector<void (*)(int)> FiredOn(Scene scene, int32_t counter) {
  std::vector<void (*)(int)> fired;
  for (const Attack& attack : StageProgramOf(scene).boss.attacks) {
    if (!attack.window.Holds(counter) || !GuardHolds(attack.guard)) continue;
    for (const StageCall& call : attack.calls) fired.push_back(call.one);
  }
  return fired;
}

template <typename Slot, std::size_t N>
bool AnyAlive(const Slot (&slots)[N]) {
  for (const Slot& slot : slots) {
    if (slot.alive) return true;
  }
  return false;
}

// Every slot of a kind alive at (300, 100) and falling at 60 pixels a second, so that no spawn finds a free slot
// and one move drops each slot by one pixel a frame.
template <typename Slot, std::size_t N>
void FillFalling(Slot (&slots)[N]) {
  for (Slot& slot : slots) {
    slot.alive = 1;
    slot.x = 300.0f;
    slot.y = 100.0f;
    slot.vx = 0.0f;
    slot.vy = 60.0f;
  }
}
