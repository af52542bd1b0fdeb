// The first stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss2's shot kinds that it moves and
// draws (Boss2's attack is in boss2_shots.h).
#pragma once
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/scene2/boss2_shots.h"
#include "stages/stage_program.h"

namespace scene2 {

// The enemy kinds, each moved and then drawn every frame, in this order; Szak10 moves twice, at twice its
// speed. Szak3, Szak4, Szak1A, Szak1B, Szak53A and Szak53B are run but never spawned here.
inline constexpr CallBlock kRoster[] = {
    {kAlways,
     Calls<MoveSzak3, DrawSzak3, MoveSzak4, DrawSzak4, Repeat<MoveSzak10, 2>, DrawSzak10, MoveSzak21B, DrawSzak21B,
           MoveSzak22B, DrawSzak22B, MoveSzak40A, DrawSzak40A, MoveSzak41A, DrawSzak41A, MoveSzak1A, DrawSzak1A,
           MoveSzak1B, DrawSzak1B, MoveSzak30B, DrawSzak30B, MoveSzak31B, DrawSzak31B, MoveSzak32B, DrawSzak32B,
           MoveSzak33B, DrawSzak33B, MoveSzak6A, DrawSzak6A, MoveSzak6B, DrawSzak6B, MoveSzak6C, DrawSzak6C,
           MoveSzak53A, DrawSzak53A, MoveSzak53B, DrawSzak53B, MoveSzak21C, DrawSzak21C, MoveSzak22C, DrawSzak22C>},
};

// The waves, open on the stage clock, tested in this order every frame; they all end by 1200, when the boss has
// come in. The formations' and the waves of five's windows call their ticks, which release the ships on their
// own cycles. Szak6C's two extra moves come on top of its every-frame move: it flies at three times its speed
// in those windows.
inline constexpr auto& kSzak10Wave = Calls<SpawnSzak10, FireSzak10ShotC, FireSzak10ShotA, FireSzak10ShotB>;
inline constexpr auto& kSzak6CWave = Calls<Repeat<MoveSzak6C, 2>, SpawnSzak6C, FireSzak6CShotA>;
inline constexpr auto& kSzak21BWave = Calls<SpawnSzak21B, FireSzak21BShotA>;
inline constexpr auto& kSzak22BWave = Calls<SpawnSzak22B, FireSzak22BShotA>;
inline constexpr Wave kWaves[] = {
    {{120, 170}, kAlways, kSzak10Wave},
    {{160, 200}, kAlways, Calls<TickSzak30B>},
    {{200, 250}, kAlways, Calls<TickSzak31B>},
    {{250, 400}, kAlways, kSzak10Wave},
    {{400, 450}, kAlways, Calls<TickSzak32B>},
    {{500, 550}, kAlways, Calls<TickSzak33B>},
    {{550, 600}, kAlways, kSzak21BWave},
    {{550, 600}, kAlways, kSzak22BWave},
    {{600, 650}, kAlways, Calls<TickSzak40A>},
    {{600, 650}, kAlways, Calls<TickSzak41A>},
    {{650, 750}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>},
    {{750, 850}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>},
    {{800, 900}, kAlways, kSzak6CWave},
    {{900, 960}, kAlways, Calls<TickSzak30B>},
    {{900, 960}, kAlways, Calls<TickSzak31B>},
    {{950, 1000}, kAlways, Calls<TickSzak32B>},
    {{950, 1000}, kAlways, Calls<TickSzak33B>},
    {{950, 1050}, kAlways, kSzak21BWave},
    {{950, 1050}, kAlways, kSzak22BWave},
    {{1050, 1150}, kAlways, Calls<TickSzak21C, FireSzak21CShotA, FireSzak21CShotB, FireSzak21CShotC, FireSzak21CShotD>},
    {{1050, 1150}, kAlways, Calls<TickSzak22C, FireSzak22CShotA, FireSzak22CShotB, FireSzak22CShotC, FireSzak22CShotD>},
    {{1150, 1200}, kAlways, Calls<TickSzak32B>},
    {{1150, 1200}, kAlways, Calls<TickSzak33B>},
    {{1150, 1180}, kAlways, kSzak6CWave},
};
inline constexpr KindRow kEnemies[] = {{kRoster, kWaves}};

// The enemy bullet groups, each moved and then drawn every frame, in this order, then the extra calls under
// their mode flags: Szak51's group F and second moves of Szak53A's bursts and Szak53B's while the sub-mode is 1,
// and second moves of the divers' and Szak6A's bullets while the mode is not 1. Group E of the waves of five is
// never called here.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA, MoveSzak6AShotA, DrawSzak6AShotA,
           MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA, MoveSzak30BShotA, DrawSzak30BShotA,
           MoveSzak31BShotA, DrawSzak31BShotA, MoveSzak32BShotA, DrawSzak32BShotA, MoveSzak33BShotA, DrawSzak33BShotA,
           MoveSzak40AShotA, DrawSzak40AShotA, MoveSzak40AShotB, DrawSzak40AShotB, MoveSzak41AShotA, DrawSzak41AShotA,
           MoveSzak41AShotB, DrawSzak41AShotB, MoveSzak21CShotA, DrawSzak21CShotA, MoveSzak21CShotB, DrawSzak21CShotB,
           MoveSzak21CShotC, DrawSzak21CShotC, MoveSzak21CShotD, DrawSzak21CShotD, MoveSzak22CShotA, DrawSzak22CShotA,
           MoveSzak22CShotB, DrawSzak22CShotB, MoveSzak22CShotC, DrawSzak22CShotC, MoveSzak22CShotD, DrawSzak22CShotD,
           MoveSzak52CShotC, DrawSzak52CShotC, MoveSzak53AShotC, DrawSzak53AShotC, MoveSzak53BShotA, DrawSzak53BShotA,
           MoveSzak10ShotC, DrawSzak10ShotC, MoveSzak10ShotA, DrawSzak10ShotA, MoveSzak10ShotB, DrawSzak10ShotB,
           MoveSzak21BShotA, DrawSzak21BShotA, MoveSzak22BShotA, DrawSzak22BShotA>},
    {{{}, ModeTest::SubMode1}, Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak53AShotC, MoveSzak53BShotA>},
    {{{}, ModeTest::GameModeNot1}, Calls<MoveSzak1AShotA, MoveSzak1BShotA, MoveSzak6AShotA>},
};

// Boss2's shot kinds, each moved and then drawn every frame, in this order; the stacks 30 and 31 move twice
// while the sub-mode is 1. Kinds 37 and 38 are not among them.
inline constexpr CallBlock kBoss2Shots[] = {
    {kAlways,
     Calls<MoveBoss2Shot32, DrawBoss2Shot32, MoveBoss2Shot33, DrawBoss2Shot33, MoveBoss2Shot03, DrawBoss2Shot03,
           MoveBoss2Shot04, DrawBoss2Shot04, MoveBoss2Shot05, DrawBoss2Shot05, MoveBoss2Shot06, DrawBoss2Shot06,
           MoveBoss2Shot07, DrawBoss2Shot07, MoveBoss2Shot08, DrawBoss2Shot08, MoveBoss2Shot13, DrawBoss2Shot13,
           MoveBoss2Shot09, DrawBoss2Shot09, MoveBoss2Shot10, DrawBoss2Shot10, MoveBoss2Shot01, DrawBoss2Shot01,
           MoveBoss2Shot02, DrawBoss2Shot02, MoveBoss2Shot27, DrawBoss2Shot27, MoveBoss2Shot14, DrawBoss2Shot14,
           MoveBoss2Shot28, DrawBoss2Shot28, MoveBoss2Shot34, DrawBoss2Shot34, MoveBoss2Shot35, DrawBoss2Shot35,
           MoveBoss2Shot11, DrawBoss2Shot11, MoveBoss2Shot12, DrawBoss2Shot12, MoveBoss2Shot30, DrawBoss2Shot30,
           MoveBoss2Shot31, DrawBoss2Shot31, MoveBoss2Shot36, DrawBoss2Shot36, MoveBoss2Shot39, DrawBoss2Shot39,
           MoveBoss2Shot40, DrawBoss2Shot40, MoveBoss2Shot41, DrawBoss2Shot41, MoveBoss2Shot29, DrawBoss2Shot29,
           MoveBoss2Shot15, DrawBoss2Shot15, MoveBoss2Shot16, DrawBoss2Shot16, MoveBoss2Shot17, DrawBoss2Shot17,
           MoveBoss2Shot19, DrawBoss2Shot19, MoveBoss2Shot18, DrawBoss2Shot18, MoveBoss2Shot20, DrawBoss2Shot20,
           MoveBoss2Shot21, DrawBoss2Shot21, MoveBoss2Shot22, DrawBoss2Shot22, MoveBoss2Shot23, DrawBoss2Shot23,
           MoveBoss2Shot24, DrawBoss2Shot24, MoveBoss2Shot25, DrawBoss2Shot25, MoveBoss2Shot26, DrawBoss2Shot26>},
    {{{}, ModeTest::SubMode1}, Calls<MoveBoss2Shot30, MoveBoss2Shot31>},
};

}  // namespace scene2
