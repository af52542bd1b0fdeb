// The scene-4 stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its own waves, their bullet groups, and its boss Boss4's attack windows and shot kinds (with the
// four kinds of Boss3 that it fires from that boss's record, which lies parked in this stage).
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
#include "stages/stage1/boss4_shots.h"
#include "stages/stage2/boss3_shots.h"
#include "stages/stage_program.h"

namespace scene4 {

inline constexpr Guard kGameModeNot1{{}, ModeTest::GameModeNot1};
inline constexpr Guard kGameMode2OrSubMode1{{}, ModeTest::GameMode2OrSubMode1};
inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};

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
     Calls<ZANTOREX_MOVE_DRAW(Szak9ShotB), ZANTOREX_MOVE_DRAW(Szak9ShotC), ZANTOREX_MOVE_DRAW(Szak9ShotD),
           ZANTOREX_MOVE_DRAW(Szak6AShotA), ZANTOREX_MOVE_DRAW(Szak6BShotA), ZANTOREX_MOVE_DRAW(Szak6CShotA),
           ZANTOREX_MOVE_DRAW(Szak32AShotA), ZANTOREX_MOVE_DRAW(Szak32AShotB), ZANTOREX_MOVE_DRAW(Szak33AShotA),
           ZANTOREX_MOVE_DRAW(Szak33AShotB), ZANTOREX_MOVE_DRAW(Szak40AShotA), ZANTOREX_MOVE_DRAW(Szak40AShotB),
           ZANTOREX_MOVE_DRAW(Szak41AShotA), ZANTOREX_MOVE_DRAW(Szak41AShotB), ZANTOREX_MOVE_DRAW(Szak30BShotA),
           ZANTOREX_MOVE_DRAW(Szak31BShotA), ZANTOREX_MOVE_DRAW(Szak32BShotA), ZANTOREX_MOVE_DRAW(Szak33BShotA),
           ZANTOREX_MOVE_DRAW(Szak21CShotA), ZANTOREX_MOVE_DRAW(Szak21CShotB), ZANTOREX_MOVE_DRAW(Szak21CShotC),
           ZANTOREX_MOVE_DRAW(Szak21CShotD), ZANTOREX_MOVE_DRAW(Szak22CShotA), ZANTOREX_MOVE_DRAW(Szak22CShotB),
           ZANTOREX_MOVE_DRAW(Szak22CShotC), ZANTOREX_MOVE_DRAW(Szak22CShotD)>},
    {kSubMode1, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotG), ZANTOREX_MOVE_DRAW(Szak51ShotH)>},
    {{{}, ModeTest::SubModeNot1},
     Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), ZANTOREX_MOVE_DRAW(Szak51ShotD), ZANTOREX_MOVE_DRAW(Szak51ShotE)>},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak51ShotA), ZANTOREX_MOVE_DRAW(Szak51ShotB), ZANTOREX_MOVE_DRAW(Szak51ShotC),
           ZANTOREX_MOVE_DRAW(Szak52CShotA), ZANTOREX_MOVE_DRAW(Szak52CShotB), ZANTOREX_MOVE_DRAW(Szak60ShotA)>},
};

// Boss4's attack windows, inclusive on its attack counter, tested in this order on every frame of attack. The
// counter is raised before the test and set back to 0 after it once it has reached 1100, so the last window acts
// from 980 to 1100 and the first two from 1 on. The sprays go out only outside the first game mode.
inline constexpr auto& kBoss3Stacks = Calls<FireBoss3Shot01, FireBoss3Shot02>;
inline constexpr Attack kBoss4Attacks[] = {
    {{0, 100}, kAlways, Calls<FireBoss3Shot01>},
    {{0, 100}, kAlways, Calls<FireBoss3Shot02>},
    {{100, 200}, kAlways, Calls<FireBoss3Shot03>},
    {{100, 200}, kAlways, Calls<FireBoss3Shot04>},
    {{200, 300}, kAlways, Calls<FireBoss4Shot04>},
    {{200, 300}, kAlways, Calls<FireBoss4Shot05>},
    {{300, 370}, kAlways, Calls<FireBoss4Shot03>},
    {{380, 600}, kAlways, kBoss3Stacks},
    {{600, 800}, kAlways, Calls<FireBoss4Shot06>},
    {{600, 800}, kAlways, Calls<FireBoss4Shot07>},
    {{700, 900}, kAlways, Calls<FireBoss3Shot03>},
    {{700, 900}, kAlways, Calls<FireBoss3Shot04>},
    {{900, 1100}, kAlways, kBoss3Stacks},
    {{980, 1180}, kAlways, Calls<FireBoss4Shot03>},
    {{50, 100}, kGameModeNot1, Calls<FireBoss4Shot08, FireBoss4Shot12>},
    {{250, 300},
     kGameModeNot1,
     Calls<FireBoss4Shot08, FireBoss4Shot09, FireBoss4Shot10, FireBoss4Shot11, FireBoss4Shot12>},
    {{500, 600}, kGameModeNot1, Calls<FireBoss4Shot08, FireBoss4Shot09, FireBoss4Shot12>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order, Boss3's after Boss4's; the five
// volleys move twice while the sub-mode is 1.
inline constexpr CallBlock kBossShots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss4Shot06), ZANTOREX_MOVE_DRAW(Boss4Shot07), ZANTOREX_MOVE_DRAW(Boss4Shot04),
                    ZANTOREX_MOVE_DRAW(Boss4Shot05), ZANTOREX_MOVE_DRAW(Boss4Shot03), ZANTOREX_MOVE_DRAW(Boss4Shot01),
                    ZANTOREX_MOVE_DRAW(Boss4Shot02), ZANTOREX_MOVE_DRAW(Boss4Shot08), ZANTOREX_MOVE_DRAW(Boss4Shot09),
                    ZANTOREX_MOVE_DRAW(Boss4Shot10), ZANTOREX_MOVE_DRAW(Boss4Shot11), ZANTOREX_MOVE_DRAW(Boss4Shot12),
                    ZANTOREX_MOVE_DRAW(Boss3Shot01), ZANTOREX_MOVE_DRAW(Boss3Shot02), ZANTOREX_MOVE_DRAW(Boss3Shot03),
                    ZANTOREX_MOVE_DRAW(Boss3Shot04)>},
    {{{}, ModeTest::SubMode1},
     Calls<MoveBoss4Shot06, MoveBoss4Shot07, MoveBoss4Shot04, MoveBoss4Shot05, MoveBoss4Shot03>},
};

}  // namespace scene4
