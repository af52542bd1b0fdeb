// The first stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss2's attack windows and shot kinds.
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage1/boss2_shots.h"
#include "stages/stage_program.h"

namespace stage1 {

// The enemy kinds, each moved and then drawn every frame, in this order; Szak10 moves twice, at twice its
// speed. The kinds of this stage that are not written yet take their places in the list when they come:
// Szak21B and Szak22B after Szak10, then Szak40A and Szak41A; Szak30B to Szak33B after Szak1B; Szak53A,
// Szak53B, Szak21C and Szak22C after Szak6C. Szak3, Szak4, Szak1A and Szak1B are run but never spawned here.
inline constexpr CallBlock kRoster[] = {
    {kAlways,
     Calls<MoveSzak3, DrawSzak3, MoveSzak4, DrawSzak4, Repeat<MoveSzak10, 2>, DrawSzak10, MoveSzak1A, DrawSzak1A,
           MoveSzak1B, DrawSzak1B, MoveSzak6A, DrawSzak6A, MoveSzak6B, DrawSzak6B, MoveSzak6C, DrawSzak6C>},
};

// The waves, open on the stage clock, tested in this order every frame; they all end by 1200, when the boss has
// come in. Szak6C's two extra moves come on top of its every-frame move: it flies at three times its speed in
// those windows. The rows of the kinds not written yet go in at their places in this table: 160..200 Szak30B
// and 200..250 Szak31B after the first Szak10 wave; 400..450 Szak32B, 500..550 Szak33B, 550..600 Szak21B,
// 550..600 Szak22B, 600..650 Szak40A and 600..650 Szak41A after the second; 900..960 Szak30B, 900..960 Szak31B,
// 950..1000 Szak32B, 950..1000 Szak33B, 950..1050 Szak21B, 950..1050 Szak22B, 1050..1150 Szak21C, 1050..1150
// Szak22C, 1150..1200 Szak32B and 1150..1200 Szak33B after 800..900.
inline constexpr auto& kSzak10Wave = Calls<SpawnSzak10, FireSzak10ShotC, FireSzak10ShotA, FireSzak10ShotB>;
inline constexpr auto& kSzak6CWave = Calls<Repeat<MoveSzak6C, 2>, SpawnSzak6C, FireSzak6CShotA>;
inline constexpr Wave kWaves[] = {
    {{120, 170}, kAlways, kSzak10Wave},
    {{250, 400}, kAlways, kSzak10Wave},
    {{650, 750}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>},
    {{750, 850}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>},
    {{800, 900}, kAlways, kSzak6CWave},
    {{1150, 1180}, kAlways, kSzak6CWave},
};
inline constexpr KindRow kEnemies[] = {{kRoster, kWaves}};

// The enemy bullet groups, each moved and then drawn every frame, in this order, then the extra moves under
// their mode flags. The groups of the kinds not written yet take their places when they come: those of Szak30B
// to Szak33B, Szak40A, Szak41A, Szak21C, Szak22C, Szak52C, Szak53A and Szak53B after Szak6C's, those of Szak21B
// and Szak22B at the end; Szak51's group F and second moves of Szak53A's C and Szak53B's A while the sub-mode is
// 1.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA, MoveSzak6AShotA, DrawSzak6AShotA,
           MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA, MoveSzak10ShotC, DrawSzak10ShotC,
           MoveSzak10ShotA, DrawSzak10ShotA, MoveSzak10ShotB, DrawSzak10ShotB>},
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
#define ZANTOREX_MOVE_DRAW(n) MoveBoss2Shot##n, DrawBoss2Shot##n
inline constexpr CallBlock kBoss2Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(32), ZANTOREX_MOVE_DRAW(33), ZANTOREX_MOVE_DRAW(03), ZANTOREX_MOVE_DRAW(04),
                    ZANTOREX_MOVE_DRAW(05), ZANTOREX_MOVE_DRAW(06), ZANTOREX_MOVE_DRAW(07), ZANTOREX_MOVE_DRAW(08),
                    ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(10), ZANTOREX_MOVE_DRAW(01),
                    ZANTOREX_MOVE_DRAW(02), ZANTOREX_MOVE_DRAW(27), ZANTOREX_MOVE_DRAW(14), ZANTOREX_MOVE_DRAW(28),
                    ZANTOREX_MOVE_DRAW(34), ZANTOREX_MOVE_DRAW(35), ZANTOREX_MOVE_DRAW(11), ZANTOREX_MOVE_DRAW(12),
                    ZANTOREX_MOVE_DRAW(30), ZANTOREX_MOVE_DRAW(31), ZANTOREX_MOVE_DRAW(36), ZANTOREX_MOVE_DRAW(39),
                    ZANTOREX_MOVE_DRAW(40), ZANTOREX_MOVE_DRAW(41), ZANTOREX_MOVE_DRAW(29), ZANTOREX_MOVE_DRAW(15),
                    ZANTOREX_MOVE_DRAW(16), ZANTOREX_MOVE_DRAW(17), ZANTOREX_MOVE_DRAW(19), ZANTOREX_MOVE_DRAW(18),
                    ZANTOREX_MOVE_DRAW(20), ZANTOREX_MOVE_DRAW(21), ZANTOREX_MOVE_DRAW(22), ZANTOREX_MOVE_DRAW(23),
                    ZANTOREX_MOVE_DRAW(24), ZANTOREX_MOVE_DRAW(25), ZANTOREX_MOVE_DRAW(26)>},
    {{{}, ModeTest::SubMode1}, Calls<MoveBoss2Shot30, MoveBoss2Shot31>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace stage1
