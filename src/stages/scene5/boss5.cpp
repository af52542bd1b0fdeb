// Boss5, the third stage's boss: a 440 by 380 hull with no entry picture. It waits above the top edge, comes
// down, and loops through a dip, a sway, a diamond of dives, a wider sway and a larger diamond, about 25 seconds
// a loop, snapped back to (180, 0) at the start of the loop and twice inside it.
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "stages/stage_program.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The boss stands at (180, -480) for three seconds, comes down at 104 pixels a
// second for 4.4 seconds and settles at (180, 0); from 331 the timer goes back to 80. The loop point is tested
// first, so on the frame it acts the settling row puts the boss at (180, 0) at once. Between the windows (30 to
// 31, 90 to 91...) nothing moves.
constexpr ScriptRow kHead[] = {
    {From(331), Rewind(80)},           {AfterUpTo(0, 30), Place(180, -480)}, {Closed(31, 75), Move(0, 104)},
    {Closed(75, 90), Place(180, 0)},   {Closed(91, 115), Move(0, 60)},       {Closed(116, 140), Move(0, -60)},
    {Closed(141, 162), Place(180, 0)},
};
constexpr ScriptRow kTail[] = {
    {Closed(240, 250), Place(180, 0)},   {Closed(250, 260), Move(150, 0)},    {Closed(261, 280), Move(-150, 0)},
    {Closed(281, 290), Move(150, 0)},    {Closed(291, 300), Move(200, 100)},  {Closed(301, 310), Move(-200, -100)},
    {Closed(311, 320), Move(-200, 100)}, {Closed(321, 330), Move(200, -100)},
};
constexpr auto& kScript = Joined<kHead, kSwayAndDiamond, kTail>;

// Two flames from 90 energy down sliding 28 pixels a frame down the middle of the hull, two more from 70 on its
// flanks sliding 19.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 140, .dy = 70, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 220, .dy = 70, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 60, .dy = 150, .slide = 19},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 300, .dy = 150, .slide = 19},
};

}  // namespace

const BossDescription kBoss5Description = {
    .view = ViewOf(gBoss5),
    .script = kScript,
    .intro = {},
    .body = {&gImgBoss41, 440, 380},
    .flames = kFlames,
    .sights = {gBoss5LockA, gBoss5LockB, 3},
    .defeat = {.big = gBoss5BigBlasts,
               .small = gBoss5SmallBlasts,
               .spreadX = 440,
               .bigSpreadY = 320,
               .smallSpreadY = 310,
               .nextScene = Scene::Stage4,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss5Description, MoveBoss5, DrawBoss5, DefeatBoss5)
