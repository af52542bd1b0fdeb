// Checks that every boss on the boss machinery shares: the steps of its script at the bounds of its windows, and
// whether a damage flame's cell stands at a place of the back buffer.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>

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

// A boss's body, the flame strip and the sight each in a colour of its own, on a fresh game at 60 frames a
// second: Boss7Test is BossPicturesTest<gImgBoss61, 460, 400>.
constexpr uint16_t kBodyColour = 0x0011, kFlameColour = 0xF800, kSightColour = 0x07E0;

template <int32_t& Body, int Width, int Height>
class BossPicturesTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    saved_ = {Body, gImgZbak3b, gImgRock1};
    Body = MakeFilled(Width, Height, kBodyColour);
    gImgZbak3b = MakeFilled(800, 80, kFlameColour);
    gImgRock1 = MakeFilled(60, 60, kSightColour);
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = 1.0f / 60.0f;
    zoDraw::Clear(0);
  }
  void TearDown() override {
    Body = saved_[0];
    gImgZbak3b = saved_[1];
    gImgRock1 = saved_[2];
    DrawTest::TearDown();
  }

 private:
  std::array<int32_t, 3> saved_{};
};

// A boss that shows the sights of its second set of markers only: an unlocked marker and every marker of the
// first set show nothing, a locked one of the second set (its last) shows the sight.
inline void ExpectSightsOfTheSecondSetOnly(LockMarker* setA, LockMarker* setB, int last, void (*draw)()) {
  setA[0] = {200, 100, 1, 0};
  setB[0] = {300, 200, 0, 0};
  setB[last] = {420, 300, 1, 0};
  draw();
  EXPECT_NE(Back(230, 130), kSightColour);
  EXPECT_NE(Back(330, 230), kSightColour);
  EXPECT_EQ(Back(450, 330), kSightColour);
}
