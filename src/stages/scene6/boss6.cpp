// Boss6, the fourth stage's boss: a 380 by 460 hull, taller than it is wide. Its entry picture rises through the
// field first; then the boss waits above the top edge, comes down to (210, 0), and sways and dips in a cycle of
// 9 seconds that always starts from (210, 0).
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "stages/stage_program.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The entry picture stands below the field for two seconds, then rises at 400
// pixels a second; the boss is put above the field 6 seconds into its window, comes down at 100 pixels a second
// for 4.4 seconds and holds at (210, 0). At 135 the descent's last step and the placing both act, the placing
// last. The cycle from 151 to 241 never goes back below 151, so the entry and the descent run once per boss.
// Between the windows (20 to 21, 59 to 60, 90 to 91, 171 to 172...) nothing moves.
constexpr ScriptRow kHead[] = {
    {Closed(0, 20), ShowIntro(160, 600, 400)}, {AfterUpTo(21, 59), RiseIntro(160)},
    {AfterUpTo(60, 90), Place(210, -460)},     {Closed(91, 135), Move(0, 100)},
    {Closed(135, 162), Place(210, 0)},
};
constexpr ScriptRow kTail[] = {
    {From(241), Rewind(151)},
};
constexpr auto& kScript = Joined<kHead, kSwayAndDiamond, kTail>;

// Three flames from 60 energy down, two on the shoulders and one lower in the middle, each sliding 28 pixels a
// frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 60, .dx = 30, .dy = 20, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 60, .dx = 270, .dy = 20, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 60, .dx = 150, .dy = 100, .slide = 28},
};

}  // namespace

const BossDescription kBoss6Description = {
    .view = ViewOf(gBoss6),
    .script = kScript,
    .intro = {&gBoss6Intro, {&gImgBos511, 480, 480}},
    .body = {&gImgBoss51, 380, 460},
    .flames = kFlames,
    .sights = {gBoss6LockA, gBoss6LockB, 5},
    .defeat = {.big = gBoss6BigBlasts,
               .small = gBoss6SmallBlasts,
               .spreadX = 380,
               .bigSpreadY = 320,
               .smallSpreadY = 320,
               .nextScene = Scene::Stage5,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss6Description, MoveBoss6, DrawBoss6, DefeatBoss6)
