// The third stage's frame: the boss window and the time-out, Boss5's attack gate, which kinds each attack window
// calls at its edges and which the schedule never calls, the counter's wrap, the energy windows, the volleys'
// second move in the sub-mode, the waves of the enemy kinds, and the defeat that leads to the fourth stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/present.h"
#include "game/bosses.h"
#include "game/options.h"
#include "game/parking.h"
#include "game/pools/boss5_shots.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/heavies.h"
#include "game/pools/large_crossers.h"
#include "game/pools/side_crossers.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/pools/szak12.h"
#include "stages/scene5/boss5_shots.h"
#include "support/stage_fixture.h"

namespace {

constexpr Scene kScene = Scene::Stage3;

// Whether a kind's emitter, aim or spawn has been called since the reset: its tick counts, or its records fly.
template <typename Record, std::size_t N>
bool Ticked(const Record (&records)[N]) {
  if constexpr (requires { records[0].tick; }) {
    return records[0].tick != 0;
  } else {
    return records[0].spare1 != 0;
  }
}
template <typename Record, std::size_t N>
bool Flies(const Record (&records)[N]) {
  return records[0].active != 0;
}

// The kinds that the schedule calls together, a letter each; a group is called when all its kinds are, and a
// group called in part is a fault.
struct Group {
  char letter;
  std::vector<bool (*)()> kinds;
};
#define TICKED(n) [] { return Ticked(gBoss5Shot##n); }
#define FLIES(n) [] { return Flies(gBoss5Shot##n); }
const Group kGroups[] = {
    {'C', {TICKED(48)}},              // the central volley
    {'F', {TICKED(40), TICKED(41)}},  // the three-way fans
    {'I', {FLIES(42), FLIES(43)}},    // the inner lines
    {'L', {TICKED(51), TICKED(52)}},  // the sliding volleys
    {'N',
     {FLIES(11), FLIES(12), FLIES(20), FLIES(21), FLIES(22), FLIES(23), FLIES(24), FLIES(32), FLIES(33), FLIES(34),
      TICKED(38), TICKED(39), TICKED(49), TICKED(50)}},  // never
    {'O', {FLIES(44), FLIES(45)}},                       // the outer lines
    {'P', {TICKED(35), TICKED(36), TICKED(37)}},         // the pairs
    {'R',
     {[] { return gBoss5.shotTicks[0] != 0; }, [] { return gBoss5.shotTicks[1] != 0; },
      [] { return gBoss5.shotTicks[2] != 0; }, [] { return gBoss5.shotTicks[3] != 0; },
      [] { return gBoss5.shotTicks[4] != 0; }, [] { return gBoss5.shotTicks[5] != 0; }}},  // the streams
    {'S', {FLIES(46), FLIES(47)}},                                                         // the swerving lines
    {'T',
     {FLIES(13), FLIES(14), FLIES(15), FLIES(16), FLIES(17), FLIES(18), FLIES(25), FLIES(26), FLIES(27), FLIES(28),
      FLIES(29), FLIES(30)}},         // the twelve fan lines
    {'U', {FLIES(19), FLIES(31)}},    // the two more of fourteen
    {'V', {TICKED(53), TICKED(54)}},  // the side volleys
    {'W', {FLIES(07), FLIES(08)}},    // the first whips
    {'X', {FLIES(09), FLIES(10)}},    // the second whips
    {'Y',
     {FLIES(55), FLIES(56), FLIES(57), FLIES(58), FLIES(59), FLIES(60), FLIES(61), FLIES(62),
      FLIES(63)}},  // the sprays
};
#undef TICKED
#undef FLIES

// Which kinds of each group are called now.
using Calls = std::vector<std::vector<bool>>;
Calls CalledKinds() {
  Calls called;
  for (const Group& g : kGroups) {
    called.emplace_back();
    for (const auto& kind : g.kinds) called.back().push_back(kind());
  }
  return called;
}

// The letters of the groups all of whose kinds are called, in the order of kGroups.
std::string Letters(const Calls& called) {
  std::string letters;
  for (std::size_t i = 0; i < called.size(); ++i) {
    const auto n = std::count(called[i].begin(), called[i].end(), true);
    if (n == static_cast<long>(called[i].size())) letters += kGroups[i].letter;
    if (n != 0 && n != static_cast<long>(called[i].size())) ADD_FAILURE() << kGroups[i].letter << " called in part";
  }
  return letters;
}

std::string CalledGroups() { return Letters(CalledKinds()); }

class Scene5Test : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    gScene = kScene;
    gInvincible = 1;
    gPlayerAlive = 0;
  }
  // A fresh stage with Boss5 at rest at the top of the field with this energy and its counter one short of
  // `counter`, one frame in which no time passes.
  void AttackFrameAt(int32_t counter, float hp = 700.0f) {
    TearDown();
    SetUp();
    gBoss5.scriptTimer = 80.0f;
    gBoss5.x = 180.0f;
    gBoss5.y = 0.0f;
    gBoss5.hp = hp;
    gBoss5.attackCounter = counter - 1;
    gFrameSeconds = 0.0f;
    gStageClock = 2000.0f;
    Run(kScene);
  }
};

// The boss window is open at both ends, the time-out closed at its start. The boss stands waiting above the
// field from the first frame of its window.
TEST_F(Scene5Test, TheBossRunsStrictlyInsideItsWindowAndTheTimeOutActsFrom11000) {
  struct Case {
    float clock;
    bool boss, timeOut;
  };
  for (const Case c : {Case{1470, false, false}, Case{1470.01f, true, false}, Case{10999.99f, true, false},
                       Case{11000, true, true}, Case{11099.99f, true, true}, Case{11100, false, false}}) {
    TearDown();
    SetUp();
    gBoss5.scriptTimer = 10.0f;
    gFrameSeconds = 0.0f;
    gStageClock = c.clock;
    Run(kScene);
    EXPECT_EQ(gBoss5.x, c.boss ? 180.0f : kParkX) << c.clock;
    EXPECT_EQ(gBoss5.y, c.boss ? -480.0f : kParkY) << c.clock;
    EXPECT_EQ(gBoss5.hp, c.timeOut ? 0.0f : kBoss5StartEnergy) << c.clock;
  }
  // From the reset, at 60 frames a second: the first frame past 1470 draws the boss at (180, -480).
  TearDown();
  SetUp();
  gStageClock = 1469.9f;
  Run(kScene);
  EXPECT_EQ(gBoss5.y, -480.0f);
  EXPECT_EQ(gBoss5.scriptTimer, 10.0f / 60.0f);
}

TEST_F(Scene5Test, TheBossAttacksOnlyBelow780AndAboveNothing) {
  struct Case {
    float hp;
    int32_t counter;
  };
  for (const Case c : {Case{800, 0}, Case{780, 0}, Case{779.5f, 1}, Case{0.5f, 1}, Case{0, 0}}) {
    AttackFrameAt(1, c.hp);
    EXPECT_EQ(gBoss5.attackCounter, c.counter) << c.hp;
  }
}

// Each window holds its counter with both bounds; overlapping windows all call. Letters as in kGroups.
TEST_F(Scene5Test, EachAttackWindowCallsItsKindsFromItsFirstToItsLastCount) {
  struct Case {
    int32_t counter;
    const char* called;
  };
  const Case cases[] = {
      {1, ""},         {29, ""},     {30, "F"},      {60, "FP"},   {61, "P"},     {80, "P"},      {81, ""},
      {100, "S"},      {160, "IS"},  {200, "ISV"},   {201, "V"},   {250, "TV"},   {280, "TV"},    {281, "V"},
      {300, "OV"},     {301, "O"},   {380, "IO"},    {400, "ILO"}, {450, "ILOP"}, {500, "FILOP"}, {501, "F"},
      {510, "FT"},     {540, "FT"},  {541, "F"},     {550, "FL"},  {551, "L"},    {600, "LW"},    {750, "LW"},
      {751, "L"},      {800, "CL"},  {801, "C"},     {950, "CS"},  {951, "S"},    {1000, "OS"},   {1050, "IOS"},
      {1200, "IOSTU"}, {1201, "TU"}, {1250, "TUWX"}, {1251, "WX"}, {1500, "WX"},  {1501, ""},     {1509, ""},
      {1510, "R"},     {1900, "R"},  {1901, ""},     {1920, ""},
  };
  for (const Case& c : cases) {
    AttackFrameAt(c.counter);
    EXPECT_EQ(CalledGroups(), c.called) << "at " << c.counter;
  }
  // The second window of the fans only while the sub-mode is 1.
  for (const auto& [subMode, called] : {std::pair{0, "OV"}, std::pair{1, "FOV"}}) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    gBoss5.scriptTimer = 80.0f;
    gBoss5.hp = 700.0f;
    gBoss5.attackCounter = 299;
    gFrameSeconds = 0.0f;
    gStageClock = 2000.0f;
    Run(kScene);
    EXPECT_EQ(CalledGroups(), std::string(called)) << subMode;
  }
}

// A whole cycle in play: every kind the schedule names is called, the never-called ones stay free, and the
// counter runs 1 to 1920 and starts again at 1.
TEST_F(Scene5Test, OneCycleCallsEveryScheduledKindAndTheCounterWrapsAfter1920) {
  gStageClock = 2000.0f;
  gBoss5.scriptTimer = 80.0f;
  gBoss5.hp = 700.0f;
  Calls ever = CalledKinds();
  for (int frame = 1; frame <= 1920; ++frame) {
    Run(kScene);
    const Calls now = CalledKinds();
    for (std::size_t g = 0; g < ever.size(); ++g) {
      for (std::size_t k = 0; k < ever[g].size(); ++k) ever[g][k] = ever[g][k] || now[g][k];
    }
    if (frame == 1919) {
      EXPECT_EQ(gBoss5.attackCounter, 1919);
    }
  }
  EXPECT_EQ(Letters(ever), "CFILOPRSTUVWX");
  EXPECT_EQ(gBoss5.attackCounter, 0);
  Run(kScene);
  EXPECT_EQ(gBoss5.attackCounter, 1);
}

// The sprays fall from every frame of attack whose energy lies in a window, both bounds included, only while
// the game mode is not 1.
TEST_F(Scene5Test, TheEnergyWindowsDropTheSpraysOutsideGameMode1) {
  struct Case {
    float hp;
    int32_t gameMode;
    bool sprays;
  };
  for (const Case c : {Case{770.5f, 2, false}, Case{770, 2, true}, Case{740, 2, true}, Case{739.5f, 2, false},
                       Case{490, 2, true}, Case{460, 2, true}, Case{459.5f, 2, false}, Case{90, 2, true},
                       Case{60, 2, true}, Case{59.5f, 2, false}, Case{770, 1, false}, Case{60, 1, false}}) {
    TearDown();
    SetUp();
    gGameMode = c.gameMode;
    gBoss5.scriptTimer = 80.0f;
    gBoss5.hp = c.hp;
    gFrameSeconds = 0.0f;
    gStageClock = 2000.0f;
    Run(kScene);
    EXPECT_EQ(CalledGroups(), c.sprays ? "Y" : "") << c.hp << " in mode " << c.gameMode;
  }
}

// The volleys move a second time each frame while the sub-mode is 1, the other kinds once.
TEST_F(Scene5Test, TheVolleysMoveTwiceAFrameInTheSubMode) {
  for (const int32_t subMode : {0, 1}) {
    TearDown();
    SetUp();
    gGameSubMode = subMode;
    for (BulletSlot32* r : {&gBoss5Shot48[2], &gBoss5Shot35[0]}) {
      r->active = 1;
      r->x = 300.0f;
      r->y = 100.0f;
    }
    Run(kScene);  // long before the boss comes: the kinds move all the same
    EXPECT_FLOAT_EQ(gBoss5Shot48[2].y, 100.0f + (subMode + 1) * 210.0f / 60.0f) << subMode;
    EXPECT_FLOAT_EQ(gBoss5Shot35[0].y, 100.0f + 200.0f / 60.0f) << subMode;
  }
}

TEST_F(Scene5Test, Szak1AAndSzak1BComeInsideTheirOpenWindows) {
  for (const auto& [clock, comes] :
       {std::pair{130.0f, false}, std::pair{130.01f, true}, std::pair{199.99f, true}, std::pair{200.0f, false},
        std::pair{1000.0f, false}, std::pair{1000.01f, true}, std::pair{1100.0f, false}}) {
    RunFrozenAt(kScene, clock);
    EXPECT_EQ(gSzak1A[0].alive != 0, comes) << clock;
    EXPECT_EQ(gSzak1B[0].alive != 0, comes) << clock;
  }
}

// The formations' windows count one call of their ticks; the other kinds' windows spawn them.
TEST_F(Scene5Test, TheFormationsTicksAndTheSpawnsRunOnlyInsideTheirWindows) {
  struct Case {
    float clock;
    const char* called;  // the formations that ticked and the kinds that came this frame
  } const cases[] = {
      {50, ""},
      {50.01f, "30A 33A"},
      {99.99f, "30A 33A"},
      {100, ""},
      {150.01f, "31A 32A"},
      {200, ""},
      {200.01f, "40A 51"},
      {240.01f, "41A 51"},
      {280.01f, "40B 51"},
      {320.01f, "41B 51"},
      {360, "51"},
      {360.01f, "6D 6E 13A 13B 51"},
      {400, "6D 6E 51"},
      {499.99f, "6D 6E 51"},
      {500, ""},
      {500.01f, "30A 31A"},
      {550.01f, "12 52A 52B"},
      {590, "12"},
      {600.01f, "54A 54B 12"},
      {640.01f, "40B 41B 12"},
      {700.01f, "21A 22A 12"},
      {799.99f, "12"},
      {800.01f, "54A"},
      {850.01f, "54A 54B 51"},
      {900.01f, "6D 6E 13A 13B 21B 22B 51"},
      {1100.01f, "52A 52B"},
      {1200.01f, "50B 50C"},
      {1220.01f, "6D 6E 50B 50C"},
      {1300.01f, "6D 6E 13A 13B 30A 31A 32A 33A"},
      {1400, "13A 13B"},
      {1449.99f, "13A 13B"},
      {1450, ""},
  };
  const std::pair<const char*, int32_t*> ticks[] = {{"30A", &gSzak30A[0].spawnTimer}, {"31A", &gSzak31A[0].spawnTimer},
                                                    {"32A", &gSzak32A[0].spawnTimer}, {"33A", &gSzak33A[0].spawnTimer},
                                                    {"40A", &gSzak40A[0].spawnTimer}, {"41A", &gSzak41A[0].spawnTimer},
                                                    {"40B", &gSzak40B[0].spawnTimer}, {"41B", &gSzak41B[0].spawnTimer}};
  const std::pair<const char*, bool (*)()> spawns[] = {
      {"21A", [] { return AnyAlive(gSzak21A); }},  {"22A", [] { return AnyAlive(gSzak22A); }},
      {"21B", [] { return AnyAlive(gSzak21B); }},  {"22B", [] { return AnyAlive(gSzak22B); }},
      {"51", [] { return gSzak51.alive != 0; }},   {"54A", [] { return gSzak54A.alive != 0; }},
      {"54B", [] { return gSzak54B.alive != 0; }}, {"50B", [] { return gSzak50B.alive != 0; }},
      {"50C", [] { return gSzak50C.alive != 0; }}, {"6D", [] { return AnyAlive(gSzak6D); }},
      {"6E", [] { return AnyAlive(gSzak6E); }},    {"13A", [] { return AnyAlive(gSzak13A); }},
      {"13B", [] { return AnyAlive(gSzak13B); }},  {"12", [] { return AnyAlive(gSzak12); }},
      {"52A", [] { return AnyAlive(gSzak52A); }},  {"52B", [] { return AnyAlive(gSzak52B); }}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    gFrameSeconds = 0.0f;
    gStageClock = c.clock;
    std::vector<int32_t> before;
    for (const auto& [name, timer] : ticks) before.push_back(*timer);
    Run(kScene);
    std::string called, expected;
    const std::string list = std::string(" ") + c.called + " ";
    const auto add = [&](const std::string& name, bool now) {
      if (now) called += " " + name;
      if (list.find(" " + name + " ") != std::string::npos) expected += " " + name;
    };
    for (std::size_t i = 0; i < std::size(ticks); ++i) add(ticks[i].first, *ticks[i].second != before[i]);
    for (const auto& [name, comes] : spawns) add(name, comes());
    EXPECT_EQ(called, expected) << c.clock;
  }
}

// Szak51's first wave calls the emitters of groups B and C only in game mode 2 or sub-mode 1 and that of group F
// only in sub-mode 1; its second wave calls all three whatever the modes. An emitter's call counts its tick.
TEST_F(Scene5Test, Szak51sFirstWaveGuardsItsBurstsAndItsSecondDoesNot) {
  struct Case {
    float clock;
    int32_t mode, subMode;
    bool bc, f;
  } const cases[] = {
      {300, 1, 0, false, false},
      {300, 2, 0, true, false},
      {300, 1, 1, true, true},
      {900, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    gGameMode = c.mode;
    gGameSubMode = c.subMode;
    gFrameSeconds = 0.0f;
    gStageClock = c.clock;
    Run(kScene);
    const std::string at = std::to_string(c.clock) + " mode " + std::to_string(c.mode) + "/" +
                           std::to_string(c.subMode);
    EXPECT_NE(gSzak51ShotA[0].tick, 0) << at;
    EXPECT_EQ(gSzak51ShotB[0].tick != 0, c.bc) << at;
    EXPECT_EQ(gSzak51ShotC[0].tick != 0, c.bc) << at;
    EXPECT_EQ(gSzak51ShotF[0].tick != 0, c.f) << at;
  }
}

// Boss5's defeat resets every pool and hands the game to the fourth stage behind a 30-step transition.
TEST_F(Scene5Test, TheDefeatLeadsToTheFourthStage) {
  gStageClock = 2000.0f;
  gBoss5.hp = 0.0f;
  gBoss5.deathTimer = 69.9f;
  gBoss5Shot48[0].active = 1;
  Run(kScene);
  EXPECT_EQ(gScene, Scene::Stage4);
  EXPECT_EQ(gWipeSteps, 30);
  EXPECT_EQ(gWipeKind, 3);
  EXPECT_EQ(gBoss5.hp, kBoss5StartEnergy);
  EXPECT_EQ(gBoss5Shot48[0].active, 0);
}

}  // namespace
