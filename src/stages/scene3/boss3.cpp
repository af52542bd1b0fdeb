// Boss3, the second stage's boss: a 500 by 400 hull. A copy of its picture rises through the field first; then
// the boss waits above the top edge, comes down to (150, 0) and sways from side to side in a loop of 18.6
// seconds that always starts again from (150, 0).
#include "game/picture_catalogue.h"
#include "stages/boss.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The entry picture stands just below the field for 1.4 seconds, then rises at
// 500 pixels a second; the boss is put above the field 6 seconds into its window and comes down at 93 pixels a
// second from 9.1 to 13.5 seconds. At 135 both the descent and the placement act: the placement, later in the
// list, wins. The loop runs 145 to 331: a short sway at 80, a sway at 100, a rest at (150, 0), a wide sway at
// 100. Between the windows (13 to 14, 59 to 60, 90 to 91, 171 to 172...) nothing moves.
// clang-format off
constexpr ScriptRow kScript[] = {
    {Closed(0, 13), ShowIntro(150, 600, 500)},
    {AfterUpTo(14, 59), RiseIntro(150)},
    {AfterUpTo(60, 90), Place(150, -400)},
    {Closed(91, 135), Move(0, 93)},
    {Closed(135, 162), Place(150, 0)},
    {Closed(162, 171), Move(80, 0)},
    {Closed(172, 190), Move(-80, 0)},
    {Closed(191, 200), Move(80, 0)},
    {Closed(201, 210), Move(100, 0)},
    {Closed(211, 220), Move(-100, 0)},
    {Closed(221, 230), Move(-100, 0)},
    {Closed(231, 240), Move(100, 0)},
    {Closed(241, 250), Place(150, 0)},
    {Closed(251, 270), Move(100, 0)},
    {Closed(271, 290), Move(-100, 0)},
    {Closed(291, 310), Move(-100, 0)},
    {Closed(311, 330), Move(100, 0)},
    {From(331), Rewind(145)},
};
// clang-format on

// Two flames over the middle of the hull from 90 energy down, two more at its edges from 70, each sliding 28
// pixels a frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 150, .dy = 70, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 270, .dy = 70, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 90, .dy = 0, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 330, .dy = 0, .slide = 28},
};

}  // namespace

const BossDescription kBoss3Description = {
    .view = ViewOf(gBoss3),
    .script = kScript,
    .intro = {&gBoss3Intro, {&gImgBoss71, 500, 400}},
    .body = {&gImgBoss71, 500, 400},
    .flames = kFlames,
    .sights = {nullptr, gBoss3LockB, 5},
    .defeat = {.big = gBoss3BigBlasts,
               .small = gBoss3SmallBlasts,
               .spreadX = 500,
               .bigSpreadY = 350,
               .smallSpreadY = 350,
               .nextScene = Scene::Stage3,
               .wipeSteps = 60},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss3Description, MoveBoss3, DrawBoss3, DefeatBoss3)
