// Checks of a boss's entry that every boss with an entry picture shares: the steps of the picture at the bounds
// of its windows, and the frames of the whole entry at 60 frames a second as the float timer counts them.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/system.h"
#include "game/boss_records.h"
#include "game/parking.h"
#include "stages/boss.h"
#include "unit/draw/draw_fixture.h"

// One step of the entry picture: the timer before it, the picture's record before and after it, and whether the
// picture shows at the middle of the field.
struct IntroStep {
  float timer;
  IntroRecord before, after;
  bool shows;
};

// Each step on a clear back buffer, at 1/64 s a frame, so that each step lands on the bound it names.
inline void ExpectIntroSteps(Boss boss, void (*move)(), IntroRecord& intro, std::span<const IntroStep> steps,
                             uint16_t pictureColour) {
  const BossView& v = BossDescriptionOf(boss).view;
  gFrameSeconds = 1.0f / 64.0f;
  for (const IntroStep& s : steps) {
    intro = s.before;
    *v.scriptTimer = s.timer;
    zoDraw::Clear(0);
    move();
    SCOPED_TRACE(s.timer);
    EXPECT_EQ(intro.x, s.after.x);
    EXPECT_EQ(intro.y, s.after.y);
    EXPECT_EQ(intro.vy, s.after.vy);
    EXPECT_EQ(Back(400, 300) == pictureColour, s.shows);
  }
}

// The frames of a boss's entry from the reset, one step a frame at 1/60 s: the entry picture starts to rise from
// below the field and is gone, the boss is placed above the field at waitY, starts down and settles at y 0 (and
// where it stood the frame before), then every frame on which the timer goes back to its loop point and the
// lowest timer after the first of them.
struct EntryFrames {
  int rises = 0, gone = 0, placed = 0, descends = 0, settles = 0;
  float yBeforeSettling = 0.0f;
  std::vector<int> rewinds;
  float lowestAfterRewind = 1e9f;
};

inline EntryFrames RunEntry(Boss boss, void (*move)(), const IntroRecord& intro, float waitY, int frames) {
  const BossView& v = BossDescriptionOf(boss).view;
  EntryFrames e;
  for (int frame = 1; frame <= frames; ++frame) {
    const float y = *v.y, timer = *v.scriptTimer, introY = intro.y;
    move();
    if (!e.rises && intro.y < introY && introY == 600.0f) e.rises = frame;
    if (!e.gone && e.rises && intro.y == kParkY) e.gone = frame;
    if (!e.placed && *v.y == waitY) e.placed = frame;
    if (!e.descends && e.placed && *v.y > waitY) e.descends = frame;
    if (!e.settles && e.descends && *v.y == 0.0f) {
      e.settles = frame;
      e.yBeforeSettling = y;
    }
    if (*v.scriptTimer < timer) e.rewinds.push_back(frame);
    if (!e.rewinds.empty()) e.lowestAfterRewind = std::min(e.lowestAfterRewind, *v.scriptTimer);
  }
  return e;
}

// The entry of a boss without an entry picture, from the reset at 1/60 s a frame: placed above the field at waitY
// on the first frame, it starts down and settles at y 0 on about the frames given, from about yBeforeSettling,
// then loops every cycle frames without the timer going back below loopPoint.
struct PlainEntry {
  float waitY;
  int frames;
  int descends, settles;
  float yBeforeSettling, yTolerance;
  std::size_t leastRewinds;
  int cycle;
  float loopPoint;
};

inline void ExpectPlainEntry(Boss boss, void (*move)(), const PlainEntry& want) {
  const IntroRecord noIntro{};
  const EntryFrames e = RunEntry(boss, move, noIntro, want.waitY, want.frames);
  EXPECT_EQ(e.placed, 1);
  EXPECT_NEAR(e.descends, want.descends, 1);
  EXPECT_NEAR(e.settles, want.settles, 1);
  EXPECT_NEAR(e.yBeforeSettling, want.yBeforeSettling, want.yTolerance);
  ASSERT_GE(e.rewinds.size(), want.leastRewinds);
  EXPECT_NEAR(e.rewinds[1] - e.rewinds[0], want.cycle, 1);
  EXPECT_GE(e.lowestAfterRewind, want.loopPoint);
}
