// The second stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its waves, their bullet groups, and its boss Boss3's attack windows and shot kinds (with the
// Boss8 kinds that this stage moves and draws but never fires).
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage2/boss3_shots.h"
#include "stages/stage5/boss8_shots.h"
#include "stages/stage_program.h"

namespace stage2 {

inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};
inline constexpr Guard kSubModeNot1{{}, ModeTest::SubModeNot1};

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves,
// open on the stage clock. A call guarded inside a wave is a wave of its own over the part of the window where
// its guard can hold, listed in its place, so that the calls of one frame keep their order.
inline constexpr auto& kSzak9Spread = Calls<FireSzak9ShotC, FireSzak9ShotD>;
inline constexpr CallBlock kSzak9EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak9, 2>, DrawSzak9>}};
inline constexpr Wave kSzak9Waves[] = {
    {{300, 500}, kAlways, Calls<SpawnSzak9>},
    {{300, 500}, kSubModeNot1, Calls<FireSzak9ShotB>},
    {{300, 500}, kAlways, kSzak9Spread},
    {{500, 750}, kAlways, Calls<SpawnSzak9, FireSzak9ShotA>},
    {{500, 750}, kSubModeNot1, Calls<FireSzak9ShotB>},
    {{500, 750}, kAlways, kSzak9Spread},
    {{900, 1100}, kAlways, Calls<SpawnSzak9, FireSzak9ShotA>},
    {{900, 1100}, kSubModeNot1, Calls<FireSzak9ShotB>},
    {{900, 1100}, kAlways, kSzak9Spread},
};

// Szak6D and Szak6E, Szak12, Szak52A, Szak52B, Szak40A, Szak41A, Szak40B, Szak41B, Szak51, Szak30B, Szak31B,
// Szak32B, Szak33B and Szak50B with Szak50C take their rows here, before and after Szak9 as the frame handles
// them, when their kinds come in.
inline constexpr KindRow kEnemies[] = {
    {kSzak9EveryFrame, kSzak9Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn, but Szak9's spread, which is
// drawn before it moves and moves a second time while the sub-mode is not 0.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<DrawSzak9ShotB, MoveSzak9ShotB, DrawSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotD, MoveSzak9ShotD>},
    {{{}, ModeTest::SubModeNot0}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
    {kAlways, Calls<MoveSzak9ShotA, DrawSzak9ShotA>},
};

// Boss3's attack windows, inclusive on its attack counter, tested in this order on every frame of attack. The
// counter wraps after 1300 on difficulties 1 and 2 and after 2710 on 3, so the drops of the last seven windows
// come only on the hard difficulty, at the end of its longer cycle; the sprays come on the first 30 frames of
// every cycle.
#define ZANTOREX_AIM(n) AimBoss3Shot##n
inline constexpr auto& kTwelveLines =
    Calls<ZANTOREX_AIM(05), ZANTOREX_AIM(06), ZANTOREX_AIM(07), ZANTOREX_AIM(08), ZANTOREX_AIM(09), ZANTOREX_AIM(10),
          ZANTOREX_AIM(11), ZANTOREX_AIM(12), ZANTOREX_AIM(13), ZANTOREX_AIM(14), ZANTOREX_AIM(15), ZANTOREX_AIM(16)>;
#undef ZANTOREX_AIM
inline constexpr auto& kFourVolleys = Calls<FireBoss3Shot33, FireBoss3Shot34, FireBoss3Shot31, FireBoss3Shot32>;
inline constexpr auto& kSlowVolleys = Calls<FireBoss3Shot31, FireBoss3Shot32>;
inline constexpr auto& kFanVolleys = Calls<FireBoss3Shot35, FireBoss3Shot36>;
inline constexpr auto& kSlantingBigDrops = Calls<FireBoss3Shot20, FireBoss3Shot21>;
inline constexpr auto& kSlantingSmallDrops = Calls<FireBoss3Shot23, FireBoss3Shot24, FireBoss3Shot26, FireBoss3Shot27>;
inline constexpr Guard kHard{OnDifficulty(3)};
inline constexpr Attack kBoss3Attacks[] = {
    {{30, 150}, kAlways, Calls<FireBoss3Shot01, FireBoss3Shot02>},
    {{110, 200}, kAlways, Calls<FireBoss3Shot03, FireBoss3Shot04>},
    {{200, 250}, kAlways, kFourVolleys},
    {{250, 400}, kAlways, kFourVolleys},
    {{350, 380}, kAlways, kTwelveLines},
    {{400, 500}, kAlways, Calls<FireBoss3Shot17, FireBoss3Shot18>},
    {{450, 500}, kAlways, Calls<FireBoss3Shot30>},
    {{500, 700}, kAlways, kSlowVolleys},
    {{480, 580}, kAlways, Calls<FireBoss3Shot28, FireBoss3Shot29>},
    {{580, 700}, kAlways, kFanVolleys},
    {{800, 900}, kAlways, kTwelveLines},
    {{700, 1000}, kAlways, kSlowVolleys},
    {{750, 1100}, kAlways, Calls<FireBoss3Shot33, FireBoss3Shot34>},
    {{1050, 1300}, kAlways, kFanVolleys},
    {{1320, 1600}, kHard, Calls<FireBoss3Shot19>},
    {{1380, 1650}, kHard, kSlantingBigDrops},
    {{1660, 1900}, kHard, Calls<FireBoss3Shot22, FireBoss3Shot25>},
    {{1690, 1950}, kHard, kSlantingSmallDrops},
    {{1960, 2700}, kHard, kSlantingBigDrops},
    {{1990, 2700}, kHard, kSlantingSmallDrops},
    {{2300, 2700}, kHard, Calls<FireBoss3Shot22, FireBoss3Shot25, FireBoss3Shot19>},
    {{0, 30},
     kAlways,
     Calls<SpawnBoss3Shot37, SpawnBoss3Shot38, SpawnBoss3Shot39, SpawnBoss3Shot40, SpawnBoss3Shot41, SpawnBoss3Shot42,
           SpawnBoss3Shot43, SpawnBoss3Shot44, SpawnBoss3Shot45>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: Boss3's drops, aimed lines, rings
// and volleys, sprays, stacks and pairs, then the Boss8 kinds that stay parked here, five of which move once
// more while the sub-mode is 1.
#define ZANTOREX_MOVE_DRAW(n) MoveBoss3Shot##n, DrawBoss3Shot##n
#define ZANTOREX_MOVE_DRAW_BOSS8(n) MoveBoss8Shot##n, DrawBoss8Shot##n
inline constexpr CallBlock kBoss3Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(20), ZANTOREX_MOVE_DRAW(21), ZANTOREX_MOVE_DRAW(19), ZANTOREX_MOVE_DRAW(23),
                    ZANTOREX_MOVE_DRAW(24), ZANTOREX_MOVE_DRAW(22), ZANTOREX_MOVE_DRAW(26), ZANTOREX_MOVE_DRAW(27),
                    ZANTOREX_MOVE_DRAW(25), ZANTOREX_MOVE_DRAW(05), ZANTOREX_MOVE_DRAW(06), ZANTOREX_MOVE_DRAW(07),
                    ZANTOREX_MOVE_DRAW(08), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(10), ZANTOREX_MOVE_DRAW(11),
                    ZANTOREX_MOVE_DRAW(12), ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(14), ZANTOREX_MOVE_DRAW(15),
                    ZANTOREX_MOVE_DRAW(16), ZANTOREX_MOVE_DRAW(17), ZANTOREX_MOVE_DRAW(18), ZANTOREX_MOVE_DRAW(33),
                    ZANTOREX_MOVE_DRAW(34), ZANTOREX_MOVE_DRAW(35), ZANTOREX_MOVE_DRAW(36), ZANTOREX_MOVE_DRAW(31),
                    ZANTOREX_MOVE_DRAW(32), ZANTOREX_MOVE_DRAW(30), ZANTOREX_MOVE_DRAW(28), ZANTOREX_MOVE_DRAW(29),
                    ZANTOREX_MOVE_DRAW(37), ZANTOREX_MOVE_DRAW(38), ZANTOREX_MOVE_DRAW(39), ZANTOREX_MOVE_DRAW(40),
                    ZANTOREX_MOVE_DRAW(41), ZANTOREX_MOVE_DRAW(42), ZANTOREX_MOVE_DRAW(43), ZANTOREX_MOVE_DRAW(44),
                    ZANTOREX_MOVE_DRAW(45), ZANTOREX_MOVE_DRAW(01), ZANTOREX_MOVE_DRAW(02), ZANTOREX_MOVE_DRAW(03),
                    ZANTOREX_MOVE_DRAW(04)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW_BOSS8(32), ZANTOREX_MOVE_DRAW_BOSS8(33), ZANTOREX_MOVE_DRAW_BOSS8(30),
                    ZANTOREX_MOVE_DRAW_BOSS8(31), ZANTOREX_MOVE_DRAW_BOSS8(29), ZANTOREX_MOVE_DRAW_BOSS8(25),
                    ZANTOREX_MOVE_DRAW_BOSS8(19), ZANTOREX_MOVE_DRAW_BOSS8(20), ZANTOREX_MOVE_DRAW_BOSS8(34),
                    ZANTOREX_MOVE_DRAW_BOSS8(35), ZANTOREX_MOVE_DRAW_BOSS8(36), ZANTOREX_MOVE_DRAW_BOSS8(37),
                    ZANTOREX_MOVE_DRAW_BOSS8(38), ZANTOREX_MOVE_DRAW_BOSS8(39), ZANTOREX_MOVE_DRAW_BOSS8(40)>},
    {kSubMode1, Calls<MoveBoss8Shot32, MoveBoss8Shot33, MoveBoss8Shot30, MoveBoss8Shot31, MoveBoss8Shot29>},
};
#undef ZANTOREX_MOVE_DRAW
#undef ZANTOREX_MOVE_DRAW_BOSS8

}  // namespace stage2
