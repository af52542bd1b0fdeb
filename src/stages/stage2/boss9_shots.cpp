// Boss9's 14 shot kinds as rows of their families. Every muzzle is an offset from the boss's top-left corner,
// read when a record leaves; a record does not follow the boss.
#include "stages/stage2/boss9_shots.h"

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss9_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"

namespace {

constexpr Shooter kBoss9 = RecordOf<gBoss9>();

// --- Volleys --------------------------------------------------------------------------------------------------

// Unlike the other bosses' volleys these are keyed onto the picture, not added: the deep one from the middle
// (+230 centres the 20-pixel ball) shows the still ball, the four others a cell per member of the second copy
// of VAL402, one pattern at four places in pairs mirrored about +220 (40 and 120 to either side).
constexpr DueTicks kEvery20 = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
constexpr DueTicks kEvery60 = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed};
constexpr Sprite kKeyedMemberCells = {&gImgVal402B, 40, 40, 1, SpriteBlit::Keyed};
constexpr VolleyMembers kHighArch = {60, 83, 90, 83, 60};
constexpr VolleyCells kByMember = VolleyCells::ByMember;

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                   muzzle arch y                     cycle due
    ArchVolleyRow(gBoss9Shot01, kBoss9, {230, {110, 133, 140, 133, 110}, 230, kEvery20, 130, kGlowBallBox, kStillBall}),
    ArchVolleyRow(gBoss9Shot02, kBoss9, {180, kHighArch, 660, kEvery60, 120, kMemberCellBox, kKeyedMemberCells, kByMember}),
    ArchVolleyRow(gBoss9Shot03, kBoss9, {260, kHighArch, 660, kEvery60, 120, kMemberCellBox, kKeyedMemberCells, kByMember}),
    ArchVolleyRow(gBoss9Shot04, kBoss9, {100, kHighArch, 660, kEvery60, 120, kMemberCellBox, kKeyedMemberCells, kByMember}),
    ArchVolleyRow(gBoss9Shot05, kBoss9, {340, kHighArch, 660, kEvery60, 120, kMemberCellBox, kKeyedMemberCells, kByMember}),
};
// clang-format on

// --- Sprays ---------------------------------------------------------------------------------------------------

// The usual nine about the middle of the picture (+232 centres the 16-pixel bomb).
constexpr auto kSprays = SprayRows(kNineSprayPlaces, 232,
                                   {{gBoss9Shot06, gBoss9Shot07, gBoss9Shot08, gBoss9Shot09, gBoss9Shot10, gBoss9Shot11,
                                     gBoss9Shot12, gBoss9Shot13, gBoss9Shot14}},
                                   kBoss9, kAnimatedBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss9Shot01, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss9Shot02, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss9Shot03, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss9Shot04, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss9Shot05, kVolleys[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot06, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot07, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot08, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot09, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot10, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot11, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot12, kSprays[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot13, kSprays[7])
ZANTOREX_SPRAY_BOSS_SHOT(Boss9Shot14, kSprays[8])
