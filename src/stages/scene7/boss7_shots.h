// Boss7's attack, all in one place: its 25 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them. Every operation takes one argument it does
// not read, but the spawns of the pairs and volleys, which take the record and the first record of its group, and
// the ring's spawn, which takes the record. Every muzzle is an offset from the boss's top-left corner, read when a
// record leaves; a record does not follow the boss. The entry points are defined in boss7_shots.cpp.
#pragma once
#include <array>
#include <span>

#include "enemies/families/lightning_chain.h"
#include "game/bosses.h"
#include "game/guards.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss7_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/stage_program.h"

// Boss7Shot01, Boss7Shot02: ten falling pairs each.
void DrawBoss7Shot01(int), FireBoss7Shot01(int), MoveBoss7Shot01(int), SpawnBoss7Shot01(int i, int first);
void DrawBoss7Shot02(int), FireBoss7Shot02(int), MoveBoss7Shot02(int), SpawnBoss7Shot02(int i, int first);
// Boss7Shot03 to Boss7Shot09: ten volleys of five each.
void DrawBoss7Shot03(int), FireBoss7Shot03(int), MoveBoss7Shot03(int), SpawnBoss7Shot03(int i, int first);
void DrawBoss7Shot04(int), FireBoss7Shot04(int), MoveBoss7Shot04(int), SpawnBoss7Shot04(int i, int first);
void DrawBoss7Shot05(int), FireBoss7Shot05(int), MoveBoss7Shot05(int), SpawnBoss7Shot05(int i, int first);
void DrawBoss7Shot06(int), FireBoss7Shot06(int), MoveBoss7Shot06(int), SpawnBoss7Shot06(int i, int first);
void DrawBoss7Shot07(int), FireBoss7Shot07(int), MoveBoss7Shot07(int), SpawnBoss7Shot07(int i, int first);
void DrawBoss7Shot08(int), FireBoss7Shot08(int), MoveBoss7Shot08(int), SpawnBoss7Shot08(int i, int first);
void DrawBoss7Shot09(int), FireBoss7Shot09(int), MoveBoss7Shot09(int), SpawnBoss7Shot09(int i, int first);
// Boss7Shot10 to Boss7Shot15: lightning chains of six nodes, in pairs from a left and a right muzzle.
void SpawnBoss7Shot10(int), MoveBoss7Shot10(int), DrawBoss7Shot10(int);
void SpawnBoss7Shot11(int), MoveBoss7Shot11(int), DrawBoss7Shot11(int);
void SpawnBoss7Shot12(int), MoveBoss7Shot12(int), DrawBoss7Shot12(int);
void SpawnBoss7Shot13(int), MoveBoss7Shot13(int), DrawBoss7Shot13(int);
void SpawnBoss7Shot14(int), MoveBoss7Shot14(int), DrawBoss7Shot14(int);
void SpawnBoss7Shot15(int), MoveBoss7Shot15(int), DrawBoss7Shot15(int);
// Boss7Shot16: ten rings of thirty, each started on the line to the ship.
void DrawBoss7Shot16(int), FireBoss7Shot16(int), MoveBoss7Shot16(int), SpawnBoss7Shot16(int i);
// Boss7Shot17 to Boss7Shot25: sprays of two, three or four small bombs, which nothing spawns.
void DrawBoss7Shot17(int), SpawnBoss7Shot17(int), MoveBoss7Shot17(int);
void DrawBoss7Shot18(int), SpawnBoss7Shot18(int), MoveBoss7Shot18(int);
void DrawBoss7Shot19(int), SpawnBoss7Shot19(int), MoveBoss7Shot19(int);
void DrawBoss7Shot20(int), SpawnBoss7Shot20(int), MoveBoss7Shot20(int);
void DrawBoss7Shot21(int), SpawnBoss7Shot21(int), MoveBoss7Shot21(int);
void DrawBoss7Shot22(int), SpawnBoss7Shot22(int), MoveBoss7Shot22(int);
void DrawBoss7Shot23(int), SpawnBoss7Shot23(int), MoveBoss7Shot23(int);
void DrawBoss7Shot24(int), SpawnBoss7Shot24(int), MoveBoss7Shot24(int);
void DrawBoss7Shot25(int), SpawnBoss7Shot25(int), MoveBoss7Shot25(int);

namespace boss7 {

inline constexpr Shooter kBoss7 = RecordOf<gBoss7>();

// --- Pairs (01, 02) -------------------------------------------------------------------------------------------

// The usual pairs from the middle of the 460-pixel picture (+210), 200 and 280 pixels apart.
inline constexpr PairShotRow kPairs[] = {
    PairRow({.records = gBoss7Shot01, .shooter = kBoss7, .centreX = 210, .halfSpread = 100, .height = 200}),
    PairRow({.records = gBoss7Shot02, .shooter = kBoss7, .centreX = 210, .halfSpread = 140, .height = 180}),
};

// --- Volleys (03 to 09) ---------------------------------------------------------------------------------------

// The deep volley from the middle (+220 centres the 20-pixel ball), the four with a cell per member of VAL401 in
// pairs mirrored about +210, where a 40-pixel ball is centred, and the two fan-placed ones left and right of the
// middle, the left one opening twice as fast.
constexpr VolleyShotRow CellVolley(std::span<BulletSlot32> records, float muzzleX) {
  return ArchVolleyRow({.records = records,
                        .shooter = kBoss7,
                        .muzzleX = muzzleX,
                        .archY = ArchFrom(60),
                        .period = 860,
                        .due = kVolleyEvery80,
                        .fall = 120,
                        .box = kMemberCellBox,
                        .sprite = {&gImgVal401, 40, 40, 1, SpriteBlit::Additive},
                        .cells = VolleyCells::ByMember});
}

inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss7Shot03,
                   .shooter = kBoss7,
                   .muzzleX = 220,
                   .archY = ArchFrom(110),
                   .period = 330,
                   .due = kEvery30,
                   .fall = 130}),
    CellVolley(gBoss7Shot04, 170),
    CellVolley(gBoss7Shot05, 250),
    CellVolley(gBoss7Shot06, 90),
    CellVolley(gBoss7Shot07, 330),
    FanPlacedVolleyRow({.records = gBoss7Shot08, .shooter = kBoss7, .centreX = 120, .outerDrift = 40}),
    FanPlacedVolleyRow({.records = gBoss7Shot09, .shooter = kBoss7, .centreX = 320, .outerDrift = 20}),
};

// --- Lightning chains (10 to 15) ------------------------------------------------------------------------------

// Pairs of bolts from a left and a right muzzle, the left one turned to the right of the aim and the right one
// to its left, so that the two cross a short way under the boss: 12, 24 and 36 degrees.
inline constexpr Offset kLeftBolt = {205, 150}, kRightBolt = {245, 150};
inline constexpr LightningChainRow kChains[] = {
    {.nodes = LinesOf<gBoss7Shot10>(), .shooter = kBoss7, .muzzle = kLeftBolt, .turn = Turn(-2, 60)},
    {.nodes = LinesOf<gBoss7Shot11>(), .shooter = kBoss7, .muzzle = kRightBolt, .turn = Turn(2, 60)},
    {.nodes = LinesOf<gBoss7Shot12>(), .shooter = kBoss7, .muzzle = kLeftBolt, .turn = Turn(-4, 60)},
    {.nodes = LinesOf<gBoss7Shot13>(), .shooter = kBoss7, .muzzle = kRightBolt, .turn = Turn(4, 60)},
    {.nodes = LinesOf<gBoss7Shot14>(), .shooter = kBoss7, .muzzle = kLeftBolt, .turn = Turn(-6, 60)},
    {.nodes = LinesOf<gBoss7Shot15>(), .shooter = kBoss7, .muzzle = kRightBolt, .turn = Turn(6, 60)},
};

// --- Ring (16) ------------------------------------------------------------------------------------------------

// Ten rings of thirty per 390 calls from the middle, at 100 pixels a second.
inline constexpr AimedFanShotRow kRing = AimedRingRow({.records = gBoss7Shot16,
                                                       .shooter = kBoss7,
                                                       .muzzle = {220, 190},
                                                       .speed = 100.0f,
                                                       .size = 30,
                                                       .cycle = {390, 0, Wrap::BeforeTest},
                                                       .due = {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}});

// --- Sprays (17 to 25) ----------------------------------------------------------------------------------------

// From the middle of the picture (+222 centres the 16-pixel bomb), the usual nine but for the second pair of twos,
// which is not mirrored: 40 to the left and 20 to the right. Nothing spawns them.
inline constexpr std::array<SprayPlace, 9> kSprayPlaces = [] {
  std::array<SprayPlace, 9> places = kNineSprayPlaces;
  places[1].fromMiddle = -40;
  places[2].fromMiddle = 20;
  return places;
}();
inline constexpr auto kSprays = SprayRows(kSprayPlaces, 222,
                                          {{gBoss7Shot17, gBoss7Shot18, gBoss7Shot19, gBoss7Shot20, gBoss7Shot21,
                                            gBoss7Shot22, gBoss7Shot23, gBoss7Shot24, gBoss7Shot25}},
                                          kBoss7, kAnimatedBomb);

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire. The bolts come in pairs from the two muzzles, each pair in three waves; the sprays appear
// in no window.
inline constexpr auto& kBothPairs = Calls<FireBoss7Shot01, FireBoss7Shot02>;
inline constexpr auto& kDeepVolley = Calls<FireBoss7Shot03>;
inline constexpr auto& kInnerLeftVolley = Calls<FireBoss7Shot04>;
inline constexpr auto& kInnerRightVolley = Calls<FireBoss7Shot05>;
inline constexpr auto& kOuterLeftVolley = Calls<FireBoss7Shot06>;
inline constexpr auto& kOuterRightVolley = Calls<FireBoss7Shot07>;
inline constexpr auto& kLeftFanVolley = Calls<FireBoss7Shot08>;
inline constexpr auto& kRightFanVolley = Calls<FireBoss7Shot09>;
inline constexpr auto& kBolts12 = Calls<SpawnBoss7Shot10, SpawnBoss7Shot11>;
inline constexpr auto& kBolts24 = Calls<SpawnBoss7Shot12, SpawnBoss7Shot13>;
inline constexpr auto& kBolts36 = Calls<SpawnBoss7Shot14, SpawnBoss7Shot15>;
inline constexpr auto& kRingsOfThirty = Calls<FireBoss7Shot16>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack; the counter wraps
// after 1610 on every difficulty. No two windows of one emitter or spawn overlap.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{30, 100}, kAlways, kBolts12},
    {{100, 150}, kAlways, kDeepVolley},
    {{0, 170}, kAlways, kBothPairs},
    {{200, 300}, kAlways, kBolts12},
    {{220, 320}, kAlways, kBolts24},
    {{240, 340}, kAlways, kBolts36},
    {{360, 500}, kAlways, kBolts12},
    {{370, 510}, kAlways, kBolts24},
    {{380, 520}, kAlways, kBolts36},
    {{450, 600}, kAlways, kRingsOfThirty},
    {{400, 600}, kAlways, kLeftFanVolley},
    {{400, 600}, kAlways, kRightFanVolley},
    {{600, 950}, kAlways, kBothPairs},
    {{650, 900}, kAlways, kOuterLeftVolley},
    {{650, 900}, kAlways, kOuterRightVolley},
    {{700, 900}, kAlways, kDeepVolley},
    {{800, 950}, kAlways, kInnerLeftVolley},
    {{800, 950}, kAlways, kInnerRightVolley},
    {{900, 1300}, kAlways, kBolts12},
    {{910, 1310}, kAlways, kBolts24},
    {{920, 1320}, kAlways, kBolts36},
    {{950, 1500}, kAlways, kOuterLeftVolley},
    {{950, 1500}, kAlways, kOuterRightVolley},
    {{1100, 1500}, kAlways, kInnerLeftVolley},
    {{1100, 1500}, kAlways, kInnerRightVolley},
    {{1450, 1550}, kAlways, kBothPairs},
    {{1150, 1600}, kAlways, kRingsOfThirty},
};
// clang-format on

}  // namespace boss7
