// The fifth stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its waves, their bullet groups, and the boss shot kinds that it moves and draws: Boss8's (whose
// attack is in boss8_shots.h) and the Boss3 kinds that it never fires.
#pragma once
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/large_crosser_calls.h"
#include "stages/scene3/boss3_shots.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_program.h"

namespace scene8 {

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves,
// open on the stage clock. Szak10 flies at three times its speed, Szak6B and Szak6C at twice theirs; Szak9 and
// Szak6A move once more while the sub-mode is 1. Szak10's columns are fired on every frame of the stage.
inline constexpr CallBlock kSzak10EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak10, 3>, DrawSzak10, FireSzak10ShotC>}};
inline constexpr Wave kSzak10Waves[] = {{{100, 200}, kAlways, Calls<SpawnSzak10>}};

inline constexpr CallBlock kSzak9EveryFrame[] = {{kSubMode1, Calls<MoveSzak9>}, {kAlways, Calls<MoveSzak9, DrawSzak9>}};
inline constexpr auto& kSzak9Wave = Calls<SpawnSzak9, FireSzak9ShotA, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD>;
inline constexpr Wave kSzak9Waves[] = {{{200, 400}, kAlways, kSzak9Wave}, {{900, 1200}, kAlways, kSzak9Wave}};

inline constexpr CallBlock kSzak6AEveryFrame[] = {{kSubMode1, Calls<MoveSzak6A>},
                                                  {kAlways, Calls<MoveSzak6A, DrawSzak6A>}};
inline constexpr Wave kSzak6AWaves[] = {{{500, 650}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>}};

inline constexpr CallBlock kSzak6BEveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak6B, 2>, DrawSzak6B>}};
inline constexpr Wave kSzak6BWaves[] = {{{600, 750}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>}};

inline constexpr CallBlock kSzak6CEveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak6C, 2>, DrawSzak6C>}};
inline constexpr Wave kSzak6CWaves[] = {{{650, 900}, kAlways, Calls<SpawnSzak6C, FireSzak6CShotA>}};

// The large crossers fire all their groups but A, which they only move and draw.
inline constexpr auto& kSzak52AWave = Calls<SpawnSzak52A, FireSzak52AShotD, FireSzak52AShotE, FireSzak52AShotF,
                                            FireSzak52AShotG, FireSzak52AShotH, FireSzak52AShotB, FireSzak52AShotC>;
inline constexpr auto& kSzak52BWave = Calls<SpawnSzak52B, FireSzak52BShotD, FireSzak52BShotE, FireSzak52BShotF,
                                            FireSzak52BShotG, FireSzak52BShotH, FireSzak52BShotB, FireSzak52BShotC>;
inline constexpr CallBlock kSzak52AEveryFrame[] = {{kAlways, Calls<MoveSzak52A, DrawSzak52A>}};
inline constexpr Wave kSzak52AWaves[] = {{{500, 650}, kAlways, kSzak52AWave}, {{920, 1000}, kAlways, kSzak52AWave}};
inline constexpr CallBlock kSzak52BEveryFrame[] = {{kAlways, Calls<MoveSzak52B, DrawSzak52B>}};
inline constexpr Wave kSzak52BWaves[] = {{{500, 650}, kAlways, kSzak52BWave}, {{920, 1000}, kAlways, kSzak52BWave}};

// The formations and the waves of five: their windows call their ticks, which release the ships on their own
// cycles; the two waves of five share one window, tested once for each.
inline constexpr CallBlock kSzak30BEveryFrame[] = {{kAlways, Calls<MoveSzak30B, DrawSzak30B>}};
inline constexpr Wave kSzak30BWaves[] = {{{50, 100}, kAlways, Calls<TickSzak30B>},
                                         {{430, 500}, kAlways, Calls<TickSzak30B>},
                                         {{830, 900}, kAlways, Calls<TickSzak30B>},
                                         {{920, 1000}, kAlways, Calls<TickSzak30B>}};
inline constexpr CallBlock kSzak31BEveryFrame[] = {{kAlways, Calls<MoveSzak31B, DrawSzak31B>}};
inline constexpr Wave kSzak31BWaves[] = {{{50, 100}, kAlways, Calls<TickSzak31B>},
                                         {{400, 500}, kAlways, Calls<TickSzak31B>},
                                         {{850, 900}, kAlways, Calls<TickSzak31B>},
                                         {{920, 1000}, kAlways, Calls<TickSzak31B>}};

inline constexpr CallBlock kSzak21AEveryFrame[] = {{kAlways, Calls<MoveSzak21A, DrawSzak21A>}};
inline constexpr Wave kSzak21AWaves[] = {{{820, 900}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotA>},
                                         {{1100, 1230}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotA>}};
inline constexpr CallBlock kSzak22AEveryFrame[] = {{kAlways, Calls<MoveSzak22A, DrawSzak22A>}};
inline constexpr Wave kSzak22AWaves[] = {{{820, 900}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotA>},
                                         {{1100, 1230}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotA>}};

inline constexpr CallBlock kWavesOfFiveEveryFrame[] = {
    {kAlways, Calls<MoveSzak21C, DrawSzak21C, MoveSzak22C, DrawSzak22C>}};
inline constexpr Wave kWavesOfFive[] = {
    {{1220, 1310}, kAlways, Calls<TickSzak21C, FireSzak21CShotA, FireSzak21CShotB, FireSzak21CShotC, FireSzak21CShotD>},
    {{1220, 1310}, kAlways, Calls<TickSzak22C, FireSzak22CShotA, FireSzak22CShotB, FireSzak22CShotC, FireSzak22CShotD>},
};

// The heavies, in pairs from both sides.
inline constexpr CallBlock kSzak53EveryFrame[] = {{kAlways, Calls<MoveSzak53A, DrawSzak53A, MoveSzak53B, DrawSzak53B>}};
inline constexpr auto& kSzak53Wave =
    Calls<SpawnSzak53A, SpawnSzak53B, FireSzak53AShotA, FireSzak53AShotB, FireSzak53BShotB, FireSzak53BShotC>;
inline constexpr Wave kSzak53Waves[] = {{{600, 640}, kAlways, kSzak53Wave}, {{770, 810}, kAlways, kSzak53Wave}};
inline constexpr CallBlock kSzak50EveryFrame[] = {{kAlways, Calls<MoveSzak50B, DrawSzak50B, MoveSzak50C, DrawSzak50C>}};
inline constexpr Wave kSzak50Waves[] = {{{250, 300}, kAlways, Calls<SpawnSzak50B, SpawnSzak50C>},
                                        {{660, 700}, kAlways, Calls<SpawnSzak50B, SpawnSzak50C>}};
inline constexpr CallBlock kSzak54EveryFrame[] = {{kAlways, Calls<MoveSzak54A, DrawSzak54A, MoveSzak54B, DrawSzak54B>}};
inline constexpr Wave kSzak54Waves[] = {{{700, 750}, kAlways, Calls<SpawnSzak54A, SpawnSzak54B>}};

inline constexpr KindRow kEnemies[] = {
    {kSzak10EveryFrame, kSzak10Waves},   {kSzak9EveryFrame, kSzak9Waves},     {kSzak6AEveryFrame, kSzak6AWaves},
    {kSzak6BEveryFrame, kSzak6BWaves},   {kSzak6CEveryFrame, kSzak6CWaves},   {kSzak52AEveryFrame, kSzak52AWaves},
    {kSzak52BEveryFrame, kSzak52BWaves}, {kSzak30BEveryFrame, kSzak30BWaves}, {kSzak31BEveryFrame, kSzak31BWaves},
    {kSzak21AEveryFrame, kSzak21AWaves}, {kSzak22AEveryFrame, kSzak22AWaves}, {kWavesOfFiveEveryFrame, kWavesOfFive},
    {kSzak53EveryFrame, kSzak53Waves},   {kSzak50EveryFrame, kSzak50Waves},   {kSzak54EveryFrame, kSzak54Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn: Szak9's spread moves a second
// time after it while the sub-mode is 1, Szak6A's and Szak6B's aimed shots before it.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<MoveSzak9ShotB, DrawSzak9ShotB, MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD>},
    {kSubMode1, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD, MoveSzak6AShotA>},
    {kAlways, Calls<MoveSzak6AShotA, DrawSzak6AShotA>},
    {kSubMode1, Calls<MoveSzak6BShotA>},
    {kAlways, Calls<MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA>},
    {kAlways, kLargeCrosserGroups},
    {kAlways,
     Calls<MoveSzak21AShotB, DrawSzak21AShotB, MoveSzak21AShotC, DrawSzak21AShotC, MoveSzak21AShotD, DrawSzak21AShotD,
           MoveSzak21AShotE, DrawSzak21AShotE, MoveSzak21AShotF, DrawSzak21AShotF, MoveSzak22AShotB, DrawSzak22AShotB,
           MoveSzak22AShotC, DrawSzak22AShotC, MoveSzak22AShotD, DrawSzak22AShotD, MoveSzak22AShotE, DrawSzak22AShotE,
           MoveSzak22AShotF, DrawSzak22AShotF, MoveSzak21CShotA, DrawSzak21CShotA, MoveSzak21CShotB, DrawSzak21CShotB,
           MoveSzak21CShotC, DrawSzak21CShotC, MoveSzak21CShotD, DrawSzak21CShotD, MoveSzak22CShotA, DrawSzak22CShotA,
           MoveSzak22CShotB, DrawSzak22CShotB, MoveSzak22CShotC, DrawSzak22CShotC, MoveSzak22CShotD, DrawSzak22CShotD,
           MoveSzak30BShotA, DrawSzak30BShotA, MoveSzak31BShotA, DrawSzak31BShotA, MoveSzak53AShotA, DrawSzak53AShotA,
           MoveSzak53AShotB, DrawSzak53AShotB, MoveSzak53AShotC, DrawSzak53AShotC, MoveSzak53BShotB, DrawSzak53BShotB,
           MoveSzak53BShotC, DrawSzak53BShotC, MoveSzak53BShotA, DrawSzak53BShotA, MoveSzak50BShotC, DrawSzak50BShotC,
           MoveSzak50CShotC, DrawSzak50CShotC, MoveSzak54AShotA, DrawSzak54AShotA, MoveSzak54BShotA, DrawSzak54BShotA,
           MoveSzak10ShotC, DrawSzak10ShotC, MoveSzak9ShotA, DrawSzak9ShotA, MoveSzak21AShotA, DrawSzak21AShotA,
           MoveSzak22AShotA, DrawSzak22AShotA, MoveSzak50BShotA, DrawSzak50BShotA, MoveSzak50BShotB, DrawSzak50BShotB,
           MoveSzak50CShotA, DrawSzak50CShotA, MoveSzak50CShotB, DrawSzak50CShotB>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: the Boss3 kinds that stay parked
// here, then Boss8's drops, volleys, rings, pairs, sprays (never spawned), the 30-way rings, spirals and
// streams; the volleys move once more while the sub-mode is 1. Boss8Shot26 is neither moved nor drawn.
inline constexpr CallBlock kBoss8Shots[] = {
    {kAlways,
     Calls<MoveBoss3Shot17, DrawBoss3Shot17, MoveBoss3Shot18, DrawBoss3Shot18, MoveBoss3Shot33, DrawBoss3Shot33,
           MoveBoss3Shot34, DrawBoss3Shot34, MoveBoss3Shot35, DrawBoss3Shot35, MoveBoss3Shot36, DrawBoss3Shot36,
           MoveBoss3Shot31, DrawBoss3Shot31, MoveBoss3Shot32, DrawBoss3Shot32, MoveBoss3Shot30, DrawBoss3Shot30,
           MoveBoss3Shot28, DrawBoss3Shot28, MoveBoss3Shot29, DrawBoss3Shot29, MoveBoss3Shot37, DrawBoss3Shot37,
           MoveBoss3Shot38, DrawBoss3Shot38, MoveBoss3Shot39, DrawBoss3Shot39, MoveBoss3Shot40, DrawBoss3Shot40,
           MoveBoss3Shot41, DrawBoss3Shot41, MoveBoss3Shot42, DrawBoss3Shot42, MoveBoss3Shot43, DrawBoss3Shot43,
           MoveBoss3Shot44, DrawBoss3Shot44, MoveBoss3Shot45, DrawBoss3Shot45>},
    {kAlways,
     Calls<MoveBoss8Shot21, DrawBoss8Shot21, MoveBoss8Shot22, DrawBoss8Shot22, MoveBoss8Shot23, DrawBoss8Shot23,
           MoveBoss8Shot24, DrawBoss8Shot24, MoveBoss8Shot32, DrawBoss8Shot32, MoveBoss8Shot33, DrawBoss8Shot33,
           MoveBoss8Shot30, DrawBoss8Shot30, MoveBoss8Shot31, DrawBoss8Shot31, MoveBoss8Shot29, DrawBoss8Shot29,
           MoveBoss8Shot27, DrawBoss8Shot27, MoveBoss8Shot28, DrawBoss8Shot28, MoveBoss8Shot25, DrawBoss8Shot25,
           MoveBoss8Shot19, DrawBoss8Shot19, MoveBoss8Shot20, DrawBoss8Shot20, MoveBoss8Shot34, DrawBoss8Shot34,
           MoveBoss8Shot35, DrawBoss8Shot35, MoveBoss8Shot36, DrawBoss8Shot36, MoveBoss8Shot37, DrawBoss8Shot37,
           MoveBoss8Shot38, DrawBoss8Shot38, MoveBoss8Shot39, DrawBoss8Shot39, MoveBoss8Shot40, DrawBoss8Shot40,
           MoveBoss8Shot41, DrawBoss8Shot41, MoveBoss8Shot09, DrawBoss8Shot09, MoveBoss8Shot10, DrawBoss8Shot10,
           MoveBoss8Shot11, DrawBoss8Shot11, MoveBoss8Shot12, DrawBoss8Shot12, MoveBoss8Shot13, DrawBoss8Shot13,
           MoveBoss8Shot14, DrawBoss8Shot14, MoveBoss8Shot15, DrawBoss8Shot15, MoveBoss8Shot16, DrawBoss8Shot16,
           MoveBoss8Shot17, DrawBoss8Shot17, MoveBoss8Shot18, DrawBoss8Shot18, MoveBoss8Shot01, DrawBoss8Shot01,
           MoveBoss8Shot02, DrawBoss8Shot02, MoveBoss8Shot03, DrawBoss8Shot03, MoveBoss8Shot04, DrawBoss8Shot04,
           MoveBoss8Shot05, DrawBoss8Shot05, MoveBoss8Shot06, DrawBoss8Shot06, MoveBoss8Shot07, DrawBoss8Shot07,
           MoveBoss8Shot08, DrawBoss8Shot08>},
    {kSubMode1, Calls<MoveBoss8Shot32, MoveBoss8Shot33, MoveBoss8Shot30, MoveBoss8Shot31, MoveBoss8Shot29>},
};

}  // namespace scene8
