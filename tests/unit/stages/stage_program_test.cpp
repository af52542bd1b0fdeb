// The stage program: its windows and guards, and a small program of marking calls run through the stage frame,
// which shows what each kind of window holds, the order of overlapping rows, repeated calls and the attack
// counter's wrap.
#include <gtest/gtest.h>

#include <string>

#include "game/bosses.h"
#include "game/guards.h"
#include "game/options.h"
#include "game/scene.h"
#include "game/score.h"
#include "game/windows.h"
#include "stages/stage_frame.h"
#include "stages/stage_program.h"
#include "support/fresh_pools_fixture.h"

namespace {

TEST(StageWindowTest, OpenClosedAndCounterWindowsDifferOnlyAtTheirBounds) {
  struct Case {
    float value;
    bool open, closed, counter;
  };
  constexpr OpenClockWindow kOpen{120, 170};
  constexpr ClosedClockWindow kClosed{120, 170};
  constexpr CounterWindow kCounter{120, 170};
  for (const Case c : {Case{119.9f, false, false, false}, Case{120, false, true, true}, Case{120.01f, true, true, true},
                       Case{169.99f, true, true, true}, Case{170, false, true, true}, Case{171, false, false, false}}) {
    EXPECT_EQ(kOpen.Holds(c.value), c.open) << c.value;
    EXPECT_EQ(kClosed.Holds(c.value), c.closed) << c.value;
    if (c.value == static_cast<int32_t>(c.value)) {
      EXPECT_EQ(kCounter.Holds(static_cast<int32_t>(c.value)), c.counter) << c.value;
    }
  }
}

TEST(StageGuardTest, EachGuardTestsTheDifficultyAndTheModeFlagsAsTheStagesWriteThem) {
  struct Case {
    Guard guard;
    int32_t difficulty, mode, subMode;
    bool holds;
  };
  const Case cases[] = {
      {kAlways, 0, 1, 0, true},
      {{OnDifficulty(2, 3)}, 1, 1, 0, false},
      {{OnDifficulty(2, 3)}, 3, 1, 0, true},
      {{OnDifficulty(2, 3)}, 0, 1, 0, false},
      {{OnDifficulty(3)}, 3, 1, 0, true},
      {{{}, ModeTest::GameMode1}, 1, 1, 0, true},
      {{{}, ModeTest::GameMode1}, 1, 2, 0, false},
      {{{}, ModeTest::GameModeNot1}, 1, 1, 0, false},
      {{{}, ModeTest::GameModeNot1}, 1, 0, 0, true},
      {{{}, ModeTest::GameMode2}, 1, 2, 0, true},
      {{{}, ModeTest::GameMode2OrSubMode1}, 1, 1, 0, false},
      {{{}, ModeTest::GameMode2OrSubMode1}, 1, 1, 1, true},
      {{{}, ModeTest::GameMode2OrSubMode1}, 1, 2, 0, true},
      {{{}, ModeTest::SubMode1}, 1, 1, 1, true},
      {{{}, ModeTest::SubModeNot1}, 1, 1, 1, false},
      {{{}, ModeTest::SubModeNot1}, 1, 1, 2, true},
      {{{}, ModeTest::SubModeNot0}, 1, 1, 2, true},
      {{{}, ModeTest::SubModeNot0}, 1, 1, 0, false},
      {{OnDifficulty(3), ModeTest::SubMode1}, 3, 1, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.guard.Holds(c.difficulty, c.mode, c.subMode), c.holds)
        << "difficulty " << c.difficulty << " mode " << c.mode << " sub-mode " << c.subMode;
  }
}

// Every call of the test program adds its letter to the log.
std::string gLog;
template <char C>
void Mark(int) {
  gLog += C;
}
template <char C>
void MarkBoss() {
  gLog += C;
}

// The kind row: every frame a, then b twice and c only while the sub-mode is 1; waves d on (10, 20), e on
// (15, 30) and f on (15, 30) only on the hard difficulty.
constexpr CallBlock kEveryFrame[] = {
    {kAlways, Calls<Mark<'a'>, Repeat<Mark<'b'>, 2>>},
    {{{}, ModeTest::SubMode1}, Calls<Mark<'c'>>},
};
constexpr Wave kWaves[] = {
    {{10, 20}, kAlways, Calls<Mark<'d'>>},
    {{15, 30}, kAlways, Calls<Mark<'e'>>},
    {{15, 30}, {OnDifficulty(3)}, Calls<Mark<'f'>>},
};
constexpr KindRow kRows[] = {{kEveryFrame, kWaves}};
// Attacks: A on 1..3, B on 3..5, C on 5..5 only while gGameMode is not 1.
constexpr Attack kAttacks[] = {
    {{1, 3}, kAlways, Calls<Mark<'A'>>},
    {{3, 5}, kAlways, Calls<Mark<'B'>>},
    {{5, 5}, {{}, ModeTest::GameModeNot1}, Calls<Mark<'C'>>},
};
// Energy attacks: E on 600..700, F on 650..650 only while gGameMode is not 1.
constexpr EnergyAttack kEnergyAttacks[] = {
    {{600, 700}, kAlways, Calls<Mark<'E'>>},
    {{650, 650}, {{}, ModeTest::GameModeNot1}, Calls<Mark<'F'>>},
};
constexpr CallBlock kBossShots[] = {{kAlways, Calls<Mark<'s'>>}};
constexpr CallBlock kBullets[] = {{kAlways, Calls<Mark<'g'>>}};
constexpr FrameStep kSteps[] = {FrameStep::BossBlock, FrameStep::Enemies, FrameStep::BossShots, FrameStep::BulletGroups,
                                FrameStep::Homing};

const StageProgram kProgram = {
    .scene = Scene::Stage2,
    .rate = 18,
    .continueBombs = 5,
    .backdrop = {.draw = nullptr, .simpleRange = 0, .simpleBase = 0},
    .boss = {.boss = Boss::Boss3,
             .move = MarkBoss<'M'>,
             .draw = MarkBoss<'D'>,
             .defeat = MarkBoss<'X'>,
             .window = {100, 200},
             .timeOut = 190,
             .attackGate = 980,
             .counterWrap = {5, 5, 7},
             .attacks = kAttacks,
             .energyAttacks = kEnergyAttacks},
    .steps = kSteps,
    .capsuleWindows = {},
    .homing = Calls<Mark<'h'>>,
    .enemies = kRows,
    .bossShots = kBossShots,
    .bulletGroups = kBullets,
};

class StageProgramTest : public FreshPoolsTest {
 protected:
  void SetUp() override {
    FreshPoolsTest::SetUp();
    gSceneChanged = 0;
    gPaused = 0;
    gDifficulty = 1;
  }
  static std::string Frame(float clock) {
    gStageClock = clock;
    gLog.clear();
    RunStageFrame(kProgram);
    return gLog;
  }
};

TEST_F(StageProgramTest, WavesActInsideTheirOpenWindowsInTableOrderAfterTheEveryFrameCalls) {
  struct Case {
    float clock;
    int32_t difficulty, subMode;
    const char* log;
  };
  for (const Case c :
       {Case{10, 1, 0, "abbsgh"}, Case{12, 1, 0, "abbdsgh"}, Case{15, 1, 0, "abbdsgh"}, Case{16, 1, 0, "abbdesgh"},
        Case{16, 3, 0, "abbdefsgh"}, Case{20, 3, 1, "abbcefsgh"}, Case{30, 3, 1, "abbcsgh"}}) {
    gDifficulty = c.difficulty;
    gGameSubMode = c.subMode;
    EXPECT_EQ(Frame(c.clock), c.log) << "at " << c.clock;
  }
}

TEST_F(StageProgramTest, TheBossStandsInItsOpenWindowAndTheTimeOutStepsItsDefeatOnceMore) {
  gBoss3.hp = 1000.0f;  // above the gate: no attack
  for (const auto& [clock, log] : {std::pair{100.0f, "abbsgh"}, std::pair{150.0f, "MDabbsgh"},
                                   std::pair{190.0f, "MDXabbsgh"}, std::pair{200.0f, "abbsgh"}}) {
    EXPECT_EQ(Frame(clock), log) << "at " << clock;
  }
  EXPECT_EQ(gBoss3.hp, 0.0f) << "the time-out forces the energy to 0";
}

// The counter counts before the windows are tested and wraps after them, so the wrap value is tested once and
// 0 never.
TEST_F(StageProgramTest, AttackWindowsHoldTheCounterWithBothBoundsAndTheCounterWrapsByDifficulty) {
  gBoss3.hp = 500.0f;
  gBoss3.attackCounter = 0;
  std::string attacks;
  for (int i = 0; i < 7; ++i) {
    const std::string log = Frame(150);
    attacks += log.substr(2, log.find('a') - 2) + '|';
  }
  EXPECT_EQ(attacks, "A|A|AB|B|B|A|A|") << "counter 1 to 5, then 1 and 2 again";
  gGameMode = 0;
  gDifficulty = 3;
  gBoss3.attackCounter = 4;
  EXPECT_EQ(Frame(150), "MDBCabbsgh");
  EXPECT_EQ(gBoss3.attackCounter, 5) << "on the hard difficulty the counter runs to 7";
  gBoss3.hp = 980.0f;
  Frame(150);
  EXPECT_EQ(gBoss3.attackCounter, 5) << "at the gate the boss does not attack";
}

// The energy windows hold the boss's energy with both bounds; they act after the counter's windows and before
// its wrap, only while the boss attacks.
TEST_F(StageProgramTest, EnergyWindowsHoldTheEnergyWithBothBoundsAfterTheCounterWindows) {
  struct Case {
    float hp;
    int32_t gameMode;
    const char* log;
  };
  for (const Case c : {Case{700.5f, 1, "MDBabbsgh"}, Case{700, 1, "MDBEabbsgh"}, Case{650, 1, "MDBEabbsgh"},
                       Case{650, 0, "MDBCEFabbsgh"}, Case{600, 0, "MDBCEabbsgh"}, Case{599.5f, 0, "MDBCabbsgh"}}) {
    gBoss3.hp = c.hp;
    gGameMode = c.gameMode;
    gBoss3.attackCounter = 4;
    EXPECT_EQ(Frame(150), c.log) << "at " << c.hp;
  }
  gDifficulty = 1;
  gBoss3.hp = 650.0f;
  gBoss3.attackCounter = 4;
  Frame(150);
  EXPECT_EQ(gBoss3.attackCounter, 0) << "the counter wraps after the energy windows";
}

}  // namespace
