// Boss4, the boss of the scene-4 stage: a 440 by 380 hull with no entry picture. It waits just above the field,
// comes down, makes two short diagonal sallies, sways, and then starts its whole script over from the wait above
// the field, so it comes down again every 28.1 seconds. Sparks fall down its hull once its energy runs low.
#include "game/picture_catalogue.h"
#include "stages/boss.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. Between the rows (30 to 31, 100 to 101...) the boss stays where it is; at 75 it
// steps down once more and is then set to (180, 0). At 281 the timer goes back to 0, not into the sway: the next
// step places the boss above the field again. A timer of exactly 0 matches no row.
// clang-format off
constexpr ScriptRow kScript[] = {
    {AfterUpTo(0, 30), Place(180, -380)},
    {Closed(31, 75), Move(0, 78)},
    {Closed(75, 100), Place(180, 0)},
    {Closed(101, 110), Move(100, 50)},
    {Closed(111, 120), Move(-100, -50)},
    {Closed(121, 130), Move(-100, 50)},
    {Closed(131, 140), Move(100, -50)},
    {Closed(141, 160), Place(180, 0)},
    {Closed(161, 190), Move(40, 0)},
    {Closed(191, 250), Move(-40, 0)},
    {Closed(251, 280), Move(40, 0)},
    {From(281), Rewind(0)},
};
// clang-format on

// Two sparks from 90 energy down in the middle of the hull, two more from 70 further out and higher up, each
// falling 28 pixels a frame.
constexpr FlameRow kSparks[] = {
    {.strip = &gImgZbak4b, .upTo = 90, .dx = 140, .dy = 70, .slide = 28},
    {.strip = &gImgZbak4b, .upTo = 90, .dx = 220, .dy = 70, .slide = 28},
    {.strip = &gImgZbak4b, .upTo = 70, .dx = 60, .dy = 20, .slide = 28},
    {.strip = &gImgZbak4b, .upTo = 70, .dx = 300, .dy = 20, .slide = 28},
};

}  // namespace

const BossDescription kBoss4Description = {
    .view = ViewOf(gBoss4),
    .script = kScript,
    .intro = {},
    .body = {&gImgBoss4Body, 440, 380},
    .flames = kSparks,
    .sights = {gBoss4LockA, gBoss4LockB, 3},
    .defeat = {.big = gBoss4BigBlasts,
               .small = gBoss4SmallBlasts,
               .spreadX = 440,
               .bigSpreadY = 280,
               .smallSpreadY = 280,
               .nextScene = Scene::Stage3,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss4Description, MoveBoss4, DrawBoss4, DefeatBoss4)
