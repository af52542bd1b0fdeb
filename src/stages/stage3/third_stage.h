// The third stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss5's attack windows (on its attack
// counter and on its energy) and shot kinds.
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage3/boss5_shots.h"
#include "stages/stage_program.h"

namespace stage3 {

// The enemy kinds, a row each in this order: its moves and draws every frame, then its waves, open on the stage
// clock. The kinds of this stage that are not written yet take their rows after Szak1A and Szak1B when they
// come, in this order (every frame, then the waves):
//   Szak30A 50..100, 500..550, 1300..1350; Szak31A 150..200, 500..550, 1300..1350; Szak32A 150..200,
//   1300..1350; Szak33A 50..100, 1300..1350 (each its tick);
//   Szak6D and Szak6E, moved twice while the sub-mode is 1: 360..500, 900..1000, 1220..1400;
//   Szak13A and Szak13B, moved twice while the sub-mode is 1: 360..400, 900..1000, 1300..1450;
//   Szak12 550..800; Szak52A 550..590, 1100..1200; Szak52B the same; Szak21A 700..750; Szak22A 700..750;
//   Szak21B and Szak22B 900..1000; Szak51 200..500, 850..950; Szak40A 200..240; Szak41A 240..280; Szak40B
//   280..320, 640..680; Szak41B 320..360, 640..680; Szak54A and Szak54B 600..630, Szak54A 800..860, Szak54B
//   830..880; Szak50B and Szak50C 1200..1270.
inline constexpr CallBlock kSzak1Roster[] = {{kAlways, Calls<MoveSzak1A, DrawSzak1A, MoveSzak1B, DrawSzak1B>}};
inline constexpr auto& kSzak1Wave = Calls<SpawnSzak1A, FireSzak1AShotA, SpawnSzak1B, FireSzak1BShotA>;
inline constexpr Wave kSzak1Waves[] = {{{130, 200}, kAlways, kSzak1Wave}, {{1000, 1100}, kAlways, kSzak1Wave}};

// The bullet groups of the formations and of Szak1A and Szak1B are moved and drawn right after the enemy kinds,
// before the capsule and the ship, as the stage's last row of kinds. Those of Szak30A to Szak33A (A and B of
// each) come first when they are written.
inline constexpr CallBlock kEarlyGroups[] = {
    {kAlways, Calls<MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA>}};

inline constexpr KindRow kEnemies[] = {{kSzak1Roster, kSzak1Waves}, {kEarlyGroups, {}}};

// The other enemy bullet groups come after Boss5's shot kinds; none of their kinds is written yet. Their order:
// Szak6D D, E, F, Szak6E D, E, F, Szak13A D, E, F, Szak13B D, E, F (the D groups only while the sub-mode is 1),
// a second move of those twelve while the sub-mode is 1; Szak6D B, C, A, Szak6E B, C, A, Szak13A A, B, C,
// Szak13B A, B, C, Szak12 A to J, a second move of Szak12 A to E while the sub-mode is 1; Szak52A D to H, A to
// C, Szak52B the same; Szak51 F, A, B, C; Szak54A A, Szak54B A; Szak50B C, Szak50C C, Szak50B A, B, Szak50C A,
// B.

// Boss5's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; the
// counter is raised before the test and set back to 0 after it once it has reached 1920, so a cycle of 32
// seconds sees 1 to 1920. Windows overlap (at 500 five of them hold), and every one that holds makes its calls.
inline constexpr auto& kBoss5Fans = Calls<FireBoss5Shot40, FireBoss5Shot41>;
inline constexpr auto& kBoss5Pairs = Calls<FireBoss5Shot35, FireBoss5Shot36, FireBoss5Shot37>;
inline constexpr auto& kBoss5SwervingLines = Calls<AimBoss5Shot46, AimBoss5Shot47>;
inline constexpr auto& kBoss5InnerLines = Calls<AimBoss5Shot42, AimBoss5Shot43>;
inline constexpr auto& kBoss5OuterLines = Calls<AimBoss5Shot44, AimBoss5Shot45>;
inline constexpr auto& kBoss5SlidingVolleys = Calls<FireBoss5Shot51, FireBoss5Shot52>;
// The fan lines turned no further than 90 degrees, six from each side.
inline constexpr auto& kBoss5TwelveLines =
    Calls<AimBoss5Shot13, AimBoss5Shot14, AimBoss5Shot15, AimBoss5Shot16, AimBoss5Shot17, AimBoss5Shot18,
          AimBoss5Shot25, AimBoss5Shot26, AimBoss5Shot27, AimBoss5Shot28, AimBoss5Shot29, AimBoss5Shot30>;
inline constexpr auto& kBoss5FourteenLines =
    Calls<AimBoss5Shot13, AimBoss5Shot14, AimBoss5Shot15, AimBoss5Shot16, AimBoss5Shot17, AimBoss5Shot18,
          AimBoss5Shot19, AimBoss5Shot25, AimBoss5Shot26, AimBoss5Shot27, AimBoss5Shot28, AimBoss5Shot29,
          AimBoss5Shot30, AimBoss5Shot31>;
inline constexpr auto& kBoss5Streams =
    Calls<FireBoss5Shot01, FireBoss5Shot02, FireBoss5Shot03, FireBoss5Shot04, FireBoss5Shot05, FireBoss5Shot06>;
inline constexpr Guard kSubModeOne{{}, ModeTest::SubMode1};
// clang-format off
inline constexpr Attack kBoss5Attacks[] = {
    {{30, 60}, kAlways, kBoss5Fans},
    {{60, 80}, kAlways, kBoss5Pairs},
    {{100, 200}, kAlways, kBoss5SwervingLines},
    {{160, 200}, kAlways, kBoss5InnerLines},
    {{200, 300}, kAlways, Calls<FireBoss5Shot53, FireBoss5Shot54>},
    {{250, 280}, kAlways, kBoss5TwelveLines},
    {{300, 500}, kAlways, kBoss5OuterLines},
    {{380, 500}, kAlways, kBoss5InnerLines},
    {{300, 400}, kSubModeOne, kBoss5Fans},
    {{450, 500}, kAlways, kBoss5Pairs},
    {{510, 540}, kAlways, kBoss5TwelveLines},
    {{400, 500}, kAlways, kBoss5SlidingVolleys},
    {{500, 550}, kAlways, kBoss5Fans},
    {{550, 800}, kAlways, kBoss5SlidingVolleys},
    {{600, 750}, kAlways, Calls<SpawnBoss5Shot07, SpawnBoss5Shot08>},
    {{800, 950}, kAlways, Calls<FireBoss5Shot48>},
    {{950, 1200}, kAlways, kBoss5SwervingLines},
    {{1000, 1200}, kAlways, kBoss5OuterLines},
    {{1050, 1200}, kAlways, kBoss5InnerLines},
    {{1200, 1250}, kAlways, kBoss5FourteenLines},
    {{1250, 1500}, kAlways, Calls<SpawnBoss5Shot07, SpawnBoss5Shot08, SpawnBoss5Shot09, SpawnBoss5Shot10>},
    {{1510, 1900}, kAlways, kBoss5Streams},
};
// clang-format on

// After the counter's windows, while the game mode is not 1: the nine sprays at once on every frame of attack
// whose energy lies in a window, both bounds included. A hit that jumps over a window skips it.
inline constexpr auto& kBoss5Sprays =
    Calls<SpawnBoss5Shot55, SpawnBoss5Shot56, SpawnBoss5Shot57, SpawnBoss5Shot58, SpawnBoss5Shot59, SpawnBoss5Shot60,
          SpawnBoss5Shot61, SpawnBoss5Shot62, SpawnBoss5Shot63>;
inline constexpr Guard kGameModeNotOne{{}, ModeTest::GameModeNot1};
inline constexpr EnergyAttack kBoss5EnergyAttacks[] = {
    {{740, 770}, kGameModeNotOne, kBoss5Sprays},
    {{460, 490}, kGameModeNotOne, kBoss5Sprays},
    {{60, 90}, kGameModeNotOne, kBoss5Sprays},
};

// Boss5's shot kinds, each moved and then drawn every frame, in this order; while the sub-mode is 1 the volleys
// move a second time (at twice their speed) before the whips.
#define ZANTOREX_MOVE_DRAW(n) MoveBoss5Shot##n, DrawBoss5Shot##n
inline constexpr CallBlock kBoss5Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(11), ZANTOREX_MOVE_DRAW(12), ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(14),
                    ZANTOREX_MOVE_DRAW(15), ZANTOREX_MOVE_DRAW(16), ZANTOREX_MOVE_DRAW(17), ZANTOREX_MOVE_DRAW(18),
                    ZANTOREX_MOVE_DRAW(19), ZANTOREX_MOVE_DRAW(20), ZANTOREX_MOVE_DRAW(21), ZANTOREX_MOVE_DRAW(22),
                    ZANTOREX_MOVE_DRAW(23), ZANTOREX_MOVE_DRAW(24), ZANTOREX_MOVE_DRAW(25), ZANTOREX_MOVE_DRAW(26),
                    ZANTOREX_MOVE_DRAW(27), ZANTOREX_MOVE_DRAW(28), ZANTOREX_MOVE_DRAW(29), ZANTOREX_MOVE_DRAW(30),
                    ZANTOREX_MOVE_DRAW(31), ZANTOREX_MOVE_DRAW(32), ZANTOREX_MOVE_DRAW(33), ZANTOREX_MOVE_DRAW(34),
                    ZANTOREX_MOVE_DRAW(53), ZANTOREX_MOVE_DRAW(54), ZANTOREX_MOVE_DRAW(51), ZANTOREX_MOVE_DRAW(52),
                    ZANTOREX_MOVE_DRAW(49), ZANTOREX_MOVE_DRAW(50), ZANTOREX_MOVE_DRAW(48), ZANTOREX_MOVE_DRAW(46),
                    ZANTOREX_MOVE_DRAW(47), ZANTOREX_MOVE_DRAW(42), ZANTOREX_MOVE_DRAW(43), ZANTOREX_MOVE_DRAW(44),
                    ZANTOREX_MOVE_DRAW(45), ZANTOREX_MOVE_DRAW(40), ZANTOREX_MOVE_DRAW(41), ZANTOREX_MOVE_DRAW(38),
                    ZANTOREX_MOVE_DRAW(39), ZANTOREX_MOVE_DRAW(35), ZANTOREX_MOVE_DRAW(36), ZANTOREX_MOVE_DRAW(37),
                    ZANTOREX_MOVE_DRAW(55), ZANTOREX_MOVE_DRAW(56), ZANTOREX_MOVE_DRAW(57), ZANTOREX_MOVE_DRAW(58),
                    ZANTOREX_MOVE_DRAW(59), ZANTOREX_MOVE_DRAW(60), ZANTOREX_MOVE_DRAW(61), ZANTOREX_MOVE_DRAW(62),
                    ZANTOREX_MOVE_DRAW(63), ZANTOREX_MOVE_DRAW(01), ZANTOREX_MOVE_DRAW(02), ZANTOREX_MOVE_DRAW(03),
                    ZANTOREX_MOVE_DRAW(04), ZANTOREX_MOVE_DRAW(05), ZANTOREX_MOVE_DRAW(06)>},
    {kSubModeOne, Calls<MoveBoss5Shot53, MoveBoss5Shot54, MoveBoss5Shot51, MoveBoss5Shot52, MoveBoss5Shot49,
                        MoveBoss5Shot50, MoveBoss5Shot48>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(07), ZANTOREX_MOVE_DRAW(08), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(10)>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace stage3
