// Checks that every boss on the boss machinery shares: the steps of its script at the bounds of its windows, and
// whether a damage flame's cell stands at a place of the back buffer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "game/bosses.h"
#include "game/lock_marker.h"
#include "game/object_reset.h"
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "unit/draw/draw_fixture.h"

// One step of a script: the timer before it, where the boss stands and the timer after it.
struct ScriptStep {
  float timer;
  float x, y;
  float timerAfter;
};

// Each step from the boss standing at (start, start). A frame time of 1/64 s steps the timer by 0.15625 and moves
// most speeds by exact amounts, so each step lands on the bound it names.
inline void ExpectScriptSteps(Boss boss, void (*move)(), std::span<const ScriptStep> steps, float start) {
  const BossView& v = BossDescriptionOf(boss).view;
  gFrameSeconds = 1.0f / 64.0f;
  for (const ScriptStep& s : steps) {
    *v.x = *v.y = start;
    *v.scriptTimer = s.timer;
    move();
    EXPECT_EQ(*v.x, s.x) << "from " << s.timer;
    EXPECT_EQ(*v.y, s.y) << "from " << s.timer;
    EXPECT_EQ(*v.scriptTimer, s.timerAfter) << "from " << s.timer;
  }
}

// A flame's 80 by 80 cell drawn in one colour: its top-left corner at (x, y), nothing of it just above.
inline bool FlameCornerAt(int x, int y, uint16_t colour) { return Back(x, y) == colour && Back(x, y - 1) != colour; }

// A boss's draw on fresh pools, its pictures stood in by pictures of one colour each; the game's handles come back
// after the test.
class BossDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = 1.0f / 60.0f;
    zoDraw::Clear(0);
  }
  void TearDown() override {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) *it->first = it->second;
    DrawTest::TearDown();
  }
  // The picture handle global shows w by h pixels of one colour for the rest of the test.
  void StandIn(int32_t& handle, int w, int h, uint16_t colour) {
    saved_.emplace_back(&handle, handle);
    handle = MakeFilled(w, h, colour);
  }

 private:
  std::vector<std::pair<int32_t*, int32_t>> saved_;
};

// A boss whose body, flame strip and sight each show one colour of their own: Boss7Test is
// BossPicturesTest<gImgBoss61, 460, 400>.
template <int32_t& Body, int Width, int Height>
class BossPicturesTest : public BossDrawTest {
 protected:
  static constexpr uint16_t kBodyColour = 0x0011, kFlameColour = 0xF800, kSightColour = 0x07E0;

  void SetUp() override {
    BossDrawTest::SetUp();
    StandIn(Body, Width, Height, kBodyColour);
    StandIn(gImgZbak3b, 800, 80, kFlameColour);
    StandIn(gImgRock1, 60, 60, kSightColour);
  }

  // A boss that shows the sights of its second set of markers only: an unlocked marker and every marker of the
  // first set show nothing, a locked one of the second set (its last) shows the sight.
  static void ExpectSightsOfTheSecondSetOnly(LockMarker* setA, LockMarker* setB, int last, void (*draw)()) {
    setA[0] = {200, 100, 1, 0};
    setB[0] = {300, 200, 0, 0};
    setB[last] = {420, 300, 1, 0};
    draw();
    EXPECT_NE(Back(230, 130), kSightColour);
    EXPECT_NE(Back(330, 230), kSightColour);
    EXPECT_EQ(Back(450, 330), kSightColour);
  }
};
