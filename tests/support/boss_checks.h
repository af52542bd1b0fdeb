// Checks that every boss on the boss machinery shares: the steps of its script at the bounds of its windows, and
// whether a damage flame's cell stands at a place of the back buffer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "engine/system.h"
#include "game/bosses.h"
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
