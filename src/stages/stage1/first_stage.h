// The first stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss2's attack windows and shot kinds.
#pragma once
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/stage1/boss2_shots.h"
#include "stages/stage_program.h"

namespace stage1 {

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
     Calls<ZANTOREX_MOVE_DRAW(Szak1AShotA), ZANTOREX_MOVE_DRAW(Szak1BShotA), ZANTOREX_MOVE_DRAW(Szak6AShotA),
           ZANTOREX_MOVE_DRAW(Szak6BShotA), ZANTOREX_MOVE_DRAW(Szak6CShotA), ZANTOREX_MOVE_DRAW(Szak30BShotA),
           ZANTOREX_MOVE_DRAW(Szak31BShotA), ZANTOREX_MOVE_DRAW(Szak32BShotA), ZANTOREX_MOVE_DRAW(Szak33BShotA),
           ZANTOREX_MOVE_DRAW(Szak40AShotA), ZANTOREX_MOVE_DRAW(Szak40AShotB), ZANTOREX_MOVE_DRAW(Szak41AShotA),
           ZANTOREX_MOVE_DRAW(Szak41AShotB), ZANTOREX_MOVE_DRAW(Szak21CShotA), ZANTOREX_MOVE_DRAW(Szak21CShotB),
           ZANTOREX_MOVE_DRAW(Szak21CShotC), ZANTOREX_MOVE_DRAW(Szak21CShotD), ZANTOREX_MOVE_DRAW(Szak22CShotA),
           ZANTOREX_MOVE_DRAW(Szak22CShotB), ZANTOREX_MOVE_DRAW(Szak22CShotC), ZANTOREX_MOVE_DRAW(Szak22CShotD),
           ZANTOREX_MOVE_DRAW(Szak52CShotC), ZANTOREX_MOVE_DRAW(Szak53AShotC), ZANTOREX_MOVE_DRAW(Szak53BShotA),
           ZANTOREX_MOVE_DRAW(Szak10ShotC), ZANTOREX_MOVE_DRAW(Szak10ShotA), ZANTOREX_MOVE_DRAW(Szak10ShotB),
           ZANTOREX_MOVE_DRAW(Szak21BShotA), ZANTOREX_MOVE_DRAW(Szak22BShotA)>},
    {{{}, ModeTest::SubMode1}, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), MoveSzak53AShotC, MoveSzak53BShotA>},
    {{{}, ModeTest::GameModeNot1}, Calls<MoveSzak1AShotA, MoveSzak1BShotA, MoveSzak6AShotA>},
};

// Boss2's attack windows, inclusive on its attack counter, tested in this order on every frame of attack. The
// counter is raised before the test and set back to 0 after it once it has reached 4300, so 0 is never tested
// and 4300 once a cycle.
inline constexpr auto& kBoss2AimedPair = Calls<FireBoss2Shot09, FireBoss2Shot10>;
inline constexpr auto& kBoss2SixLines =
    Calls<FireBoss2Shot03, FireBoss2Shot04, FireBoss2Shot05, FireBoss2Shot06, FireBoss2Shot07, FireBoss2Shot08>;
inline constexpr auto& kBoss2SidePair = Calls<FireBoss2Shot01, FireBoss2Shot02>;
inline constexpr Guard kMiddleOrHard{OnDifficulty(2, 3)};
inline constexpr Guard kModeTwoOrSubModeOne{{}, ModeTest::GameMode2OrSubMode1};
inline constexpr Attack kBoss2Attacks[] = {
    {{0, 200}, kAlways, Calls<FireBoss2Shot14>},
    {{600, 900}, kAlways, Calls<FireBoss2Shot14>},
    {{1400, 1900}, kAlways, Calls<FireBoss2Shot14>},
    {{2300, 2800}, kAlways, kBoss2AimedPair},
    {{3300, 3600}, kAlways, kBoss2AimedPair},
    {{3600, 4250}, kAlways, kBoss2SixLines},
    {{0, 3000}, kAlways, Calls<FireBoss2Shot17, FireBoss2Shot19>},
    {{1400, 4300}, kAlways, Calls<FireBoss2Shot15, FireBoss2Shot16>},
    {{2000, 4300}, kAlways, Calls<FireBoss2Shot18, FireBoss2Shot20>},
    {{20, 280}, kMiddleOrHard, Calls<FireBoss2Shot32, FireBoss2Shot33>},
    {{100, 170}, kAlways, kBoss2AimedPair},
    {{170, 200}, kAlways, kBoss2SixLines},
    {{100, 200}, kModeTwoOrSubModeOne, kBoss2SidePair},
    {{200, 300}, kAlways, Calls<FireBoss2Shot27>},
    {{250, 460}, kAlways, Calls<FireBoss2Shot28>},
    {{400, 580}, kAlways, Calls<FireBoss2Shot29>},
    {{400, 500}, kModeTwoOrSubModeOne, kBoss2SidePair},
    {{500, 600}, kAlways, Calls<FireBoss2Shot11, FireBoss2Shot12>},
    {{600, 800}, kAlways, Calls<FireBoss2Shot34, FireBoss2Shot35>},
    {{600, 720}, kAlways, kBoss2AimedPair},
    {{720, 760}, kAlways, kBoss2SixLines},
    {{800, 900}, kAlways, Calls<FireBoss2Shot30, FireBoss2Shot31, FireBoss2Shot11, FireBoss2Shot12>},
    {{900, 1100}, kAlways, Calls<FireBoss2Shot36>},
    {{1100, 1400}, kAlways, kBoss2SixLines},
};

// Boss2's shot kinds, each moved and then drawn every frame, in this order; the stacks 30 and 31 move twice
// while the sub-mode is 1. Kinds 37 and 38 are not among them.
inline constexpr CallBlock kBoss2Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss2Shot32), ZANTOREX_MOVE_DRAW(Boss2Shot33), ZANTOREX_MOVE_DRAW(Boss2Shot03),
                    ZANTOREX_MOVE_DRAW(Boss2Shot04), ZANTOREX_MOVE_DRAW(Boss2Shot05), ZANTOREX_MOVE_DRAW(Boss2Shot06),
                    ZANTOREX_MOVE_DRAW(Boss2Shot07), ZANTOREX_MOVE_DRAW(Boss2Shot08), ZANTOREX_MOVE_DRAW(Boss2Shot13),
                    ZANTOREX_MOVE_DRAW(Boss2Shot09), ZANTOREX_MOVE_DRAW(Boss2Shot10), ZANTOREX_MOVE_DRAW(Boss2Shot01),
                    ZANTOREX_MOVE_DRAW(Boss2Shot02), ZANTOREX_MOVE_DRAW(Boss2Shot27), ZANTOREX_MOVE_DRAW(Boss2Shot14),
                    ZANTOREX_MOVE_DRAW(Boss2Shot28), ZANTOREX_MOVE_DRAW(Boss2Shot34), ZANTOREX_MOVE_DRAW(Boss2Shot35),
                    ZANTOREX_MOVE_DRAW(Boss2Shot11), ZANTOREX_MOVE_DRAW(Boss2Shot12), ZANTOREX_MOVE_DRAW(Boss2Shot30),
                    ZANTOREX_MOVE_DRAW(Boss2Shot31), ZANTOREX_MOVE_DRAW(Boss2Shot36), ZANTOREX_MOVE_DRAW(Boss2Shot39),
                    ZANTOREX_MOVE_DRAW(Boss2Shot40), ZANTOREX_MOVE_DRAW(Boss2Shot41), ZANTOREX_MOVE_DRAW(Boss2Shot29),
                    ZANTOREX_MOVE_DRAW(Boss2Shot15), ZANTOREX_MOVE_DRAW(Boss2Shot16), ZANTOREX_MOVE_DRAW(Boss2Shot17),
                    ZANTOREX_MOVE_DRAW(Boss2Shot19), ZANTOREX_MOVE_DRAW(Boss2Shot18), ZANTOREX_MOVE_DRAW(Boss2Shot20),
                    ZANTOREX_MOVE_DRAW(Boss2Shot21), ZANTOREX_MOVE_DRAW(Boss2Shot22), ZANTOREX_MOVE_DRAW(Boss2Shot23),
                    ZANTOREX_MOVE_DRAW(Boss2Shot24), ZANTOREX_MOVE_DRAW(Boss2Shot25), ZANTOREX_MOVE_DRAW(Boss2Shot26)>},
    {{{}, ModeTest::SubMode1}, Calls<MoveBoss2Shot30, MoveBoss2Shot31>},
};

}  // namespace stage1
