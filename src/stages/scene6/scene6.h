// The fourth stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss6's shot kinds that it moves and draws
// (Boss6's attack is in boss6_shots.h).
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
#include "stages/scene6/boss6_shots.h"
#include "stages/stage_program.h"

namespace scene6 {

// The enemy kinds, a row per kind (or pair of kinds) in frame order: the moves and draws every frame, then the
// waves, open on the stage clock. The waves take the first 93 seconds, from clock 30 to 1300, when the boss
// window opens.

// A pair of kinds that come in together, each with its spawn and its groups A, D, E and F: the first's D and E
// fire only while the sub-mode is 1, and the second's D and F.
template <auto SpawnFirst, auto FirstA, auto FirstD, auto FirstE, auto FirstF, auto SpawnSecond, auto SecondA,
          auto SecondD, auto SecondE, auto SecondF>
inline constexpr GuardedCalls kPairParts[] = {{kAlways, Calls<SpawnFirst, FirstA>},
                                              {kSubMode1, Calls<FirstD, FirstE>},
                                              {kAlways, Calls<FirstF, SpawnSecond, SecondA>},
                                              {kSubMode1, Calls<SecondD>},
                                              {kAlways, Calls<SecondE>},
                                              {kSubMode1, Calls<SecondF>}};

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
                   {kGameMode2, Calls<FireSzak12ShotA>},
                   {kSubMode1, Calls<FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD, FireSzak12ShotE>},
                   {kAlways, Calls<FireSzak12ShotF>}});

inline constexpr CallBlock kSzak10Frame[] = {{kAlways, Calls<MoveSzak10, DrawSzak10>}};
inline constexpr Wave kSzak10Waves[] = {{{30, 200}, kAlways, Calls<SpawnSzak10>}};

// Szak9 comes twice; its groups C and D fire in the second wave only, and in the first only in game mode 2.
inline constexpr CallBlock kSzak9Frame[] = {{kAlways, Calls<MoveSzak9, DrawSzak9>}};
inline constexpr auto& kSzak9Spawn = Calls<SpawnSzak9, FireSzak9ShotA>;
inline constexpr Wave kSzak9Waves[] = {
    {{240, 590}, kAlways, kSzak9Spawn},
    {{240, 590}, kSubMode1, Calls<FireSzak9ShotB>},
    {{240, 590}, kGameMode2, Calls<FireSzak9ShotC, FireSzak9ShotD>},
    {{900, 1200}, kAlways, kSzak9Spawn},
    {{900, 1200}, kSubMode1, Calls<FireSzak9ShotB>},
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
                                         {{640, 900}, kSubMode1, Calls<FireSzak52CShotD>}};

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
     Calls<MoveSzak6DShotD, DrawSzak6DShotD, MoveSzak6DShotE, DrawSzak6DShotE, MoveSzak6DShotF, DrawSzak6DShotF,
           MoveSzak6DShotA, DrawSzak6DShotA, MoveSzak6EShotD, DrawSzak6EShotD, MoveSzak6EShotE, DrawSzak6EShotE,
           MoveSzak6EShotF, DrawSzak6EShotF, MoveSzak6EShotA, DrawSzak6EShotA, MoveSzak13AShotA, DrawSzak13AShotA,
           MoveSzak13AShotD, DrawSzak13AShotD, MoveSzak13AShotE, DrawSzak13AShotE, MoveSzak13AShotF, DrawSzak13AShotF,
           MoveSzak13BShotA, DrawSzak13BShotA, MoveSzak13BShotD, DrawSzak13BShotD, MoveSzak13BShotE, DrawSzak13BShotE,
           MoveSzak13BShotF, DrawSzak13BShotF, MoveSzak12ShotA, DrawSzak12ShotA, MoveSzak12ShotB, DrawSzak12ShotB,
           MoveSzak12ShotC, DrawSzak12ShotC, MoveSzak12ShotD, DrawSzak12ShotD, MoveSzak12ShotE, DrawSzak12ShotE,
           MoveSzak12ShotF, DrawSzak12ShotF, MoveSzak12ShotG, DrawSzak12ShotG, MoveSzak12ShotH, DrawSzak12ShotH,
           MoveSzak12ShotI, DrawSzak12ShotI, MoveSzak12ShotJ, DrawSzak12ShotJ, MoveSzak9ShotB, DrawSzak9ShotB,
           MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD, MoveSzak6AShotA, DrawSzak6AShotA,
           MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA, MoveSzak40AShotA, DrawSzak40AShotA,
           MoveSzak40AShotB, DrawSzak40AShotB, MoveSzak41AShotA, DrawSzak41AShotA, MoveSzak41AShotB, DrawSzak41AShotB,
           MoveSzak51ShotA, DrawSzak51ShotA, MoveSzak51ShotB, DrawSzak51ShotB, MoveSzak51ShotC, DrawSzak51ShotC,
           MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak9ShotA, DrawSzak9ShotA>},
    {kSubMode1, Calls<MoveSzak52CShotD, DrawSzak52CShotD>},
    {kSubModeNot1, Calls<MoveSzak52CShotC, DrawSzak52CShotC>},
};

// Boss6's shot kinds every frame, in this order: the beams drawn (they have no move); the volleys, fans and
// sprays each moved and then drawn; while the sub-mode is 1 a second move of most of them, at twice their speed;
// then the whips and the streams, each moved and then drawn.
inline constexpr CallBlock kBoss6Shots[] = {
    {kAlways,
     Calls<DrawBoss6Shot13, DrawBoss6Shot14, MoveBoss6Shot15, DrawBoss6Shot15, MoveBoss6Shot16, DrawBoss6Shot16,
           MoveBoss6Shot17, DrawBoss6Shot17, MoveBoss6Shot20, DrawBoss6Shot20, MoveBoss6Shot21, DrawBoss6Shot21,
           MoveBoss6Shot18, DrawBoss6Shot18, MoveBoss6Shot19, DrawBoss6Shot19, MoveBoss6Shot09, DrawBoss6Shot09,
           MoveBoss6Shot10, DrawBoss6Shot10, MoveBoss6Shot11, DrawBoss6Shot11, MoveBoss6Shot12, DrawBoss6Shot12,
           MoveBoss6Shot22, DrawBoss6Shot22, MoveBoss6Shot23, DrawBoss6Shot23, MoveBoss6Shot24, DrawBoss6Shot24,
           MoveBoss6Shot25, DrawBoss6Shot25, MoveBoss6Shot26, DrawBoss6Shot26, MoveBoss6Shot27, DrawBoss6Shot27,
           MoveBoss6Shot28, DrawBoss6Shot28, MoveBoss6Shot29, DrawBoss6Shot29, MoveBoss6Shot30, DrawBoss6Shot30>},
    {kSubMode1,
     Calls<MoveBoss6Shot15, MoveBoss6Shot20, MoveBoss6Shot21, MoveBoss6Shot18, MoveBoss6Shot19, MoveBoss6Shot11,
           MoveBoss6Shot12, MoveBoss6Shot22, MoveBoss6Shot23, MoveBoss6Shot24, MoveBoss6Shot25, MoveBoss6Shot26,
           MoveBoss6Shot27, MoveBoss6Shot28, MoveBoss6Shot29, MoveBoss6Shot30>},
    {kAlways,
     Calls<MoveBoss6Shot07, DrawBoss6Shot07, MoveBoss6Shot08, DrawBoss6Shot08, MoveBoss6Shot01, DrawBoss6Shot01,
           MoveBoss6Shot02, DrawBoss6Shot02, MoveBoss6Shot03, DrawBoss6Shot03, MoveBoss6Shot04, DrawBoss6Shot04,
           MoveBoss6Shot05, DrawBoss6Shot05, MoveBoss6Shot06, DrawBoss6Shot06>},
};

}  // namespace scene6
