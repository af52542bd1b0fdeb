// The fourth stage's frame: the boss window and the time-out, the attack gate and the counter's wrap at 1770,
// the attack rows and their guards by difficulty (beams on the harder ones, sprays on the first), the waves'
// windows, and the second moves of the shot kinds under the sub-mode. Frame numbers are those of the float
// clocks at 1/60 s.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/aim.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/parking.h"
#include "game/pools/boss6_shots.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/side_crossers.h"
#include "game/pools/small_kinds.h"
#include "game/pools/szak12.h"
#include "stages/scene6/boss6_shots.h"
#include "stages/stage_frame.h"
#include "support/stage_fixture.h"

namespace {

class Scene6Test : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gStageFrame = 0;
    gScene = Scene::Stage4;
    gBoss6Shot14 = BeamSlot{};  // as at start-up: no reset writes it
  }
  static void Frame() { Run(Scene::Stage4); }
  void FrozenFrameAt(float clock) { RunFrozenAt(Scene::Stage4, clock); }
  // Boss6 at rest at the top of the field, its script in the resting window before the dance.
  static void Settle(float hp) {
    gBoss6.scriptTimer = 152.0f;
    gBoss6.x = 210.0f;
    gBoss6.y = 0.0f;
    gBoss6.hp = hp;
  }
};

// The boss window is open at both ends, the time-out closed at its start.
TEST_F(Scene6Test, TheBossRunsStrictlyInsideItsWindowAndTheTimeOutActsFrom11000) {
  struct Case {
    float clock;
    bool boss, timeOut;
  };
  for (const Case c : {Case{1300, false, false}, Case{1300.01f, true, false}, Case{10999.99f, true, false},
                       Case{11000, true, true}, Case{11099.99f, true, true}, Case{11100, false, false}}) {
    FrozenFrameAt(c.clock);
    // The first step of the script stands the fly-past picture below the field.
    EXPECT_EQ(gBoss6Intro.x, c.boss ? 160.0f : kParkX) << c.clock;
    EXPECT_EQ(gBoss6.hp, c.timeOut ? 0.0f : kBoss6StartEnergy) << c.clock;
  }
}

TEST_F(Scene6Test, TheBossAttacksOnlyBelow980AndAboveNothingAndItsCounterWrapsAt1770) {
  struct Case {
    float hp;
    int32_t difficulty, counterBefore, counterAfter;
  };
  for (const Case c : {Case{980, 1, 0, 0}, Case{979.9f, 1, 0, 1}, Case{0.5f, 3, 7, 8}, Case{0, 1, 7, 7},
                       Case{500, 1, 1769, 0}, Case{500, 3, 1769, 0}, Case{500, 3, 0, 1}, Case{500, 1, 1768, 1769}}) {
    EXPECT_EQ(AttackCounterAfterAFrame(Scene::Stage4, Settle, c.hp, c.difficulty, c.counterBefore), c.counterAfter)
        << c.hp << " from " << c.counterBefore;
  }
}

// The operations that the attack rows call on one counter value, in the frame's order.
using Op = std::pair<void (*)(), void (*)(int)>;
std::vector<Op> FiredOn(int32_t counter) {
  std::vector<Op> fired;
  for (const Attack& attack : StageProgramOf(Scene::Stage4).boss.attacks) {
    if (!attack.window.Holds(counter) || !GuardHolds(attack.guard)) continue;
    for (const StageCall& call : attack.calls) fired.emplace_back(call.none, call.one);
  }
  return fired;
}
Op Of(void (*f)()) { return {f, nullptr}; }
Op Of(void (*f)(int)) { return {nullptr, f}; }

TEST_F(Scene6Test, EveryAttackRowThatHoldsTheCounterActsInTableOrderUnderItsGuard) {
  using Fired = std::vector<Op>;
  const Fired streams = {Of(FireBoss6Shot01), Of(FireBoss6Shot02), Of(FireBoss6Shot03),
                         Of(FireBoss6Shot04), Of(FireBoss6Shot05), Of(FireBoss6Shot06)};
  const Fired beams = {Of(SpawnBoss6Shot13), Of(SpawnBoss6Shot14)};
  const Fired sprays = {Of(SpawnBoss6Shot22), Of(SpawnBoss6Shot23), Of(SpawnBoss6Shot24),
                        Of(SpawnBoss6Shot25), Of(SpawnBoss6Shot26), Of(SpawnBoss6Shot27),
                        Of(SpawnBoss6Shot28), Of(SpawnBoss6Shot29), Of(SpawnBoss6Shot30)};
  const Fired cellVolleys = {Of(FireBoss6Shot16), Of(FireBoss6Shot17)};
  const auto with = [](std::initializer_list<Fired> parts) {
    Fired all;
    for (const Fired& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  struct Case {
    int32_t counter, difficulty;
    Fired fired;
  };
  const Case cases[] = {
      {1, 1, cellVolleys},
      {5, 3, with({streams, cellVolleys})},
      {50, 1, with({streams, {Of(FireBoss6Shot07), Of(FireBoss6Shot08)}, cellVolleys})},
      {200, 3, with({streams, {Of(FireBoss6Shot15)}})},
      {280, 1, {Of(FireBoss6Shot15), Of(FireBoss6Shot09), Of(FireBoss6Shot10)}},
      {300, 3, with({{Of(FireBoss6Shot15)}, beams})},
      {300, 1, with({{Of(FireBoss6Shot15)}, sprays})},
      {500, 2, with({beams, {Of(FireBoss6Shot11), Of(FireBoss6Shot12)}})},
      {501, 1, {Of(FireBoss6Shot11), Of(FireBoss6Shot12)}},
      {700, 3, {Of(FireBoss6Shot07), Of(FireBoss6Shot08), Of(FireBoss6Shot11), Of(FireBoss6Shot12)}},
      {701, 3, {}},
      {800, 1, {Of(FireBoss6Shot20), Of(FireBoss6Shot21), Of(FireBoss6Shot18), Of(FireBoss6Shot19)}},
      {1000, 1, {}},
      {1000, 3, beams},
      {1100, 1, with({sprays, {Of(FireBoss6Shot15)}})},
      {1200, 1, with({cellVolleys, sprays, cellVolleys, {Of(FireBoss6Shot15)}})},
      {1200, 3, with({beams, cellVolleys})},
      {1450, 1, {Of(FireBoss6Shot11), Of(FireBoss6Shot12), Of(FireBoss6Shot09), Of(FireBoss6Shot10)}},
      {1750, 3, streams},
      {1770, 1, {}},
  };
  for (const Case& c : cases) {
    gDifficulty = c.difficulty;
    EXPECT_EQ(FiredOn(c.counter), c.fired) << c.counter << " on difficulty " << c.difficulty;
  }
}

// What a frame of attack fires on each difficulty, as the frame runs it: the beams on 2 and 3, the sprays on 1;
// at 1200 on difficulty 1 two rows call the cell volleys, whose count goes on by two.
TEST_F(Scene6Test, TheBeamsFlashOnTheHarderDifficultiesAndTheSpraysFallOnTheFirst) {
  struct Case {
    int32_t counter, difficulty;
    bool beams, sprays;
    int32_t cellVolleyCalls;
  };
  for (const Case c : {Case{300, 3, true, false, 0}, Case{300, 2, true, false, 0}, Case{300, 1, false, true, 0},
                       Case{600, 3, true, false, 0}, Case{601, 3, false, false, 0}, Case{1019, 1, false, false, 0},
                       Case{1020, 1, false, true, 0}, Case{1200, 1, false, true, 2}, Case{1200, 3, true, false, 1}}) {
    TearDown();
    SetUp();
    gFrameSeconds = 0.0f;
    gStageClock = 2000.0f;
    gDifficulty = c.difficulty;
    Settle(500);
    gBoss6.attackCounter = c.counter - 1;
    gBoss6Shot13.frame = 0;
    Frame();
    SCOPED_TRACE(testing::Message() << c.counter << " on difficulty " << c.difficulty);
    EXPECT_EQ(gBoss6Shot13.x == 210 + 36 && gBoss6Shot13.active == 1, c.beams);
    EXPECT_EQ(gBoss6Shot14.x == 210 + 254 && gBoss6Shot14.active == 1, c.beams);
    EXPECT_EQ(gBoss6Shot22[0].active == 1 && gBoss6Shot30[3].active == 1, c.sprays);
    EXPECT_EQ(gBoss6Shot16[0].spare1, c.cellVolleyCalls);
    EXPECT_EQ(gBoss6Shot17[49].spare1, c.cellVolleyCalls);
  }
}

TEST_F(Scene6Test, TheWavesAreOpenOnTheClock) {
  struct Case {
    float clock;
    bool szak10, szak9;
  };
  for (const Case c : {Case{30, false, false}, Case{30.01f, true, false}, Case{199.99f, true, false},
                       Case{200, false, false}, Case{240.01f, false, true}, Case{590, false, false},
                       Case{900.01f, false, true}, Case{1199.99f, false, true}, Case{1200, false, false}}) {
    FrozenFrameAt(c.clock);
    EXPECT_EQ(AnyAlive(gSzak10), c.szak10) << c.clock;
    EXPECT_EQ(AnyAlive(gSzak9), c.szak9) << c.clock;
    EXPECT_FALSE(AnyAlive(gSzak6A) || AnyAlive(gSzak6B) || AnyAlive(gSzak6C)) << c.clock;
  }
}

// The formations tick only inside their windows, 1260 lying in none of the last two; the heavies come in theirs.
TEST_F(Scene6Test, TheFormationsTickAndTheHeaviesComeInTheirWindows) {
  struct Case {
    float clock;
    int32_t ticks40A, ticks41A, ticks40B, ticks41B;
    bool szak51, szak52C;
  };
  for (const Case c :
       {Case{200, 0, 0, 0, 0, false, false}, Case{200.01f, 1, 0, 0, 0, false, false},
        Case{300, 0, 0, 1, 0, false, false}, Case{450, 1, 1, 1, 1, false, false}, Case{650, 0, 0, 1, 1, true, true},
        Case{799.99f, 0, 0, 0, 0, true, true}, Case{800, 0, 0, 0, 0, false, true}, Case{900, 0, 0, 0, 0, false, false},
        Case{1259.99f, 1, 1, 1, 1, false, false}, Case{1260, 0, 0, 0, 0, false, false},
        Case{1260.01f, 1, 1, 1, 1, false, false}, Case{1300, 0, 0, 0, 0, false, false}}) {
    FrozenFrameAt(c.clock);
    SCOPED_TRACE(c.clock);
    EXPECT_EQ(gSzak40A[0].spawnTimer, c.ticks40A);
    EXPECT_EQ(gSzak41A[0].spawnTimer, c.ticks41A);
    EXPECT_EQ(gSzak40B[0].spawnTimer, c.ticks40B);
    EXPECT_EQ(gSzak41B[0].spawnTimer, c.ticks41B);
    EXPECT_EQ(gSzak51.alive != 0, c.szak51);
    EXPECT_EQ(gSzak52C.alive != 0, c.szak52C);
  }
}

// The gunships and the crossers come in three windows each, Szak12 in one.
TEST_F(Scene6Test, TheGunshipsTheCrossersAndSzak12ComeInTheirWindows) {
  struct Case {
    float clock;
    bool gunships, crossers, szak12;
  };
  for (const Case c :
       {Case{500, false, false, false}, Case{500.01f, false, false, true}, Case{560.01f, false, true, true},
        Case{600, false, false, false}, Case{600.01f, true, false, false}, Case{750, false, true, false},
        Case{850, true, false, false}, Case{1050, true, false, false}, Case{1100, false, false, false},
        Case{1199.99f, false, true, false}, Case{1200, false, false, false}}) {
    FrozenFrameAt(c.clock);
    SCOPED_TRACE(c.clock);
    EXPECT_EQ(AnyAlive(gSzak6D) && AnyAlive(gSzak6E), c.gunships);
    EXPECT_EQ(AnyAlive(gSzak6D) || AnyAlive(gSzak6E), c.gunships);
    EXPECT_EQ(AnyAlive(gSzak13A) && AnyAlive(gSzak13B), c.crossers);
    EXPECT_EQ(AnyAlive(gSzak13A) || AnyAlive(gSzak13B), c.crossers);
    EXPECT_EQ(AnyAlive(gSzak12), c.szak12);
  }
}

// Of Szak52C's two bullet groups exactly one is moved each frame: D while the sub-mode is 1, C otherwise.
TEST_F(Scene6Test, OneOfSzak52CsGroupsMovesAFrameByTheSubMode) {
  for (const int32_t subMode : {0, 1}) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    gStageClock = 1250.0f;  // no heavy comes, no boss
    for (FanBulletSlot56* shot : {&gSzak52CShotC[0], &gSzak52CShotD[0]}) {
      shot->active = 1;
      shot->x = 300.0f;
      shot->y = 100.0f;
      shot->angle = kPi / 2;  // straight down
      shot->speed = 60.0f;
    }
    Frame();
    SCOPED_TRACE(subMode);
    EXPECT_EQ(gSzak52CShotC[0].y > 100.0f, subMode != 1);
    EXPECT_EQ(gSzak52CShotD[0].y > 100.0f, subMode == 1);
  }
}

// While the sub-mode is 1 the volleys, the small fans and the sprays are moved a second time a frame; the wide
// fans, the whips and the streams are not.
TEST_F(Scene6Test, TheSubModeMovesMostShotKindsTwiceAFrame) {
  struct Case {
    int32_t subMode;
    float volleyFall, sprayFall, whipStep;
  };
  for (const Case c : {Case{0, 2.0f, 2.0f, 1.0f}, Case{1, 4.0f, 4.0f, 1.0f}}) {
    TearDown();
    SetUp();
    gGameSubMode = c.subMode;
    gStageClock = 1250.0f;  // no wave, no boss
    gBoss6Shot20[2] = {0, 0, 300.0f, 100.0f, 0, 0, 0, 1};
    gBoss6Shot25[1] = {0, 0, 300.0f, 100.0f, 0, 0, 0, 1};
    gBoss6Shot07[0].active = 1;
    gBoss6Shot07[0].x = 300.0f;
    gBoss6Shot07[0].y = 100.0f;
    gBoss6Shot07[0].speed = 60.0f;
    gBoss6Shot07[0].angle = -kPi / 2;  // straight down
    Frame();
    SCOPED_TRACE(c.subMode);
    EXPECT_NEAR(gBoss6Shot20[2].y - 100.0f, c.volleyFall, 1e-4f);
    EXPECT_NEAR(gBoss6Shot25[1].y - 100.0f, c.sprayFall, 1e-4f);
    EXPECT_NEAR(gBoss6Shot07[0].y - 100.0f, c.whipStep, 1e-4f);
  }
}

}  // namespace
