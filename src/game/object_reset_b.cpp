/*
 * Resets the bosses and everything that belongs to them, then the backdrop's star streaks, by
 * handing one table to ResetPools. The table opens with the three intro records, then takes the
 * bosses in the order of the Boss enum. Each block holds the boss record with its start energy,
 * its shot kinds with the rule each needs, and its small and big blasts. Nothing is seeded here:
 * random draws continue the sequence that ResetObjectsA seeded.
 */
#include "game/backdrop_records.h"
#include "game/bosses.h"
#include "game/object_reset.h"
#include "game/pool_reset.h"
#include "game/pools/boss2_shots.h"
#include "game/pools/boss3_shots.h"
#include "game/pools/boss4_shots.h"
#include "game/pools/boss5_shots.h"
#include "game/pools/boss6_shots.h"
#include "game/pools/boss7_shots.h"
#include "game/pools/boss8_shots.h"
#include "game/pools/boss9_shots.h"

namespace {

// Boss bullets are written in full.
constexpr ResetRule kInFull{.clearSpares = true};
// For AngleBulletSlot groups, this rule names the whole-degree copy of the heading. It is used on
// fifteen Boss2 groups (Shot15 to Shot29, less Shot14) and on Boss6Shot09 and Boss6Shot10.
constexpr ResetRule kKeepDegrees{.keepDegrees = true};
// Pairs frameRange 10 with the in-full write; compare kFrameZero's frameRange 0 in ResetObjectsA.
// Used on Boss4Shot01-02, Boss8Shot25-28, Boss5Shot38-39, Boss3Shot17-18 and Boss8Shot41.
constexpr ResetRule kFullFan{.frameRange = 10, .clearSpares = true};
// Sets narrowAngle alone, without the in-full write, for Boss5Shot40-41 and Boss6Shot11-12;
// kBoss7Fan adds it to the full-fan rule for Boss7Shot16.
constexpr ResetRule kNarrowFan{.narrowAngle = true};
// Boss7's big fan is a full fan turned by the narrow angle.
constexpr ResetRule kBoss7Fan{.frameRange = 10, .clearSpares = true, .narrowAngle = true};

// Only boss 2's record has its hit marks cleared; the other bosses keep theirs.
constexpr ResetRule Energy(float startEnergy) { return {.startEnergy = startEnergy}; }

// For example, a HitBoss4 call just before the reset leaves gBoss4.hitFlag at 1 afterwards, while
// gBoss2's mark goes to 0 and its energy returns to 1020. The other seven bosses get their rule
// from Energy.
constexpr ResetRule kBoss2{.clearHitFlags = true, .startEnergy = kBoss2StartEnergy};

// The array stays listed in the table, but ResetPools writes nothing into it; only gBoss6Shot14
// uses this rule.
constexpr ResetRule kUntouched{.untouched = true};

// Each shot kind is named after the boss whose position it fires from, and is reset in the block of the boss
// that fires it: Boss3Shot01-04 with Boss4, Boss8Shot41 with Boss9.
constexpr auto kRowsB = Concat(
    Rows({}, gBoss2Intro, gBoss6Intro, gBoss3Intro),
    // Boss2.
    Rows(kBoss2, gBoss2),
    Rows(kInFull, gBoss2Shot11, gBoss2Shot12, gBoss2Shot34, gBoss2Shot35, gBoss2Shot32, gBoss2Shot33),
    Rows({}, gBoss2Shot01, gBoss2Shot02, gBoss2Shot09, gBoss2Shot10, gBoss2Shot03, gBoss2Shot04, gBoss2Shot05,
         gBoss2Shot06, gBoss2Shot07, gBoss2Shot08, gBoss2Shot13),
    Rows(kKeepDegrees, gBoss2Shot15, gBoss2Shot16, gBoss2Shot17, gBoss2Shot19, gBoss2Shot18, gBoss2Shot20, gBoss2Shot21,
         gBoss2Shot22, gBoss2Shot23, gBoss2Shot24, gBoss2Shot25, gBoss2Shot26),
    Rows({}, gBoss2Shot14), Rows(kKeepDegrees, gBoss2Shot27, gBoss2Shot28, gBoss2Shot29),
    Rows(kInFull, gBoss2Shot30, gBoss2Shot31, gBoss2Shot36, gBoss2Shot37, gBoss2Shot38, gBoss2Shot39, gBoss2Shot40,
         gBoss2Shot41),
    Rows({}, gBoss2SmallBlasts, gBoss2BigBlasts),
    // Boss4.
    Rows(Energy(kBoss4StartEnergy), gBoss4), Rows(kInFull, gBoss3Shot03, gBoss3Shot04),
    Rows(kFullFan, gBoss4Shot01, gBoss4Shot02),
    Rows(kInFull, gBoss3Shot01, gBoss3Shot02, gBoss4Shot03, gBoss4Shot04, gBoss4Shot05, gBoss4Shot06, gBoss4Shot07,
         gBoss4Shot08, gBoss4Shot09, gBoss4Shot10, gBoss4Shot11, gBoss4Shot12),
    Rows({}, gBoss4SmallBlasts, gBoss4BigBlasts),
    // Boss8.
    Rows(Energy(kBoss8StartEnergy), gBoss8),
    Rows({}, gBoss8Shot01, gBoss8Shot02, gBoss8Shot03, gBoss8Shot04, gBoss8Shot05, gBoss8Shot06, gBoss8Shot07,
         gBoss8Shot08, gBoss8Shot09, gBoss8Shot10, gBoss8Shot11, gBoss8Shot12, gBoss8Shot13, gBoss8Shot14, gBoss8Shot15,
         gBoss8Shot16, gBoss8Shot17, gBoss8Shot18),
    Rows(kInFull, gBoss8Shot21, gBoss8Shot22, gBoss8Shot23, gBoss8Shot24, gBoss8Shot19, gBoss8Shot20),
    Rows(kFullFan, gBoss8Shot25, gBoss8Shot26, gBoss8Shot27, gBoss8Shot28),
    Rows(kInFull, gBoss8Shot29, gBoss8Shot30, gBoss8Shot31, gBoss8Shot32, gBoss8Shot33, gBoss8Shot34, gBoss8Shot35,
         gBoss8Shot36, gBoss8Shot37, gBoss8Shot38, gBoss8Shot39, gBoss8Shot40),
    Rows({}, gBoss8SmallBlasts, gBoss8BigBlasts),
    // Boss5.
    Rows(Energy(kBoss5StartEnergy), gBoss5),
    Rows({}, gBoss5Shot01, gBoss5Shot02, gBoss5Shot03, gBoss5Shot04, gBoss5Shot05, gBoss5Shot06, gBoss5Shot07,
         gBoss5Shot08, gBoss5Shot09, gBoss5Shot10),
    Rows(kNarrowFan, gBoss5Shot40, gBoss5Shot41),
    Rows({}, gBoss5Shot42, gBoss5Shot43, gBoss5Shot44, gBoss5Shot45, gBoss5Shot46, gBoss5Shot47, gBoss5Shot11,
         gBoss5Shot12, gBoss5Shot13, gBoss5Shot14, gBoss5Shot15, gBoss5Shot16, gBoss5Shot17, gBoss5Shot18, gBoss5Shot19,
         gBoss5Shot20, gBoss5Shot21, gBoss5Shot22, gBoss5Shot23, gBoss5Shot24, gBoss5Shot25, gBoss5Shot26, gBoss5Shot27,
         gBoss5Shot28, gBoss5Shot29, gBoss5Shot30, gBoss5Shot31, gBoss5Shot32, gBoss5Shot33, gBoss5Shot34),
    Rows(kInFull, gBoss5Shot35, gBoss5Shot36, gBoss5Shot37), Rows(kFullFan, gBoss5Shot38, gBoss5Shot39),
    Rows(kInFull, gBoss5Shot48, gBoss5Shot49, gBoss5Shot50, gBoss5Shot51, gBoss5Shot52, gBoss5Shot53, gBoss5Shot54,
         gBoss5Shot55, gBoss5Shot56, gBoss5Shot57, gBoss5Shot58, gBoss5Shot59, gBoss5Shot60, gBoss5Shot61, gBoss5Shot62,
         gBoss5Shot63),
    Rows({}, gBoss5SmallBlasts, gBoss5BigBlasts),
    // Boss6.
    Rows(Energy(kBoss6StartEnergy), gBoss6),
    // Only the left beam is reset: the right one holds zeros until its first beam, then what its last beam left.
    Rows({}, gBoss6Shot13), Rows(kUntouched, gBoss6Shot14),
    Rows({}, gBoss6Shot01, gBoss6Shot02, gBoss6Shot03, gBoss6Shot04, gBoss6Shot05, gBoss6Shot06, gBoss6Shot07,
         gBoss6Shot08),
    Rows(kKeepDegrees, gBoss6Shot09, gBoss6Shot10), Rows(kNarrowFan, gBoss6Shot11, gBoss6Shot12),
    Rows(kInFull, gBoss6Shot15, gBoss6Shot18, gBoss6Shot19, gBoss6Shot20, gBoss6Shot21, gBoss6Shot16, gBoss6Shot17,
         gBoss6Shot22, gBoss6Shot23, gBoss6Shot24, gBoss6Shot25, gBoss6Shot26, gBoss6Shot27, gBoss6Shot28, gBoss6Shot29,
         gBoss6Shot30),
    Rows({}, gBoss6SmallBlasts, gBoss6BigBlasts),
    // Boss7.
    Rows(Energy(kBoss7StartEnergy), gBoss7),
    Rows({}, gBoss7Shot10, gBoss7Shot11, gBoss7Shot12, gBoss7Shot13, gBoss7Shot14, gBoss7Shot15),
    Rows(kInFull, gBoss7Shot01, gBoss7Shot02, gBoss7Shot03, gBoss7Shot04, gBoss7Shot05, gBoss7Shot06, gBoss7Shot07,
         gBoss7Shot08, gBoss7Shot09),
    Rows(kBoss7Fan, gBoss7Shot16),
    Rows(kInFull, gBoss7Shot17, gBoss7Shot18, gBoss7Shot19, gBoss7Shot20, gBoss7Shot21, gBoss7Shot22, gBoss7Shot23,
         gBoss7Shot24, gBoss7Shot25),
    Rows({}, gBoss7SmallBlasts, gBoss7BigBlasts),
    // Boss3.
    Rows(Energy(kBoss3StartEnergy), gBoss3),
    Rows(kInFull, gBoss3Shot19, gBoss3Shot20, gBoss3Shot21, gBoss3Shot22, gBoss3Shot23, gBoss3Shot24, gBoss3Shot25,
         gBoss3Shot26, gBoss3Shot27),
    Rows({}, gBoss3Shot05, gBoss3Shot06, gBoss3Shot07, gBoss3Shot08, gBoss3Shot09, gBoss3Shot10, gBoss3Shot11,
         gBoss3Shot12, gBoss3Shot13, gBoss3Shot14, gBoss3Shot15, gBoss3Shot16),
    Rows(kInFull, gBoss3Shot28, gBoss3Shot29), Rows(kFullFan, gBoss3Shot17, gBoss3Shot18),
    Rows(kInFull, gBoss3Shot30, gBoss3Shot31, gBoss3Shot32, gBoss3Shot33, gBoss3Shot34, gBoss3Shot35, gBoss3Shot36,
         gBoss3Shot37, gBoss3Shot38, gBoss3Shot39, gBoss3Shot40, gBoss3Shot41, gBoss3Shot42, gBoss3Shot43, gBoss3Shot44,
         gBoss3Shot45),
    Rows({}, gBoss3SmallBlasts, gBoss3BigBlasts),
    // Boss9.
    Rows(Energy(kBoss9StartEnergy), gBoss9),
    Rows(kInFull, gBoss9Shot01, gBoss9Shot02, gBoss9Shot03, gBoss9Shot04, gBoss9Shot05), Rows(kFullFan, gBoss8Shot41),
    Rows(kInFull, gBoss9Shot06, gBoss9Shot07, gBoss9Shot08, gBoss9Shot09, gBoss9Shot10, gBoss9Shot11, gBoss9Shot12,
         gBoss9Shot13, gBoss9Shot14),
    Rows({}, gBoss9SmallBlasts, gBoss9BigBlasts),
    // The backdrop's falling streaks.
    Rows({}, gStarStreaks));

}  // namespace

// Exposes kRowsB the same way ResetRowsA exposes the first table.
std::span<const PoolRow> ResetRowsB() { return kRowsB; }

// One pass over kRowsB. It seeds nothing and resets no ship state, so it depends on ResetObjectsA
// having run just before.
void ResetObjectsB() { ResetPools(kRowsB); }
