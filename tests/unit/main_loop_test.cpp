// The main loop, the scene switch and the window procedure, driven pass by pass on the headless backend.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "game/options.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "player/continue_prompt.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "support/headless_fixture.h"
#include "support/scene_print.h"

namespace {

// One row for each frame a recording scene ran: its scene, and the gSceneChanged, gLDoubleClick
// and gFrameSeconds that the frame saw.
struct FrameRecord {
  Scene scene;
  int changed;
  uint32_t doubleClick;
  float seconds;
};

// Cleared in SetUp. Its size is the number of the last frame recorded, which is the key gPlan is
// looked up by.
std::vector<FrameRecord> gFrames;
// Work a recording scene does on a given frame number (counted from 1).
std::map<size_t, std::function<void()>> gPlan;

// Records the frame first, then runs any planned work keyed by the new count. A plan entry for
// frame 2 therefore runs inside frame 2, after the frame's state has been captured.
template <int N>
void RecordingScene() {
  gFrames.push_back({SceneOfNumber(N), gSceneChanged, gLDoubleClick, gFrameSeconds});
  if (auto it = gPlan.find(gFrames.size()); it != gPlan.end()) it->second();
}

// Indexed by scene number, with slot 0 empty, so RecordingScene<N> sits where scene N's function
// would be.
constexpr SceneFunction kRecording[kSceneCount + 1] = {
    nullptr,
    RecordingScene<1>,
    RecordingScene<2>,
    RecordingScene<3>,
    RecordingScene<4>,
    RecordingScene<5>,
    RecordingScene<6>,
    RecordingScene<7>,
    RecordingScene<8>,
    RecordingScene<9>,
    RecordingScene<10>,
    RecordingScene<11>,
    RecordingScene<12>,
};

class MainLoopTest : public HeadlessTest {
 protected:
  // Swaps the real scene table for the recording one before StartGame, so the game's scenes never
  // run. gPaused and gContinuePrompt are cleared because other tests change them.
  void SetUp() override {
    HeadlessTest::SetUp();
    std::copy(std::begin(gSceneTable), std::end(gSceneTable), saved_);
    std::copy(std::begin(kRecording), std::end(kRecording), gSceneTable.begin());
    gFrames.clear();
    gPlan.clear();
    gPaused = 0;
    gContinuePrompt = 0;
    char name[] = "zantorex";
    char* argv[] = {name, nullptr};
    ASSERT_TRUE(StartGame(1, argv));
  }
  // Puts the real scene functions back so later tests see the game's table.
  void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), gSceneTable.begin()); }

  // Runs passes until n more frames have run. False when the loop ended first.
  bool RunFrames(size_t n) {
    const size_t target = gFrames.size() + n;
    // A pass can run no frame when the gate is shut. The cap of 1000 passes stops a loop that
    // never reaches a frame from hanging the test.
    for (int pass = 0; pass < 1000 && gFrames.size() < target; ++pass) {
      if (!RunMainLoopPass()) return false;
    }
    // Equality, so running past the target also fails.
    return gFrames.size() == target;
  }

  // Runs passes until the loop ends; false if it does not within a bound.
  static bool RunToEnd() {
    for (int pass = 0; pass < 1000; ++pass) {
      // A pass that returns false means the loop has ended.
      if (!RunMainLoopPass()) return true;
    }
    return false;
  }

  // Queues a platform event for the next pass to handle.
  static void Send(plat::EventType type, int key = 0, bool repeat = false) {
    plat::Event event;
    event.type = type;
    event.key = key;
    event.repeat = repeat;
    plat::headless::Push(event);
  }

  SceneFunction saved_[kSceneCount + 1] = {};
};

}  // namespace

// Frame 1 is Title with the change flag set, and frame 2 is Title without it. Frame 2 switches to
// Menu, so frame 3 is Menu with the flag set. Frame 3 switches to Stage1, so frame 4 is Stage1
// with the flag and frame 5 is Stage1 without it.
TEST_F(MainLoopTest, TheFirstFrameOfEverySceneSeesTheChange) {
  gPlan[2] = [] { ChangeScene(Scene::Menu, 3, 26); };    // a change made inside a frame
  gPlan[3] = [] { ChangeScene(Scene::Stage1, 3, 26); };  // and again on the new scene's first frame
  ASSERT_TRUE(RunFrames(5));
  using enum Scene;
  const std::vector<std::pair<Scene, int>> want = {{Title, 1}, {Title, 0}, {Menu, 1}, {Stage1, 1}, {Stage1, 0}};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(gFrames[i].scene, want[i].first) << "frame " << i + 1;
    EXPECT_EQ(gFrames[i].changed, want[i].second) << "frame " << i + 1;
  }
  // The last ChangeScene asked for 26 wipe steps.
  EXPECT_EQ(gWipeSteps, 26);
  EXPECT_EQ(gWipeStep, -1);
}

TEST_F(MainLoopTest, KeyTReturnsToTheTitleAtOnceWithoutATransition) {
  gScene = Scene::Stage4;
  gPrevScene = Scene::None;
  ASSERT_TRUE(RunFrames(2));
  gMouseControl = 1;
  gInvincible = 1;
  // T takes effect within one frame: the recorded scene is already Title with the change flag set
  // and no wipe running. Mouse control and invincibility are cleared, and keyboard control is set.
  Send(plat::EventType::KeyDown, vk::Letter('T'));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gFrames.back().scene, Scene::Title);
  EXPECT_EQ(gFrames.back().changed, 1);
  EXPECT_EQ(gWipeCounter, 0);
  EXPECT_EQ(gMouseControl, 0u);
  EXPECT_EQ(gInvincible, 0u);
  EXPECT_EQ(gKeyboardControl, 1u);
}

TEST_F(MainLoopTest, ADoubleClickIsSeenByTheNextFrameOnly) {
  ASSERT_TRUE(RunFrames(1));
  // Sent after frame 1, so frame 2 (index 1) sees the double-click and frame 3 (index 2) no longer
  // does.
  Send(plat::EventType::LDoubleClick);
  ASSERT_TRUE(RunFrames(2));
  EXPECT_EQ(gFrames[1].doubleClick, 1u);
  EXPECT_EQ(gFrames[2].doubleClick, 0u);
  EXPECT_EQ(gLButton, 0u) << "the second press of a double-click is not a held button";
}

TEST_F(MainLoopTest, TheGameFreezesInTheBackgroundAndResumesWithAShortFrame) {
  ASSERT_TRUE(RunFrames(3));
  Send(plat::EventType::Deactivate);
  // No frame runs while the window is inactive, however many passes go by.
  for (int pass = 0; pass < 200; ++pass) RunMainLoopPass();  // each idle wait lets a virtual frame go by
  EXPECT_EQ(gFrames.size(), 3u);
  Send(plat::EventType::Activate);
  ASSERT_TRUE(RunFrames(1));
  // The first frame after reactivation reports at most one period, not the time spent in the
  // background.
  EXPECT_LE(gFrames.back().seconds, 0.017f);
}

TEST_F(MainLoopTest, SPausesOnEveryRepeatButNotUnderTheContinuePrompt) {
  // Three presses, two of them auto-repeats, leave gPaused at 1. With the continue prompt up, a
  // fourth press leaves it where it was.
  Send(plat::EventType::KeyDown, vk::Letter('S'));
  Send(plat::EventType::KeyDown, vk::Letter('S'), true);
  Send(plat::EventType::KeyDown, vk::Letter('S'), true);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gPaused, 1u);
  gContinuePrompt = 1;
  Send(plat::EventType::KeyDown, vk::Letter('S'), true);
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gPaused, 1u);
}

TEST_F(MainLoopTest, ReleasingAnotherKeyClearsTheCurrentKey) {
  // A is still held when B is released, yet gKey is cleared. gLastKey keeps B.
  Send(plat::EventType::KeyDown, vk::Letter('A'));
  Send(plat::EventType::KeyDown, vk::Letter('B'));
  Send(plat::EventType::KeyUp, vk::Letter('B'));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gKey, 0u);
  EXPECT_EQ(gLastKey, static_cast<uint32_t>(vk::Letter('B')));
  Send(plat::EventType::KeyUp, vk::Letter('A'));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gKey, 0u);
}

TEST_F(MainLoopTest, SystemKeysAreSwallowed) {
  // A system key press neither reaches gKey nor opens a box. With gAltKeyMode 2, only Alt is
  // swallowed and F4 gets through.
  Send(plat::EventType::SysKeyDown, vk::Function(4));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gKey, 0u);
  EXPECT_FALSE(plat::headless::Boxes().size() > 0);
  gAltKeyMode = 2;  // only Alt itself swallowed
  Send(plat::EventType::SysKeyDown, vk::kAlt);
  Send(plat::EventType::SysKeyDown, vk::Function(4));
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gKey, static_cast<uint32_t>(vk::Function(4)));
}

TEST_F(MainLoopTest, EscQuitsOnceAndEndsTheLoop) {
  ASSERT_TRUE(RunFrames(1));
  // Escape ends the loop with the quit handled once (gQuitDone 1), gQuitState 2 and the window
  // closed. A close request from outside, in the next test, must end the same way.
  Send(plat::EventType::KeyDown, vk::kEscape);
  EXPECT_TRUE(RunToEnd());
  EXPECT_EQ(gQuitDone, 1u);
  EXPECT_EQ(gQuitState, 2u);
  EXPECT_FALSE(plat::headless::WindowOpen());
}

TEST_F(MainLoopTest, ACloseFromOutsideQuitsTheSameWay) {
  Send(plat::EventType::CloseRequest);
  EXPECT_TRUE(RunToEnd());
  EXPECT_EQ(gQuitDone, 1u);
  EXPECT_EQ(gQuitState, 2u);
}

TEST_F(MainLoopTest, AScenelessNumberRunsNothingButKeepsTheLoopGoing) {
  // The table has entries up to kSceneCount. For a scene number past it, passes keep returning
  // true without calling any scene.
  gScene = SceneOfNumber(13);
  for (int pass = 0; pass < 20; ++pass) ASSERT_TRUE(RunMainLoopPass());
  EXPECT_TRUE(gFrames.empty());
  gScene = Scene::Boss9Stage;  // an alternative stage runs like any other when put in place by hand
  ASSERT_TRUE(RunFrames(1));
  EXPECT_EQ(gFrames.back().scene, Scene::Boss9Stage);
}

TEST_F(MainLoopTest, BlinkIsOnForASecondThenOffForAFifth) {
  const uint32_t start = NowMs();
  std::vector<std::pair<uint32_t, uint32_t>> changes;  // (ms since start, new value)
  uint32_t last = gBlink;
  // Runs for 2.5 virtual seconds, logging each change of gBlink together with the time it
  // happened.
  while (NowMs() - start < 2500) {
    RunMainLoopPass();
    if (gBlink != last) changes.emplace_back(NowMs() - start, gBlink);
    last = gBlink;
  }
  ASSERT_GE(changes.size(), 3u);
  // Changes come at about 1000 ms (off), 1200 ms (on) and 2200 ms (off). Each tolerance grows by
  // one frame, because every change can land up to a frame late.
  EXPECT_NEAR(changes[0].first, 1000, 17);
  EXPECT_EQ(changes[0].second, 0u);
  EXPECT_NEAR(changes[1].first, 1200, 34);
  EXPECT_NEAR(changes[2].first, 2200, 51);
}

TEST(SingleInstance, ASecondCopyRaisesTheFirstAndEnds) {
  plat::Init(plat::Backend::Headless);
  plat::headless::SetOtherCopyRunning(true);
  char name[] = "zantorex";
  char* argv[] = {name, nullptr};
  // With another copy reported as running, GameMain raises that copy once and returns 0 without
  // opening a window.
  EXPECT_EQ(GameMain(1, argv), 0);
  EXPECT_EQ(plat::headless::RaiseCount(), 1);
  EXPECT_FALSE(plat::headless::WindowOpen());
  EXPECT_EQ(gMutexName, "ZANTOREX:ZoMutex");
  plat::headless::SetOtherCopyRunning(false);
}
