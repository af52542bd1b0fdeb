// Boss6's volleys (Boss6Shot15 to 21) and sprays (22 to 30), as rows of their families. Offsets are from the
// boss's top-left corner, read at the spawn; the muzzles lie about the middle of the 380-pixel hull.
#include <cstdint>

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage4/boss6_shots.h"

namespace {

constexpr Shooter kBoss6 = RecordOf<gBoss6>();

// ---- Volleys: ten volleys of five a cycle, each placed as an arch under the boss, its outer members drifting
// apart (the shared arch's ladder). 15 to 17 show a cell of VAL402 per member; the others are the glowing ball.
// 18 and 19 slide 100 pixels a second to the right and to the left as they fall, and leave only at the bottom,
// however far they have slid.
constexpr VolleyMembers kLowArch = {90, 113, 120, 113, 90};
constexpr VolleyMembers kHighArch = {60, 83, 90, 83, 60};

constexpr ArchVolley MemberCells(float muzzleX, const VolleyMembers& archY, int32_t period) {
  return {muzzleX, archY, period, kEvery10, 155, kMemberCellBox, kMemberCells, VolleyCells::ByMember};
}
constexpr ArchVolley Balls(float muzzleX, int32_t period, const DueTicks& due, float slide) {
  return {muzzleX, kHighArch, period, due, 120, kGlowBallBox, kGlowBall, VolleyCells::Sprite, slide};
}

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                   muzzle arch       cycle
    ArchVolleyRow(gBoss6Shot15, kBoss6, MemberCells(170, kLowArch,  140)),
    ArchVolleyRow(gBoss6Shot16, kBoss6, MemberCells(110, kHighArch, 150)),
    ArchVolleyRow(gBoss6Shot17, kBoss6, MemberCells(230, kHighArch, 150)),
    //                                   muzzle cycle due             slide
    ArchVolleyRow(gBoss6Shot18, kBoss6, Balls(160, 150, kEvery10, 100)),
    ArchVolleyRow(gBoss6Shot19, kBoss6, Balls(200, 150, kEvery10, -100)),
    ArchVolleyRow(gBoss6Shot20, kBoss6, Balls(130, 330, kEvery30, 0)),
    ArchVolleyRow(gBoss6Shot21, kBoss6, Balls(230, 330, kEvery30, 0)),
};
// clang-format on

// ---- Sprays: two to four small bombs from one muzzle, their fall and drift by their size; all are the still
// keyed cell of VAL13, not animated, from the usual nine places about the middle (+182 centres the 16-pixel bomb
// on the hull).
constexpr Sprite kBomb = {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed};

constexpr auto kSprays = SprayRows(kNineSprayPlaces, 182,
                                   {{gBoss6Shot22, gBoss6Shot23, gBoss6Shot24, gBoss6Shot25, gBoss6Shot26, gBoss6Shot27,
                                     gBoss6Shot28, gBoss6Shot29, gBoss6Shot30}},
                                   kBoss6, kBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot15, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot16, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot17, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot18, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot19, kVolleys[4])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot20, kVolleys[5])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss6Shot21, kVolleys[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot22, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot23, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot24, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot25, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot26, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot27, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot28, kSprays[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot29, kSprays[7])
ZANTOREX_SPRAY_BOSS_SHOT(Boss6Shot30, kSprays[8])
