// The entry points of Boss9's shot kinds over their rows (boss9_shots.h), one line each.
#include "stages/scene9/boss9_shots.h"

#include "enemies/entry_points.h"

// The five volley kinds use the timed form, which also defines the Fire entry point that
// boss9::kAttacks calls through kDeepVolley, kInnerVolleys and kOuterVolleys, and a Spawn that
// takes the record and the first record of its volley. The nine spray kinds below use the group
// form, which has no Fire, because kNineSprays calls their Spawn entry points directly. Each line
// passes the same record pool that its kind's row in boss9::kVolleys or boss9::kSprays holds.
ZANTOREX_TIMED_ENTRIES(boss9::kVolleys, gBoss9Shot01, FireBoss9Shot01, SpawnBoss9Shot01, MoveBoss9Shot01,
                       DrawBoss9Shot01)
ZANTOREX_TIMED_ENTRIES(boss9::kVolleys, gBoss9Shot02, FireBoss9Shot02, SpawnBoss9Shot02, MoveBoss9Shot02,
                       DrawBoss9Shot02)
ZANTOREX_TIMED_ENTRIES(boss9::kVolleys, gBoss9Shot03, FireBoss9Shot03, SpawnBoss9Shot03, MoveBoss9Shot03,
                       DrawBoss9Shot03)
ZANTOREX_TIMED_ENTRIES(boss9::kVolleys, gBoss9Shot04, FireBoss9Shot04, SpawnBoss9Shot04, MoveBoss9Shot04,
                       DrawBoss9Shot04)
ZANTOREX_TIMED_ENTRIES(boss9::kVolleys, gBoss9Shot05, FireBoss9Shot05, SpawnBoss9Shot05, MoveBoss9Shot05,
                       DrawBoss9Shot05)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot06, SpawnBoss9Shot06, MoveBoss9Shot06, DrawBoss9Shot06)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot07, SpawnBoss9Shot07, MoveBoss9Shot07, DrawBoss9Shot07)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot08, SpawnBoss9Shot08, MoveBoss9Shot08, DrawBoss9Shot08)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot09, SpawnBoss9Shot09, MoveBoss9Shot09, DrawBoss9Shot09)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot10, SpawnBoss9Shot10, MoveBoss9Shot10, DrawBoss9Shot10)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot11, SpawnBoss9Shot11, MoveBoss9Shot11, DrawBoss9Shot11)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot12, SpawnBoss9Shot12, MoveBoss9Shot12, DrawBoss9Shot12)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot13, SpawnBoss9Shot13, MoveBoss9Shot13, DrawBoss9Shot13)
ZANTOREX_GROUP_ENTRIES(boss9::kSprays, gBoss9Shot14, SpawnBoss9Shot14, MoveBoss9Shot14, DrawBoss9Shot14)
