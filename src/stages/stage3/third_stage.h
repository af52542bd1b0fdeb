// The third stage's own lists, which its row of the stage table names: the enemy kinds moved and drawn every
// frame and the waves that spawn them, their bullet groups, and its boss Boss5's attack windows (on its attack
// counter and on its energy) and shot kinds.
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
#include "stages/stage3/boss5_shots.h"
#include "stages/stage_program.h"

namespace stage3 {

// The enemy kinds, a row each in the order of the frame: its moves and draws every frame, then its waves, open
// on the stage clock. A call guarded inside a wave is a wave of its own over the same window, listed in its
// place, so that the calls of one frame keep their order. The formations' windows call their ticks, which
// release the ships on their own cycles.
inline constexpr Guard kSubModeOne{{}, ModeTest::SubMode1};
inline constexpr Guard kModeTwoOrSubModeOne{{}, ModeTest::GameMode2OrSubMode1};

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
inline constexpr Guard kModeOne{{}, ModeTest::GameMode1};
inline constexpr CallBlock kGunshipRoster[] = {
    {kAlways, Calls<MoveSzak6D, DrawSzak6D, MoveSzak6E, DrawSzak6E>},
    {kSubModeOne, Calls<MoveSzak6D, MoveSzak6E>},
};
inline constexpr auto& kSzak6DBursts = Calls<FireSzak6DShotB, FireSzak6DShotC>;
inline constexpr auto& kSzak6EBursts = Calls<FireSzak6EShotB, FireSzak6EShotC>;
inline constexpr Wave kGunshipWaves[] = {
    {{360, 500}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{360, 410}, kModeTwoOrSubModeOne, kSzak6DBursts},
    {{450, 500}, kModeTwoOrSubModeOne, kSzak6DBursts},
    {{360, 500}, kModeOne, Calls<FireSzak6DShotD>},
    {{360, 500}, kSubModeOne, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{360, 500}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{360, 410}, kModeTwoOrSubModeOne, kSzak6EBursts},
    {{450, 500}, kModeTwoOrSubModeOne, kSzak6EBursts},
    {{360, 500}, kModeOne, Calls<FireSzak6EShotD>},
    {{360, 500}, kSubModeOne, Calls<FireSzak6EShotE, FireSzak6EShotF>},

    {{900, 1000}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{900, 950}, kModeTwoOrSubModeOne, kSzak6DBursts},
    {{900, 1000}, kModeOne, Calls<FireSzak6DShotD>},
    {{900, 1000}, kSubModeOne, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{900, 1000}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{900, 950}, kModeTwoOrSubModeOne, kSzak6EBursts},
    {{900, 1000}, kModeOne, Calls<FireSzak6EShotD>},
    {{900, 1000}, kAlways, Calls<FireSzak6EShotE>},
    {{900, 1000}, kSubModeOne, Calls<FireSzak6EShotF>},

    {{1220, 1400}, kAlways, Calls<SpawnSzak6D, FireSzak6DShotA>},
    {{1220, 1400}, kModeOne, Calls<FireSzak6DShotD>},
    {{1220, 1400}, kSubModeOne, Calls<FireSzak6DShotE, FireSzak6DShotF>},
    {{1220, 1400}, kAlways, Calls<SpawnSzak6E, FireSzak6EShotA>},
    {{1220, 1400}, kModeOne, Calls<FireSzak6EShotD>},
    {{1220, 1400}, kAlways, Calls<FireSzak6EShotE>},
    {{1220, 1400}, kSubModeOne, Calls<FireSzak6EShotF>},
};

// The crossers fire groups E and F in every mode.
inline constexpr CallBlock kCrosserRoster[] = {
    {kAlways, Calls<MoveSzak13A, DrawSzak13A, MoveSzak13B, DrawSzak13B>},
    {kSubModeOne, Calls<MoveSzak13A, MoveSzak13B>},
};
inline constexpr auto& kSzak13ABursts = Calls<FireSzak13AShotB, FireSzak13AShotC>;
inline constexpr auto& kSzak13BBursts = Calls<FireSzak13BShotB, FireSzak13BShotC>;
inline constexpr auto& kSzak13AEF = Calls<FireSzak13AShotE, FireSzak13AShotF>;
inline constexpr auto& kSzak13BEF = Calls<FireSzak13BShotE, FireSzak13BShotF>;
inline constexpr Wave kCrosserWaves[] = {
    {{360, 400}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{360, 400}, kModeTwoOrSubModeOne, kSzak13ABursts},
    {{360, 400}, kModeOne, Calls<FireSzak13AShotD>},
    {{360, 400}, kAlways, kSzak13AEF},
    {{360, 400}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{360, 400}, kModeTwoOrSubModeOne, kSzak13BBursts},
    {{360, 400}, kModeOne, Calls<FireSzak13BShotD>},
    {{360, 400}, kAlways, kSzak13BEF},

    {{900, 1000}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{950, 1000}, kModeTwoOrSubModeOne, kSzak13ABursts},
    {{900, 1000}, kModeOne, Calls<FireSzak13AShotD>},
    {{900, 1000}, kAlways, kSzak13AEF},
    {{900, 1000}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{950, 1000}, kModeTwoOrSubModeOne, kSzak13BBursts},
    {{900, 1000}, kModeOne, Calls<FireSzak13BShotD>},
    {{900, 1000}, kAlways, kSzak13BEF},

    {{1300, 1450}, kAlways, Calls<SpawnSzak13A, FireSzak13AShotA>},
    {{1300, 1450}, kModeOne, Calls<FireSzak13AShotD>},
    {{1300, 1450}, kAlways, kSzak13AEF},
    {{1300, 1450}, kAlways, Calls<SpawnSzak13B, FireSzak13BShotA>},
    {{1300, 1450}, kModeOne, Calls<FireSzak13BShotD>},
    {{1300, 1450}, kAlways, kSzak13BEF},
};

// Szak12 fires groups A to D in every mode, E and F in game mode 2 or sub-mode 1, G and H in the sub-mode.
inline constexpr CallBlock kSzak12Roster[] = {{kAlways, Calls<MoveSzak12, DrawSzak12>}};
inline constexpr Wave kSzak12Waves[] = {
    {{550, 800}, kAlways, Calls<SpawnSzak12, FireSzak12ShotA, FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD>},
    {{550, 800}, kModeTwoOrSubModeOne, Calls<FireSzak12ShotE, FireSzak12ShotF>},
    {{550, 800}, kSubModeOne, Calls<FireSzak12ShotG, FireSzak12ShotH>},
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
    {{200, 500}, kModeTwoOrSubModeOne, Calls<FireSzak51ShotB, FireSzak51ShotC>},
    {{200, 500}, kSubModeOne, Calls<FireSzak51ShotF, FireSzak51ShotG, FireSzak51ShotH>},
    {{850, 950}, kAlways, Calls<SpawnSzak51, FireSzak51ShotA, FireSzak51ShotB, FireSzak51ShotC, FireSzak51ShotF>},
    {{850, 950}, kSubModeOne, Calls<FireSzak51ShotG, FireSzak51ShotH>},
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
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak30AShotA), ZANTOREX_MOVE_DRAW(Szak30AShotB), ZANTOREX_MOVE_DRAW(Szak31AShotA),
           ZANTOREX_MOVE_DRAW(Szak31AShotB), ZANTOREX_MOVE_DRAW(Szak32AShotA), ZANTOREX_MOVE_DRAW(Szak32AShotB),
           ZANTOREX_MOVE_DRAW(Szak33AShotA), ZANTOREX_MOVE_DRAW(Szak33AShotB), ZANTOREX_MOVE_DRAW(Szak1AShotA),
           ZANTOREX_MOVE_DRAW(Szak1BShotA)>}};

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
    {kSubModeOne, Calls<ZANTOREX_MOVE_DRAW(Szak6DShotD)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak6DShotE), ZANTOREX_MOVE_DRAW(Szak6DShotF)>},
    {kSubModeOne, Calls<ZANTOREX_MOVE_DRAW(Szak6EShotD)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak6EShotE), ZANTOREX_MOVE_DRAW(Szak6EShotF)>},
    {kSubModeOne, Calls<ZANTOREX_MOVE_DRAW(Szak13AShotD)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak13AShotE), ZANTOREX_MOVE_DRAW(Szak13AShotF)>},
    {kSubModeOne, Calls<ZANTOREX_MOVE_DRAW(Szak13BShotD)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak13BShotE), ZANTOREX_MOVE_DRAW(Szak13BShotF)>},
    {kSubModeOne,
     Calls<MoveSzak6DShotD, MoveSzak6DShotE, MoveSzak6DShotF, MoveSzak6EShotD, MoveSzak6EShotE, MoveSzak6EShotF,
           MoveSzak13AShotD, MoveSzak13AShotE, MoveSzak13AShotF, MoveSzak13BShotD, MoveSzak13BShotE, MoveSzak13BShotF>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak6DShotB), ZANTOREX_MOVE_DRAW(Szak6DShotC), ZANTOREX_MOVE_DRAW(Szak6DShotA),
                    ZANTOREX_MOVE_DRAW(Szak6EShotB), ZANTOREX_MOVE_DRAW(Szak6EShotC), ZANTOREX_MOVE_DRAW(Szak6EShotA),
                    ZANTOREX_MOVE_DRAW(Szak13AShotA), ZANTOREX_MOVE_DRAW(Szak13AShotB),
                    ZANTOREX_MOVE_DRAW(Szak13AShotC), ZANTOREX_MOVE_DRAW(Szak13BShotA),
                    ZANTOREX_MOVE_DRAW(Szak13BShotB), ZANTOREX_MOVE_DRAW(Szak13BShotC), ZANTOREX_MOVE_DRAW(Szak12ShotA),
                    ZANTOREX_MOVE_DRAW(Szak12ShotB), ZANTOREX_MOVE_DRAW(Szak12ShotC), ZANTOREX_MOVE_DRAW(Szak12ShotD),
                    ZANTOREX_MOVE_DRAW(Szak12ShotE), ZANTOREX_MOVE_DRAW(Szak12ShotF), ZANTOREX_MOVE_DRAW(Szak12ShotG),
                    ZANTOREX_MOVE_DRAW(Szak12ShotH), ZANTOREX_MOVE_DRAW(Szak12ShotI), ZANTOREX_MOVE_DRAW(Szak12ShotJ)>},
    {kSubModeOne, Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways, kLargeCrosserGroups},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), ZANTOREX_MOVE_DRAW(Szak51ShotA), ZANTOREX_MOVE_DRAW(Szak51ShotB),
           ZANTOREX_MOVE_DRAW(Szak51ShotC), ZANTOREX_MOVE_DRAW(Szak54AShotA), ZANTOREX_MOVE_DRAW(Szak54BShotA),
           ZANTOREX_MOVE_DRAW(Szak50BShotC), ZANTOREX_MOVE_DRAW(Szak50CShotC), ZANTOREX_MOVE_DRAW(Szak50BShotA),
           ZANTOREX_MOVE_DRAW(Szak50BShotB), ZANTOREX_MOVE_DRAW(Szak50CShotA), ZANTOREX_MOVE_DRAW(Szak50CShotB)>},
};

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
inline constexpr CallBlock kBoss5Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss5Shot11), ZANTOREX_MOVE_DRAW(Boss5Shot12), ZANTOREX_MOVE_DRAW(Boss5Shot13),
                    ZANTOREX_MOVE_DRAW(Boss5Shot14), ZANTOREX_MOVE_DRAW(Boss5Shot15), ZANTOREX_MOVE_DRAW(Boss5Shot16),
                    ZANTOREX_MOVE_DRAW(Boss5Shot17), ZANTOREX_MOVE_DRAW(Boss5Shot18), ZANTOREX_MOVE_DRAW(Boss5Shot19),
                    ZANTOREX_MOVE_DRAW(Boss5Shot20), ZANTOREX_MOVE_DRAW(Boss5Shot21), ZANTOREX_MOVE_DRAW(Boss5Shot22),
                    ZANTOREX_MOVE_DRAW(Boss5Shot23), ZANTOREX_MOVE_DRAW(Boss5Shot24), ZANTOREX_MOVE_DRAW(Boss5Shot25),
                    ZANTOREX_MOVE_DRAW(Boss5Shot26), ZANTOREX_MOVE_DRAW(Boss5Shot27), ZANTOREX_MOVE_DRAW(Boss5Shot28),
                    ZANTOREX_MOVE_DRAW(Boss5Shot29), ZANTOREX_MOVE_DRAW(Boss5Shot30), ZANTOREX_MOVE_DRAW(Boss5Shot31),
                    ZANTOREX_MOVE_DRAW(Boss5Shot32), ZANTOREX_MOVE_DRAW(Boss5Shot33), ZANTOREX_MOVE_DRAW(Boss5Shot34),
                    ZANTOREX_MOVE_DRAW(Boss5Shot53), ZANTOREX_MOVE_DRAW(Boss5Shot54), ZANTOREX_MOVE_DRAW(Boss5Shot51),
                    ZANTOREX_MOVE_DRAW(Boss5Shot52), ZANTOREX_MOVE_DRAW(Boss5Shot49), ZANTOREX_MOVE_DRAW(Boss5Shot50),
                    ZANTOREX_MOVE_DRAW(Boss5Shot48), ZANTOREX_MOVE_DRAW(Boss5Shot46), ZANTOREX_MOVE_DRAW(Boss5Shot47),
                    ZANTOREX_MOVE_DRAW(Boss5Shot42), ZANTOREX_MOVE_DRAW(Boss5Shot43), ZANTOREX_MOVE_DRAW(Boss5Shot44),
                    ZANTOREX_MOVE_DRAW(Boss5Shot45), ZANTOREX_MOVE_DRAW(Boss5Shot40), ZANTOREX_MOVE_DRAW(Boss5Shot41),
                    ZANTOREX_MOVE_DRAW(Boss5Shot38), ZANTOREX_MOVE_DRAW(Boss5Shot39), ZANTOREX_MOVE_DRAW(Boss5Shot35),
                    ZANTOREX_MOVE_DRAW(Boss5Shot36), ZANTOREX_MOVE_DRAW(Boss5Shot37), ZANTOREX_MOVE_DRAW(Boss5Shot55),
                    ZANTOREX_MOVE_DRAW(Boss5Shot56), ZANTOREX_MOVE_DRAW(Boss5Shot57), ZANTOREX_MOVE_DRAW(Boss5Shot58),
                    ZANTOREX_MOVE_DRAW(Boss5Shot59), ZANTOREX_MOVE_DRAW(Boss5Shot60), ZANTOREX_MOVE_DRAW(Boss5Shot61),
                    ZANTOREX_MOVE_DRAW(Boss5Shot62), ZANTOREX_MOVE_DRAW(Boss5Shot63), ZANTOREX_MOVE_DRAW(Boss5Shot01),
                    ZANTOREX_MOVE_DRAW(Boss5Shot02), ZANTOREX_MOVE_DRAW(Boss5Shot03), ZANTOREX_MOVE_DRAW(Boss5Shot04),
                    ZANTOREX_MOVE_DRAW(Boss5Shot05), ZANTOREX_MOVE_DRAW(Boss5Shot06)>},
    {kSubModeOne, Calls<MoveBoss5Shot53, MoveBoss5Shot54, MoveBoss5Shot51, MoveBoss5Shot52, MoveBoss5Shot49,
                        MoveBoss5Shot50, MoveBoss5Shot48>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss5Shot07), ZANTOREX_MOVE_DRAW(Boss5Shot08), ZANTOREX_MOVE_DRAW(Boss5Shot09),
                    ZANTOREX_MOVE_DRAW(Boss5Shot10)>},
};

}  // namespace stage3
