// The entry points of Boss3's shot kinds over their rows (boss3_shots.h), one line each.
#include "stages/scene3/boss3_shots.h"

#include "enemies/entry_points.h"

// Each line joins one shot kind's records to the family table in boss3_shots.h whose row names
// those records, and to the entry-point names that header declares. For example, gBoss3Shot01 is
// the first row of kStacks, with its muzzle at 110 and cells {4, 5, 6}. The macro has to match how
// the kind is declared. The timed kinds (stacks, pairs, drops, volleys) and the rings have four
// names each, and their spawns take two arguments or one. The aimed lines and the sprays have
// three names, led by Aim or Spawn. Moving a kind to another family means changing both its row
// and its line here.
ZANTOREX_TIMED_ENTRIES(boss3::kStacks, gBoss3Shot01, FireBoss3Shot01, SpawnBoss3Shot01, MoveBoss3Shot01,
                       DrawBoss3Shot01)
ZANTOREX_TIMED_ENTRIES(boss3::kStacks, gBoss3Shot02, FireBoss3Shot02, SpawnBoss3Shot02, MoveBoss3Shot02,
                       DrawBoss3Shot02)
ZANTOREX_TIMED_ENTRIES(boss3::kPairs, gBoss3Shot03, FireBoss3Shot03, SpawnBoss3Shot03, MoveBoss3Shot03, DrawBoss3Shot03)
ZANTOREX_TIMED_ENTRIES(boss3::kPairs, gBoss3Shot04, FireBoss3Shot04, SpawnBoss3Shot04, MoveBoss3Shot04, DrawBoss3Shot04)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot05, AimBoss3Shot05, MoveBoss3Shot05, DrawBoss3Shot05)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot06, AimBoss3Shot06, MoveBoss3Shot06, DrawBoss3Shot06)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot07, AimBoss3Shot07, MoveBoss3Shot07, DrawBoss3Shot07)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot08, AimBoss3Shot08, MoveBoss3Shot08, DrawBoss3Shot08)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot09, AimBoss3Shot09, MoveBoss3Shot09, DrawBoss3Shot09)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot10, AimBoss3Shot10, MoveBoss3Shot10, DrawBoss3Shot10)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot11, AimBoss3Shot11, MoveBoss3Shot11, DrawBoss3Shot11)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot12, AimBoss3Shot12, MoveBoss3Shot12, DrawBoss3Shot12)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot13, AimBoss3Shot13, MoveBoss3Shot13, DrawBoss3Shot13)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot14, AimBoss3Shot14, MoveBoss3Shot14, DrawBoss3Shot14)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot15, AimBoss3Shot15, MoveBoss3Shot15, DrawBoss3Shot15)
ZANTOREX_GROUP_ENTRIES(boss3::kLines, gBoss3Shot16, AimBoss3Shot16, MoveBoss3Shot16, DrawBoss3Shot16)
ZANTOREX_RING_ENTRIES(boss3::kRings, gBoss3Shot17, FireBoss3Shot17, SpawnBoss3Shot17, MoveBoss3Shot17, DrawBoss3Shot17)
ZANTOREX_RING_ENTRIES(boss3::kRings, gBoss3Shot18, FireBoss3Shot18, SpawnBoss3Shot18, MoveBoss3Shot18, DrawBoss3Shot18)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot19, FireBoss3Shot19, SpawnBoss3Shot19, MoveBoss3Shot19, DrawBoss3Shot19)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot20, FireBoss3Shot20, SpawnBoss3Shot20, MoveBoss3Shot20, DrawBoss3Shot20)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot21, FireBoss3Shot21, SpawnBoss3Shot21, MoveBoss3Shot21, DrawBoss3Shot21)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot22, FireBoss3Shot22, SpawnBoss3Shot22, MoveBoss3Shot22, DrawBoss3Shot22)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot23, FireBoss3Shot23, SpawnBoss3Shot23, MoveBoss3Shot23, DrawBoss3Shot23)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot24, FireBoss3Shot24, SpawnBoss3Shot24, MoveBoss3Shot24, DrawBoss3Shot24)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot25, FireBoss3Shot25, SpawnBoss3Shot25, MoveBoss3Shot25, DrawBoss3Shot25)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot26, FireBoss3Shot26, SpawnBoss3Shot26, MoveBoss3Shot26, DrawBoss3Shot26)
ZANTOREX_TIMED_ENTRIES(boss3::kDrops, gBoss3Shot27, FireBoss3Shot27, SpawnBoss3Shot27, MoveBoss3Shot27, DrawBoss3Shot27)
ZANTOREX_TIMED_ENTRIES(boss3::kPairs, gBoss3Shot28, FireBoss3Shot28, SpawnBoss3Shot28, MoveBoss3Shot28, DrawBoss3Shot28)
ZANTOREX_TIMED_ENTRIES(boss3::kPairs, gBoss3Shot29, FireBoss3Shot29, SpawnBoss3Shot29, MoveBoss3Shot29, DrawBoss3Shot29)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot30, FireBoss3Shot30, SpawnBoss3Shot30, MoveBoss3Shot30,
                       DrawBoss3Shot30)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot31, FireBoss3Shot31, SpawnBoss3Shot31, MoveBoss3Shot31,
                       DrawBoss3Shot31)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot32, FireBoss3Shot32, SpawnBoss3Shot32, MoveBoss3Shot32,
                       DrawBoss3Shot32)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot33, FireBoss3Shot33, SpawnBoss3Shot33, MoveBoss3Shot33,
                       DrawBoss3Shot33)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot34, FireBoss3Shot34, SpawnBoss3Shot34, MoveBoss3Shot34,
                       DrawBoss3Shot34)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot35, FireBoss3Shot35, SpawnBoss3Shot35, MoveBoss3Shot35,
                       DrawBoss3Shot35)
ZANTOREX_TIMED_ENTRIES(boss3::kVolleys, gBoss3Shot36, FireBoss3Shot36, SpawnBoss3Shot36, MoveBoss3Shot36,
                       DrawBoss3Shot36)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot37, SpawnBoss3Shot37, MoveBoss3Shot37, DrawBoss3Shot37)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot38, SpawnBoss3Shot38, MoveBoss3Shot38, DrawBoss3Shot38)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot39, SpawnBoss3Shot39, MoveBoss3Shot39, DrawBoss3Shot39)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot40, SpawnBoss3Shot40, MoveBoss3Shot40, DrawBoss3Shot40)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot41, SpawnBoss3Shot41, MoveBoss3Shot41, DrawBoss3Shot41)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot42, SpawnBoss3Shot42, MoveBoss3Shot42, DrawBoss3Shot42)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot43, SpawnBoss3Shot43, MoveBoss3Shot43, DrawBoss3Shot43)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot44, SpawnBoss3Shot44, MoveBoss3Shot44, DrawBoss3Shot44)
ZANTOREX_GROUP_ENTRIES(boss3::kSprays, gBoss3Shot45, SpawnBoss3Shot45, MoveBoss3Shot45, DrawBoss3Shot45)
