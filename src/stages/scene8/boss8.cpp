// Boss8, the last boss: a 460 by 380 hull, 10 pixels wider than the field on each side. It waits above the top
// edge, comes down, and then sways from side to side and rocks in a diamond, in a cycle of 8.1 seconds that
// always starts again from (170, 0).
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "stages/stage_program.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The boss is put above the field for the first 3.1 seconds of its window,
// comes down at 77 pixels a second for 4.4 seconds (to about -41) and is then set to (170, 0). At 31 both the
// placing and the descent act, the descent last. The cycle from 160 to 241 never goes back below 160, so the
// wait and the descent run once per boss. Between the windows (161 to 162, 171 to 172...) nothing moves.
constexpr ScriptRow kEntry[] = {
    {AfterUpTo(0, 31), Place(170, -380)},
    {Closed(31, 75), Move(0, 77)},
    {AfterUpTo(75, 161), Place(170, 0)},
};
constexpr ScriptRow kLoop[] = {
    {From(241), Rewind(160)},
};
constexpr auto& kScript = Joined<kEntry, kSwayAndDiamond, kLoop>;

// Two flames over the middle of the hull from 90 energy down, two more over its wings from 70, each sliding 28
// pixels a frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 150, .dy = 60, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 230, .dy = 60, .slide = 28},
    {.strip = &gImgZbak4b, .upTo = 70, .dx = 70, .dy = 10, .slide = 28},
    {.strip = &gImgZbak4b, .upTo = 70, .dx = 310, .dy = 10, .slide = 28},
};

}  // namespace

const BossDescription kBoss8Description = {
    .view = ViewOf(gBoss8),
    .script = kScript,
    .intro = {},
    .body = {&gImgBoss31, 460, 380},
    .flames = kFlames,
    .sights = {gBoss8LockA, gBoss8LockB, 5},
    .defeat = {.big = gBoss8BigBlasts,
               .small = gBoss8SmallBlasts,
               .spreadX = 460,
               .bigSpreadY = 320,
               .smallSpreadY = 320,
               .nextScene = Scene::Ending,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss8Description, MoveBoss8, DrawBoss8, DefeatBoss8)
