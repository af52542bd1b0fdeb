// Boss7, the boss of the scene-7 stage: a 460 by 400 hull. It waits above the field for nine seconds, comes down
// to (170, 0) and then sways from side to side and dips in four diagonals, a loop of 9 seconds that always
// starts again from (170, 0).
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "stages/stage_program.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The descent runs at 80 pixels a second from 9.1 to 13.5 seconds; at 135 both
// the descent and the placing act, the placing last, and at 162 the placing and then the first sway step. The
// loop runs 151 to 241: a short stop, a sway at 80, then four dips at 100 across and 50 down or up. Between
// the windows (90 to 91, 171 to 172...) nothing moves.
// clang-format off
constexpr ScriptRow kHead[] = {
    {Closed(0, 90), Place(170, -400)},
    {Closed(91, 135), Move(0, 80)},
    {Closed(135, 162), Place(170, 0)},
};
constexpr ScriptRow kLoopEnd[] = {
    {From(241), Rewind(151)},
};
constexpr auto& kScript = Joined<kHead, kSwayAndDiamond, kLoopEnd>;
// clang-format on

// Three flames from 70 energy down, two high at the hull's sides and one lower in its middle, each sliding 28
// pixels a frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 70, .dy = 20, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 310, .dy = 20, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 190, .dy = 100, .slide = 28},
};

}  // namespace

const BossDescription kBoss7Description = {
    .view = ViewOf(gBoss7),
    .script = kScript,
    .intro = {},
    .body = {&gImgBoss61, 460, 400},
    .flames = kFlames,
    .sights = {nullptr, gBoss7LockB, 9},
    .defeat = {.big = gBoss7BigBlasts,
               .small = gBoss7SmallBlasts,
               .spreadX = 460,
               .bigSpreadY = 330,
               .smallSpreadY = 330,
               .nextScene = Scene::Stage5,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss7Description, MoveBoss7, DrawBoss7, DefeatBoss7)
