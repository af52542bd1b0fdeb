// Boss9, the boss of the scene-9 stage: a 480 by 400 fortress, wider than the field, so the clip cuts both of its
// sides. It waits above the field for three seconds, comes down to (160, 0) and then sways from side to side, a
// loop of 14.1 seconds that always starts again from (160, 0).
#include "game/picture_catalogue.h"
#include "stages/boss.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The descent runs at 86 pixels a second from 3.1 to 7.4 seconds and the boss is
// set at y 0 from 7.5; the loop runs 80 to 221: two seconds at (160, 0), then 3 seconds right, 6 left and 3
// right at 40 pixels a second. Between the windows (30 to 31, 74 to 75...) nothing moves.
// clang-format off
constexpr ScriptRow kScript[] = {
    {AfterUpTo(0, 30), Place(160, -400)},
    {Closed(31, 74), Move(0, 86)},
    {Closed(75, 100), Place(160, 0)},
    {Closed(101, 130), Move(40, 0)},
    {Closed(131, 190), Move(-40, 0)},
    {Closed(191, 220), Move(40, 0)},
    {From(221), Rewind(80)},
};
// clang-format on

// Two flames over the middle of the hull from 90 energy down, two more beside them and higher from 70, each
// sliding 28 pixels a frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 180, .dy = 130, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 220, .dy = 130, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 120, .dy = 70, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 280, .dy = 70, .slide = 28},
};

}  // namespace

const BossDescription kBoss9Description = {
    .view = ViewOf(gBoss9),
    .script = kScript,
    .intro = {},
    .body = {&gImgBoss9Body, 480, 400},
    .flames = kFlames,
    .sights = {nullptr, gBoss9LockB, 5},
    .defeat = {.big = gBoss9BigBlasts,
               .small = gBoss9SmallBlasts,
               .spreadX = 480,
               .bigSpreadY = 320,
               .smallSpreadY = 320,
               .nextScene = Scene::Ending,
               .wipeSteps = 60},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss9Description, MoveBoss9, DrawBoss9, DefeatBoss9)
