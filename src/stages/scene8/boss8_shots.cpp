// The entry points of Boss8's shot kinds over their rows (boss8_shots.h), one line each.
#include "stages/scene8/boss8_shots.h"

#include "enemies/entry_points.h"

// Expands one macro per shot kind, pairing the kind's record pool with its row in a boss8 table
// and naming the four or three entry points that boss8_shots.h declares for it, so each name here
// must match that declaration. The stream macro serves kStreams. The timed macro serves the
// spirals, pairs, drops and volleys, with spirals taking a Launch in place of a Spawn. The ring
// macro serves kRings, including Boss8Shot41, which sits in that group out of number order. The
// group macro serves the sprays and takes no Fire name, matching their three declared operations.
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot01, FireBoss8Shot01, SpawnBoss8Shot01, MoveBoss8Shot01,
                        DrawBoss8Shot01)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot02, FireBoss8Shot02, SpawnBoss8Shot02, MoveBoss8Shot02,
                        DrawBoss8Shot02)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot03, FireBoss8Shot03, SpawnBoss8Shot03, MoveBoss8Shot03,
                        DrawBoss8Shot03)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot04, FireBoss8Shot04, SpawnBoss8Shot04, MoveBoss8Shot04,
                        DrawBoss8Shot04)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot05, FireBoss8Shot05, SpawnBoss8Shot05, MoveBoss8Shot05,
                        DrawBoss8Shot05)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot06, FireBoss8Shot06, SpawnBoss8Shot06, MoveBoss8Shot06,
                        DrawBoss8Shot06)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot07, FireBoss8Shot07, SpawnBoss8Shot07, MoveBoss8Shot07,
                        DrawBoss8Shot07)
ZANTOREX_STREAM_ENTRIES(boss8::kStreams, gBoss8Shot08, FireBoss8Shot08, SpawnBoss8Shot08, MoveBoss8Shot08,
                        DrawBoss8Shot08)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot09, FireBoss8Shot09, LaunchBoss8Shot09, MoveBoss8Shot09,
                       DrawBoss8Shot09)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot10, FireBoss8Shot10, LaunchBoss8Shot10, MoveBoss8Shot10,
                       DrawBoss8Shot10)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot11, FireBoss8Shot11, LaunchBoss8Shot11, MoveBoss8Shot11,
                       DrawBoss8Shot11)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot12, FireBoss8Shot12, LaunchBoss8Shot12, MoveBoss8Shot12,
                       DrawBoss8Shot12)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot13, FireBoss8Shot13, LaunchBoss8Shot13, MoveBoss8Shot13,
                       DrawBoss8Shot13)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot14, FireBoss8Shot14, LaunchBoss8Shot14, MoveBoss8Shot14,
                       DrawBoss8Shot14)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot15, FireBoss8Shot15, LaunchBoss8Shot15, MoveBoss8Shot15,
                       DrawBoss8Shot15)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot16, FireBoss8Shot16, LaunchBoss8Shot16, MoveBoss8Shot16,
                       DrawBoss8Shot16)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot17, FireBoss8Shot17, LaunchBoss8Shot17, MoveBoss8Shot17,
                       DrawBoss8Shot17)
ZANTOREX_TIMED_ENTRIES(boss8::kSpirals, gBoss8Shot18, FireBoss8Shot18, LaunchBoss8Shot18, MoveBoss8Shot18,
                       DrawBoss8Shot18)
ZANTOREX_TIMED_ENTRIES(boss8::kPairs, gBoss8Shot19, FireBoss8Shot19, SpawnBoss8Shot19, MoveBoss8Shot19, DrawBoss8Shot19)
ZANTOREX_TIMED_ENTRIES(boss8::kPairs, gBoss8Shot20, FireBoss8Shot20, SpawnBoss8Shot20, MoveBoss8Shot20, DrawBoss8Shot20)
ZANTOREX_TIMED_ENTRIES(boss8::kDrops, gBoss8Shot21, FireBoss8Shot21, SpawnBoss8Shot21, MoveBoss8Shot21, DrawBoss8Shot21)
ZANTOREX_TIMED_ENTRIES(boss8::kDrops, gBoss8Shot22, FireBoss8Shot22, SpawnBoss8Shot22, MoveBoss8Shot22, DrawBoss8Shot22)
ZANTOREX_TIMED_ENTRIES(boss8::kDrops, gBoss8Shot23, FireBoss8Shot23, SpawnBoss8Shot23, MoveBoss8Shot23, DrawBoss8Shot23)
ZANTOREX_TIMED_ENTRIES(boss8::kDrops, gBoss8Shot24, FireBoss8Shot24, SpawnBoss8Shot24, MoveBoss8Shot24, DrawBoss8Shot24)
ZANTOREX_RING_ENTRIES(boss8::kRings, gBoss8Shot25, FireBoss8Shot25, LaunchBoss8Shot25, MoveBoss8Shot25, DrawBoss8Shot25)
ZANTOREX_RING_ENTRIES(boss8::kRings, gBoss8Shot26, FireBoss8Shot26, LaunchBoss8Shot26, MoveBoss8Shot26, DrawBoss8Shot26)
ZANTOREX_RING_ENTRIES(boss8::kRings, gBoss8Shot27, FireBoss8Shot27, LaunchBoss8Shot27, MoveBoss8Shot27, DrawBoss8Shot27)
ZANTOREX_RING_ENTRIES(boss8::kRings, gBoss8Shot28, FireBoss8Shot28, LaunchBoss8Shot28, MoveBoss8Shot28, DrawBoss8Shot28)
ZANTOREX_RING_ENTRIES(boss8::kRings, gBoss8Shot41, FireBoss8Shot41, LaunchBoss8Shot41, MoveBoss8Shot41, DrawBoss8Shot41)
ZANTOREX_TIMED_ENTRIES(boss8::kVolleys, gBoss8Shot29, FireBoss8Shot29, SpawnBoss8Shot29, MoveBoss8Shot29,
                       DrawBoss8Shot29)
ZANTOREX_TIMED_ENTRIES(boss8::kVolleys, gBoss8Shot30, FireBoss8Shot30, SpawnBoss8Shot30, MoveBoss8Shot30,
                       DrawBoss8Shot30)
ZANTOREX_TIMED_ENTRIES(boss8::kVolleys, gBoss8Shot31, FireBoss8Shot31, SpawnBoss8Shot31, MoveBoss8Shot31,
                       DrawBoss8Shot31)
ZANTOREX_TIMED_ENTRIES(boss8::kVolleys, gBoss8Shot32, FireBoss8Shot32, SpawnBoss8Shot32, MoveBoss8Shot32,
                       DrawBoss8Shot32)
ZANTOREX_TIMED_ENTRIES(boss8::kVolleys, gBoss8Shot33, FireBoss8Shot33, SpawnBoss8Shot33, MoveBoss8Shot33,
                       DrawBoss8Shot33)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot34, SpawnBoss8Shot34, MoveBoss8Shot34, DrawBoss8Shot34)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot35, SpawnBoss8Shot35, MoveBoss8Shot35, DrawBoss8Shot35)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot36, SpawnBoss8Shot36, MoveBoss8Shot36, DrawBoss8Shot36)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot37, SpawnBoss8Shot37, MoveBoss8Shot37, DrawBoss8Shot37)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot38, SpawnBoss8Shot38, MoveBoss8Shot38, DrawBoss8Shot38)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot39, SpawnBoss8Shot39, MoveBoss8Shot39, DrawBoss8Shot39)
ZANTOREX_GROUP_ENTRIES(boss8::kSprays, gBoss8Shot40, SpawnBoss8Shot40, MoveBoss8Shot40, DrawBoss8Shot40)
