// The scene-4 stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its own waves, their bullet groups, and its boss Boss4's attack windows and shot kinds (with the
// four kinds of Boss3 that it fires from that boss's record, which lies parked in this stage).
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage1/boss4_shots.h"
#include "stages/stage2/boss3_shots.h"
#include "stages/stage_program.h"

namespace scene4 {

inline constexpr Guard kGameModeNot1{{}, ModeTest::GameModeNot1};

// Each kind is moved and drawn every frame, then its own waves, open on the stage clock, are tested in order.
// Szak10 moves three times a frame all through the stage; Szak9 once more, and its three groups once more (but
// in the first game mode), while its wave is open; Szak6C twice more while its wave is open. Nothing moves or
// draws the groups of Szak1A and Szak1B that the second row fires: their bullets stay where they went out.
//
// The rows of the kinds not written yet go in at their places: after Szak9, Szak32A and Szak33A (300..350 and
// 500..550: TickSzak32A, TickSzak33A), Szak30B and Szak31B (550..600, 800..860 and 1000..1100: their ticks),
// Szak32B and Szak33B (600..650 and 750..800: their ticks); after Szak6C, Szak40A (100..150: TickSzak40A),
// Szak41A (650..700: TickSzak41A), Szak21C and Szak22C (100..200 and 400..500: the tick and groups A to D),
// Szak21A and Szak22A (700..750 and 850..1000: the spawn and groups B to F, which nothing moves), Szak52C
// (680..950: groups C, A, B and D under the mode flags) and Szak51 (600..980: groups A to H under the mode
// flags); neither heavy is spawned here.
inline constexpr auto& kSzak1Wave = Calls<SpawnSzak1A, FireSzak1AShotA, SpawnSzak1B, FireSzak1BShotA>;
inline constexpr CallBlock kSzak10Frame[] = {{kAlways, Calls<Repeat<MoveSzak10, 3>, DrawSzak10>}};
inline constexpr Wave kSzak10Waves[] = {{{50, 100}, kAlways, Calls<SpawnSzak10>}};
inline constexpr CallBlock kSzak1Frame[] = {{kAlways, Calls<MoveSzak1A, DrawSzak1A, MoveSzak1B, DrawSzak1B>}};
inline constexpr Wave kSzak1Waves[] = {{{150, 200}, kAlways, kSzak1Wave}, {{750, 840}, kAlways, kSzak1Wave}};
inline constexpr CallBlock kSzak9Frame[] = {{kAlways, Calls<MoveSzak9, DrawSzak9>}};
inline constexpr Wave kSzak9Waves[] = {
    {{200, 300}, kAlways, Calls<SpawnSzak9, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD, MoveSzak9>},
    {{200, 300}, kGameModeNot1, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
};
inline constexpr CallBlock kSzak6AFrame[] = {{kAlways, Calls<MoveSzak6A, DrawSzak6A>}};
inline constexpr Wave kSzak6AWaves[] = {{{350, 450}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>}};
inline constexpr CallBlock kSzak6BFrame[] = {{kAlways, Calls<MoveSzak6B, DrawSzak6B>}};
inline constexpr Wave kSzak6BWaves[] = {{{400, 500}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>}};
inline constexpr CallBlock kSzak6CFrame[] = {{kAlways, Calls<MoveSzak6C, DrawSzak6C>}};
inline constexpr Wave kSzak6CWaves[] = {
    {{600, 650}, kAlways, Calls<Repeat<MoveSzak6C, 2>, SpawnSzak6C, FireSzak6CShotA>}};
inline constexpr KindRow kEnemies[] = {
    {kSzak10Frame, kSzak10Waves}, {kSzak1Frame, kSzak1Waves},   {kSzak9Frame, kSzak9Waves},
    {kSzak6AFrame, kSzak6AWaves}, {kSzak6BFrame, kSzak6BWaves}, {kSzak6CFrame, kSzak6CWaves},
};

// The enemy bullet groups, each moved and then drawn every frame, in this order. The groups of the kinds not
// written yet take their places when they come: those of Szak32A, Szak33A, Szak40A, Szak41A, Szak30B to Szak33B,
// Szak21C and Szak22C after Szak6C's; then Szak51's G and H while the sub-mode is 1, else its F, D and E; then
// Szak51's A, B and C, Szak52C's A and B and Szak60's A.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<MoveSzak9ShotB, DrawSzak9ShotB, MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD,
           MoveSzak6AShotA, DrawSzak6AShotA, MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA>},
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
#define ZANTOREX_MOVE_DRAW(boss, n) Move##boss##Shot##n, Draw##boss##Shot##n
inline constexpr CallBlock kBossShots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss4, 06), ZANTOREX_MOVE_DRAW(Boss4, 07), ZANTOREX_MOVE_DRAW(Boss4, 04),
                    ZANTOREX_MOVE_DRAW(Boss4, 05), ZANTOREX_MOVE_DRAW(Boss4, 03), ZANTOREX_MOVE_DRAW(Boss4, 01),
                    ZANTOREX_MOVE_DRAW(Boss4, 02), ZANTOREX_MOVE_DRAW(Boss4, 08), ZANTOREX_MOVE_DRAW(Boss4, 09),
                    ZANTOREX_MOVE_DRAW(Boss4, 10), ZANTOREX_MOVE_DRAW(Boss4, 11), ZANTOREX_MOVE_DRAW(Boss4, 12),
                    ZANTOREX_MOVE_DRAW(Boss3, 01), ZANTOREX_MOVE_DRAW(Boss3, 02), ZANTOREX_MOVE_DRAW(Boss3, 03),
                    ZANTOREX_MOVE_DRAW(Boss3, 04)>},
    {{{}, ModeTest::SubMode1},
     Calls<MoveBoss4Shot06, MoveBoss4Shot07, MoveBoss4Shot04, MoveBoss4Shot05, MoveBoss4Shot03>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace scene4
