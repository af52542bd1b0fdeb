/*
 * Exercises the engine's system layer on the headless platform, whose clock, key events, message
 * boxes and wall time the tests drive directly. Numbered waits are armed against a 32-bit
 * millisecond clock and polled or blocked on. Key edge states come from platform events drained
 * each frame and are silenced while gWipeCounter is nonzero. The tests also cover quitting through
 * one close request, key strokes reported on release, the app path under an optional data root,
 * question boxes, and the date.
 */
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "support/headless_fixture.h"

using SystemTest = HeadlessTest;

// Numbers 0, 11 and -1 each return 0 and put up one box per call. The error flag ends at 1, and
// slot 10 lands in gWaits[9], so the numbers run from 1.
TEST_F(SystemTest, WaitNumbersOutsideOneToTenShowTheBoxAndFail) {
  for (int n : {0, 11, -1}) {
    plat::headless::ClearBoxes();
    EXPECT_EQ(zoSystem::SetWait(n, 100), 0);
    EXPECT_EQ(zoSystem::InitWait(n), 0);
    const auto& boxes = plat::headless::Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "エラー発生");
    EXPECT_EQ(boxes[0].text, "zoSystem::SetWait : ウェイトNoが範囲外です");
    EXPECT_EQ(boxes[1].text, "zoSystem::InitWait : ウェイトNoが範囲外です");
  }
  EXPECT_EQ(zoSystem::GetError(), 1);
  EXPECT_EQ(zoSystem::SetWait(10, 100), 1);
  EXPECT_TRUE(gWaits[9].armed);
}

// A wait armed for 100 ms is not over at 99 ms and is over at exactly 100. InitWait disarms it
// again.
TEST_F(SystemTest, WaitIsOverFromItsDeadlineMillisecond) {
  EXPECT_EQ(zoSystem::IsWaitOver(3), 0) << "never armed";
  zoSystem::SetWait(3, 100);
  plat::headless::AdvanceMs(99);
  EXPECT_EQ(zoSystem::IsWaitOver(3), 0);
  plat::headless::AdvanceMs(1);
  EXPECT_EQ(zoSystem::IsWaitOver(3), 1);
  zoSystem::InitWait(3);
  EXPECT_EQ(zoSystem::IsWaitOver(3), 0) << "disarmed";
}

// The clock starts 256 ms before the 32-bit wrap, so the deadline reads 0x100. A plain comparison
// would find it over at once, because the start reads larger. After 0x100 ms the clock reads 0 and
// the wait is not over; after another 0x100 it is.
TEST_F(SystemTest, WaitSurvivesTheWrapOfTheMillisecondClock) {
  plat::headless::SetMillisOffset(0xFFFFFF00u);
  zoSystem::SetWait(1, 0x200);  // the deadline lies past the wrap
  plat::headless::AdvanceMs(0x100);
  EXPECT_EQ(zoSystem::IsWaitOver(1), 0);
  plat::headless::AdvanceMs(0x100);
  EXPECT_EQ(zoSystem::IsWaitOver(1), 1);
}

// Wait(30) returns only after more than 30 ms have passed. It zeroes gFrameSeconds and stamps
// gLastGateTime with the current time.
TEST_F(SystemTest, BlockingWaitEndsStrictlyPastItsDeadlineAndResetsTheFrameTime) {
  const uint32_t start = NowMs();
  gFrameSeconds = 0.5f;
  zoSystem::Wait(30);
  EXPECT_GT(NowMs() - start, 30u);
  EXPECT_EQ(gFrameSeconds, 0.0f);
  EXPECT_EQ(gLastGateTime, NowMs());
}

namespace {
struct KeyCase {
  const char* name;
  std::vector<bool> down;       // the key's state in each frame
  std::vector<int32_t> expect;  // the edge state read in that frame
};
}  // namespace

// A press reads 1, holding reads 3, the release frame reads 2, and after that the key reads 0. A
// press right after a release goes straight from 2 to 3.
TEST_F(SystemTest, KeyEdgeStates) {
  const KeyCase cases[] = {
      {"held three frames", {true, true, true, false, false}, {1, 3, 3, 2, 0}},
      {"pressed again right after the release", {true, true, false, true}, {1, 3, 2, 3}},
      {"tapped for one frame", {true, false, false}, {1, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int32_t state = 0;
    bool isDown = false;
    for (size_t frame = 0; frame < c.down.size(); ++frame) {
      // An event is pushed only on a change, so each transition arrives once.
      if (c.down[frame] != isDown) plat::headless::PushKey(vk::kLeft, c.down[frame]);
      isDown = c.down[frame];
      DrainEvents();
      zoSystem::UpdateKeyState(vk::kLeft, &state);
      EXPECT_EQ(state, c.expect[frame]) << "frame " << frame;
    }
    // Releasing the key lets the next case start with it up.
    plat::headless::PushKey(vk::kLeft, false);
    DrainEvents();
  }
}

// A held key reads 0 for as long as a transition runs. Once gWipeCounter is 0, it reads 1, as a
// fresh press does.
TEST_F(SystemTest, KeysReadZeroWhileATransitionRunsAndOneAfterIt) {
  int32_t state = 0;
  plat::headless::PushKey(vk::kShift, true);
  DrainEvents();
  gWipeCounter = 5;
  zoSystem::UpdateKeyState(vk::kShift, &state);
  EXPECT_EQ(state, 0);
  zoSystem::UpdateKeyState(vk::kShift, &state);
  EXPECT_EQ(state, 0);
  gWipeCounter = 0;
  zoSystem::UpdateKeyState(vk::kShift, &state);
  EXPECT_EQ(state, 1);
}

// A second Quit still returns 1, but only one close request is posted, and gQuitState ends at 2.
TEST_F(SystemTest, QuitRunsOnceAndPostsOneCloseRequest) {
  EXPECT_EQ(zoSystem::Quit(), 1);
  EXPECT_EQ(zoSystem::Quit(), 1);
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, plat::EventType::CloseRequest);
  EXPECT_EQ(gQuitState, 2u);
}

TEST_F(SystemTest, QuitAfterACloseRequestPostsNone) {
  gQuitState = 1;
  zoSystem::Quit();
  EXPECT_TRUE(DrainEvents().empty());
}

// The list ends at 0. The first call arms, a listed key reads 0 while held, and it is returned on
// release, which also clears gLastKey. A key not in the list is never returned.
TEST_F(SystemTest, KeyStrokeIsReportedOnceTheKeyIsReleased) {
  const int keys[] = {vk::kEnter, vk::kSpace, 0};
  EXPECT_EQ(zoSystem::GetKeyStroke(keys), 0);  // arms
  gKey = gLastKey = vk::kSpace;
  EXPECT_EQ(zoSystem::GetKeyStroke(keys), 0);  // seen, still held
  gKey = 0;
  EXPECT_EQ(zoSystem::GetKeyStroke(keys), vk::kSpace);
  EXPECT_EQ(gLastKey, 0u);
  gKey = gLastKey = vk::Letter('Q');  // not in the list
  EXPECT_EQ(zoSystem::GetKeyStroke(keys), 0);
  gKey = 0;
  EXPECT_EQ(zoSystem::GetKeyStroke(keys), 0);
}

// With a data root set, GetAppPath(1) gives the root, then the program folder's last name, then
// '/'.
TEST_F(SystemTest, AppPathIsTheProgramFolderUnlessADataRootIsSet) {
  gDataRoot.clear();
  const std::string plain = zoSystem::GetAppPath(0);
  EXPECT_EQ(plain.back(), '/');
  EXPECT_EQ(zoSystem::GetAppPath(1), plain);
  gDataRoot = "/srv/games";
  const std::string rooted = zoSystem::GetAppPath(1);
  const std::string folder = plain.substr(0, plain.size() - 1);
  EXPECT_EQ(rooted, "/srv/games/" + folder.substr(folder.rfind('/') + 1) + "/");
  gDataRoot.clear();
}

// The format is filled printf-style and a newline is added. The second question, with no answer
// queued, returns 0.
TEST_F(SystemTest, QuestionTakesTheAnswerAndResetsTheFrameTime) {
  plat::headless::QueueAnswer(1);
  gFrameSeconds = 0.3f;
  EXPECT_EQ(zoSystem::Question("%s %d", "continue", 3), 1);
  EXPECT_EQ(gFrameSeconds, 0.0f);
  EXPECT_EQ(zoSystem::Question("again"), 0);
  ASSERT_EQ(plat::headless::Boxes().size(), 2u);
  EXPECT_EQ(plat::headless::Boxes()[0].caption, "メッセージ");
  EXPECT_EQ(plat::headless::Boxes()[0].text, "continue 3\n");
}

TEST_F(SystemTest, WeekdayNamesAreShiftJis) {
  plat::headless::SetWallSeconds(946684800 + 12 * 3600);  // Saturday 2000-01-01, noon UTC
  int year = 0, month = 0, day = 0;
  // Two bytes of the name plus the terminator.
  char name[3] = {};
  zoSystem::GetDate(&year, &month, &day, name);
  EXPECT_EQ(year, 2000);
  EXPECT_STREQ(name, "\x93\x79");  // 土
  // Always -1 on this platform.
  EXPECT_EQ(zoSystem::GetWindowsVersion(), -1);
}
