// The scene-9 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and the boss shot kinds that it moves and draws: Boss9's (whose
// attack is in boss9_shots.h) and the rings of Boss8Shot41 that Boss9's attack fires from the parked Boss8.
#pragma once
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/szak12.h"
#include "game/guards.h"
#include "stages/scene9/boss9_shots.h"
#include "stages/scene3/scene3.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_program.h"

namespace scene9 {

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
    {scene3::kSzak9EveryFrame, kSzak9Waves}, {kSzak12EveryFrame, kSzak12Waves},   {kSzak52AEveryFrame, kSzak52AWaves},
    {kSzak52BEveryFrame, kSzak52BWaves},     {kSzak21AEveryFrame, kSzak21AWaves}, {kSzak22AEveryFrame, kSzak22AWaves},
    {kSzak51EveryFrame, kSzak51Waves},       {kSzak53EveryFrame, kSzak53Waves},   {kSzak50EveryFrame, kSzak50Waves},
    {kSzak54EveryFrame, kSzak54Waves},
};

// The enemy bullet groups after the ship, each moved and then drawn, with the extra calls under the mode flags:
// Szak9's spread moves once more while the game mode is 2, Szak12's groups while the sub-mode is 1; Szak51's G
// and H show only while the sub-mode is 1, and its F comes last.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<MoveSzak9ShotB, DrawSzak9ShotB, MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD>},
    {{{}, ModeTest::GameMode2}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
    {kAlways, Calls<MoveSzak12ShotA, DrawSzak12ShotA, MoveSzak12ShotB, DrawSzak12ShotB, MoveSzak12ShotC,
                    DrawSzak12ShotC, MoveSzak12ShotD, DrawSzak12ShotD, MoveSzak12ShotE, DrawSzak12ShotE>},
    {kSubMode1, Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways,
     Calls<MoveSzak52AShotD, DrawSzak52AShotD, MoveSzak52AShotE, DrawSzak52AShotE, MoveSzak52AShotF, DrawSzak52AShotF,
           MoveSzak52AShotG, DrawSzak52AShotG, MoveSzak52AShotH, DrawSzak52AShotH, MoveSzak52BShotD, DrawSzak52BShotD,
           MoveSzak52BShotE, DrawSzak52BShotE, MoveSzak52BShotF, DrawSzak52BShotF, MoveSzak52BShotG, DrawSzak52BShotG,
           MoveSzak52BShotH, DrawSzak52BShotH, MoveSzak21AShotB, DrawSzak21AShotB, MoveSzak21AShotC, DrawSzak21AShotC,
           MoveSzak21AShotD, DrawSzak21AShotD, MoveSzak21AShotE, DrawSzak21AShotE, MoveSzak21AShotF, DrawSzak21AShotF,
           MoveSzak22AShotB, DrawSzak22AShotB, MoveSzak22AShotC, DrawSzak22AShotC, MoveSzak22AShotD, DrawSzak22AShotD,
           MoveSzak22AShotE, DrawSzak22AShotE, MoveSzak22AShotF, DrawSzak22AShotF, MoveSzak53AShotC, DrawSzak53AShotC,
           MoveSzak53BShotA, DrawSzak53BShotA, MoveSzak50BShotC, DrawSzak50BShotC, MoveSzak50CShotC, DrawSzak50CShotC,
           MoveSzak54AShotA, DrawSzak54AShotA, MoveSzak54BShotA, DrawSzak54BShotA>},
    {kSubMode1, Calls<MoveSzak51ShotG, DrawSzak51ShotG, MoveSzak51ShotH, DrawSzak51ShotH>},
    {kAlways, Calls<MoveSzak51ShotF, DrawSzak51ShotF>},
};

// The boss shot kinds, each moved and then drawn every frame, right after the player's shots: the volleys, the
// rings, then the sprays.
inline constexpr CallBlock kBoss9Shots[] = {
    {kAlways,
     Calls<MoveBoss9Shot04, DrawBoss9Shot04, MoveBoss9Shot05, DrawBoss9Shot05, MoveBoss9Shot02, DrawBoss9Shot02,
           MoveBoss9Shot03, DrawBoss9Shot03, MoveBoss9Shot01, DrawBoss9Shot01, MoveBoss8Shot41, DrawBoss8Shot41,
           MoveBoss9Shot06, DrawBoss9Shot06, MoveBoss9Shot07, DrawBoss9Shot07, MoveBoss9Shot08, DrawBoss9Shot08,
           MoveBoss9Shot09, DrawBoss9Shot09, MoveBoss9Shot10, DrawBoss9Shot10, MoveBoss9Shot11, DrawBoss9Shot11,
           MoveBoss9Shot12, DrawBoss9Shot12, MoveBoss9Shot13, DrawBoss9Shot13, MoveBoss9Shot14, DrawBoss9Shot14>},
};

}  // namespace scene9
