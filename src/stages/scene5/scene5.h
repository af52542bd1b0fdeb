// The third stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss5's shot kinds that it moves and draws
// (Boss5's attack is in boss5_shots.h).
#pragma once
#include "enemies/gunships.h"
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_crossers.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/szak12.h"
#include "game/guards.h"
#include "stages/large_crosser_calls.h"
#include "stages/scene5/boss5_shots.h"
#include "stages/stage_program.h"

namespace scene5 {

// The enemy kinds, a row each in the order of the frame: its moves and draws every frame, then its waves, open
// on the stage clock. A call guarded inside a wave is a wave of its own over the same window, listed in its
// place, so that the calls of one frame keep their order. The formations' windows call their ticks, which
// release the ships on their own cycles.
inline constexpr CallBlock kSzak1Roster[] = {{kAlways, Calls<MoveSzak1A, DrawSzak1A, MoveSzak1B, DrawSzak1B>}};
inline constexpr auto& kSzak1Wave = Calls<SpawnSzak1A, FireSzak1AShotA, SpawnSzak1B, FireSzak1BShotA>;
inline constexpr Wave kSzak1Waves[] = {{{130, 200}, kAlways, kSzak1Wave}, {{1000, 1100}, kAlways, kSzak1Wave}};

inline constexpr CallBlock kSzak30ARoster[] = {{kAlways, Calls<MoveSzak30A, DrawSzak30A>}};
inline constexpr Wave kSzak30AWaves[] = {{{50, 100}, kAlways, Calls<TickSzak30A>},
                                         {{500, 550}, kAlways, Calls<TickSzak30A>},
                                         {{1300, 1350}, kAlways, Calls<TickSzak30A>}};
inline constexpr CallBlock kSzak31ARoster[] = {{kAlways, Calls<MoveSzak31A, DrawSzak31A>}};
inline constexpr Wave kSzak31AWaves[] = {{{150, 200}, kAlways, Calls<TickSzak31A>},
                                         {{500, 550}, kAlways, Calls<TickSzak31A>},
                                         {{1300, 1350}, kAlways, Calls<TickSzak31A>}};
inline constexpr CallBlock kSzak32ARoster[] = {{kAlways, Calls<MoveSzak32A, DrawSzak32A>}};
inline constexpr Wave kSzak32AWaves[] = {{{150, 200}, kAlways, Calls<TickSzak32A>},
                                         {{1300, 1350}, kAlways, Calls<TickSzak32A>}};
inline constexpr CallBlock kSzak33ARoster[] = {{kAlways, Calls<MoveSzak33A, DrawSzak33A>}};
inline constexpr Wave kSzak33AWaves[] = {{{50, 100}, kAlways, Calls<TickSzak33A>},
                                         {{1300, 1350}, kAlways, Calls<TickSzak33A>}};

// The gunships Szak6D and Szak6E and the crossers Szak13A and Szak13B move a second time while the sub-mode is 1.
// Their bursts of groups B and C hold only in game mode 2 or sub-mode 1 and only in the first part of a wave
// (the gunships' first wave also in its last part); their third waves have none. The gunships' group D fires
// only in game mode 1, E and F only in the sub-mode, but Szak6E fires E in every mode after its first wave.
inline constexpr CallBlock kGunshipRoster[] = {
    {kAlways, Calls<MoveSzak6D, DrawSzak6D, MoveSzak6E, DrawSzak6E>},
    {kSubMode1, Calls<MoveSzak6D, MoveSzak6E>},
};
inline constexpr auto& kSzak6DBursts = Calls<FireSzak6DShotB, FireSzak6DShotC>;
inline constexpr auto& kSzak6EBursts = Calls<FireSzak6EShotB, FireSzak6EShotC>;
inline constexpr Wave kGunshipWaves[] = {
    {{360, 500}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{360, 410}, kGameMode2OrSubMode1, kSzak6DBursts},
    {{450, 500}, kGameMode2OrSubMode1, kSzak6DBursts},
    {{360, 500}, kGameMode1, Calls<FireSzak6DShotD>},
    {{360, 500}, kSubMode1, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{360, 500}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{360, 410}, kGameMode2OrSubMode1, kSzak6EBursts},
    {{450, 500}, kGameMode2OrSubMode1, kSzak6EBursts},
    {{360, 500}, kGameMode1, Calls<FireSzak6EShotD>},
    {{360, 500}, kSubMode1, Calls<FireSzak6EShotE, FireSzak6EShotF>},

    {{900, 1000}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{900, 950}, kGameMode2OrSubMode1, kSzak6DBursts},
    {{900, 1000}, kGameMode1, Calls<FireSzak6DShotD>},
    {{900, 1000}, kSubMode1, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{900, 1000}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{900, 950}, kGameMode2OrSubMode1, kSzak6EBursts},
    {{900, 1000}, kGameMode1, Calls<FireSzak6EShotD>},
    {{900, 1000}, kAlways, Calls<FireSzak6EShotE>},
    {{900, 1000}, kSubMode1, Calls<FireSzak6EShotF>},

    {{1220, 1400}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{1220, 1400}, kGameMode1, Calls<FireSzak6DShotD>},
    {{1220, 1400}, kSubMode1, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{1220, 1400}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{1220, 1400}, kGameMode1, Calls<FireSzak6EShotD>},
    {{1220, 1400}, kAlways, Calls<FireSzak6EShotE>},
    {{1220, 1400}, kSubMode1, Calls<FireSzak6EShotF>},
};

// The crossers fire groups E and F in every mode.
inline constexpr CallBlock kCrosserRoster[] = {
    {kAlways, Calls<MoveSzak13A, DrawSzak13A, MoveSzak13B, DrawSzak13B>},
    {kSubMode1, Calls<MoveSzak13A, MoveSzak13B>},
};
inline constexpr auto& kSzak13ABursts = Calls<FireSzak13AShotB, FireSzak13AShotC>;
inline constexpr auto& kSzak13BBursts = Calls<FireSzak13BShotB, FireSzak13BShotC>;
inline constexpr auto& kSzak13AEF = Calls<FireSzak13AShotE, FireSzak13AShotF>;
inline constexpr auto& kSzak13BEF = Calls<FireSzak13BShotE, FireSzak13BShotF>;
inline constexpr Wave kCrosserWaves[] = {
    {{360, 400}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{360, 400}, kGameMode2OrSubMode1, kSzak13ABursts},
    {{360, 400}, kGameMode1, Calls<FireSzak13AShotD>},
    {{360, 400}, kAlways, kSzak13AEF},
    {{360, 400}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{360, 400}, kGameMode2OrSubMode1, kSzak13BBursts},
    {{360, 400}, kGameMode1, Calls<FireSzak13BShotD>},
    {{360, 400}, kAlways, kSzak13BEF},

    {{900, 1000}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{950, 1000}, kGameMode2OrSubMode1, kSzak13ABursts},
    {{900, 1000}, kGameMode1, Calls<FireSzak13AShotD>},
    {{900, 1000}, kAlways, kSzak13AEF},
    {{900, 1000}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{950, 1000}, kGameMode2OrSubMode1, kSzak13BBursts},
    {{900, 1000}, kGameMode1, Calls<FireSzak13BShotD>},
    {{900, 1000}, kAlways, kSzak13BEF},

    {{1300, 1450}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{1300, 1450}, kGameMode1, Calls<FireSzak13AShotD>},
    {{1300, 1450}, kAlways, kSzak13AEF},
    {{1300, 1450}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{1300, 1450}, kGameMode1, Calls<FireSzak13BShotD>},
    {{1300, 1450}, kAlways, kSzak13BEF},
};

// Szak12 fires groups A to D in every mode, E and F in game mode 2 or sub-mode 1, G and H in the sub-mode.
inline constexpr CallBlock kSzak12Roster[] = {{kAlways, Calls<MoveSzak12, DrawSzak12>}};
inline constexpr Wave kSzak12Waves[] = {
    {{550, 800}, kAlways, Calls<SpawnSzak12, FireSzak12ShotA, FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD>},
    {{550, 800}, kGameMode2OrSubMode1, Calls<FireSzak12ShotE, FireSzak12ShotF>},
    {{550, 800}, kSubMode1, Calls<FireSzak12ShotG, FireSzak12ShotH>},
};

inline constexpr CallBlock kSzak52ARoster[] = {{kAlways, Calls<MoveSzak52A, DrawSzak52A>}};
inline constexpr Wave kSzak52AWaves[] = {{{550, 590}, kAlways, kSzak52AWave}, {{1100, 1200}, kAlways, kSzak52AWave}};
inline constexpr CallBlock kSzak52BRoster[] = {{kAlways, Calls<MoveSzak52B, DrawSzak52B>}};
inline constexpr Wave kSzak52BWaves[] = {{{550, 590}, kAlways, kSzak52BWave}, {{1100, 1200}, kAlways, kSzak52BWave}};

inline constexpr CallBlock kSzak21ARoster[] = {{kAlways, Calls<MoveSzak21A, DrawSzak21A>}};
inline constexpr Wave kSzak21AWaves[] = {{{700, 750}, kAlways, Calls<SpawnSzak21A>}};
inline constexpr CallBlock kSzak22ARoster[] = {{kAlways, Calls<MoveSzak22A, DrawSzak22A>}};
inline constexpr Wave kSzak22AWaves[] = {{{700, 750}, kAlways, Calls<SpawnSzak22A>}};
inline constexpr CallBlock kSzak21BRoster[] = {{kAlways, Calls<MoveSzak21B, DrawSzak21B, MoveSzak22B, DrawSzak22B>}};
inline constexpr Wave kSzak21BWaves[] = {{{900, 1000}, kAlways, Calls<SpawnSzak21B, SpawnSzak22B>}};

// Szak51's first wave bursts its groups B and C only in game mode 2 or sub-mode 1, and F, G and H only in the
// sub-mode; its second wave bursts A, B, C and F unguarded.
inline constexpr CallBlock kSzak51Roster[] = {{kAlways, Calls<MoveSzak51, DrawSzak51>}};
inline constexpr Wave kSzak51Waves[] = {
    {{200, 500}, kAlways, Calls<SpawnSzak51, FireSzak51ShotA>},
    {{200, 500}, kGameMode2OrSubMode1, Calls<FireSzak51ShotB, FireSzak51ShotC>},
    {{200, 500}, kSubMode1, Calls<FireSzak51ShotF, FireSzak51ShotG, FireSzak51ShotH>},
    {{850, 950}, kAlways, Calls<SpawnSzak51, FireSzak51ShotA, FireSzak51ShotB, FireSzak51ShotC, FireSzak51ShotF>},
    {{850, 950}, kSubMode1, Calls<FireSzak51ShotG, FireSzak51ShotH>},
};

inline constexpr CallBlock kSzak40ARoster[] = {{kAlways, Calls<MoveSzak40A, DrawSzak40A>}};
inline constexpr Wave kSzak40AWaves[] = {{{200, 240}, kAlways, Calls<TickSzak40A>}};
inline constexpr CallBlock kSzak41ARoster[] = {{kAlways, Calls<MoveSzak41A, DrawSzak41A>}};
inline constexpr Wave kSzak41AWaves[] = {{{240, 280}, kAlways, Calls<TickSzak41A>}};
inline constexpr CallBlock kSzak40BRoster[] = {{kAlways, Calls<MoveSzak40B, DrawSzak40B>}};
inline constexpr Wave kSzak40BWaves[] = {{{280, 320}, kAlways, Calls<TickSzak40B>},
                                         {{640, 680}, kAlways, Calls<TickSzak40B>}};
inline constexpr CallBlock kSzak41BRoster[] = {{kAlways, Calls<MoveSzak41B, DrawSzak41B>}};
inline constexpr Wave kSzak41BWaves[] = {{{320, 360}, kAlways, Calls<TickSzak41B>},
                                         {{640, 680}, kAlways, Calls<TickSzak41B>}};

inline constexpr CallBlock kSzak54Roster[] = {{kAlways, Calls<MoveSzak54A, DrawSzak54A, MoveSzak54B, DrawSzak54B>}};
inline constexpr Wave kSzak54Waves[] = {{{600, 630}, kAlways, Calls<SpawnSzak54A, SpawnSzak54B>},
                                        {{800, 860}, kAlways, Calls<SpawnSzak54A>},
                                        {{830, 880}, kAlways, Calls<SpawnSzak54B>}};
inline constexpr CallBlock kSzak50Roster[] = {{kAlways, Calls<MoveSzak50B, DrawSzak50B, MoveSzak50C, DrawSzak50C>}};
inline constexpr Wave kSzak50Waves[] = {{{1200, 1270}, kAlways, Calls<SpawnSzak50B, SpawnSzak50C>}};

// The bullet groups of the formations and of Szak1A and Szak1B are moved and drawn right after the enemy kinds,
// before the capsule and the ship, as the stage's last row of kinds.
inline constexpr CallBlock kEarlyGroups[] = {
    {kAlways, Calls<MoveSzak30AShotA, DrawSzak30AShotA, MoveSzak30AShotB, DrawSzak30AShotB, MoveSzak31AShotA,
                    DrawSzak31AShotA, MoveSzak31AShotB, DrawSzak31AShotB, MoveSzak32AShotA, DrawSzak32AShotA,
                    MoveSzak32AShotB, DrawSzak32AShotB, MoveSzak33AShotA, DrawSzak33AShotA, MoveSzak33AShotB,
                    DrawSzak33AShotB, MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA>}};

inline constexpr KindRow kEnemies[] = {
    {kSzak1Roster, kSzak1Waves},     {kSzak30ARoster, kSzak30AWaves}, {kSzak31ARoster, kSzak31AWaves},
    {kSzak32ARoster, kSzak32AWaves}, {kSzak33ARoster, kSzak33AWaves}, {kGunshipRoster, kGunshipWaves},
    {kCrosserRoster, kCrosserWaves}, {kSzak12Roster, kSzak12Waves},   {kSzak52ARoster, kSzak52AWaves},
    {kSzak52BRoster, kSzak52BWaves}, {kSzak21ARoster, kSzak21AWaves}, {kSzak22ARoster, kSzak22AWaves},
    {kSzak21BRoster, kSzak21BWaves}, {kSzak51Roster, kSzak51Waves},   {kSzak40ARoster, kSzak40AWaves},
    {kSzak41ARoster, kSzak41AWaves}, {kSzak40BRoster, kSzak40BWaves}, {kSzak41BRoster, kSzak41BWaves},
    {kSzak54Roster, kSzak54Waves},   {kSzak50Roster, kSzak50Waves},   {kEarlyGroups, {}},
};

// The other enemy bullet groups come after Boss5's shot kinds, each moved and then drawn: the gunships' and
// crossers' groups D, E and F (the D groups only while the sub-mode is 1, when all twelve move a second time),
// then their groups A to C, Szak12's ten (A to E move a second time while the sub-mode is 1), the large
// crossers', Szak51's, Szak54A's, Szak54B's and the phased heavies' Szak50B and Szak50C.
inline constexpr CallBlock kBulletGroups[] = {
    {kSubMode1, Calls<MoveSzak6DShotD, DrawSzak6DShotD>},
    {kAlways, Calls<MoveSzak6DShotE, DrawSzak6DShotE, MoveSzak6DShotF, DrawSzak6DShotF>},
    {kSubMode1, Calls<MoveSzak6EShotD, DrawSzak6EShotD>},
    {kAlways, Calls<MoveSzak6EShotE, DrawSzak6EShotE, MoveSzak6EShotF, DrawSzak6EShotF>},
    {kSubMode1, Calls<MoveSzak13AShotD, DrawSzak13AShotD>},
    {kAlways, Calls<MoveSzak13AShotE, DrawSzak13AShotE, MoveSzak13AShotF, DrawSzak13AShotF>},
    {kSubMode1, Calls<MoveSzak13BShotD, DrawSzak13BShotD>},
    {kAlways, Calls<MoveSzak13BShotE, DrawSzak13BShotE, MoveSzak13BShotF, DrawSzak13BShotF>},
    {kSubMode1,
     Calls<MoveSzak6DShotD, MoveSzak6DShotE, MoveSzak6DShotF, MoveSzak6EShotD, MoveSzak6EShotE, MoveSzak6EShotF,
           MoveSzak13AShotD, MoveSzak13AShotE, MoveSzak13AShotF, MoveSzak13BShotD, MoveSzak13BShotE, MoveSzak13BShotF>},
    {kAlways,
     Calls<MoveSzak6DShotB, DrawSzak6DShotB, MoveSzak6DShotC, DrawSzak6DShotC, MoveSzak6DShotA, DrawSzak6DShotA,
           MoveSzak6EShotB, DrawSzak6EShotB, MoveSzak6EShotC, DrawSzak6EShotC, MoveSzak6EShotA, DrawSzak6EShotA,
           MoveSzak13AShotA, DrawSzak13AShotA, MoveSzak13AShotB, DrawSzak13AShotB, MoveSzak13AShotC, DrawSzak13AShotC,
           MoveSzak13BShotA, DrawSzak13BShotA, MoveSzak13BShotB, DrawSzak13BShotB, MoveSzak13BShotC, DrawSzak13BShotC,
           MoveSzak12ShotA, DrawSzak12ShotA, MoveSzak12ShotB, DrawSzak12ShotB, MoveSzak12ShotC, DrawSzak12ShotC,
           MoveSzak12ShotD, DrawSzak12ShotD, MoveSzak12ShotE, DrawSzak12ShotE, MoveSzak12ShotF, DrawSzak12ShotF,
           MoveSzak12ShotG, DrawSzak12ShotG, MoveSzak12ShotH, DrawSzak12ShotH, MoveSzak12ShotI, DrawSzak12ShotI,
           MoveSzak12ShotJ, DrawSzak12ShotJ>},
    {kSubMode1, Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways, kLargeCrosserGroups},
    {kAlways,
     Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak51ShotA, DrawSzak51ShotA, MoveSzak51ShotB, DrawSzak51ShotB,
           MoveSzak51ShotC, DrawSzak51ShotC, MoveSzak54AShotA, DrawSzak54AShotA, MoveSzak54BShotA, DrawSzak54BShotA,
           MoveSzak50BShotC, DrawSzak50BShotC, MoveSzak50CShotC, DrawSzak50CShotC, MoveSzak50BShotA, DrawSzak50BShotA,
           MoveSzak50BShotB, DrawSzak50BShotB, MoveSzak50CShotA, DrawSzak50CShotA, MoveSzak50CShotB, DrawSzak50CShotB>},
};

// Boss5's shot kinds, each moved and then drawn every frame, in this order; while the sub-mode is 1 the volleys
// move a second time (at twice their speed) before the whips.
inline constexpr CallBlock kBoss5Shots[] = {
    {kAlways,
     Calls<MoveBoss5Shot11, DrawBoss5Shot11, MoveBoss5Shot12, DrawBoss5Shot12, MoveBoss5Shot13, DrawBoss5Shot13,
           MoveBoss5Shot14, DrawBoss5Shot14, MoveBoss5Shot15, DrawBoss5Shot15, MoveBoss5Shot16, DrawBoss5Shot16,
           MoveBoss5Shot17, DrawBoss5Shot17, MoveBoss5Shot18, DrawBoss5Shot18, MoveBoss5Shot19, DrawBoss5Shot19,
           MoveBoss5Shot20, DrawBoss5Shot20, MoveBoss5Shot21, DrawBoss5Shot21, MoveBoss5Shot22, DrawBoss5Shot22,
           MoveBoss5Shot23, DrawBoss5Shot23, MoveBoss5Shot24, DrawBoss5Shot24, MoveBoss5Shot25, DrawBoss5Shot25,
           MoveBoss5Shot26, DrawBoss5Shot26, MoveBoss5Shot27, DrawBoss5Shot27, MoveBoss5Shot28, DrawBoss5Shot28,
           MoveBoss5Shot29, DrawBoss5Shot29, MoveBoss5Shot30, DrawBoss5Shot30, MoveBoss5Shot31, DrawBoss5Shot31,
           MoveBoss5Shot32, DrawBoss5Shot32, MoveBoss5Shot33, DrawBoss5Shot33, MoveBoss5Shot34, DrawBoss5Shot34,
           MoveBoss5Shot53, DrawBoss5Shot53, MoveBoss5Shot54, DrawBoss5Shot54, MoveBoss5Shot51, DrawBoss5Shot51,
           MoveBoss5Shot52, DrawBoss5Shot52, MoveBoss5Shot49, DrawBoss5Shot49, MoveBoss5Shot50, DrawBoss5Shot50,
           MoveBoss5Shot48, DrawBoss5Shot48, MoveBoss5Shot46, DrawBoss5Shot46, MoveBoss5Shot47, DrawBoss5Shot47,
           MoveBoss5Shot42, DrawBoss5Shot42, MoveBoss5Shot43, DrawBoss5Shot43, MoveBoss5Shot44, DrawBoss5Shot44,
           MoveBoss5Shot45, DrawBoss5Shot45, MoveBoss5Shot40, DrawBoss5Shot40, MoveBoss5Shot41, DrawBoss5Shot41,
           MoveBoss5Shot38, DrawBoss5Shot38, MoveBoss5Shot39, DrawBoss5Shot39, MoveBoss5Shot35, DrawBoss5Shot35,
           MoveBoss5Shot36, DrawBoss5Shot36, MoveBoss5Shot37, DrawBoss5Shot37, MoveBoss5Shot55, DrawBoss5Shot55,
           MoveBoss5Shot56, DrawBoss5Shot56, MoveBoss5Shot57, DrawBoss5Shot57, MoveBoss5Shot58, DrawBoss5Shot58,
           MoveBoss5Shot59, DrawBoss5Shot59, MoveBoss5Shot60, DrawBoss5Shot60, MoveBoss5Shot61, DrawBoss5Shot61,
           MoveBoss5Shot62, DrawBoss5Shot62, MoveBoss5Shot63, DrawBoss5Shot63, MoveBoss5Shot01, DrawBoss5Shot01,
           MoveBoss5Shot02, DrawBoss5Shot02, MoveBoss5Shot03, DrawBoss5Shot03, MoveBoss5Shot04, DrawBoss5Shot04,
           MoveBoss5Shot05, DrawBoss5Shot05, MoveBoss5Shot06, DrawBoss5Shot06>},
    {kSubMode1, Calls<MoveBoss5Shot53, MoveBoss5Shot54, MoveBoss5Shot51, MoveBoss5Shot52, MoveBoss5Shot49,
                      MoveBoss5Shot50, MoveBoss5Shot48>},
    {kAlways, Calls<MoveBoss5Shot07, DrawBoss5Shot07, MoveBoss5Shot08, DrawBoss5Shot08, MoveBoss5Shot09,
                    DrawBoss5Shot09, MoveBoss5Shot10, DrawBoss5Shot10>},
};

}  // namespace scene5
