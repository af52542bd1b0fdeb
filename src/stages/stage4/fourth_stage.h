// The fourth stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss6's attack windows and shot kinds.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "enemies/gunships.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_crossers.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/szak12.h"
#include "game/guards.h"
#include "game/windows.h"
#include "stages/stage4/boss6_shots.h"
#include "stages/stage_program.h"

namespace stage4 {

inline constexpr Guard kSubModeOne{{}, ModeTest::SubMode1};
inline constexpr Guard kSubModeNotOne{{}, ModeTest::SubModeNot1};
inline constexpr Guard kModeTwo{{}, ModeTest::GameMode2};

// The enemy kinds, a row per kind (or pair of kinds) in frame order: the moves and draws every frame, then the
// waves, open on the stage clock. The waves take the first 93 seconds, from clock 30 to 1300, when the boss
// window opens.

// A pair of kinds that come in together, each with its spawn and its groups A, D, E and F: the first's D and E
// fire only while the sub-mode is 1, and the second's D and F.
template <auto SpawnFirst, auto FirstA, auto FirstD, auto FirstE, auto FirstF, auto SpawnSecond, auto SecondA,
          auto SecondD, auto SecondE, auto SecondF>
inline constexpr GuardedCalls kPairParts[] = {{kAlways, Calls<SpawnFirst, FirstA>},
                                              {kSubModeOne, Calls<FirstD, FirstE>},
                                              {kAlways, Calls<FirstF, SpawnSecond, SecondA>},
                                              {kSubModeOne, Calls<SecondD>},
                                              {kAlways, Calls<SecondE>},
                                              {kSubModeOne, Calls<SecondF>}};

// The gunships Szak6D and Szak6E come three times, and so do the crossers Szak13A and Szak13B.
inline constexpr CallBlock kGunshipFrame[] = {{kAlways, Calls<MoveSzak6D, DrawSzak6D, MoveSzak6E, DrawSzak6E>}};
inline constexpr auto kGunshipWaves = InEachWindow(
    {{600, 680}, {800, 900}, {1000, 1100}},
    kPairParts<SpawnSzak6D, FireSzak6DShotA, FireSzak6DShotD, FireSzak6DShotE, FireSzak6DShotF, SpawnSzak6E,
               FireSzak6EShotA, FireSzak6EShotD, FireSzak6EShotE, FireSzak6EShotF>);
inline constexpr CallBlock kCrosserFrame[] = {{kAlways, Calls<MoveSzak13A, DrawSzak13A, MoveSzak13B, DrawSzak13B>}};
inline constexpr auto kCrosserWaves = InEachWindow(
    {{560, 600}, {700, 800}, {1100, 1200}},
    kPairParts<SpawnSzak13A, FireSzak13AShotA, FireSzak13AShotD, FireSzak13AShotE, FireSzak13AShotF, SpawnSzak13B,
               FireSzak13BShotA, FireSzak13BShotD, FireSzak13BShotE, FireSzak13BShotF>);

inline constexpr CallBlock kSzak12Frame[] = {{kAlways, Calls<MoveSzak12, DrawSzak12>}};
inline constexpr auto kSzak12Waves = InEachWindow(
    {{500, 600}}, {{kAlways, Calls<SpawnSzak12>},
                   {kModeTwo, Calls<FireSzak12ShotA>},
                   {kSubModeOne, Calls<FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD, FireSzak12ShotE>},
                   {kAlways, Calls<FireSzak12ShotF>}});

inline constexpr CallBlock kSzak10Frame[] = {{kAlways, Calls<MoveSzak10, DrawSzak10>}};
inline constexpr Wave kSzak10Waves[] = {{{30, 200}, kAlways, Calls<SpawnSzak10>}};

// Szak9 comes twice; its groups C and D fire in the second wave only, and in the first only in game mode 2.
inline constexpr CallBlock kSzak9Frame[] = {{kAlways, Calls<MoveSzak9, DrawSzak9>}};
inline constexpr auto& kSzak9Spawn = Calls<SpawnSzak9, FireSzak9ShotA>;
inline constexpr Wave kSzak9Waves[] = {
    {{240, 590}, kAlways, kSzak9Spawn},
    {{240, 590}, kSubModeOne, Calls<FireSzak9ShotB>},
    {{240, 590}, kModeTwo, Calls<FireSzak9ShotC, FireSzak9ShotD>},
    {{900, 1200}, kAlways, kSzak9Spawn},
    {{900, 1200}, kSubModeOne, Calls<FireSzak9ShotB>},
    {{900, 1200}, kAlways, Calls<FireSzak9ShotC, FireSzak9ShotD>},
};

// Szak6A, Szak6B and Szak6C are run but never spawned here.
inline constexpr CallBlock kSzak6Frame[] = {
    {kAlways, Calls<MoveSzak6A, DrawSzak6A, MoveSzak6B, DrawSzak6B, MoveSzak6C, DrawSzak6C>}};

// The side drifters come three times, with the stage's first Szak10, with the formations and as the waves close.
inline constexpr OpenClockWindow kDrifterWindows[] = {{100, 200}, {400, 500}, {1180, 1260}};
inline constexpr CallBlock kSzak21AFrame[] = {{kAlways, Calls<MoveSzak21A, DrawSzak21A>}};
inline constexpr auto kSzak21AWaves = InEachWindow(kDrifterWindows, {{kAlways, Calls<SpawnSzak21A>}});
inline constexpr CallBlock kSzak22AFrame[] = {{kAlways, Calls<MoveSzak22A, DrawSzak22A>}};
inline constexpr auto kSzak22AWaves = InEachWindow(kDrifterWindows, {{kAlways, Calls<SpawnSzak22A>}});

// The heavies lead into the gunships; Szak52C's rings fire only while the sub-mode is 1.
inline constexpr CallBlock kSzak51Frame[] = {{kAlways, Calls<MoveSzak51, DrawSzak51>}};
inline constexpr Wave kSzak51Waves[] = {
    {{600, 800}, kAlways, Calls<SpawnSzak51, FireSzak51ShotF, FireSzak51ShotA, FireSzak51ShotB, FireSzak51ShotC>}};
inline constexpr CallBlock kSzak52CFrame[] = {{kAlways, Calls<MoveSzak52C, DrawSzak52C>}};
inline constexpr Wave kSzak52CWaves[] = {{{640, 900}, kAlways, Calls<SpawnSzak52C, FireSzak52CShotC>},
                                         {{640, 900}, kSubModeOne, Calls<FireSzak52CShotD>}};

// The four spinning formations come in turn, then all together (the B pair once more with the heavies), and
// close the waves. 1260 itself lies in neither of the last two windows, so no formation ticks on it.
inline constexpr CallBlock kSzak40AFrame[] = {{kAlways, Calls<MoveSzak40A, DrawSzak40A>}};
inline constexpr auto kSzak40AWaves = InEachWindow({{200, 240}, {400, 480}, {1150, 1260}, {1260, 1300}},
                                                   {{kAlways, Calls<TickSzak40A>}});
inline constexpr CallBlock kSzak41AFrame[] = {{kAlways, Calls<MoveSzak41A, DrawSzak41A>}};
inline constexpr auto kSzak41AWaves = InEachWindow({{240, 280}, {400, 480}, {1150, 1260}, {1260, 1300}},
                                                   {{kAlways, Calls<TickSzak41A>}});
inline constexpr CallBlock kSzak40BFrame[] = {{kAlways, Calls<MoveSzak40B, DrawSzak40B>}};
inline constexpr auto kSzak40BWaves = InEachWindow({{280, 320}, {400, 480}, {640, 680}, {1150, 1260}, {1260, 1300}},
                                                   {{kAlways, Calls<TickSzak40B>}});
inline constexpr CallBlock kSzak41BFrame[] = {{kAlways, Calls<MoveSzak41B, DrawSzak41B>}};
inline constexpr auto kSzak41BWaves = InEachWindow({{320, 360}, {400, 480}, {640, 680}, {1150, 1260}, {1260, 1300}},
                                                   {{kAlways, Calls<TickSzak41B>}});

inline constexpr KindRow kEnemies[] = {
    {kGunshipFrame, kGunshipWaves}, {kCrosserFrame, kCrosserWaves}, {kSzak12Frame, kSzak12Waves},
    {kSzak10Frame, kSzak10Waves},   {kSzak9Frame, kSzak9Waves},     {kSzak6Frame, {}},
    {kSzak21AFrame, kSzak21AWaves}, {kSzak22AFrame, kSzak22AWaves}, {kSzak51Frame, kSzak51Waves},
    {kSzak52CFrame, kSzak52CWaves}, {kSzak40AFrame, kSzak40AWaves}, {kSzak41AFrame, kSzak41AWaves},
    {kSzak40BFrame, kSzak40BWaves}, {kSzak41BFrame, kSzak41BWaves},
};

// The enemy bullet groups, each moved and then drawn every frame, in this order; last, one of Szak52C's two,
// D while the sub-mode is 1 and C otherwise, never both.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak6DShotD), ZANTOREX_MOVE_DRAW(Szak6DShotE), ZANTOREX_MOVE_DRAW(Szak6DShotF),
           ZANTOREX_MOVE_DRAW(Szak6DShotA), ZANTOREX_MOVE_DRAW(Szak6EShotD), ZANTOREX_MOVE_DRAW(Szak6EShotE),
           ZANTOREX_MOVE_DRAW(Szak6EShotF), ZANTOREX_MOVE_DRAW(Szak6EShotA), ZANTOREX_MOVE_DRAW(Szak13AShotA),
           ZANTOREX_MOVE_DRAW(Szak13AShotD), ZANTOREX_MOVE_DRAW(Szak13AShotE), ZANTOREX_MOVE_DRAW(Szak13AShotF),
           ZANTOREX_MOVE_DRAW(Szak13BShotA), ZANTOREX_MOVE_DRAW(Szak13BShotD), ZANTOREX_MOVE_DRAW(Szak13BShotE),
           ZANTOREX_MOVE_DRAW(Szak13BShotF), ZANTOREX_MOVE_DRAW(Szak12ShotA), ZANTOREX_MOVE_DRAW(Szak12ShotB),
           ZANTOREX_MOVE_DRAW(Szak12ShotC), ZANTOREX_MOVE_DRAW(Szak12ShotD), ZANTOREX_MOVE_DRAW(Szak12ShotE),
           ZANTOREX_MOVE_DRAW(Szak12ShotF), ZANTOREX_MOVE_DRAW(Szak12ShotG), ZANTOREX_MOVE_DRAW(Szak12ShotH),
           ZANTOREX_MOVE_DRAW(Szak12ShotI), ZANTOREX_MOVE_DRAW(Szak12ShotJ), ZANTOREX_MOVE_DRAW(Szak9ShotB),
           ZANTOREX_MOVE_DRAW(Szak9ShotC), ZANTOREX_MOVE_DRAW(Szak9ShotD), ZANTOREX_MOVE_DRAW(Szak6AShotA),
           ZANTOREX_MOVE_DRAW(Szak6BShotA), ZANTOREX_MOVE_DRAW(Szak6CShotA), ZANTOREX_MOVE_DRAW(Szak40AShotA),
           ZANTOREX_MOVE_DRAW(Szak40AShotB), ZANTOREX_MOVE_DRAW(Szak41AShotA), ZANTOREX_MOVE_DRAW(Szak41AShotB),
           ZANTOREX_MOVE_DRAW(Szak51ShotA), ZANTOREX_MOVE_DRAW(Szak51ShotB), ZANTOREX_MOVE_DRAW(Szak51ShotC),
           ZANTOREX_MOVE_DRAW(Szak51ShotF), ZANTOREX_MOVE_DRAW(Szak9ShotA)>},
    {kSubModeOne, Calls<ZANTOREX_MOVE_DRAW(Szak52CShotD)>},
    {kSubModeNotOne, Calls<ZANTOREX_MOVE_DRAW(Szak52CShotC)>},
};

// Boss6's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; rows
// that overlap both run. The counter is raised before the test and set back to 0 after it once it has reached
// 1770, so 0 is never tested (the first row runs from 1) and 1770 once a cycle. On difficulty 2 or 3 the beams
// flash; on difficulty 1 the sprays fall instead, with extra volleys.
inline constexpr auto& kStreams =
    Calls<FireBoss6Shot01, FireBoss6Shot02, FireBoss6Shot03, FireBoss6Shot04, FireBoss6Shot05, FireBoss6Shot06>;
inline constexpr auto& kWhips = Calls<FireBoss6Shot07, FireBoss6Shot08>;
inline constexpr auto& kCellVolleys = Calls<FireBoss6Shot16, FireBoss6Shot17>;
inline constexpr auto& kWideFans = Calls<FireBoss6Shot09, FireBoss6Shot10>;
inline constexpr auto& kNarrowFans = Calls<FireBoss6Shot11, FireBoss6Shot12>;
inline constexpr auto& kBeams = Calls<SpawnBoss6Shot13, SpawnBoss6Shot14>;
inline constexpr auto& kSprays =
    Calls<SpawnBoss6Shot22, SpawnBoss6Shot23, SpawnBoss6Shot24, SpawnBoss6Shot25, SpawnBoss6Shot26, SpawnBoss6Shot27,
          SpawnBoss6Shot28, SpawnBoss6Shot29, SpawnBoss6Shot30>;
inline constexpr Guard kMiddleOrHard{OnDifficulty(2, 3)};
inline constexpr Guard kEasy{OnDifficulty(1)};
inline constexpr Attack kBoss6Attacks[] = {
    {{5, 200}, kAlways, kStreams},
    {{50, 120}, kAlways, kWhips},
    {{0, 100}, kAlways, kCellVolleys},
    {{200, 300}, kAlways, Calls<FireBoss6Shot15>},
    {{240, 280}, kAlways, kWideFans},
    {{300, 600}, kMiddleOrHard, kBeams},
    {{600, 700}, kAlways, kWhips},
    {{500, 700}, kAlways, kNarrowFans},
    {{770, 900}, kAlways, Calls<FireBoss6Shot20, FireBoss6Shot21>},
    {{800, 980}, kAlways, Calls<FireBoss6Shot18, FireBoss6Shot19>},
    {{1000, 1300}, kMiddleOrHard, kBeams},
    {{1200, 1300}, kAlways, kCellVolleys},
    {{300, 500}, kEasy, kSprays},
    {{1020, 1200}, kEasy, kSprays},
    {{1120, 1200}, kEasy, kCellVolleys},
    {{1100, 1200}, kEasy, Calls<FireBoss6Shot15>},
    {{1300, 1450}, kAlways, kNarrowFans},
    {{1450, 1500}, kAlways, kWideFans},
    {{1500, 1750}, kAlways, kStreams},
};

// Boss6's shot kinds every frame, in this order: the beams drawn (they have no move); the volleys, fans and
// sprays each moved and then drawn; while the sub-mode is 1 a second move of most of them, at twice their speed;
// then the whips and the streams, each moved and then drawn.
inline constexpr CallBlock kBoss6Shots[] = {
    {kAlways, Calls<DrawBoss6Shot13, DrawBoss6Shot14, ZANTOREX_MOVE_DRAW(Boss6Shot15), ZANTOREX_MOVE_DRAW(Boss6Shot16),
                    ZANTOREX_MOVE_DRAW(Boss6Shot17), ZANTOREX_MOVE_DRAW(Boss6Shot20), ZANTOREX_MOVE_DRAW(Boss6Shot21),
                    ZANTOREX_MOVE_DRAW(Boss6Shot18), ZANTOREX_MOVE_DRAW(Boss6Shot19), ZANTOREX_MOVE_DRAW(Boss6Shot09),
                    ZANTOREX_MOVE_DRAW(Boss6Shot10), ZANTOREX_MOVE_DRAW(Boss6Shot11), ZANTOREX_MOVE_DRAW(Boss6Shot12),
                    ZANTOREX_MOVE_DRAW(Boss6Shot22), ZANTOREX_MOVE_DRAW(Boss6Shot23), ZANTOREX_MOVE_DRAW(Boss6Shot24),
                    ZANTOREX_MOVE_DRAW(Boss6Shot25), ZANTOREX_MOVE_DRAW(Boss6Shot26), ZANTOREX_MOVE_DRAW(Boss6Shot27),
                    ZANTOREX_MOVE_DRAW(Boss6Shot28), ZANTOREX_MOVE_DRAW(Boss6Shot29), ZANTOREX_MOVE_DRAW(Boss6Shot30)>},
    {kSubModeOne,
     Calls<MoveBoss6Shot15, MoveBoss6Shot20, MoveBoss6Shot21, MoveBoss6Shot18, MoveBoss6Shot19, MoveBoss6Shot11,
           MoveBoss6Shot12, MoveBoss6Shot22, MoveBoss6Shot23, MoveBoss6Shot24, MoveBoss6Shot25, MoveBoss6Shot26,
           MoveBoss6Shot27, MoveBoss6Shot28, MoveBoss6Shot29, MoveBoss6Shot30>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss6Shot07), ZANTOREX_MOVE_DRAW(Boss6Shot08), ZANTOREX_MOVE_DRAW(Boss6Shot01),
                    ZANTOREX_MOVE_DRAW(Boss6Shot02), ZANTOREX_MOVE_DRAW(Boss6Shot03), ZANTOREX_MOVE_DRAW(Boss6Shot04),
                    ZANTOREX_MOVE_DRAW(Boss6Shot05), ZANTOREX_MOVE_DRAW(Boss6Shot06)>},
};

}  // namespace stage4
