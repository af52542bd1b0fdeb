// The eight bosses on the one boss machinery, one table of each boss's own numbers per behaviour: the steps of
// its script at the bounds of its windows, the steps of its entry picture, the frames of its entry and its loop
// at 60 frames a second as the float timer counts them, its damage flames by energy and slide, its lock-on
// sights; and what the machinery does the same for all: a first frame of no time, the flame frame's cycle,
// the hit marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "game/bosses.h"
#include "game/lock_marker.h"
#include "game/object_reset.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kBodyColour = 0x0011, kFlameColour = 0xF800, kSparkColour = 0x001F, kSightColour = 0x07E0,
                   kIntroColour = 0xFFE0;

// Every boss's pictures stood in by pictures of one colour each, on fresh pools at 60 frames a second: the
// bodies at the sizes of their cells, the two flame strips, the sight and the entry pictures.
class BossMachinery : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetObjectsA();
    ResetObjectsB();
    gFrameSeconds = 1.0f / 60.0f;
    zoDraw::Clear(0);
    // clang-format off
    const std::pair<int32_t*, std::pair<int, int>> bodies[] = {
        {&gImgBoss11, {440, 360}}, {&gImgBoss4Body, {440, 380}}, {&gImgBoss31, {460, 380}},
        {&gImgBoss41, {440, 380}}, {&gImgBoss51, {380, 460}},    {&gImgBoss61, {460, 400}},
        {&gImgBoss71, {500, 400}}, {&gImgBoss9Body, {480, 400}},
    };
    // clang-format on
    for (const auto& [handle, size] : bodies) *handle = MakeFilled(size.first, size.second, kBodyColour);
    gImgZbak3b = MakeFilled(800, 80, kFlameColour);
    gImgZbak4b = MakeFilled(800, 80, kSparkColour);
    gImgRock1 = MakeFilled(60, 60, kSightColour);
    gImgBos111 = MakeFilled(480, 480, kIntroColour);
    gImgBos511 = MakeFilled(480, 480, kIntroColour);
  }
};

// ---- The script ----

// One step of a script: the timer before it, where the boss stands and the timer after it, from the boss
// standing at (kAt, kAt). A frame time of 1/64 s steps the timer by 0.15625 and moves each speed of the scripts
// by an exact amount (80 pixels a second by 1.25, 100 by 1.5625, 50 by 0.78125, 40 by 0.625, 78 by 1.21875,
// 77 by 1.203125, 86 by 1.34375, 93 by 1.453125, 104 by 1.625, 60 by 0.9375, 150 by 2.34375, 200 by 3.125), so
// each step lands on the bound it names.
struct ScriptStep {
  float timer;
  float x, y;
  float timerAfter;
};
constexpr float kAt = 100.0f;

// clang-format off
// The sway and the diamond that most bosses fly from 162 to 240, as seen from (kAt, kAt).
#define ZANTOREX_SWAY_AND_DIAMOND_STEPS                                                        \
    {171.0f, kAt, kAt, 171.15625f},                      /* between sways nothing moves */   \
    {172.0f, kAt - 1.25f, kAt, 172.15625f},                                                   \
    {191.0f, kAt + 1.25f, kAt, 191.15625f},                                                   \
    {205.0f, kAt + 1.5625f, kAt + 0.78125f, 205.15625f},                                      \
    {215.0f, kAt - 1.5625f, kAt - 0.78125f, 215.15625f},                                      \
    {225.0f, kAt - 1.5625f, kAt + 0.78125f, 225.15625f},                                      \
    {235.0f, kAt + 1.5625f, kAt - 0.78125f, 235.15625f}

// The steps of the bosses placed above the field just after 60, coming down by `descent` a step from 91 and
// placed at (x, 0) from 135 until the sway starts at 162.
#define ZANTOREX_PLACED_AFTER_60_STEPS(x, y, descent)                                            \
    {59.84375f, kAt, kAt, 60.0f},               /* 60 is outside the placing above the field */ \
    {60.0f, x, y, 60.15625f},                   /* just after 60 it is placed */                \
    {90.0f, kAt, kAt, 90.15625f},               /* between 90 and 91 nothing moves */           \
    {90.84375f, kAt, kAt + descent, 91.0f},     /* the descent from 91 on */                    \
    {134.84375f, x, 0, 135.0f},                 /* at 135 the descent steps, then the placing wins */ \
    {161.84375f, x + 1.25f, 0, 162.0f}          /* at 162 placed, then the first sway step */

constexpr ScriptStep kBoss2Steps[] = {
    ZANTOREX_PLACED_AFTER_60_STEPS(180, -360, 1.25f),
    ZANTOREX_SWAY_AND_DIAMOND_STEPS,
    {240.84375f, kAt, kAt, 138.0f},          // at 241 the timer goes back to the hold; the boss stays
};
constexpr ScriptStep kBoss4Steps[] = {
    {0.0f, 180, -380, 0.15625f},                       // just after 0 it waits above the field
    {29.84375f, 180, -380, 30.0f},                     // still at 30
    {30.0f, kAt, kAt, 30.15625f},                      // between 30 and 31 nothing moves
    {30.84375f, kAt, kAt + 1.21875f, 31.0f},           // the descent from 31 on
    {74.84375f, 180, 0, 75.0f},                        // at 75 the descent steps, then the placing wins
    {100.0f, kAt, kAt, 100.15625f},
    {101.0f, kAt + 1.5625f, kAt + 0.78125f, 101.15625f},  // down-right
    {111.0f, kAt - 1.5625f, kAt - 0.78125f, 111.15625f},  // and back
    {121.0f, kAt - 1.5625f, kAt + 0.78125f, 121.15625f},  // down-left
    {131.0f, kAt + 1.5625f, kAt - 0.78125f, 131.15625f},  // and back
    {140.84375f, 180, 0, 141.0f},
    {161.0f, kAt + 0.625f, kAt, 161.15625f},           // the sway: right, left, right
    {191.0f, kAt - 0.625f, kAt, 191.15625f},
    {251.0f, kAt + 0.625f, kAt, 251.15625f},
    {280.84375f, kAt, kAt, 0.0f},                      // at 281 the timer goes back to the start; the boss stays
};
constexpr ScriptStep kBoss8Steps[] = {
    {0.0f, 170, -380, 0.15625f},                        // above the field
    {30.84375f, 170, -380 + 1.203125f, 31.0f},          // at 31 placed, then the first step down
    {74.84375f, kAt, kAt + 1.203125f, 75.0f},           // at 75 the last step down
    {75.0f, 170, 0, 75.15625f},                         // just after 75 set to (170, 0)
    {160.84375f, 170, 0, 161.0f},                       // up to 161
    {161.0f, kAt, kAt, 161.15625f},                     // between 161 and 162 nothing moves
    {161.84375f, kAt + 1.25f, kAt, 162.0f},             // the sway: right
    {172.0f, kAt - 1.25f, kAt, 172.15625f},             // left
    {191.0f, kAt + 1.25f, kAt, 191.15625f},             // right
    {201.0f, kAt + 1.5625f, kAt + 0.78125f, 201.15625f},  // the diamond: right and down
    {211.0f, kAt - 1.5625f, kAt - 0.78125f, 211.15625f},  // left and up
    {221.0f, kAt - 1.5625f, kAt + 0.78125f, 221.15625f},  // left and down
    {231.0f, kAt + 1.5625f, kAt - 0.78125f, 231.15625f},  // right and up
    {240.84375f, kAt, kAt, 160.0f},                     // at 241 the timer goes back to 160
    {160.0f, 170, 0, 160.15625f},                       // which snaps the boss back to (170, 0)
};
constexpr ScriptStep kBoss5Steps[] = {
    {-0.15625f, kAt, kAt, 0.0f},             // 0 itself is outside the wait above the field
    {0.0f, 180, -480, 0.15625f},             // just after 0 it waits at (180, -480)
    {29.84375f, 180, -480, 30.0f},           // up to 30
    {30.0f, kAt, kAt, 30.15625f},            // between 30 and 31 nothing moves
    {30.84375f, kAt, kAt + 1.625f, 31.0f},   // the descent from 31 on
    {74.84375f, 180, 0, 75.0f},              // at 75 the descent steps, then the settling wins
    {90.0f, kAt, kAt, 90.15625f},            // between 90 and 91 nothing moves
    {91.0f, kAt, kAt + 0.9375f, 91.15625f},
    {115.0f, kAt, kAt, 115.15625f},
    {116.0f, kAt, kAt - 0.9375f, 116.15625f},
    {140.84375f, 180, 0, 141.0f},
    {161.84375f, 181.25f, 0, 162.0f},        // at 162 placed, then the first sway step
    {172.0f, kAt - 1.25f, kAt, 172.15625f},
    {205.0f, kAt + 1.5625f, kAt + 0.78125f, 205.15625f},
    {215.0f, kAt - 1.5625f, kAt - 0.78125f, 215.15625f},
    {225.0f, kAt - 1.5625f, kAt + 0.78125f, 225.15625f},
    {239.84375f, 180, 0, 240.0f},            // the last dive steps, then the placing wins
    {249.84375f, 182.34375f, 0, 250.0f},     // placed, then the wide sway
    {260.5f, kAt, kAt, 260.65625f},          // between 260 and 261 nothing moves
    {265.0f, kAt - 2.34375f, kAt, 265.15625f},
    {295.0f, kAt + 3.125f, kAt + 1.5625f, 295.15625f},
    {305.0f, kAt - 3.125f, kAt - 1.5625f, 305.15625f},
    {315.0f, kAt - 3.125f, kAt + 1.5625f, 315.15625f},
    {329.84375f, kAt + 3.125f, kAt - 1.5625f, 330.0f},
    {330.0f, kAt, kAt, 330.15625f},          // between 330 and 331 nothing moves
    {330.84375f, 180, 0, 80.0f},             // at 331 back to 80, and settled in the same step
};
constexpr ScriptStep kBoss6Steps[] = {
    ZANTOREX_PLACED_AFTER_60_STEPS(210, -460, 1.5625f),
    ZANTOREX_SWAY_AND_DIAMOND_STEPS,
    {240.84375f, kAt, kAt, 151.0f},          // at 241 the timer goes back into the resting window
};
constexpr ScriptStep kBoss7Steps[] = {
    {89.84375f, 170, -400, 90.0f},           // waiting above the field up to 90
    {90.0f, kAt, kAt, 90.15625f},            // between 90 and 91 nothing moves
    {90.84375f, kAt, kAt + 1.25f, 91.0f},    // the descent from 91
    {134.84375f, 170, 0, 135.0f},            // at 135 the descent, then the placing
    {161.84375f, 171.25f, 0, 162.0f},        // at 162 the placing, then the first sway step
    ZANTOREX_SWAY_AND_DIAMOND_STEPS,
    {240.0f, kAt, kAt, 240.15625f},
    {240.84375f, kAt, kAt, 151.0f},          // at 241 the timer goes back into the stop
    {151.0f, 170, 0, 151.15625f},            // which snaps the boss back to (170, 0)
};
constexpr ScriptStep kBoss3Steps[] = {
    ZANTOREX_PLACED_AFTER_60_STEPS(150, -400, 1.453125f),
    {171.0f, kAt, kAt, 171.15625f},            // between sways nothing moves
    {172.0f, kAt - 1.25f, kAt, 172.15625f},
    {191.0f, kAt + 1.25f, kAt, 191.15625f},
    {205.0f, kAt + 1.5625f, kAt, 205.15625f},  // its own sideways legs instead of the diamond
    {215.0f, kAt - 1.5625f, kAt, 215.15625f},
    {225.0f, kAt - 1.5625f, kAt, 225.15625f},
    {235.0f, kAt + 1.5625f, kAt, 235.15625f},
    {240.84375f, 150, 0, 241.0f},              // the rest at (150, 0)
    {249.84375f, 150, 0, 250.0f},
    {250.0f, kAt, kAt, 250.15625f},            // between 250 and 251 nothing moves
    {260.0f, kAt + 1.5625f, kAt, 260.15625f},  // the wide sway
    {280.0f, kAt - 1.5625f, kAt, 280.15625f},
    {300.0f, kAt - 1.5625f, kAt, 300.15625f},
    {330.0f, kAt, kAt, 330.15625f},            // between 330 and 331 nothing moves
    {330.84375f, kAt, kAt, 145.0f},            // at 331 the timer goes back into the hold
    {145.0f, 150, 0, 145.15625f},              // which snaps the boss back to (150, 0)
};
constexpr ScriptStep kBoss9Steps[] = {
    {29.84375f, 160, -400, 30.0f},             // at 30 still put above the field
    {30.0f, kAt, kAt, 30.15625f},              // between 30 and 31 nothing moves
    {30.84375f, kAt, kAt + 1.34375f, 31.0f},   // the descent from 31
    {74.84375f, 160, 0, 75.0f},                // set at y 0 from 75
    {99.84375f, 160, 0, 100.0f},
    {100.0f, kAt, kAt, 100.15625f},            // between 100 and 101 nothing moves
    {100.84375f, kAt + 0.625f, kAt, 101.0f},
    {131.0f, kAt - 0.625f, kAt, 131.15625f},
    {191.0f, kAt + 0.625f, kAt, 191.15625f},
    {219.84375f, kAt + 0.625f, kAt, 220.0f},
    {220.0f, kAt, kAt, 220.15625f},
    {220.84375f, kAt, kAt, 80.0f},             // at 221 the timer goes back to 80, after the other rows
    {80.0f, 160, 0, 80.15625f},
};
// clang-format on
#undef ZANTOREX_SWAY_AND_DIAMOND_STEPS
#undef ZANTOREX_PLACED_AFTER_60_STEPS

struct ScriptCase {
  Boss boss;
  void (*move)();
  std::span<const ScriptStep> steps;
};
const ScriptCase kScripts[] = {
    {Boss::Boss2, MoveBoss2, kBoss2Steps}, {Boss::Boss4, MoveBoss4, kBoss4Steps}, {Boss::Boss8, MoveBoss8, kBoss8Steps},
    {Boss::Boss5, MoveBoss5, kBoss5Steps}, {Boss::Boss6, MoveBoss6, kBoss6Steps}, {Boss::Boss7, MoveBoss7, kBoss7Steps},
    {Boss::Boss3, MoveBoss3, kBoss3Steps}, {Boss::Boss9, MoveBoss9, kBoss9Steps},
};

TEST_F(BossMachinery, EachScriptRowActsInsideItsOwnBounds) {
  gFrameSeconds = 1.0f / 64.0f;
  for (const ScriptCase& c : kScripts) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    const BossView& v = BossDescriptionOf(c.boss).view;
    for (const ScriptStep& s : c.steps) {
      *v.x = *v.y = kAt;
      *v.scriptTimer = s.timer;
      c.move();
      EXPECT_EQ(*v.x, s.x) << "from " << s.timer;
      EXPECT_EQ(*v.y, s.y) << "from " << s.timer;
      EXPECT_EQ(*v.scriptTimer, s.timerAfter) << "from " << s.timer;
    }
  }
}

// A first frame in which no time passes leaves the timer at 0: only a script with a row that holds 0 itself
// places its boss; the others stay parked that frame.
TEST_F(BossMachinery, AFirstFrameOfNoTimePlacesOnlyABossWhoseScriptHoldsZero) {
  gFrameSeconds = 0.0f;
  for (const ScriptCase& c : kScripts) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    const BossView& v = BossDescriptionOf(c.boss).view;
    c.move();
    const bool placed = c.boss == Boss::Boss7;  // waits above the field from 0 on, 0 included
    EXPECT_EQ(*v.x, placed ? 170.0f : kParkX);
    EXPECT_EQ(*v.y, placed ? -400.0f : kParkY);
  }
}

// ---- The entry picture ----

// One step of the entry picture at 1/64 s: the timer before it, the picture's record before and after it, and
// whether the picture shows at the middle of the field.
struct IntroStep {
  float timer;
  IntroRecord before, after;
  bool shows;
};
// clang-format off
// Boss2's stands below the field up to 20, rises from just after 21 to 59 at 400 a second, is drawn where the
// previous step left it, and is parked once its top has passed -480.
constexpr IntroStep kBoss2IntroSteps[] = {
    {0.0f, {kParkX, kParkY, 0, 0}, {160, 600, 0, 400}, false},     // drawn where it was parked, then stood
    {20.84375f, {160, 100, 0, 400}, {160, 100, 0, 400}, false},    // at 21 nothing
    {21.0f, {160, 100, 0, 400}, {160, 93.75f, 0, 400}, true},      // drawn at 100, then up by 400 / 64
    {50.0f, {160, -473, 0, 400}, {160, -479.25f, 0, 400}, false},
    {50.0f, {160, -474, 0, 400}, {kParkX, kParkY, 0, 0}, false},
    {58.84375f, {160, 100, 0, 400}, {160, 93.75f, 0, 400}, true},  // at 59 still
    {59.0f, {160, 100, 0, 400}, {160, 100, 0, 400}, false},        // past 59 no more
};
// Boss3's (the body's own picture) stands just below the field up to 13 and rises at 500 a second after 14.
constexpr IntroStep kBoss3IntroSteps[] = {
    {0.0f, {kParkX, kParkY, 0, 0}, {150, 600, 0, 500}, false},
    {12.84375f, {150, 600, 0, 500}, {150, 600, 0, 500}, false},    // at 13 it still stands
    {13.84375f, {150, 100, 0, 500}, {150, 100, 0, 500}, false},    // at 14 nothing
    {14.0f, {150, 100, 0, 500}, {150, 92.1875f, 0, 500}, true},    // drawn at 100, then up by 500 / 64
    {40.0f, {150, -472, 0, 500}, {150, -479.8125f, 0, 500}, false},
    {40.0f, {150, -473, 0, 500}, {kParkX, kParkY, 0, 0}, false},
    {58.84375f, {150, 100, 0, 500}, {150, 92.1875f, 0, 500}, true},  // at 59 still
    {59.0f, {150, 100, 0, 500}, {150, 100, 0, 500}, false},          // past 59 no more
};
// clang-format on

TEST_F(BossMachinery, TheEntryPicturesStandRiseAndAreParkedOnceGone) {
  struct Case {
    Boss boss;
    void (*move)();
    IntroRecord& intro;
    std::span<const IntroStep> steps;
    uint16_t colour;
  };
  const Case cases[] = {
      {Boss::Boss2, MoveBoss2, gBoss2Intro, kBoss2IntroSteps, kIntroColour},
      {Boss::Boss3, MoveBoss3, gBoss3Intro, kBoss3IntroSteps, kBodyColour},
  };
  gFrameSeconds = 1.0f / 64.0f;
  for (const Case& c : cases) {
    const BossView& v = BossDescriptionOf(c.boss).view;
    for (const IntroStep& s : c.steps) {
      SCOPED_TRACE(static_cast<int>(c.boss));
      SCOPED_TRACE(s.timer);
      c.intro = s.before;
      *v.scriptTimer = s.timer;
      zoDraw::Clear(0);
      c.move();
      EXPECT_EQ(c.intro.x, s.after.x);
      EXPECT_EQ(c.intro.y, s.after.y);
      EXPECT_EQ(c.intro.vy, s.after.vy);
      EXPECT_EQ(Back(400, 300) == c.colour, s.shows);
    }
  }
}

// ---- The entry and the loop at 60 frames a second ----

// From the reset, one step a frame at 1/60 s, as the float timer counts it (not the closed forms 6 s, 2.1 s...):
// the frames on which the entry picture starts to rise from below the field, is gone, and shows over the middle
// of the field; on which the boss is placed above the field at waitY, starts down and settles at y 0, where it
// stood the frame before; the first frame on which the timer goes back to its loop point and the frames between
// the first two; the lowest timer after that (the entry runs once) and where the boss stands on the frame after
// every rewind.
struct EntryFrames {
  int rises, gone, introShows;
  int placed, descends, settles;
  int firstRewind, cycle;
  bool operator==(const EntryFrames&) const = default;
};
std::ostream& operator<<(std::ostream& out, const EntryFrames& e) {
  return out << "rises " << e.rises << ", gone " << e.gone << ", shows " << e.introShows << ", placed " << e.placed
             << ", descends " << e.descends << ", settles " << e.settles << ", first rewind " << e.firstRewind
             << ", cycle " << e.cycle;
}
struct EntryCase {
  Boss boss;
  void (*move)();
  IntroRecord* intro;
  uint16_t introColour;
  float waitY;
  EntryFrames frames;
  float yBeforeSettling, yTolerance;
  float loopPoint;
  float restX, restY;
};
// clang-format off
const EntryCase kEntries[] = {
    // Boss2: 352 pixels down in 4.4 seconds; a cycle of 10.3 seconds.
    {Boss::Boss2, MoveBoss2, &gBoss2Intro, kIntroColour, -360, {127, 289, 73, 360, 547, 811, 1446, 618}, -8.0f, 0.01f,
     138, 180, 0},
    // Boss4: 263 frames at 78 pixels a second; its whole script again every 28.1 seconds, from the wait above
    // the field.
    {Boss::Boss4, MoveBoss4, nullptr, 0, -380, {0, 0, 0, 1, 187, 450, 1686, 1686}, -380.0f + 263 * 78.0f / 60.0f,
     0.01f, 0, 180, -380},
    // Boss8: 3.1 seconds above the field, 263 frames at 77 pixels a second, a cycle of 8.1 seconds.
    {Boss::Boss8, MoveBoss8, nullptr, 0, -380, {0, 0, 0, 1, 187, 450, 1446, 486}, -380.0f + 263 * 77.0f / 60.0f,
     0.01f, 160, 170, 0},
    // Boss5: three seconds of waiting, 263 frames at 104 pixels a second, then a loop of 25 seconds.
    {Boss::Boss5, MoveBoss5, nullptr, 0, -480, {0, 0, 0, 1, 187, 450, 1987, 1507}, -480.0f + 263 * 104.0f / 60.0f,
     0.01f, 80, 180, 0},
    // Boss6: the fly-past 2 seconds below the field, 1080 pixels up at 400 a second, 480 pixels high over the
    // middle of the field; 440 pixels down in 4.4 seconds; a dance of 9 seconds.
    {Boss::Boss6, MoveBoss6, &gBoss6Intro, kIntroColour, -460, {127, 289, 73, 360, 547, 811, 1446, 540}, -20.0f, 0.5f,
     151, 210, 0},
    // Boss7: nine seconds above the field, 4.4 seconds down to about -48, loops of 9 seconds.
    {Boss::Boss7, MoveBoss7, nullptr, 0, -400, {0, 0, 0, 1, 547, 811, 1446, 540}, -48.0f, 1.5f, 151, 170, 0},
    // Boss3: its picture 1080 pixels up at 500 a second; 409 pixels down at 93 a second, past 0, then placed
    // at 0; loops of 18.6 seconds.
    {Boss::Boss3, MoveBoss3, &gBoss3Intro, kBodyColour, -400, {84, 213, 48, 360, 547, 811, 1987, 1117}, 9.2f, 0.1f,
     145, 150, 0},
    // Boss9: three seconds above the field, 4.3 seconds down to about -30, loops of 14.1 seconds.
    {Boss::Boss9, MoveBoss9, nullptr, 0, -400, {0, 0, 0, 1, 187, 450, 1326, 846}, -30.0f, 2.0f, 80, 160, 0},
};
// clang-format on

TEST_F(BossMachinery, TheEntryAndTheLoopsFallOnTheFramesOfTheFloatTimer) {
  constexpr int kFrames = 3600;  // two loops of every boss
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    TearDown();
    SetUp();
    const BossView& v = BossDescriptionOf(c.boss).view;
    const IntroRecord noIntro{};
    const IntroRecord& intro = c.intro ? *c.intro : noIntro;
    EntryFrames e{};
    float yBeforeSettling = 0.0f, lowestAfterRewind = 1e9f;
    std::vector<int> rewinds;
    for (int frame = 1; frame <= kFrames; ++frame) {
      const float y = *v.y, timer = *v.scriptTimer, introY = intro.y;
      zoDraw::Clear(0);
      c.move();
      if (c.intro && Back(400, 300) == c.introColour) ++e.introShows;
      if (!e.rises && intro.y < introY && introY == 600.0f) e.rises = frame;
      if (!e.gone && e.rises && intro.y == kParkY) e.gone = frame;
      if (!e.placed && *v.y == c.waitY) e.placed = frame;
      if (!e.descends && e.placed && *v.y > c.waitY) e.descends = frame;
      if (!e.settles && e.descends && *v.y == 0.0f) {
        e.settles = frame;
        yBeforeSettling = y;
      }
      if (!rewinds.empty() && rewinds.back() == frame - 1) {
        EXPECT_EQ(*v.x, c.restX) << "the frame after the rewind of frame " << frame - 1;
        EXPECT_EQ(*v.y, c.restY) << "the frame after the rewind of frame " << frame - 1;
      }
      if (*v.scriptTimer < timer) rewinds.push_back(frame);
      if (!rewinds.empty()) lowestAfterRewind = std::min(lowestAfterRewind, *v.scriptTimer);
    }
    ASSERT_GE(rewinds.size(), 2u);
    e.firstRewind = rewinds[0];
    e.cycle = rewinds[1] - rewinds[0];
    EXPECT_EQ(e, c.frames);
    EXPECT_NEAR(yBeforeSettling, c.yBeforeSettling, c.yTolerance);
    EXPECT_GE(lowestAfterRewind, c.loopPoint) << "the entry runs once";
  }
}

// Boss5's loop dips from its rest: the dip is the deepest point of the loop.
TEST_F(BossMachinery, Boss5sDipIsTheDeepestPointOfItsLoop) {
  float deepest = 0.0f;
  for (int frame = 1; frame <= 4000; ++frame) {
    MoveBoss5();
    if (frame >= 450) deepest = std::max(deepest, gBoss5.y);
  }
  EXPECT_NEAR(deepest, 145.0f, 1.5f);
}

// ---- The damage flames ----

// A pixel of a flame's 80 by 80 cell: its colour there whenever the flame shows, and not the colour at the
// neighbours named (an edge of the cell that no other flame covers).
struct FlamePixel {
  float upTo;  // the flame shows while 0 < energy <= upTo
  uint16_t colour;
  int x, y;
  std::pair<int, int> clearAt[2];  // offsets of neighbours outside the cell; (0, 0) for none
};
constexpr std::pair<int, int> kAbove{0, -1}, kBelow{0, 1}, kLeft{-1, 0}, kRight{1, 0}, kNone{0, 0};

// A flame by a pixel of its top row, of its bottom row, or of a bottom corner (left or right).
constexpr FlamePixel Top(float upTo, int x, int y, uint16_t colour = kFlameColour) {
  return {upTo, colour, x, y, {kAbove, kNone}};
}
constexpr FlamePixel Bottom(float upTo, int x, int y) { return {upTo, kFlameColour, x, y, {kBelow, kNone}}; }
constexpr FlamePixel BottomCorner(float upTo, int x, int y, std::pair<int, int> side) {
  return {upTo, kFlameColour, x, y, {side, kBelow}};
}

// A pixel of the back buffer and whether the body covers it.
struct BodyPixel {
  int x, y;
  bool body;
};

struct FlameCase {
  Boss boss;
  void (*draw)();
  float x, y;
  int32_t frame;  // each flame slides 28 pixels further down per frame (19 for Boss5's flanks)
  std::vector<FlamePixel> flames;
  std::vector<BodyPixel> body;
};

TEST_F(BossMachinery, FlamesShowByEnergyAndSlideWithTheirFrame) {
  // clang-format off
  const FlameCase cases[] = {
      // Boss2 at frame 2 (56 down): a pair from 90, a lower pair from 70.
      {Boss::Boss2, DrawBoss2, 180, 0, 2,
       {Top(90, 180 + 140, 50 + 56), Top(90, 180 + 220 + 79, 50 + 56), Top(70, 180 + 60, 100 + 56),
        Top(70, 180 + 300 + 79, 100 + 56)},
       {{180 + 10, 10, true}}},
      // Boss4's sparks at frame 3 (84 down): the middle pair from 90, the outer pair from 70; its body 380 high.
      {Boss::Boss4, DrawBoss4, 180, 0, 3,
       {Top(90, 180 + 140, 70 + 84, kSparkColour), Top(90, 180 + 220 + 79, 70 + 84, kSparkColour),
        Top(70, 180 + 60, 20 + 84, kSparkColour), Top(70, 180 + 300 + 79, 20 + 84, kSparkColour)},
       {{180 + 10, 370, true}}},
      // Boss8 at frame 2 (56 down): the middle pair of one strip from 90, the wings of the other from 70.
      {Boss::Boss8, DrawBoss8, 170, 20, 2,
       {Top(90, 170 + 150, 20 + 60 + 56), FlamePixel{90, kFlameColour, 170 + 230 + 79, 20 + 60 + 56, {kNone, kNone}},
        Top(70, 170 + 70, 20 + 10 + 56, kSparkColour), Top(70, 170 + 310, 20 + 10 + 56, kSparkColour)},
       {{190, 25, true}}},
      // Boss5 at frame 2: the middle pair 56 down from 90, the flanks 38 down from 70; its body 380 high.
      {Boss::Boss5, DrawBoss5, 180, 0, 2,
       {Top(90, 180 + 140, 70 + 56), Top(90, 180 + 220 + 79, 70 + 56), Top(70, 180 + 60, 150 + 38),
        Top(70, 180 + 300 + 79, 150 + 38)},
       {{180 + 10, 10, true}, {180 + 10, 379, true}, {180 + 10, 380, false}}},
      // Boss6 at frame 3 (84 down): three flames from 60, at the shoulders and lower in the middle.
      {Boss::Boss6, DrawBoss6, 210, 0, 3,
       {Top(60, 210 + 30, 20 + 84), Top(60, 210 + 270 + 79, 20 + 84), Top(60, 210 + 150, 100 + 84)},
       {{210 + 10, 450, true}}},
      // Boss7 at frame 2 (56 down): three flames from 70; its body 460 by 400.
      {Boss::Boss7, DrawBoss7, 150, 40, 2,
       {Top(70, 150 + 70, 40 + 20 + 56), Top(70, 150 + 310, 40 + 20 + 56), Top(70, 150 + 190, 40 + 100 + 56)},
       {{150 + 455, 40 + 399, true}}},
      // Boss3 at frame 3 (84 down): the middle pair, by their bottom rows, from 90; the edges from 70.
      {Boss::Boss3, DrawBoss3, 200, 50, 3,
       {Bottom(90, 200 + 150 + 79, 50 + 70 + 84 + 79), Bottom(90, 200 + 270, 50 + 70 + 84 + 79),
        Top(70, 200 + 90, 50 + 84), Top(70, 200 + 330 + 79, 50 + 84)},
       {{200 + 5, 55, true}}},
      // Boss9 at frame 1 (28 down): the middle pair, by the outer corners of their bottom rows (the outer
      // flames cover their tops), from 90; the outer pair from 70; its body 400 high.
      {Boss::Boss9, DrawBoss9, 160, 0, 1,
       {BottomCorner(90, 160 + 180, 130 + 28 + 79, kLeft), BottomCorner(90, 160 + 220 + 79, 130 + 28 + 79, kRight),
        Top(70, 160 + 120, 70 + 28), Top(70, 160 + 280, 70 + 28)},
       {{200, 399, true}, {200, 400, false}}},
  };
  // clang-format on
  const auto shows = [](const FlamePixel& f) {
    if (Back(f.x, f.y) != f.colour) return false;
    return std::all_of(std::begin(f.clearAt), std::end(f.clearAt), [&](std::pair<int, int> d) {
      return d == kNone || Back(f.x + d.first, f.y + d.second) != f.colour;
    });
  };
  for (const FlameCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    // Each threshold and just above it, a sliver of energy, none and less than none.
    std::vector<float> energies = {0.5f, 0.0f, -3.0f};
    for (const FlamePixel& f : c.flames) {
      energies.push_back(f.upTo);
      energies.push_back(f.upTo + 0.5f);
    }
    const BossView& v = BossDescriptionOf(c.boss).view;
    for (const float hp : energies) {
      SCOPED_TRACE(hp);
      *v.x = c.x;
      *v.y = c.y;
      *v.hp = hp;
      *v.flameFrame = c.frame;
      zoDraw::Clear(0);
      c.draw();
      for (const FlamePixel& f : c.flames) EXPECT_EQ(shows(f), hp > 0.0f && hp <= f.upTo) << f.x << "," << f.y;
      for (const BodyPixel& b : c.body) EXPECT_EQ(Back(b.x, b.y) == kBodyColour, b.body) << b.x << "," << b.y;
      EXPECT_EQ(*v.flameFrame, c.frame + 1);
    }
  }
}

TEST_F(BossMachinery, TheFlameFrameRunsOnEveryDrawAndCountsItsCycles) {
  struct Case {
    int draws;
    int32_t frame, cycle;
  };
  for (const Case c : {Case{1, 1, 0}, Case{9, 9, 0}, Case{10, 0, 1}, Case{49, 9, 4}, Case{50, 0, 0}}) {
    gBoss2.flameFrame = gBoss2.flameCycle = 0;
    gBoss2.hp = 1020.0f;
    for (int i = 0; i < c.draws; ++i) DrawBoss2();
    EXPECT_EQ(gBoss2.flameFrame, c.frame) << c.draws;
    EXPECT_EQ(gBoss2.flameCycle, c.cycle) << c.draws;
  }
}

TEST_F(BossMachinery, HitMarksOfOneFrameAreConsumedByOneDrawThatLooksTheSame) {
  const auto drawAtRest = [] {
    gBoss2.x = 180.0f;
    gBoss2.y = 0.0f;
    gBoss2.hp = 500.0f;
    gBoss2.flameFrame = 0;
    zoDraw::Clear(0);
    DrawBoss2();
    return plat::HashFrame(zoDraw::BackBufferPixels(), 800, 600, zoDraw::BackBufferPitch());
  };
  const uint64_t unhit = drawAtRest();
  HitBoss2();
  HitBoss2();
  HitBoss2();
  EXPECT_EQ(drawAtRest(), unhit);
  EXPECT_EQ(gBoss2.hitFlag, 0);
  EXPECT_EQ(gBoss2.hitSeen, 1);
}

// ---- The sights ----

// With the boss out of the way: a locked marker of set A shows the sight only for a boss that shows both sets,
// the first marker of set B unlocked shows nothing, its last marker locked shows the sight.
TEST_F(BossMachinery, SightsShowOnTheLockedMarkersOfTheSetsTheBossShows) {
  struct Case {
    Boss boss;
    void (*draw)();
    LockMarker* setA;
    LockMarker* setB;
    int last;
    bool setAShows;
  };
  const Case cases[] = {
      {Boss::Boss2, DrawBoss2, gBoss2LockA, gBoss2LockB, 2, true},
      {Boss::Boss4, DrawBoss4, gBoss4LockA, gBoss4LockB, 2, true},
      {Boss::Boss8, DrawBoss8, gBoss8LockA, gBoss8LockB, 4, true},
      {Boss::Boss5, DrawBoss5, gBoss5LockA, gBoss5LockB, 2, true},
      {Boss::Boss6, DrawBoss6, gBoss6LockA, gBoss6LockB, 4, true},
      {Boss::Boss7, DrawBoss7, gBoss7LockA, gBoss7LockB, 8, false},
      {Boss::Boss3, DrawBoss3, gBoss3LockA, gBoss3LockB, 4, false},
      {Boss::Boss9, DrawBoss9, gBoss9LockA, gBoss9LockB, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.boss));
    *BossDescriptionOf(c.boss).view.y = 2550.0f;
    c.setA[0] = {200, 100, 1, 0};
    c.setA[1] = {500, 100, 0, 0};
    c.setB[0] = {300, 200, 0, 0};
    c.setB[c.last] = {420, 300, 1, 0};
    zoDraw::Clear(0);
    c.draw();
    EXPECT_EQ(Back(230, 130) == kSightColour, c.setAShows);
    EXPECT_NE(Back(530, 130), kSightColour);
    EXPECT_NE(Back(330, 230), kSightColour);
    EXPECT_EQ(Back(450, 330), kSightColour);
  }
}

// ---- The descriptions ----

TEST_F(BossMachinery, EveryBossDescriptionViewsItsOwnRecord) {
  struct Case {
    Boss boss;
    float startEnergy;
  };
  for (const Case c : {Case{Boss::Boss2, kBoss2StartEnergy}, Case{Boss::Boss4, kBoss4StartEnergy},
                       Case{Boss::Boss8, kBoss8StartEnergy}, Case{Boss::Boss5, kBoss5StartEnergy},
                       Case{Boss::Boss6, kBoss6StartEnergy}, Case{Boss::Boss7, kBoss7StartEnergy},
                       Case{Boss::Boss3, kBoss3StartEnergy}, Case{Boss::Boss9, kBoss9StartEnergy}}) {
    EXPECT_EQ(*BossDescriptionOf(c.boss).view.hp, c.startEnergy) << static_cast<int>(c.boss);
  }
}

}  // namespace
