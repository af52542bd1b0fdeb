// Boss9's attack, all in one place: its 14 shot kinds, each a row of its bullet family with its entry points named
// after the kind, and the windows of its attack counter that fire them and the rings of Boss8Shot41 (from the
// parked Boss8). Every operation takes one argument it does not read, but the volleys' spawns, which take the
// record and the first record of its volley. Every muzzle is an offset from the boss's top-left corner, read when a
// record leaves; a record does not follow the boss. The entry points are defined in boss9_shots.cpp.
#pragma once
#include <span>

#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss9_shots.h"
#include "stages/boss_shot_rows.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_program.h"

// Boss9Shot01 to Boss9Shot05: ten volleys of five each, drawn keyed.
void DrawBoss9Shot01(int), FireBoss9Shot01(int), MoveBoss9Shot01(int), SpawnBoss9Shot01(int i, int first);
void DrawBoss9Shot02(int), FireBoss9Shot02(int), MoveBoss9Shot02(int), SpawnBoss9Shot02(int i, int first);
void DrawBoss9Shot03(int), FireBoss9Shot03(int), MoveBoss9Shot03(int), SpawnBoss9Shot03(int i, int first);
void DrawBoss9Shot04(int), FireBoss9Shot04(int), MoveBoss9Shot04(int), SpawnBoss9Shot04(int i, int first);
void DrawBoss9Shot05(int), FireBoss9Shot05(int), MoveBoss9Shot05(int), SpawnBoss9Shot05(int i, int first);
// Boss9Shot06 to Boss9Shot14: sprays of two, three or four small bombs, spawned by the schedule itself.
void DrawBoss9Shot06(int), SpawnBoss9Shot06(int), MoveBoss9Shot06(int);
void DrawBoss9Shot07(int), SpawnBoss9Shot07(int), MoveBoss9Shot07(int);
void DrawBoss9Shot08(int), SpawnBoss9Shot08(int), MoveBoss9Shot08(int);
void DrawBoss9Shot09(int), SpawnBoss9Shot09(int), MoveBoss9Shot09(int);
void DrawBoss9Shot10(int), SpawnBoss9Shot10(int), MoveBoss9Shot10(int);
void DrawBoss9Shot11(int), SpawnBoss9Shot11(int), MoveBoss9Shot11(int);
void DrawBoss9Shot12(int), SpawnBoss9Shot12(int), MoveBoss9Shot12(int);
void DrawBoss9Shot13(int), SpawnBoss9Shot13(int), MoveBoss9Shot13(int);
void DrawBoss9Shot14(int), SpawnBoss9Shot14(int), MoveBoss9Shot14(int);

namespace boss9 {

inline constexpr Shooter kBoss9 = RecordOf<gBoss9>();

// --- Volleys (01 to 05) ---------------------------------------------------------------------------------------

// Unlike the other bosses' volleys these are keyed onto the picture, not added: the deep one from the middle
// (+230 centres the 20-pixel ball) shows the still ball, the four others a cell per member of the second copy
// of VAL402, one pattern at four places in pairs mirrored about +220 (40 and 120 to either side).
constexpr VolleyShotRow KeyedCellVolley(std::span<BulletSlot32> records, float muzzleX) {
  return ArchVolleyRow({.records = records,
                        .shooter = kBoss9,
                        .muzzleX = muzzleX,
                        .archY = ArchFrom(60),
                        .period = 660,
                        .due = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600},
                        .fall = 120,
                        .box = kMemberCellBox,
                        .sprite = {&gImgVal402B, 40, 40, 1, SpriteBlit::Keyed},
                        .cells = VolleyCells::ByMember});
}

inline constexpr VolleyShotRow kVolleys[] = {
    ArchVolleyRow({.records = gBoss9Shot01,
                   .shooter = kBoss9,
                   .muzzleX = 230,
                   .archY = ArchFrom(110),
                   .period = 230,
                   .due = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200},
                   .fall = 130,
                   .sprite = {&gImgVall20, 20, 20, 1, SpriteBlit::Keyed}}),
    KeyedCellVolley(gBoss9Shot02, 180),
    KeyedCellVolley(gBoss9Shot03, 260),
    KeyedCellVolley(gBoss9Shot04, 100),
    KeyedCellVolley(gBoss9Shot05, 340),
};

// --- Sprays (06 to 14) ----------------------------------------------------------------------------------------

// The usual nine about the middle of the picture (+232 centres the 16-pixel bomb).
inline constexpr auto kSprays = SprayRows(kNineSprayPlaces, 232,
                                          {{gBoss9Shot06, gBoss9Shot07, gBoss9Shot08, gBoss9Shot09, gBoss9Shot10,
                                            gBoss9Shot11, gBoss9Shot12, gBoss9Shot13, gBoss9Shot14}},
                                          kBoss9, kAnimatedBomb);

// --- Attack ---------------------------------------------------------------------------------------------------

// What the windows fire.
inline constexpr auto& kDeepVolley = Calls<FireBoss9Shot01>;
inline constexpr auto& kInnerVolleys = Calls<FireBoss9Shot02, FireBoss9Shot03>;
inline constexpr auto& kOuterVolleys = Calls<FireBoss9Shot04, FireBoss9Shot05>;
inline constexpr auto& kNineSprays =
    Calls<SpawnBoss9Shot06, SpawnBoss9Shot07, SpawnBoss9Shot08, SpawnBoss9Shot09, SpawnBoss9Shot10, SpawnBoss9Shot11,
          SpawnBoss9Shot12, SpawnBoss9Shot13, SpawnBoss9Shot14>;

// The windows, inclusive on the attack counter, tested in this order on every frame of attack; the counter wraps
// after 1220 on every difficulty. Where two windows share a bound both act, so at 800 the outer volleys are fired
// twice. The rings of Boss8Shot41 start from the parked Boss8, far outside the field, and are parked by their
// first move.
// clang-format off
inline constexpr Attack kAttacks[] = {
    {{20, 80}, kAlways, kOuterVolleys},
    {{80, 160}, kAlways, kInnerVolleys},
    {{160, 260}, kAlways, kDeepVolley},
    {{260, 360}, kAlways, boss8::kHighRings},
    {{360, 460}, kAlways, kDeepVolley},
    {{390, 460}, kAlways, kNineSprays},
    {{460, 800}, kAlways, Joined<boss8::kHighRings, kOuterVolleys>},
    {{800, 1220}, kAlways, Joined<kOuterVolleys, kInnerVolleys>},
    {{1000, 1050}, kAlways, boss8::kHighRings},
    {{1140, 1200}, kAlways, kNineSprays},
};
// clang-format on

}  // namespace boss9
