// Boss2, the first stage's boss: a 440 by 360 hull that stands across the whole play field. Its entry picture
// rises through the field first; then the boss waits above the top edge, comes down, and sways and dips in a
// cycle of 10.3 seconds that always starts from where it settled.
#include "game/picture_catalogue.h"
#include "stages/boss.h"
#include "stages/stage_program.h"

namespace {

using namespace boss_script;

// The timer runs at 10 a second. The entry picture stands below the field for two seconds, then rises at 400
// pixels a second; the boss is put above the field 6 seconds into its window, comes down at 80 pixels a second
// for 4.4 seconds and holds at (180, 0). The cycle from 138 to 241 never goes back below 138, so the entry and
// the descent run once per boss. Between the windows (20 to 21, 59 to 60, 90 to 91...) nothing moves.
constexpr ScriptRow kEntry[] = {
    {Closed(0, 20), ShowIntro(160, 600, 400)}, {AfterUpTo(21, 59), RiseIntro(160)},
    {AfterUpTo(60, 90), Place(180, -360)},     {Closed(91, 135), Move(0, 80)},
    {Closed(135, 162), Place(180, 0)},
};
constexpr ScriptRow kLoop[] = {
    {From(241), Rewind(138)},
};
constexpr auto& kScript = Joined<kEntry, kSwayAndDiamond, kLoop>;

// Two flames from 90 energy down, two more from 70, each sliding 28 pixels a frame down the hull.
constexpr FlameRow kFlames[] = {
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 140, .dy = 50, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 90, .dx = 220, .dy = 50, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 60, .dy = 100, .slide = 28},
    {.strip = &gImgZbak3b, .upTo = 70, .dx = 300, .dy = 100, .slide = 28},
};

}  // namespace

const BossDescription kBoss2Description = {
    .view = ViewOf(gBoss2),
    .script = kScript,
    .intro = {&gBoss2Intro, {&gImgBos111, 480, 480}},
    .body = {&gImgBoss11, 440, 360},
    .flames = kFlames,
    .sights = {gBoss2LockA, gBoss2LockB, 3},
    .defeat = {.big = gBoss2BigBlasts,
               .small = gBoss2SmallBlasts,
               .spreadX = 440,
               .bigSpreadY = 360,
               .smallSpreadY = 360,
               .nextScene = Scene::Stage2,
               .wipeSteps = 30},
};

ZANTOREX_BOSS_ENTRY_POINTS(kBoss2Description, MoveBoss2, DrawBoss2, DefeatBoss2)
