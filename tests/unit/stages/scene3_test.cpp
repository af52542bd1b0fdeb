// The second stage's frame: where its row makes it differ from the first stage's (the player's turn after the
// present, the boss window and the time-out), Boss3's attack windows by difficulty with the counter's two wraps, the
// waves of its enemy kinds where their windows and guards are unusual, and both ends of the stage: the defeat by
// energy and the time-out, each with its length in frames, its transition and the next scene. Frame numbers are
// those of the float clocks at 1/60 s.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/gunships.h"
#include "enemies/szak12.h"
#include "engine/draw/present.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/bomb_shards.h"
#include "game/guards.h"
#include "game/homing.h"
#include "game/parking.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/small_kinds.h"
#include "game/shot_pools.h"
#include "platform/music.h"
#include "stages/boss.h"
#include "stages/scene3/boss3_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"

namespace {

class Scene3Test : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gStageFrame = 0;
    gScene = Scene::Stage2;
    plat::music::TraceCommands(true);
  }
  void TearDown() override {
    plat::music::TraceCommands(false);
    zoSound::StopMidi();
    zoSystem::InitWait(1);
    StageTest::TearDown();
  }

  static void Frame() { Run(Scene::Stage2); }
  void FrozenFrameAt(Scene scene, float clock) { RunFrozenAt(scene, clock); }
  // Boss3 at rest at the top of the field, its script in the loop.
  static void Settle(float hp) {
    gBoss3.scriptTimer = 145.0f;
    gBoss3.x = 150.0f;
    gBoss3.y = 0.0f;
    gBoss3.hp = hp;
  }
};

// After the present the first stage runs the shard burst only while weapon B is disarmed and ends with the fire
// block; the second runs the burst whenever it is on, the beam streams on the hard difficulty and ends with the
// play timer instead.
TEST_F(Scene3Test, ThePlayersTurnDiffersFromTheFirstStagesAsTheRowsSay) {
  struct Case {
    Scene scene;
    int32_t difficulty;
    bool burst, fireBlock, beams, playTimer;
  };
  using enum Scene;
  for (const Case c : {Case{Stage1, 1, false, true, false, false}, Case{Stage1, 3, false, true, false, false},
                       Case{Stage2, 1, true, false, false, true}, Case{Stage2, 3, true, false, true, true}}) {
    TearDown();
    SetUp();
    gDifficulty = c.difficulty;
    gBombBurstActive = 1;
    gShotsBArmed = 1;
    gFireHeld = 1;
    gSpeedMode = 1;
    gSzak6D[0].alive = 1;
    gSzak6D[0].x = gSzak6D[0].y = 300.0f;
    zoSystem::SetWait(1, 0);
    Run(c.scene);
    SCOPED_TRACE(c.scene);
    EXPECT_EQ(gBombBurstFrame, c.burst ? 1u : 0u);
    EXPECT_EQ(gShotsBFrame, c.fireBlock ? 1u : 0u);
    EXPECT_EQ(gBeamStreamTimers[0], c.beams ? 1 : 0);
    EXPECT_EQ(gScene, c.playTimer ? Scene::Title : c.scene);
  }
}

// The second stage's boss stays until 11100 and is timed out from 11000; the first stage's from 10000.
TEST_F(Scene3Test, TheBossRunsStrictlyInsideItsWindowAndTheTimeOutActsFrom11000) {
  struct Case {
    Scene scene;
    float clock;
    bool boss, timeOut;
  };
  using enum Scene;
  for (const Case c :
       {Case{Stage2, 1060, false, false}, Case{Stage2, 1060.01f, true, false}, Case{Stage2, 10000, true, false},
        Case{Stage1, 10000, true, true}, Case{Stage2, 10999.99f, true, false}, Case{Stage2, 11000, true, true},
        Case{Stage2, 11099.99f, true, true}, Case{Stage2, 11100, false, false}}) {
    FrozenFrameAt(c.scene, c.clock);
    const BossView& boss = BossDescriptionOf(StageProgramOf(c.scene).boss.boss).view;
    // The first step of the script stands the entry picture below the field.
    const IntroRecord& intro = c.scene == Scene::Stage2 ? gBoss3Intro : gBoss2Intro;
    EXPECT_EQ(intro.y, c.boss ? 600.0f : kParkY) << c.scene << " at " << c.clock;
    EXPECT_EQ(*boss.hp == 0.0f, c.timeOut) << c.scene << " at " << c.clock;
  }
}

TEST_F(Scene3Test, TheBossAttacksOnlyBelow980AndItsCounterWrapsAfter1300OrOnTheHardDifficulty2710) {
  struct Case {
    float hp;
    int32_t difficulty, counterBefore, counterAfter;
  };
  for (const Case c :
       {Case{980, 1, 0, 0}, Case{979.9f, 1, 0, 1}, Case{0, 1, 7, 7}, Case{500, 1, 1299, 0}, Case{500, 2, 1299, 0},
        Case{500, 3, 1299, 1300}, Case{500, 3, 2709, 0}, Case{500, 3, 2710, 0}, Case{500, 1, 2000, 0}}) {
    gStageClock = 2000.0f;
    gDifficulty = c.difficulty;
    Settle(c.hp);
    gBoss3.attackCounter = c.counterBefore;
    Frame();
    EXPECT_EQ(gBoss3.attackCounter, c.counterAfter) << c.hp << " from " << c.counterBefore << " on " << c.difficulty;
  }
}

// An operation of a list, whether it takes an argument or not.
using Op = std::pair<void (*)(), void (*)(int)>;
Op Of(void (*f)(int)) { return {nullptr, f}; }

// The operations that the attack windows call on one counter value, in the frame's order.
std::vector<Op> FiredOn(int32_t counter) {
  std::vector<Op> fired;
  for (const Attack& attack : StageProgramOf(Scene::Stage2).boss.attacks) {
    if (!attack.window.Holds(counter) || !GuardHolds(attack.guard)) continue;
    for (const StageCall& call : attack.calls) fired.push_back({call.none, call.one});
  }
  return fired;
}

TEST_F(Scene3Test, EveryAttackWindowThatHoldsTheCounterActsInTableOrderAndTheDropsOnlyOnTheHardDifficulty) {
  using Ops = std::vector<Op>;
  const auto with = [](Ops a, const Ops& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Ops sprays = {Of(SpawnBoss3Shot37), Of(SpawnBoss3Shot38), Of(SpawnBoss3Shot39),
                      Of(SpawnBoss3Shot40), Of(SpawnBoss3Shot41), Of(SpawnBoss3Shot42),
                      Of(SpawnBoss3Shot43), Of(SpawnBoss3Shot44), Of(SpawnBoss3Shot45)};
  const Ops fourVolleys = {Of(FireBoss3Shot33), Of(FireBoss3Shot34), Of(FireBoss3Shot31), Of(FireBoss3Shot32)};
  const Ops lines = {Of(AimBoss3Shot05), Of(AimBoss3Shot06), Of(AimBoss3Shot07), Of(AimBoss3Shot08),
                     Of(AimBoss3Shot09), Of(AimBoss3Shot10), Of(AimBoss3Shot11), Of(AimBoss3Shot12),
                     Of(AimBoss3Shot13), Of(AimBoss3Shot14), Of(AimBoss3Shot15), Of(AimBoss3Shot16)};
  const Ops slowVolleys = {Of(FireBoss3Shot31), Of(FireBoss3Shot32)};
  const Ops smallSlanting = {Of(FireBoss3Shot23), Of(FireBoss3Shot24), Of(FireBoss3Shot26), Of(FireBoss3Shot27)};
  struct Case {
    int32_t counter, difficulty;
    Ops fired;
  };
  const Case cases[] = {
      {1, 1, sprays},
      {30, 1, with({Of(FireBoss3Shot01), Of(FireBoss3Shot02)}, sprays)},
      {31, 1, {Of(FireBoss3Shot01), Of(FireBoss3Shot02)}},
      {200, 1, with({Of(FireBoss3Shot03), Of(FireBoss3Shot04)}, fourVolleys)},
      {250, 1, with(fourVolleys, fourVolleys)},
      {350, 1, with(fourVolleys, lines)},
      {500, 1,
       with({Of(FireBoss3Shot17), Of(FireBoss3Shot18), Of(FireBoss3Shot30)},
            with(slowVolleys, {Of(FireBoss3Shot28), Of(FireBoss3Shot29)}))},
      {700, 1, with(slowVolleys, with({Of(FireBoss3Shot35), Of(FireBoss3Shot36)}, slowVolleys))},
      {1300, 1, {Of(FireBoss3Shot35), Of(FireBoss3Shot36)}},
      {1320, 1, {}},
      {1320, 2, {}},
      {1320, 3, {Of(FireBoss3Shot19)}},
      {1700, 3, with({Of(FireBoss3Shot22), Of(FireBoss3Shot25)}, smallSlanting)},
      {2700, 3,
       with(with({Of(FireBoss3Shot20), Of(FireBoss3Shot21)}, smallSlanting),
            {Of(FireBoss3Shot22), Of(FireBoss3Shot25), Of(FireBoss3Shot19)})},
      {2701, 3, {}},
  };
  for (const Case& c : cases) {
    gDifficulty = c.difficulty;
    EXPECT_EQ(FiredOn(c.counter), c.fired) << c.counter << " on difficulty " << c.difficulty;
  }
}

template <typename Slot, std::size_t N>
bool AnyActive(const Slot (&slots)[N]) {
  for (const Slot& slot : slots) {
    if (slot.active) return true;
  }
  return false;
}

// Szak9 comes in three windows and fires its spread's middle part only while the sub-mode is not 1.
TEST_F(Scene3Test, Szak9sWavesAreOpenOnTheClockAndItsStraightShotHasItsGuard) {
  struct Case {
    float clock;
    int32_t subMode;
    bool szak9, straight;
  };
  for (const Case c : {Case{300, 0, false, false}, Case{300.01f, 0, true, true}, Case{300.01f, 1, true, false},
                       Case{749.99f, 0, true, true}, Case{750, 0, false, false}, Case{900.01f, 0, true, true},
                       Case{1100, 0, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.clock << " sub-mode " << c.subMode);
    FrozenFrameAt(Scene::Stage2, c.clock);
    bool alive = false;
    for (const auto& slot : gSzak9) alive = alive || slot.alive;
    EXPECT_EQ(alive, c.szak9);
    // Ships already in the field, where their bullets stay in flight: no free slot for the spawn.
    TearDown();
    SetUp();
    gFrameSeconds = 0.0f;
    gStageClock = c.clock;
    gGameSubMode = c.subMode;
    for (auto& slot : gSzak9) {
      slot.alive = 1;
      slot.x = 300.0f;
      slot.y = 100.0f;
    }
    Frame();
    EXPECT_EQ(AnyActive(gSzak9ShotB), c.straight);
    EXPECT_EQ(AnyActive(gSzak9ShotC), c.szak9);
  }
}

// The calls that one row of the stage's enemy kinds makes in its waves at `clock`, in the frame's order.
using Called = std::tuple<void (*)(), void (*)(int), void (*)(int, int)>;
Called Call(void (*f)(int)) { return {nullptr, f, nullptr}; }
Called Call(void (*f)(int, int)) { return {nullptr, nullptr, f}; }
std::vector<Called> WavesCalledAt(std::size_t row, float clock) {
  std::vector<Called> called;
  for (const Wave& wave : StageProgramOf(Scene::Stage2).enemies[row].waves) {
    if (!wave.window.Holds(clock) || !GuardHolds(wave.guard)) continue;
    for (const StageCall& call : wave.calls) called.push_back({call.none, call.one, call.two});
  }
  return called;
}

// One row's calls at a clock under the game's mode flags.
struct WaveCase {
  float clock;
  int32_t mode, subMode;
  std::vector<Called> called;
};
void ExpectWavesCalled(std::size_t row, std::initializer_list<WaveCase> cases) {
  for (const WaveCase& c : cases) {
    gGameMode = c.mode;
    gGameSubMode = c.subMode;
    EXPECT_EQ(WavesCalledAt(row, c.clock), c.called) << c.clock << " mode " << c.mode << "/" << c.subMode;
  }
}

// The gunships' bursts and fans fire only in parts of their windows, and a part reaching out of its window (the
// first bursts from 140) acts only inside it; the second window has two bursts. Each gunship's calls come
// together, Szak6D's first.
TEST_F(Scene3Test, TheGunshipsBurstsAndFansFireInTheirPartsOfTheWindowsUnderTheirModes) {
  const auto gunship = [](bool szak6E, const char* groups) {
    using Fire = void (*)(int);
    const Fire spawn = szak6E ? SpawnSzak6E : SpawnSzak6D;
    const Fire d[] = {FireSzak6DShotA, FireSzak6DShotB, FireSzak6DShotC, FireSzak6DShotD,
                      FireSzak6DShotE, FireSzak6DShotF, FireSzak6DShotG};
    const Fire e[] = {FireSzak6EShotA, FireSzak6EShotB, FireSzak6EShotC, FireSzak6EShotD,
                      FireSzak6EShotE, FireSzak6EShotF, FireSzak6EShotG};
    std::vector<Called> called{Call(spawn)};
    for (const char* g = groups; *g != '\0'; ++g) called.push_back(Call((szak6E ? e : d)[*g - 'A']));
    return called;
  };
  const auto both = [&](const char* groups) {
    std::vector<Called> called = gunship(false, groups);
    for (const Called& c : gunship(true, groups)) called.push_back(c);
    return called;
  };
  ExpectWavesCalled(0, {{150, 1, 1, {}},
                        {150.01f, 1, 0, both("DAEF")},
                        {150.01f, 1, 1, both("DABCEF")},
                        {189.99f, 0, 1, both("DABC")},
                        {190, 0, 1, both("DA")},
                        {160, 2, 0, both("DA")},
                        {160.01f, 2, 0, both("DAG")},
                        {180, 2, 1, both("DABCG")},
                        {199.99f, 2, 1, both("DAG")},
                        {219.99f, 1, 0, both("DAEF")},
                        {220, 1, 0, {}},
                        {750.01f, 0, 1, both("DABC")},
                        {790, 0, 1, both("DA")},
                        {830, 2, 1, both("DAG")},
                        {840.01f, 0, 1, both("DABC")},
                        {889.99f, 1, 1, both("DABCEF")},
                        {890, 1, 1, {}}});
}

// Szak12's first two waves fire F only in game mode 1 and G and H only in game mode 2 or the sub-mode; its last
// fires all ten groups in every mode.
TEST_F(Scene3Test, Szak12sLastWaveFiresAllTenGroupsWhateverTheModes) {
  const std::vector<Called> lastWave = {Call(SpawnSzak12),     Call(FireSzak12ShotA), Call(FireSzak12ShotB),
                                        Call(FireSzak12ShotC), Call(FireSzak12ShotD), Call(FireSzak12ShotE),
                                        Call(FireSzak12ShotF), Call(FireSzak12ShotG), Call(FireSzak12ShotH),
                                        Call(FireSzak12ShotI), Call(FireSzak12ShotJ)};
  ExpectWavesCalled(
      2, {{100, 1, 0, {Call(SpawnSzak12), Call(FireSzak12ShotF)}},
          {100, 1, 1, {Call(SpawnSzak12), Call(FireSzak12ShotF), Call(FireSzak12ShotG), Call(FireSzak12ShotH)}},
          {750, 2, 0, {Call(SpawnSzak12), Call(FireSzak12ShotG), Call(FireSzak12ShotH)}},
          {1050, 1, 0, lastWave},
          {1050, 2, 1, lastWave}});
}

// The formations tick only strictly inside their windows, and Szak51 flies only in the sub-mode.
TEST_F(Scene3Test, TheFormationsTickInsideTheirWindowsAndSzak51ComesOnlyInTheSubMode) {
  const std::pair<float, const char*> ticks[] = {{300, ""},
                                                 {300.01f, "40A"},
                                                 {350.01f, "41A"},
                                                 {550.01f, "30B 31B"},
                                                 {600, ""},
                                                 {600.01f, "32B 33B"},
                                                 {799.99f, "32B 33B"},
                                                 {800.01f, "30B 31B"},
                                                 {1099.99f, "30B 31B"},
                                                 {1100, ""}};
  for (const auto& [clock, counted] : ticks) EXPECT_EQ(TicksCountedAt(Scene::Stage2, clock), counted) << clock;
  for (const int32_t subMode : {0, 1}) {
    RunFrozenAt(Scene::Stage2, 200.01f, subMode);
    EXPECT_EQ(gSzak51.alive != 0, subMode == 1);
  }
}

// Shot down, the boss explodes for 420 frames (the death timer passes 70 on its 420th step of 1/6), the music
// stops on the 300th and the third stage comes in behind a transition of 60 steps.
TEST_F(Scene3Test, TheDefeatByEnergyLasts420FramesAndLeadsToScene5) {
  Frame();
  EXPECT_EQ(plat::music::TakeTrace(), "open seek play");
  gStageClock = 2000.0f;
  Settle(0.0f);
  int musicStopped = 0;
  int frames = 0;
  while (gScene == Scene::Stage2 && frames < 1000) {
    Frame();
    ++frames;
    if (!musicStopped && gMidiOpen == 0) musicStopped = frames;
  }
  EXPECT_EQ(frames, 420);
  EXPECT_EQ(musicStopped, 300);
  EXPECT_EQ(gScene, Scene::Stage3);
  EXPECT_EQ(gWipeSteps, 60);
  EXPECT_EQ(gWipeCounter, 59) << "the frame's own present drew the first step";
  EXPECT_EQ(gBoss3.hp, kBoss3StartEnergy);
  EXPECT_EQ(gBoss3.x, kParkX);
}

// At the time-out the defeat steps twice a frame (once from the draw, once from the time-out), but once only on
// the time-out's first frame, whose draw still finds the boss alive: its 420th step comes on frame 211.
TEST_F(Scene3Test, TheTimeOutDefeatStepsTwiceAFrameAndEndsOnFrame211) {
  gStageClock = 11000.0f;
  Settle(kBoss3StartEnergy);
  Frame();
  EXPECT_EQ(gBoss3.hp, 0.0f);
  EXPECT_EQ(gBoss3.attackCounter, 0) << "a boss at its start energy never attacked";
  int frames = 1;
  while (gScene == Scene::Stage2 && frames < 1000) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 211);
  EXPECT_EQ(gScene, Scene::Stage3);
  EXPECT_EQ(gWipeSteps, 60);
  EXPECT_EQ(gStageClock, 0.0f);
}

}  // namespace
