// The entry points of Boss7's shot kinds over their rows (boss7_shots.h), one line each.
#include "stages/scene7/boss7_shots.h"

#include "enemies/entry_points.h"

// Boss7Shot01's four entry points over kPairs, whose first row holds gBoss7Shot01's records:
// centred at +210 with a half-spread of 100, so the two bullets of a pair leave 200 pixels apart,
// with a height of 200. SpawnBoss7Shot01 takes the record and the first record of its group; the
// other three ignore their argument. FireBoss7Shot01 is reached only through kBothPairs, in the
// attack windows 0 to 170, 600 to 950 and 1450 to 1550, each time together with FireBoss7Shot02 on
// the next line.
ZANTOREX_TIMED_ENTRIES(boss7::kPairs, gBoss7Shot01, FireBoss7Shot01, SpawnBoss7Shot01, MoveBoss7Shot01, DrawBoss7Shot01)
ZANTOREX_TIMED_ENTRIES(boss7::kPairs, gBoss7Shot02, FireBoss7Shot02, SpawnBoss7Shot02, MoveBoss7Shot02, DrawBoss7Shot02)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot03, FireBoss7Shot03, SpawnBoss7Shot03, MoveBoss7Shot03,
                       DrawBoss7Shot03)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot04, FireBoss7Shot04, SpawnBoss7Shot04, MoveBoss7Shot04,
                       DrawBoss7Shot04)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot05, FireBoss7Shot05, SpawnBoss7Shot05, MoveBoss7Shot05,
                       DrawBoss7Shot05)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot06, FireBoss7Shot06, SpawnBoss7Shot06, MoveBoss7Shot06,
                       DrawBoss7Shot06)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot07, FireBoss7Shot07, SpawnBoss7Shot07, MoveBoss7Shot07,
                       DrawBoss7Shot07)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot08, FireBoss7Shot08, SpawnBoss7Shot08, MoveBoss7Shot08,
                       DrawBoss7Shot08)
ZANTOREX_TIMED_ENTRIES(boss7::kVolleys, gBoss7Shot09, FireBoss7Shot09, SpawnBoss7Shot09, MoveBoss7Shot09,
                       DrawBoss7Shot09)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot10, SpawnBoss7Shot10, MoveBoss7Shot10, DrawBoss7Shot10)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot11, SpawnBoss7Shot11, MoveBoss7Shot11, DrawBoss7Shot11)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot12, SpawnBoss7Shot12, MoveBoss7Shot12, DrawBoss7Shot12)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot13, SpawnBoss7Shot13, MoveBoss7Shot13, DrawBoss7Shot13)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot14, SpawnBoss7Shot14, MoveBoss7Shot14, DrawBoss7Shot14)
ZANTOREX_GROUP_ENTRIES(boss7::kChains, gBoss7Shot15, SpawnBoss7Shot15, MoveBoss7Shot15, DrawBoss7Shot15)
ZANTOREX_RING_ENTRIES(boss7::kRing, gBoss7Shot16, FireBoss7Shot16, SpawnBoss7Shot16, MoveBoss7Shot16, DrawBoss7Shot16)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot17, SpawnBoss7Shot17, MoveBoss7Shot17, DrawBoss7Shot17)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot18, SpawnBoss7Shot18, MoveBoss7Shot18, DrawBoss7Shot18)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot19, SpawnBoss7Shot19, MoveBoss7Shot19, DrawBoss7Shot19)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot20, SpawnBoss7Shot20, MoveBoss7Shot20, DrawBoss7Shot20)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot21, SpawnBoss7Shot21, MoveBoss7Shot21, DrawBoss7Shot21)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot22, SpawnBoss7Shot22, MoveBoss7Shot22, DrawBoss7Shot22)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot23, SpawnBoss7Shot23, MoveBoss7Shot23, DrawBoss7Shot23)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot24, SpawnBoss7Shot24, MoveBoss7Shot24, DrawBoss7Shot24)
ZANTOREX_GROUP_ENTRIES(boss7::kSprays, gBoss7Shot25, SpawnBoss7Shot25, MoveBoss7Shot25, DrawBoss7Shot25)
