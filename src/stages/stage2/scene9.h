// The scene-9 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and its boss Boss9's attack windows and shot kinds, with the rings
// of Boss8Shot41 that it fires from the parked Boss8.
#pragma once
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/szak12.h"
#include "game/guards.h"
#include "stages/stage2/boss9_shots.h"
#include "stages/stage2/second_stage.h"
#include "stages/stage5/boss8_shots.h"
#include "stages/stage_program.h"

namespace scene9 {

inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves, open
// on the stage clock. Szak9 and Szak12 move twice, at twice their speed.
inline constexpr Wave kSzak9Waves[] = {
    {{220, 400}, kAlways, Calls<SpawnSzak9, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD>},
};
inline constexpr CallBlock kSzak12EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak12, 2>, DrawSzak12>}};
inline constexpr Wave kSzak12Waves[] = {
    {{400, 550},
     kAlways,
     Calls<SpawnSzak12, FireSzak12ShotA, FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD, FireSzak12ShotE>},
};
inline constexpr auto& kSzak52AWave =
    Calls<SpawnSzak52A, FireSzak52AShotD, FireSzak52AShotE, FireSzak52AShotF, FireSzak52AShotG, FireSzak52AShotH>;
inline constexpr auto& kSzak52BWave =
    Calls<SpawnSzak52B, FireSzak52BShotD, FireSzak52BShotE, FireSzak52BShotF, FireSzak52BShotG, FireSzak52BShotH>;
inline constexpr CallBlock kSzak52AEveryFrame[] = {{kAlways, Calls<MoveSzak52A, DrawSzak52A>}};
inline constexpr Wave kSzak52AWaves[] = {
    {{800, 900}, kAlways, kSzak52AWave}, {{1120, 1170}, kAlways, kSzak52AWave}, {{1480, 1550}, kAlways, kSzak52AWave}};
inline constexpr CallBlock kSzak52BEveryFrame[] = {{kAlways, Calls<MoveSzak52B, DrawSzak52B>}};
inline constexpr Wave kSzak52BWaves[] = {
    {{800, 900}, kAlways, kSzak52BWave}, {{1120, 1170}, kAlways, kSzak52BWave}, {{1480, 1550}, kAlways, kSzak52BWave}};
inline constexpr CallBlock kSzak21AEveryFrame[] = {{kAlways, Calls<MoveSzak21A, DrawSzak21A>}};
inline constexpr Wave kSzak21AWaves[] = {{{700, 800}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotB>},
                                         {{1550, 1650}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotB>}};
inline constexpr CallBlock kSzak22AEveryFrame[] = {{kAlways, Calls<MoveSzak22A, DrawSzak22A>}};
inline constexpr Wave kSzak22AWaves[] = {{{700, 800}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotB>},
                                         {{1550, 1650}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotB>}};
inline constexpr CallBlock kSzak51EveryFrame[] = {{kAlways, Calls<MoveSzak51, DrawSzak51>}};
inline constexpr Wave kSzak51Waves[] = {{{400, 770}, kAlways, Calls<SpawnSzak51, FireSzak51ShotF>},
                                        {{400, 770}, kSubMode1, Calls<FireSzak51ShotG, FireSzak51ShotH>}};
// The phased heavies in pairs. A fifth window of Szak54A and Szak54B, after clock 600 and before 400, could never
// hold and is left out.
inline constexpr CallBlock kSzak53EveryFrame[] = {{kAlways, Calls<MoveSzak53A, DrawSzak53A, MoveSzak53B, DrawSzak53B>}};
inline constexpr auto& kSzak53Wave = Calls<SpawnSzak53A, SpawnSzak53B>;
inline constexpr Wave kSzak53Waves[] = {{{600, 690}, kAlways, kSzak53Wave},
                                        {{770, 790}, kAlways, kSzak53Wave},
                                        {{1000, 1050}, kAlways, kSzak53Wave},
                                        {{1200, 1250}, kAlways, kSzak53Wave},
                                        {{1350, 1400}, kAlways, kSzak53Wave}};
inline constexpr CallBlock kSzak50EveryFrame[] = {{kAlways, Calls<MoveSzak50B, DrawSzak50B, MoveSzak50C, DrawSzak50C>}};
inline constexpr auto& kSzak50Wave = Calls<SpawnSzak50B, SpawnSzak50C>;
inline constexpr Wave kSzak50Waves[] = {
    {{250, 300}, kAlways, kSzak50Wave}, {{700, 750}, kAlways, kSzak50Wave}, {{1250, 1300}, kAlways, kSzak50Wave}};
inline constexpr CallBlock kSzak54EveryFrame[] = {{kAlways, Calls<MoveSzak54A, DrawSzak54A, MoveSzak54B, DrawSzak54B>}};
inline constexpr auto& kSzak54Wave = Calls<SpawnSzak54A, SpawnSzak54B>;
inline constexpr Wave kSzak54Waves[] = {
    {{1070, 1120}, kAlways, kSzak54Wave}, {{1300, 1350}, kAlways, kSzak54Wave}, {{1400, 1480}, kAlways, kSzak54Wave}};

inline constexpr KindRow kEnemies[] = {
    {stage2::kSzak9EveryFrame, kSzak9Waves}, {kSzak12EveryFrame, kSzak12Waves},   {kSzak52AEveryFrame, kSzak52AWaves},
    {kSzak52BEveryFrame, kSzak52BWaves},     {kSzak21AEveryFrame, kSzak21AWaves}, {kSzak22AEveryFrame, kSzak22AWaves},
    {kSzak51EveryFrame, kSzak51Waves},       {kSzak53EveryFrame, kSzak53Waves},   {kSzak50EveryFrame, kSzak50Waves},
    {kSzak54EveryFrame, kSzak54Waves},
};

// The enemy bullet groups after the ship, each moved and then drawn, with the extra calls under the mode flags:
// Szak9's spread moves once more while the game mode is 2, Szak12's groups while the sub-mode is 1; Szak51's G
// and H show only while the sub-mode is 1, and its F comes last.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak9ShotB), ZANTOREX_MOVE_DRAW(Szak9ShotC), ZANTOREX_MOVE_DRAW(Szak9ShotD)>},
    {{{}, ModeTest::GameMode2}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak12ShotA), ZANTOREX_MOVE_DRAW(Szak12ShotB), ZANTOREX_MOVE_DRAW(Szak12ShotC),
                    ZANTOREX_MOVE_DRAW(Szak12ShotD), ZANTOREX_MOVE_DRAW(Szak12ShotE)>},
    {kSubMode1, Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak52AShotD), ZANTOREX_MOVE_DRAW(Szak52AShotE), ZANTOREX_MOVE_DRAW(Szak52AShotF),
           ZANTOREX_MOVE_DRAW(Szak52AShotG), ZANTOREX_MOVE_DRAW(Szak52AShotH), ZANTOREX_MOVE_DRAW(Szak52BShotD),
           ZANTOREX_MOVE_DRAW(Szak52BShotE), ZANTOREX_MOVE_DRAW(Szak52BShotF), ZANTOREX_MOVE_DRAW(Szak52BShotG),
           ZANTOREX_MOVE_DRAW(Szak52BShotH), ZANTOREX_MOVE_DRAW(Szak21AShotB), ZANTOREX_MOVE_DRAW(Szak21AShotC),
           ZANTOREX_MOVE_DRAW(Szak21AShotD), ZANTOREX_MOVE_DRAW(Szak21AShotE), ZANTOREX_MOVE_DRAW(Szak21AShotF),
           ZANTOREX_MOVE_DRAW(Szak22AShotB), ZANTOREX_MOVE_DRAW(Szak22AShotC), ZANTOREX_MOVE_DRAW(Szak22AShotD),
           ZANTOREX_MOVE_DRAW(Szak22AShotE), ZANTOREX_MOVE_DRAW(Szak22AShotF), ZANTOREX_MOVE_DRAW(Szak53AShotC),
           ZANTOREX_MOVE_DRAW(Szak53BShotA), ZANTOREX_MOVE_DRAW(Szak50BShotC), ZANTOREX_MOVE_DRAW(Szak50CShotC),
           ZANTOREX_MOVE_DRAW(Szak54AShotA), ZANTOREX_MOVE_DRAW(Szak54BShotA)>},
    {kSubMode1, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotG), ZANTOREX_MOVE_DRAW(Szak51ShotH)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF)>},
};

// Boss9's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; the
// counter wraps after 1220 on every difficulty. Where two windows share a bound both act, so at 800 the outer
// volleys are fired twice. The rings of Boss8Shot41 start from the parked Boss8, far outside the field, and are
// parked by their first move.
inline constexpr auto& kOuterVolleys = Calls<FireBoss9Shot04, FireBoss9Shot05>;
inline constexpr auto& kInnerVolleys = Calls<FireBoss9Shot02, FireBoss9Shot03>;
inline constexpr auto& kSprays =
    Calls<SpawnBoss9Shot06, SpawnBoss9Shot07, SpawnBoss9Shot08, SpawnBoss9Shot09, SpawnBoss9Shot10, SpawnBoss9Shot11,
          SpawnBoss9Shot12, SpawnBoss9Shot13, SpawnBoss9Shot14>;
inline constexpr Attack kBoss9Attacks[] = {
    {{20, 80}, kAlways, kOuterVolleys},
    {{80, 160}, kAlways, kInnerVolleys},
    {{160, 260}, kAlways, Calls<FireBoss9Shot01>},
    {{260, 360}, kAlways, Calls<FireBoss8Shot41>},
    {{360, 460}, kAlways, Calls<FireBoss9Shot01>},
    {{390, 460}, kAlways, kSprays},
    {{460, 800}, kAlways, Calls<FireBoss8Shot41, FireBoss9Shot04, FireBoss9Shot05>},
    {{800, 1220}, kAlways, Calls<FireBoss9Shot04, FireBoss9Shot05, FireBoss9Shot02, FireBoss9Shot03>},
    {{1000, 1050}, kAlways, Calls<FireBoss8Shot41>},
    {{1140, 1200}, kAlways, kSprays},
};

// The boss shot kinds, each moved and then drawn every frame, right after the player's shots: the volleys, the
// rings, then the sprays.
inline constexpr CallBlock kBoss9Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss9Shot04), ZANTOREX_MOVE_DRAW(Boss9Shot05), ZANTOREX_MOVE_DRAW(Boss9Shot02),
                    ZANTOREX_MOVE_DRAW(Boss9Shot03), ZANTOREX_MOVE_DRAW(Boss9Shot01), ZANTOREX_MOVE_DRAW(Boss8Shot41),
                    ZANTOREX_MOVE_DRAW(Boss9Shot06), ZANTOREX_MOVE_DRAW(Boss9Shot07), ZANTOREX_MOVE_DRAW(Boss9Shot08),
                    ZANTOREX_MOVE_DRAW(Boss9Shot09), ZANTOREX_MOVE_DRAW(Boss9Shot10), ZANTOREX_MOVE_DRAW(Boss9Shot11),
                    ZANTOREX_MOVE_DRAW(Boss9Shot12), ZANTOREX_MOVE_DRAW(Boss9Shot13), ZANTOREX_MOVE_DRAW(Boss9Shot14)>},
};

}  // namespace scene9
