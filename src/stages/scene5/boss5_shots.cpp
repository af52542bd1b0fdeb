// The entry points of Boss5's shot kinds over their rows (boss5_shots.h), one line each.
#include "stages/scene5/boss5_shots.h"

#include "enemies/entry_points.h"

// Defines the operations declared in boss5_shots.h, one macro line per kind, in kind order from 01
// to 63. Each line hands its family's macro the row table, the kind's record array and the names
// of its operations: streams get a fire, spawn, move and draw; whips and sprays get a spawn, move
// and draw; aimed lines an aim, move and draw; pairs, rings, fans and volleys a fire, a launch or
// spawn, a move and a draw. Kinds 42 to 47 use kLines like 11 to 34, though their numbers come
// after the fans. A name changed in the header must change here too.
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot01, FireBoss5Shot01, SpawnBoss5Shot01, MoveBoss5Shot01,
                        DrawBoss5Shot01)
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot02, FireBoss5Shot02, SpawnBoss5Shot02, MoveBoss5Shot02,
                        DrawBoss5Shot02)
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot03, FireBoss5Shot03, SpawnBoss5Shot03, MoveBoss5Shot03,
                        DrawBoss5Shot03)
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot04, FireBoss5Shot04, SpawnBoss5Shot04, MoveBoss5Shot04,
                        DrawBoss5Shot04)
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot05, FireBoss5Shot05, SpawnBoss5Shot05, MoveBoss5Shot05,
                        DrawBoss5Shot05)
ZANTOREX_STREAM_ENTRIES(boss5::kStreams, gBoss5Shot06, FireBoss5Shot06, SpawnBoss5Shot06, MoveBoss5Shot06,
                        DrawBoss5Shot06)
ZANTOREX_GROUP_ENTRIES(boss5::kWhips, gBoss5Shot07, SpawnBoss5Shot07, MoveBoss5Shot07, DrawBoss5Shot07)
ZANTOREX_GROUP_ENTRIES(boss5::kWhips, gBoss5Shot08, SpawnBoss5Shot08, MoveBoss5Shot08, DrawBoss5Shot08)
ZANTOREX_GROUP_ENTRIES(boss5::kWhips, gBoss5Shot09, SpawnBoss5Shot09, MoveBoss5Shot09, DrawBoss5Shot09)
ZANTOREX_GROUP_ENTRIES(boss5::kWhips, gBoss5Shot10, SpawnBoss5Shot10, MoveBoss5Shot10, DrawBoss5Shot10)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot11, AimBoss5Shot11, MoveBoss5Shot11, DrawBoss5Shot11)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot12, AimBoss5Shot12, MoveBoss5Shot12, DrawBoss5Shot12)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot13, AimBoss5Shot13, MoveBoss5Shot13, DrawBoss5Shot13)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot14, AimBoss5Shot14, MoveBoss5Shot14, DrawBoss5Shot14)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot15, AimBoss5Shot15, MoveBoss5Shot15, DrawBoss5Shot15)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot16, AimBoss5Shot16, MoveBoss5Shot16, DrawBoss5Shot16)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot17, AimBoss5Shot17, MoveBoss5Shot17, DrawBoss5Shot17)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot18, AimBoss5Shot18, MoveBoss5Shot18, DrawBoss5Shot18)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot19, AimBoss5Shot19, MoveBoss5Shot19, DrawBoss5Shot19)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot20, AimBoss5Shot20, MoveBoss5Shot20, DrawBoss5Shot20)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot21, AimBoss5Shot21, MoveBoss5Shot21, DrawBoss5Shot21)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot22, AimBoss5Shot22, MoveBoss5Shot22, DrawBoss5Shot22)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot23, AimBoss5Shot23, MoveBoss5Shot23, DrawBoss5Shot23)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot24, AimBoss5Shot24, MoveBoss5Shot24, DrawBoss5Shot24)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot25, AimBoss5Shot25, MoveBoss5Shot25, DrawBoss5Shot25)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot26, AimBoss5Shot26, MoveBoss5Shot26, DrawBoss5Shot26)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot27, AimBoss5Shot27, MoveBoss5Shot27, DrawBoss5Shot27)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot28, AimBoss5Shot28, MoveBoss5Shot28, DrawBoss5Shot28)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot29, AimBoss5Shot29, MoveBoss5Shot29, DrawBoss5Shot29)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot30, AimBoss5Shot30, MoveBoss5Shot30, DrawBoss5Shot30)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot31, AimBoss5Shot31, MoveBoss5Shot31, DrawBoss5Shot31)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot32, AimBoss5Shot32, MoveBoss5Shot32, DrawBoss5Shot32)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot33, AimBoss5Shot33, MoveBoss5Shot33, DrawBoss5Shot33)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot34, AimBoss5Shot34, MoveBoss5Shot34, DrawBoss5Shot34)
ZANTOREX_TIMED_ENTRIES(boss5::kPairs, gBoss5Shot35, FireBoss5Shot35, LaunchBoss5Shot35, MoveBoss5Shot35,
                       DrawBoss5Shot35)
ZANTOREX_TIMED_ENTRIES(boss5::kPairs, gBoss5Shot36, FireBoss5Shot36, LaunchBoss5Shot36, MoveBoss5Shot36,
                       DrawBoss5Shot36)
ZANTOREX_TIMED_ENTRIES(boss5::kPairs, gBoss5Shot37, FireBoss5Shot37, LaunchBoss5Shot37, MoveBoss5Shot37,
                       DrawBoss5Shot37)
ZANTOREX_RING_ENTRIES(boss5::kRings, gBoss5Shot38, FireBoss5Shot38, LaunchBoss5Shot38, MoveBoss5Shot38, DrawBoss5Shot38)
ZANTOREX_RING_ENTRIES(boss5::kRings, gBoss5Shot39, FireBoss5Shot39, LaunchBoss5Shot39, MoveBoss5Shot39, DrawBoss5Shot39)
ZANTOREX_TIMED_ENTRIES(boss5::kFans, gBoss5Shot40, FireBoss5Shot40, LaunchBoss5Shot40, MoveBoss5Shot40, DrawBoss5Shot40)
ZANTOREX_TIMED_ENTRIES(boss5::kFans, gBoss5Shot41, FireBoss5Shot41, LaunchBoss5Shot41, MoveBoss5Shot41, DrawBoss5Shot41)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot42, AimBoss5Shot42, MoveBoss5Shot42, DrawBoss5Shot42)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot43, AimBoss5Shot43, MoveBoss5Shot43, DrawBoss5Shot43)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot44, AimBoss5Shot44, MoveBoss5Shot44, DrawBoss5Shot44)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot45, AimBoss5Shot45, MoveBoss5Shot45, DrawBoss5Shot45)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot46, AimBoss5Shot46, MoveBoss5Shot46, DrawBoss5Shot46)
ZANTOREX_GROUP_ENTRIES(boss5::kLines, gBoss5Shot47, AimBoss5Shot47, MoveBoss5Shot47, DrawBoss5Shot47)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot48, FireBoss5Shot48, SpawnBoss5Shot48, MoveBoss5Shot48,
                       DrawBoss5Shot48)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot49, FireBoss5Shot49, SpawnBoss5Shot49, MoveBoss5Shot49,
                       DrawBoss5Shot49)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot50, FireBoss5Shot50, SpawnBoss5Shot50, MoveBoss5Shot50,
                       DrawBoss5Shot50)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot51, FireBoss5Shot51, SpawnBoss5Shot51, MoveBoss5Shot51,
                       DrawBoss5Shot51)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot52, FireBoss5Shot52, SpawnBoss5Shot52, MoveBoss5Shot52,
                       DrawBoss5Shot52)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot53, FireBoss5Shot53, SpawnBoss5Shot53, MoveBoss5Shot53,
                       DrawBoss5Shot53)
ZANTOREX_TIMED_ENTRIES(boss5::kVolleys, gBoss5Shot54, FireBoss5Shot54, SpawnBoss5Shot54, MoveBoss5Shot54,
                       DrawBoss5Shot54)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot55, SpawnBoss5Shot55, MoveBoss5Shot55, DrawBoss5Shot55)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot56, SpawnBoss5Shot56, MoveBoss5Shot56, DrawBoss5Shot56)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot57, SpawnBoss5Shot57, MoveBoss5Shot57, DrawBoss5Shot57)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot58, SpawnBoss5Shot58, MoveBoss5Shot58, DrawBoss5Shot58)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot59, SpawnBoss5Shot59, MoveBoss5Shot59, DrawBoss5Shot59)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot60, SpawnBoss5Shot60, MoveBoss5Shot60, DrawBoss5Shot60)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot61, SpawnBoss5Shot61, MoveBoss5Shot61, DrawBoss5Shot61)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot62, SpawnBoss5Shot62, MoveBoss5Shot62, DrawBoss5Shot62)
ZANTOREX_GROUP_ENTRIES(boss5::kSprays, gBoss5Shot63, SpawnBoss5Shot63, MoveBoss5Shot63, DrawBoss5Shot63)
