// The scene-4 stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its own waves, their bullet groups, and the boss shot kinds that it moves and draws: Boss4's
// (whose attack is in boss4_shots.h) and the four kinds of Boss3 that Boss4's attack fires.
#pragma once
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/scene4/boss4_shots.h"
#include "stages/scene3/boss3_shots.h"
#include "stages/stage_program.h"

namespace scene4 {

// A kind moved and drawn once a frame.
template <auto Move, auto Draw>
inline constexpr CallBlock kMovedAndDrawn[] = {{kAlways, Calls<Move, Draw>}};
inline constexpr CallBlock kSzak10Frame[] = {{kAlways, Calls<Repeat<MoveSzak10, 3>, DrawSzak10>}};
inline constexpr CallBlock kSzak1Frame[] = {{kAlways, Calls<MoveSzak1A, DrawSzak1A, MoveSzak1B, DrawSzak1B>}};
// The windows that pairs of kinds share.
inline constexpr OpenClockWindow kSwoopersAWindows[] = {{300, 350}, {500, 550}};
inline constexpr OpenClockWindow kEarlySwoopersBWindows[] = {{550, 600}, {800, 860}, {1000, 1100}};
inline constexpr OpenClockWindow kLateSwoopersBWindows[] = {{600, 650}, {750, 800}};
inline constexpr OpenClockWindow kWavesOfFiveWindows[] = {{100, 200}, {400, 500}};
inline constexpr OpenClockWindow kDrifterWindows[] = {{700, 750}, {850, 1000}};

inline constexpr auto& kSzak1Wave = Calls<SpawnSzak1A, FireSzak1AShotA, SpawnSzak1B, FireSzak1BShotA>;
inline constexpr Wave kSzak10Waves[] = {{{50, 100}, kAlways, Calls<SpawnSzak10>}};
inline constexpr auto kSzak1Waves = InEachWindow({{150, 200}, {750, 840}}, {{kAlways, kSzak1Wave}});
inline constexpr auto kSzak9Waves = InEachWindow(
    {{200, 300}}, {{kAlways, Calls<SpawnSzak9, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD, MoveSzak9>},
                   {kGameModeNot1, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>}});
inline constexpr Wave kSzak6AWaves[] = {{{350, 450}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>}};
inline constexpr Wave kSzak6BWaves[] = {{{400, 500}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>}};
inline constexpr Wave kSzak6CWaves[] = {
    {{600, 650}, kAlways, Calls<Repeat<MoveSzak6C, 2>, SpawnSzak6C, FireSzak6CShotA>}};
inline constexpr Wave kSzak40AWaves[] = {{{100, 150}, kAlways, Calls<TickSzak40A>}};
inline constexpr Wave kSzak41AWaves[] = {{{650, 700}, kAlways, Calls<TickSzak41A>}};
inline constexpr auto kSzak52CWaves = InEachWindow({{680, 950}},
                                                   {{kSubMode1, Calls<FireSzak52CShotC>},
                                                    {kGameMode2OrSubMode1, Calls<FireSzak52CShotA>},
                                                    {kSubMode1, Calls<FireSzak52CShotB, FireSzak52CShotD>}});
inline constexpr auto kSzak51Waves = InEachWindow(
    {{600, 980}}, {{kGameMode2OrSubMode1, Calls<FireSzak51ShotA>},
                   {kAlways, Calls<FireSzak51ShotB, FireSzak51ShotC>},
                   {kSubMode1, Calls<FireSzak51ShotF>},
                   {kAlways, Calls<FireSzak51ShotD>},
                   {kSubMode1, Calls<FireSzak51ShotE, FireSzak51ShotG, FireSzak51ShotH>}});

inline constexpr auto kSzak32AWaves = InEachWindow(kSwoopersAWindows, {{kAlways, Calls<TickSzak32A>}});
inline constexpr auto kSzak33AWaves = InEachWindow(kSwoopersAWindows, {{kAlways, Calls<TickSzak33A>}});
inline constexpr auto kSzak30BWaves = InEachWindow(kEarlySwoopersBWindows, {{kAlways, Calls<TickSzak30B>}});
inline constexpr auto kSzak31BWaves = InEachWindow(kEarlySwoopersBWindows, {{kAlways, Calls<TickSzak31B>}});
inline constexpr auto kSzak32BWaves = InEachWindow(kLateSwoopersBWindows, {{kAlways, Calls<TickSzak32B>}});
inline constexpr auto kSzak33BWaves = InEachWindow(kLateSwoopersBWindows, {{kAlways, Calls<TickSzak33B>}});
inline constexpr auto kSzak21CWaves = InEachWindow(
    kWavesOfFiveWindows,
    {{kAlways, Calls<TickSzak21C, FireSzak21CShotA, FireSzak21CShotB, FireSzak21CShotC, FireSzak21CShotD>}});
inline constexpr auto kSzak22CWaves = InEachWindow(
    kWavesOfFiveWindows,
    {{kAlways, Calls<TickSzak22C, FireSzak22CShotA, FireSzak22CShotB, FireSzak22CShotC, FireSzak22CShotD>}});
inline constexpr auto kSzak21AWaves = InEachWindow(
    kDrifterWindows,
    {{kAlways,
      Calls<SpawnSzak21A, FireSzak21AShotB, FireSzak21AShotC, FireSzak21AShotD, FireSzak21AShotE, FireSzak21AShotF>}});
inline constexpr auto kSzak22AWaves = InEachWindow(
    kDrifterWindows,
    {{kAlways,
      Calls<SpawnSzak22A, FireSzak22AShotB, FireSzak22AShotC, FireSzak22AShotD, FireSzak22AShotE, FireSzak22AShotF>}});

// Each kind is moved and drawn every frame, then its own waves, open on the stage clock, are tested in order.
// Szak10 moves three times a frame all through the stage; Szak9 once more, and its three groups once more (but
// in the first game mode), while its wave is open; Szak6C twice more while its wave is open. Nothing moves or
// draws the groups of Szak1A and Szak1B that the second row fires, nor groups B to F of Szak21A and Szak22A:
// their bullets stay where they went out. Szak51 and Szak52C are never spawned here; their groups fire from the
// parked heavies.
// clang-format off
inline constexpr KindRow kEnemies[] = {
    {kSzak10Frame,                             kSzak10Waves},
    {kSzak1Frame,                              kSzak1Waves},
    {kMovedAndDrawn<MoveSzak9, DrawSzak9>,     kSzak9Waves},
    {kMovedAndDrawn<MoveSzak32A, DrawSzak32A>, kSzak32AWaves},
    {kMovedAndDrawn<MoveSzak33A, DrawSzak33A>, kSzak33AWaves},
    {kMovedAndDrawn<MoveSzak30B, DrawSzak30B>, kSzak30BWaves},
    {kMovedAndDrawn<MoveSzak31B, DrawSzak31B>, kSzak31BWaves},
    {kMovedAndDrawn<MoveSzak32B, DrawSzak32B>, kSzak32BWaves},
    {kMovedAndDrawn<MoveSzak33B, DrawSzak33B>, kSzak33BWaves},
    {kMovedAndDrawn<MoveSzak6A, DrawSzak6A>,   kSzak6AWaves},
    {kMovedAndDrawn<MoveSzak6B, DrawSzak6B>,   kSzak6BWaves},
    {kMovedAndDrawn<MoveSzak6C, DrawSzak6C>,   kSzak6CWaves},
    {kMovedAndDrawn<MoveSzak40A, DrawSzak40A>, kSzak40AWaves},
    {kMovedAndDrawn<MoveSzak41A, DrawSzak41A>, kSzak41AWaves},
    {kMovedAndDrawn<MoveSzak21C, DrawSzak21C>, kSzak21CWaves},
    {kMovedAndDrawn<MoveSzak22C, DrawSzak22C>, kSzak22CWaves},
    {kMovedAndDrawn<MoveSzak21A, DrawSzak21A>, kSzak21AWaves},
    {kMovedAndDrawn<MoveSzak22A, DrawSzak22A>, kSzak22AWaves},
    {kMovedAndDrawn<MoveSzak52C, DrawSzak52C>, kSzak52CWaves},
    {kMovedAndDrawn<MoveSzak51, DrawSzak51>,   kSzak51Waves},
};
// clang-format on

// The enemy bullet groups, each moved and then drawn every frame, in this order; Szak51's G and H only while
// the sub-mode is 1, its F, D and E only while it is not.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<MoveSzak9ShotB, DrawSzak9ShotB, MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD,
           MoveSzak6AShotA, DrawSzak6AShotA, MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA,
           MoveSzak32AShotA, DrawSzak32AShotA, MoveSzak32AShotB, DrawSzak32AShotB, MoveSzak33AShotA, DrawSzak33AShotA,
           MoveSzak33AShotB, DrawSzak33AShotB, MoveSzak40AShotA, DrawSzak40AShotA, MoveSzak40AShotB, DrawSzak40AShotB,
           MoveSzak41AShotA, DrawSzak41AShotA, MoveSzak41AShotB, DrawSzak41AShotB, MoveSzak30BShotA, DrawSzak30BShotA,
           MoveSzak31BShotA, DrawSzak31BShotA, MoveSzak32BShotA, DrawSzak32BShotA, MoveSzak33BShotA, DrawSzak33BShotA,
           MoveSzak21CShotA, DrawSzak21CShotA, MoveSzak21CShotB, DrawSzak21CShotB, MoveSzak21CShotC, DrawSzak21CShotC,
           MoveSzak21CShotD, DrawSzak21CShotD, MoveSzak22CShotA, DrawSzak22CShotA, MoveSzak22CShotB, DrawSzak22CShotB,
           MoveSzak22CShotC, DrawSzak22CShotC, MoveSzak22CShotD, DrawSzak22CShotD>},
    {kSubMode1, Calls<MoveSzak51ShotG, DrawSzak51ShotG, MoveSzak51ShotH, DrawSzak51ShotH>},
    {{{}, ModeTest::SubModeNot1},
     Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak51ShotD, DrawSzak51ShotD, MoveSzak51ShotE, DrawSzak51ShotE>},
    {kAlways,
     Calls<MoveSzak51ShotA, DrawSzak51ShotA, MoveSzak51ShotB, DrawSzak51ShotB, MoveSzak51ShotC, DrawSzak51ShotC,
           MoveSzak52CShotA, DrawSzak52CShotA, MoveSzak52CShotB, DrawSzak52CShotB, MoveSzak60ShotA, DrawSzak60ShotA>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order, Boss3's after Boss4's; the five
// volleys move twice while the sub-mode is 1.
inline constexpr CallBlock kBossShots[] = {
    {kAlways,
     Calls<MoveBoss4Shot06, DrawBoss4Shot06, MoveBoss4Shot07, DrawBoss4Shot07, MoveBoss4Shot04, DrawBoss4Shot04,
           MoveBoss4Shot05, DrawBoss4Shot05, MoveBoss4Shot03, DrawBoss4Shot03, MoveBoss4Shot01, DrawBoss4Shot01,
           MoveBoss4Shot02, DrawBoss4Shot02, MoveBoss4Shot08, DrawBoss4Shot08, MoveBoss4Shot09, DrawBoss4Shot09,
           MoveBoss4Shot10, DrawBoss4Shot10, MoveBoss4Shot11, DrawBoss4Shot11, MoveBoss4Shot12, DrawBoss4Shot12,
           MoveBoss3Shot01, DrawBoss3Shot01, MoveBoss3Shot02, DrawBoss3Shot02, MoveBoss3Shot03, DrawBoss3Shot03,
           MoveBoss3Shot04, DrawBoss3Shot04>},
    {{{}, ModeTest::SubMode1},
     Calls<MoveBoss4Shot06, MoveBoss4Shot07, MoveBoss4Shot04, MoveBoss4Shot05, MoveBoss4Shot03>},
};

}  // namespace scene4
