// The scene-7 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and its boss Boss7's attack windows and shot kinds.
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage1/first_stage.h"
#include "stages/stage4/boss7_shots.h"
#include "stages/stage_program.h"

namespace scene7 {

// The enemy kinds, each moved and then drawn every frame, in this order; Szak10 moves twice, at twice its
// speed. Szak3, Szak4, Szak1A and Szak1B are run but never spawned here. The kinds not written yet take their
// places when they come: Szak21B, Szak22B, Szak40A and Szak41A after Szak10; Szak30B and Szak31B after Szak1B;
// Szak53A, Szak53B, Szak21C and Szak22C after Szak6C.
inline constexpr CallBlock kRoster[] = {
    {kAlways,
     Calls<MoveSzak3, DrawSzak3, MoveSzak4, DrawSzak4, Repeat<MoveSzak10, 2>, DrawSzak10, MoveSzak1A, DrawSzak1A,
           MoveSzak1B, DrawSzak1B, MoveSzak6A, DrawSzak6A, MoveSzak6B, DrawSzak6B, MoveSzak6C, DrawSzak6C>},
};

// The waves, open on the stage clock, tested in this order every frame. Szak6C flies at three times its speed in
// its two windows, as in the first stage (but once at exactly 900, which neither holds). The rows of the kinds
// not written yet go in at their places: 160..200 Szak30B and 200..250 Szak31B before Szak10's wave, 200..250
// Szak30B and Szak31B again after it (Szak31B's timers then advance twice a frame), 300..350 Szak21B and
// Szak22B, 350..450 Szak40A and 450..500 Szak41A before Szak6A; 750..850 Szak40A and Szak41A, 850..950 Szak30B
// and Szak31B between Szak6C's windows; 950..1050 Szak21B and Szak22B, and 1050..1200 Szak21C with its four
// groups and Szak22C with its four at the end. Szak6D and Szak6E, Szak13A and Szak13B, Szak52C and Szak51 each
// take a row of their own after this one.
inline constexpr Wave kWaves[] = {
    {{250, 300}, kAlways, Calls<SpawnSzak10>},
    {{500, 700}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>},
    {{600, 800}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>},
    {{800, 900}, kAlways, stage1::kSzak6CWave},
    {{900, 980}, kAlways, stage1::kSzak6CWave},
};
inline constexpr KindRow kEnemies[] = {{kRoster, kWaves}};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn, then the second moves of the
// small kinds' aimed shots while the game mode is not 1. The groups of the kinds not written yet take their
// places when they come: those of Szak6D, Szak6E, Szak13A, Szak13B, Szak30B, Szak31B, Szak40A, Szak41A, Szak21C,
// Szak22C, Szak52C, Szak53A, Szak53B and Szak51 after Szak6C's, Szak51's F and second moves of Szak53A's C and
// Szak53B's A while the sub-mode is 1, before the second moves; after them Szak53A's C and Szak53B's A once
// more, Szak54A's, Szak54B's, the formations' A and B of Szak30A to Szak33A, Szak51's G and H while the
// sub-mode is 1 (otherwise its F, D and E), and last Szak52C's A and B and Szak60's A.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA, MoveSzak6AShotA,
                    DrawSzak6AShotA, MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA>},
    {{{}, ModeTest::GameModeNot1}, Calls<MoveSzak1AShotA, MoveSzak1BShotA, MoveSzak6AShotA>},
};

// Boss7's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; the
// counter wraps after 1610 on every difficulty. No two windows of one emitter or spawn overlap. The bolts come in
// pairs from the two muzzles, each pair in three waves; the sprays appear in no window.
inline constexpr auto& kBolts12 = Calls<SpawnBoss7Shot10, SpawnBoss7Shot11>;
inline constexpr auto& kBolts24 = Calls<SpawnBoss7Shot12, SpawnBoss7Shot13>;
inline constexpr auto& kBolts36 = Calls<SpawnBoss7Shot14, SpawnBoss7Shot15>;
inline constexpr auto& kPairs = Calls<FireBoss7Shot01, FireBoss7Shot02>;
inline constexpr Attack kBoss7Attacks[] = {
    {{30, 100}, kAlways, kBolts12},
    {{100, 150}, kAlways, Calls<FireBoss7Shot03>},
    {{0, 170}, kAlways, kPairs},
    {{200, 300}, kAlways, kBolts12},
    {{220, 320}, kAlways, kBolts24},
    {{240, 340}, kAlways, kBolts36},
    {{360, 500}, kAlways, kBolts12},
    {{370, 510}, kAlways, kBolts24},
    {{380, 520}, kAlways, kBolts36},
    {{450, 600}, kAlways, Calls<FireBoss7Shot16>},
    {{400, 600}, kAlways, Calls<FireBoss7Shot08>},
    {{400, 600}, kAlways, Calls<FireBoss7Shot09>},
    {{600, 950}, kAlways, kPairs},
    {{650, 900}, kAlways, Calls<FireBoss7Shot06>},
    {{650, 900}, kAlways, Calls<FireBoss7Shot07>},
    {{700, 900}, kAlways, Calls<FireBoss7Shot03>},
    {{800, 950}, kAlways, Calls<FireBoss7Shot04>},
    {{800, 950}, kAlways, Calls<FireBoss7Shot05>},
    {{900, 1300}, kAlways, kBolts12},
    {{910, 1310}, kAlways, kBolts24},
    {{920, 1320}, kAlways, kBolts36},
    {{950, 1500}, kAlways, Calls<FireBoss7Shot06>},
    {{950, 1500}, kAlways, Calls<FireBoss7Shot07>},
    {{1100, 1500}, kAlways, Calls<FireBoss7Shot04>},
    {{1100, 1500}, kAlways, Calls<FireBoss7Shot05>},
    {{1450, 1550}, kAlways, kPairs},
    {{1150, 1600}, kAlways, Calls<FireBoss7Shot16>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: the volleys, the bolts, the ring,
// the sprays, then the pairs.
#define ZANTOREX_MOVE_DRAW(n) MoveBoss7Shot##n, DrawBoss7Shot##n
inline constexpr CallBlock kBoss7Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(06), ZANTOREX_MOVE_DRAW(07), ZANTOREX_MOVE_DRAW(04), ZANTOREX_MOVE_DRAW(05),
                    ZANTOREX_MOVE_DRAW(08), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(03), ZANTOREX_MOVE_DRAW(10),
                    ZANTOREX_MOVE_DRAW(11), ZANTOREX_MOVE_DRAW(12), ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(14),
                    ZANTOREX_MOVE_DRAW(15), ZANTOREX_MOVE_DRAW(16), ZANTOREX_MOVE_DRAW(17), ZANTOREX_MOVE_DRAW(18),
                    ZANTOREX_MOVE_DRAW(19), ZANTOREX_MOVE_DRAW(20), ZANTOREX_MOVE_DRAW(21), ZANTOREX_MOVE_DRAW(22),
                    ZANTOREX_MOVE_DRAW(23), ZANTOREX_MOVE_DRAW(24), ZANTOREX_MOVE_DRAW(25), ZANTOREX_MOVE_DRAW(01),
                    ZANTOREX_MOVE_DRAW(02)>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace scene7
