// Boss7's 25 shot kinds as rows of their families. Every muzzle is an offset from the boss's top-left corner,
// read when a record leaves; a record does not follow the boss.
#include "stages/stage4/boss7_shots.h"

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss7_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/boss_shot_rows.h"

namespace {

constexpr Shooter kBoss7 = RecordOf<gBoss7>();

// --- Pairs ----------------------------------------------------------------------------------------------------

// Both drop from the middle of the 460-pixel picture (+210), 200 and 280 pixels apart.
constexpr PairShotRow kPairs[] = {
    PairRow(gBoss7Shot01, kBoss7, 210, 100, 200),
    PairRow(gBoss7Shot02, kBoss7, 210, 140, 180),
};

// --- Lightning chains -----------------------------------------------------------------------------------------

// Pairs of bolts from a left and a right muzzle, the left one turned to the right of the aim and the right one
// to its left, so that the two cross a short way under the boss: 12, 24 and 36 degrees.
constexpr Offset kLeftBolt = {205, 150}, kRightBolt = {245, 150};
constexpr LightningChainRow kChains[] = {
    {LinesOf<gBoss7Shot10>(), kBoss7, kLeftBolt, Turn(-2, 60)},
    {LinesOf<gBoss7Shot11>(), kBoss7, kRightBolt, Turn(2, 60)},
    {LinesOf<gBoss7Shot12>(), kBoss7, kLeftBolt, Turn(-4, 60)},
    {LinesOf<gBoss7Shot13>(), kBoss7, kRightBolt, Turn(4, 60)},
    {LinesOf<gBoss7Shot14>(), kBoss7, kLeftBolt, Turn(-6, 60)},
    {LinesOf<gBoss7Shot15>(), kBoss7, kRightBolt, Turn(6, 60)},
};

// --- Volleys --------------------------------------------------------------------------------------------------

// The deep volley from the middle (+220 centres the 20-pixel ball), the four with a cell per member in pairs
// mirrored about +210, where a 40-pixel ball is centred, and the two fan-placed ones left and right of the
// middle, the left one opening twice as fast.
constexpr Sprite kVal401Cells = {&gImgVal401, 40, 40, 1, SpriteBlit::Additive};
constexpr VolleyMembers kHighArch = {60, 83, 90, 83, 60};
constexpr VolleyCells kByMember = VolleyCells::ByMember;

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                                   muzzle arch y                     cycle due
    ArchVolleyRow(gBoss7Shot03, kBoss7, {220, {110, 133, 140, 133, 110}, 330, kEvery30, 130, kGlowBallBox, kGlowBall}),
    ArchVolleyRow(gBoss7Shot04, kBoss7, {170, kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kVal401Cells, kByMember}),
    ArchVolleyRow(gBoss7Shot05, kBoss7, {250, kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kVal401Cells, kByMember}),
    ArchVolleyRow(gBoss7Shot06, kBoss7, {90,  kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kVal401Cells, kByMember}),
    ArchVolleyRow(gBoss7Shot07, kBoss7, {330, kHighArch, 860, kVolleyEvery80, 120, kMemberCellBox, kVal401Cells, kByMember}),
    FanPlacedVolleyRow(gBoss7Shot08, kBoss7, 120, 40),
    FanPlacedVolleyRow(gBoss7Shot09, kBoss7, 320, 20),
};
// clang-format on

// --- Ring -----------------------------------------------------------------------------------------------------

// Ten rings of thirty per 390 calls from the middle, at 100 pixels a second.
constexpr AimedFanShotRow kRing = AimedRingRow(
    std::span<FanBulletSlot56>(gBoss7Shot16), kBoss7,
    {{220, 190}, 100.0f, 30, {390, 0, Wrap::BeforeTest}, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}});

// --- Sprays ---------------------------------------------------------------------------------------------------

// From the middle of the picture (+222 centres the 16-pixel bomb), the usual nine but for the second pair of twos,
// which is not mirrored: 40 to the left and 20 to the right. Nothing spawns them.
constexpr std::array<SprayPlace, 9> kSprayPlaces = [] {
  std::array<SprayPlace, 9> places = kNineSprayPlaces;
  places[1].fromMiddle = -40;
  places[2].fromMiddle = 20;
  return places;
}();
constexpr auto kSprays = SprayRows(kSprayPlaces, 222,
                                   {{gBoss7Shot17, gBoss7Shot18, gBoss7Shot19, gBoss7Shot20, gBoss7Shot21, gBoss7Shot22,
                                     gBoss7Shot23, gBoss7Shot24, gBoss7Shot25}},
                                   kBoss7, kAnimatedBomb);

}  // namespace

ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss7Shot01, kPairs[0])
ZANTOREX_TICKED_BOSS_SHOT(PairShot, Boss7Shot02, kPairs[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot03, kVolleys[0])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot04, kVolleys[1])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot05, kVolleys[2])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot06, kVolleys[3])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot07, kVolleys[4])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot08, kVolleys[5])
ZANTOREX_TICKED_BOSS_SHOT(VolleyShot, Boss7Shot09, kVolleys[6])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot10, kChains[0])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot11, kChains[1])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot12, kChains[2])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot13, kChains[3])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot14, kChains[4])
ZANTOREX_LIGHTNING_BOSS_SHOT(Boss7Shot15, kChains[5])
ZANTOREX_RING_BOSS_SHOT(Spawn, Boss7Shot16, kRing)
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot17, kSprays[0])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot18, kSprays[1])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot19, kSprays[2])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot20, kSprays[3])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot21, kSprays[4])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot22, kSprays[5])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot23, kSprays[6])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot24, kSprays[7])
ZANTOREX_SPRAY_BOSS_SHOT(Boss7Shot25, kSprays[8])
