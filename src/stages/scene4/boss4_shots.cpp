// The entry points of Boss4's shot kinds over their rows (boss4_shots.h), one line each.
#include "stages/scene4/boss4_shots.h"

#include "enemies/entry_points.h"

// Each line names one kind's records and the four or five entry points to define over its family's
// row table, so each shot kind keeps its own functions. gBoss4Shot01 and gBoss4Shot02 are the
// records of the two rows of kRings, so these two lines must stay paired with those rows. Only the
// ring and volley lines define a launch. The scene-4 stage moves and draws both ring kinds every
// frame, but no window of the attack fires them.
ZANTOREX_RING_ENTRIES(boss4::kRings, gBoss4Shot01, FireBoss4Shot01, LaunchBoss4Shot01, MoveBoss4Shot01, DrawBoss4Shot01)
ZANTOREX_RING_ENTRIES(boss4::kRings, gBoss4Shot02, FireBoss4Shot02, LaunchBoss4Shot02, MoveBoss4Shot02, DrawBoss4Shot02)
ZANTOREX_TIMED_ENTRIES(boss4::kVolleys, gBoss4Shot03, FireBoss4Shot03, LaunchBoss4Shot03, MoveBoss4Shot03,
                       DrawBoss4Shot03)
ZANTOREX_TIMED_ENTRIES(boss4::kVolleys, gBoss4Shot04, FireBoss4Shot04, LaunchBoss4Shot04, MoveBoss4Shot04,
                       DrawBoss4Shot04)
ZANTOREX_TIMED_ENTRIES(boss4::kVolleys, gBoss4Shot05, FireBoss4Shot05, LaunchBoss4Shot05, MoveBoss4Shot05,
                       DrawBoss4Shot05)
ZANTOREX_TIMED_ENTRIES(boss4::kVolleys, gBoss4Shot06, FireBoss4Shot06, LaunchBoss4Shot06, MoveBoss4Shot06,
                       DrawBoss4Shot06)
ZANTOREX_TIMED_ENTRIES(boss4::kVolleys, gBoss4Shot07, FireBoss4Shot07, LaunchBoss4Shot07, MoveBoss4Shot07,
                       DrawBoss4Shot07)
ZANTOREX_GROUP_ENTRIES(boss4::kSprays, gBoss4Shot08, FireBoss4Shot08, MoveBoss4Shot08, DrawBoss4Shot08)
ZANTOREX_GROUP_ENTRIES(boss4::kSprays, gBoss4Shot09, FireBoss4Shot09, MoveBoss4Shot09, DrawBoss4Shot09)
ZANTOREX_GROUP_ENTRIES(boss4::kSprays, gBoss4Shot10, FireBoss4Shot10, MoveBoss4Shot10, DrawBoss4Shot10)
ZANTOREX_GROUP_ENTRIES(boss4::kSprays, gBoss4Shot11, FireBoss4Shot11, MoveBoss4Shot11, DrawBoss4Shot11)
ZANTOREX_GROUP_ENTRIES(boss4::kSprays, gBoss4Shot12, FireBoss4Shot12, MoveBoss4Shot12, DrawBoss4Shot12)
