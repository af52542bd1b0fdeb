// The entry points of Boss6's shot kinds over their rows (boss6_shots.h), one line each.
#include "stages/scene6/boss6_shots.h"

#include "enemies/entry_points.h"

// Each line hands one shot kind's record array to the macro for its family, with the family's
// table from boss6_shots.h and the names its operations get; the macro finds the kind's row by
// that array, so every array must appear in exactly one row of the table passed. Streams use the
// stream macro. Whips and sprays use the group macro, whose first name is a Fire for whips and a
// Spawn for sprays, which the attack windows call directly. Fans and volleys use the timed macro.
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot01, FireBoss6Shot01, SpawnBoss6Shot01, MoveBoss6Shot01,
                        DrawBoss6Shot01)
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot02, FireBoss6Shot02, SpawnBoss6Shot02, MoveBoss6Shot02,
                        DrawBoss6Shot02)
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot03, FireBoss6Shot03, SpawnBoss6Shot03, MoveBoss6Shot03,
                        DrawBoss6Shot03)
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot04, FireBoss6Shot04, SpawnBoss6Shot04, MoveBoss6Shot04,
                        DrawBoss6Shot04)
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot05, FireBoss6Shot05, SpawnBoss6Shot05, MoveBoss6Shot05,
                        DrawBoss6Shot05)
ZANTOREX_STREAM_ENTRIES(boss6::kStreams, gBoss6Shot06, FireBoss6Shot06, SpawnBoss6Shot06, MoveBoss6Shot06,
                        DrawBoss6Shot06)
ZANTOREX_GROUP_ENTRIES(boss6::kWhips, gBoss6Shot07, FireBoss6Shot07, MoveBoss6Shot07, DrawBoss6Shot07)
ZANTOREX_GROUP_ENTRIES(boss6::kWhips, gBoss6Shot08, FireBoss6Shot08, MoveBoss6Shot08, DrawBoss6Shot08)
ZANTOREX_TIMED_ENTRIES(boss6::kFans, gBoss6Shot09, FireBoss6Shot09, LaunchBoss6Shot09, MoveBoss6Shot09, DrawBoss6Shot09)
ZANTOREX_TIMED_ENTRIES(boss6::kFans, gBoss6Shot10, FireBoss6Shot10, LaunchBoss6Shot10, MoveBoss6Shot10, DrawBoss6Shot10)
ZANTOREX_TIMED_ENTRIES(boss6::kFans, gBoss6Shot11, FireBoss6Shot11, LaunchBoss6Shot11, MoveBoss6Shot11, DrawBoss6Shot11)
ZANTOREX_TIMED_ENTRIES(boss6::kFans, gBoss6Shot12, FireBoss6Shot12, LaunchBoss6Shot12, MoveBoss6Shot12, DrawBoss6Shot12)
// The beams have no move; their operations take no argument.
void SpawnBoss6Shot13() { SpawnBeamShot(RowHolding(boss6::kBeams, gBoss6Shot13)); }
// Draw finds its row by the same record its spawn used, so gBoss6Shot13 must stay the record of
// exactly one row of kBeams; here that is the left beam, with muzzle (36, 205).
void DrawBoss6Shot13() { DrawBeamShot(RowHolding(boss6::kBeams, gBoss6Shot13)); }
// The right beam's pair works the same way through gBoss6Shot14, the row with muzzle (254, 205).
void SpawnBoss6Shot14() { SpawnBeamShot(RowHolding(boss6::kBeams, gBoss6Shot14)); }
void DrawBoss6Shot14() { DrawBeamShot(RowHolding(boss6::kBeams, gBoss6Shot14)); }
// The volleys share the timed macro with the fans. Their second name is a Spawn rather than a
// Launch, and it still takes the record and the first record of its volley.
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot15, FireBoss6Shot15, SpawnBoss6Shot15, MoveBoss6Shot15,
                       DrawBoss6Shot15)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot16, FireBoss6Shot16, SpawnBoss6Shot16, MoveBoss6Shot16,
                       DrawBoss6Shot16)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot17, FireBoss6Shot17, SpawnBoss6Shot17, MoveBoss6Shot17,
                       DrawBoss6Shot17)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot18, FireBoss6Shot18, SpawnBoss6Shot18, MoveBoss6Shot18,
                       DrawBoss6Shot18)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot19, FireBoss6Shot19, SpawnBoss6Shot19, MoveBoss6Shot19,
                       DrawBoss6Shot19)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot20, FireBoss6Shot20, SpawnBoss6Shot20, MoveBoss6Shot20,
                       DrawBoss6Shot20)
ZANTOREX_TIMED_ENTRIES(boss6::kVolleys, gBoss6Shot21, FireBoss6Shot21, SpawnBoss6Shot21, MoveBoss6Shot21,
                       DrawBoss6Shot21)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot22, SpawnBoss6Shot22, MoveBoss6Shot22, DrawBoss6Shot22)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot23, SpawnBoss6Shot23, MoveBoss6Shot23, DrawBoss6Shot23)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot24, SpawnBoss6Shot24, MoveBoss6Shot24, DrawBoss6Shot24)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot25, SpawnBoss6Shot25, MoveBoss6Shot25, DrawBoss6Shot25)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot26, SpawnBoss6Shot26, MoveBoss6Shot26, DrawBoss6Shot26)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot27, SpawnBoss6Shot27, MoveBoss6Shot27, DrawBoss6Shot27)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot28, SpawnBoss6Shot28, MoveBoss6Shot28, DrawBoss6Shot28)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot29, SpawnBoss6Shot29, MoveBoss6Shot29, DrawBoss6Shot29)
ZANTOREX_GROUP_ENTRIES(boss6::kSprays, gBoss6Shot30, SpawnBoss6Shot30, MoveBoss6Shot30, DrawBoss6Shot30)
