// The second stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its waves, their bullet groups, and its boss Boss3's attack windows and shot kinds (with the
// Boss8 kinds that this stage moves and draws but never fires).
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "enemies/gunships.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_b.h"
#include "enemies/szak12.h"
#include "game/guards.h"
#include "game/windows.h"
#include "stages/large_crosser_calls.h"
#include "stages/stage2/boss3_shots.h"
#include "stages/stage5/boss8_shots.h"
#include "stages/stage_program.h"

namespace stage2 {

inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};
inline constexpr Guard kSubModeNot1{{}, ModeTest::SubModeNot1};
inline constexpr Guard kGameMode1{{}, ModeTest::GameMode1};
inline constexpr Guard kGameMode2{{}, ModeTest::GameMode2};
inline constexpr Guard kGameMode2OrSubMode1{{}, ModeTest::GameMode2OrSubMode1};

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves,
// open on the stage clock. A call guarded inside a wave is a wave of its own over the part of the window where
// its guard can hold, listed in its place, so that the calls of one frame keep their order. The waves run from
// clock 80 to 1200, so the last of them meet Boss3 coming in at 1060.

// The gunships Szak6D and Szak6E come twice and move a second time while the sub-mode is 1. In each window every
// gunship spawns and fires its groups D and A; its bursts B and C fire only in the sub-mode and only in the
// window's burst parts, E and F only in game mode 1, and its fans G only in game mode 2 and only in the window's
// fan part. The parts are written as the stage clock has them; a part reaching outside its window (the first
// bursts from 140) acts only inside it.
struct GunshipCalls {
  std::span<const StageCall> opening, bursts, spreads, fans;
};
inline constexpr GunshipCalls kGunships[] = {
    {Calls<SpawnSzak6D, FireSzak6DShotD, FireSzak6DShotA>, Calls<FireSzak6DShotB, FireSzak6DShotC>,
     Calls<FireSzak6DShotE, FireSzak6DShotF>, Calls<FireSzak6DShotG>},
    {Calls<SpawnSzak6E, FireSzak6EShotD, FireSzak6EShotA>, Calls<FireSzak6EShotB, FireSzak6EShotC>,
     Calls<FireSzak6EShotE, FireSzak6EShotF>, Calls<FireSzak6EShotG>},
};
template <std::size_t B>
constexpr std::array<Wave, std::size(kGunships) * (B + 3)> GunshipWaves(OpenClockWindow window,
                                                                        const OpenClockWindow (&bursts)[B],
                                                                        OpenClockWindow fans) {
  const auto within = [window](OpenClockWindow part) {
    return OpenClockWindow{std::max(part.from, window.from), std::min(part.to, window.to)};
  };
  std::array<Wave, std::size(kGunships) * (B + 3)> waves{};
  std::size_t next = 0;
  for (const GunshipCalls& gunship : kGunships) {
    waves[next++] = {window, kAlways, gunship.opening};
    for (const OpenClockWindow& part : bursts) waves[next++] = {within(part), kSubMode1, gunship.bursts};
    waves[next++] = {window, kGameMode1, gunship.spreads};
    waves[next++] = {within(fans), kGameMode2, gunship.fans};
  }
  return waves;
}
inline constexpr CallBlock kGunshipEveryFrame[] = {
    {kAlways, Calls<MoveSzak6D, DrawSzak6D, MoveSzak6E, DrawSzak6E>},
    {kSubMode1, Calls<MoveSzak6D, MoveSzak6E>},
};
inline constexpr auto kGunshipFirstWave = GunshipWaves({150, 220}, {{140, 190}}, {160, 200});
inline constexpr auto kGunshipSecondWave = GunshipWaves({750, 890}, {{740, 790}, {840, 890}}, {810, 850});
inline constexpr auto& kGunshipWaves = Joined<kGunshipFirstWave, kGunshipSecondWave>;

// Szak9 moves twice a frame; its straight shot B holds off while the sub-mode is 1, and its first wave has no
// aimed shot A.
inline constexpr CallBlock kSzak9EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak9, 2>, DrawSzak9>}};
inline constexpr auto& kSzak9Spread = Calls<FireSzak9ShotC, FireSzak9ShotD>;
inline constexpr auto kSzak9FirstWave = InEachWindow(
    {{300, 500}}, {{kAlways, Calls<SpawnSzak9>}, {kSubModeNot1, Calls<FireSzak9ShotB>}, {kAlways, kSzak9Spread}});
inline constexpr auto kSzak9LaterWaves = InEachWindow(
    {{500, 750}, {900, 1100}},
    {{kAlways, Calls<SpawnSzak9, FireSzak9ShotA>}, {kSubModeNot1, Calls<FireSzak9ShotB>}, {kAlways, kSzak9Spread}});
inline constexpr auto& kSzak9Waves = Joined<kSzak9FirstWave, kSzak9LaterWaves>;

// Szak12 moves twice a frame. Its first two waves fire group F only in game mode 1 and G and H only in game mode
// 2 or the sub-mode; its last, as the boss comes in, fires all ten groups whatever the modes.
inline constexpr CallBlock kSzak12EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak12, 2>, DrawSzak12>}};
inline constexpr auto kSzak12EarlyWaves = InEachWindow(
    {{80, 130}, {700, 800}}, {{kAlways, Calls<SpawnSzak12>},
                              {kGameMode1, Calls<FireSzak12ShotF>},
                              {kGameMode2OrSubMode1, Calls<FireSzak12ShotG, FireSzak12ShotH>}});
inline constexpr Wave kSzak12LastWave[] = {
    {{1000, 1100},
     kAlways,
     Calls<SpawnSzak12, FireSzak12ShotA, FireSzak12ShotB, FireSzak12ShotC, FireSzak12ShotD, FireSzak12ShotE,
           FireSzak12ShotF, FireSzak12ShotG, FireSzak12ShotH, FireSzak12ShotI, FireSzak12ShotJ>}};
inline constexpr auto& kSzak12Waves = Joined<kSzak12EarlyWaves, kSzak12LastWave>;

// The large crossers come together twice, each firing all eight of its groups.
inline constexpr OpenClockWindow kCrosserWindows[] = {{200, 230}, {670, 700}};
inline constexpr CallBlock kSzak52AEveryFrame[] = {{kAlways, Calls<MoveSzak52A, DrawSzak52A>}};
inline constexpr auto kSzak52AWaves = InEachWindow(kCrosserWindows, {{kAlways, kSzak52AWave}});
inline constexpr CallBlock kSzak52BEveryFrame[] = {{kAlways, Calls<MoveSzak52B, DrawSzak52B>}};
inline constexpr auto kSzak52BWaves = InEachWindow(kCrosserWindows, {{kAlways, kSzak52BWave}});

// The formations: their windows call their ticks, which release the ships on their own cycles. The spinning
// ones come one after the other, the rising pair once more together before the boss.
inline constexpr CallBlock kSzak40AEveryFrame[] = {{kAlways, Calls<MoveSzak40A, DrawSzak40A>}};
inline constexpr Wave kSzak40AWaves[] = {{{300, 350}, kAlways, Calls<TickSzak40A>}};
inline constexpr CallBlock kSzak41AEveryFrame[] = {{kAlways, Calls<MoveSzak41A, DrawSzak41A>}};
inline constexpr Wave kSzak41AWaves[] = {{{350, 400}, kAlways, Calls<TickSzak41A>}};
inline constexpr CallBlock kSzak40BEveryFrame[] = {{kAlways, Calls<MoveSzak40B, DrawSzak40B>}};
inline constexpr auto kSzak40BWaves = InEachWindow({{100, 150}, {960, 1000}}, {{kAlways, Calls<TickSzak40B>}});
inline constexpr CallBlock kSzak41BEveryFrame[] = {{kAlways, Calls<MoveSzak41B, DrawSzak41B>}};
inline constexpr auto kSzak41BWaves = InEachWindow({{700, 750}, {960, 1000}}, {{kAlways, Calls<TickSzak41B>}});

// Szak51 flies only in the sub-mode: it is moved, drawn and spawned only while the sub-mode is 1, with all six of
// its groups in its first wave and F, G and H in its second.
inline constexpr CallBlock kSzak51EveryFrame[] = {{kSubMode1, Calls<MoveSzak51, DrawSzak51>}};
inline constexpr Wave kSzak51Waves[] = {
    {{200, 400},
     kSubMode1,
     Calls<SpawnSzak51, FireSzak51ShotA, FireSzak51ShotB, FireSzak51ShotC, FireSzak51ShotF, FireSzak51ShotG,
           FireSzak51ShotH>},
    {{700, 1100}, kSubMode1, Calls<SpawnSzak51, FireSzak51ShotF, FireSzak51ShotG, FireSzak51ShotH>},
};

inline constexpr OpenClockWindow kEarlySwoopersWindows[] = {{550, 600}, {800, 860}, {1000, 1100}};
inline constexpr OpenClockWindow kLateSwoopersWindows[] = {{600, 650}, {750, 800}};
inline constexpr CallBlock kSzak30BEveryFrame[] = {{kAlways, Calls<MoveSzak30B, DrawSzak30B>}};
inline constexpr auto kSzak30BWaves = InEachWindow(kEarlySwoopersWindows, {{kAlways, Calls<TickSzak30B>}});
inline constexpr CallBlock kSzak31BEveryFrame[] = {{kAlways, Calls<MoveSzak31B, DrawSzak31B>}};
inline constexpr auto kSzak31BWaves = InEachWindow(kEarlySwoopersWindows, {{kAlways, Calls<TickSzak31B>}});
inline constexpr CallBlock kSzak32BEveryFrame[] = {{kAlways, Calls<MoveSzak32B, DrawSzak32B>}};
inline constexpr auto kSzak32BWaves = InEachWindow(kLateSwoopersWindows, {{kAlways, Calls<TickSzak32B>}});
inline constexpr CallBlock kSzak33BEveryFrame[] = {{kAlways, Calls<MoveSzak33B, DrawSzak33B>}};
inline constexpr auto kSzak33BWaves = InEachWindow(kLateSwoopersWindows, {{kAlways, Calls<TickSzak33B>}});

// The phased heavies come in pairs, the second pair as the boss comes in.
inline constexpr CallBlock kSzak50EveryFrame[] = {{kAlways, Calls<MoveSzak50B, DrawSzak50B, MoveSzak50C, DrawSzak50C>}};
inline constexpr auto kSzak50Waves = InEachWindow({{900, 940}, {1120, 1200}},
                                                  {{kAlways, Calls<SpawnSzak50B, SpawnSzak50C>}});

inline constexpr KindRow kEnemies[] = {
    {kGunshipEveryFrame, kGunshipWaves}, {kSzak9EveryFrame, kSzak9Waves},     {kSzak12EveryFrame, kSzak12Waves},
    {kSzak52AEveryFrame, kSzak52AWaves}, {kSzak52BEveryFrame, kSzak52BWaves}, {kSzak40AEveryFrame, kSzak40AWaves},
    {kSzak41AEveryFrame, kSzak41AWaves}, {kSzak40BEveryFrame, kSzak40BWaves}, {kSzak41BEveryFrame, kSzak41BWaves},
    {kSzak51EveryFrame, kSzak51Waves},   {kSzak30BEveryFrame, kSzak30BWaves}, {kSzak31BEveryFrame, kSzak31BWaves},
    {kSzak32BEveryFrame, kSzak32BWaves}, {kSzak33BEveryFrame, kSzak33BWaves}, {kSzak50EveryFrame, kSzak50Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn, but Szak9's spread, which is
// drawn before it moves and moves a second time while the sub-mode is not 0. Szak12's first five move a second
// time outside game mode 1, and Szak51's F, G and H are handled only in the sub-mode.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak6DShotD), ZANTOREX_MOVE_DRAW(Szak6DShotE), ZANTOREX_MOVE_DRAW(Szak6DShotF),
           ZANTOREX_MOVE_DRAW(Szak6DShotB), ZANTOREX_MOVE_DRAW(Szak6DShotC), ZANTOREX_MOVE_DRAW(Szak6DShotA),
           ZANTOREX_MOVE_DRAW(Szak6DShotG), ZANTOREX_MOVE_DRAW(Szak6EShotD), ZANTOREX_MOVE_DRAW(Szak6EShotE),
           ZANTOREX_MOVE_DRAW(Szak6EShotF), ZANTOREX_MOVE_DRAW(Szak6EShotB), ZANTOREX_MOVE_DRAW(Szak6EShotC),
           ZANTOREX_MOVE_DRAW(Szak6EShotA), ZANTOREX_MOVE_DRAW(Szak6EShotG), DrawSzak9ShotB, MoveSzak9ShotB,
           DrawSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotD, MoveSzak9ShotD, ZANTOREX_MOVE_DRAW(Szak30BShotA),
           ZANTOREX_MOVE_DRAW(Szak31BShotA), ZANTOREX_MOVE_DRAW(Szak32BShotA), ZANTOREX_MOVE_DRAW(Szak33BShotA),
           ZANTOREX_MOVE_DRAW(Szak40AShotA), ZANTOREX_MOVE_DRAW(Szak40AShotB), ZANTOREX_MOVE_DRAW(Szak41AShotA),
           ZANTOREX_MOVE_DRAW(Szak41AShotB), ZANTOREX_MOVE_DRAW(Szak50BShotA), ZANTOREX_MOVE_DRAW(Szak50BShotB),
           ZANTOREX_MOVE_DRAW(Szak50CShotA), ZANTOREX_MOVE_DRAW(Szak50CShotB)>},
    {{{}, ModeTest::SubModeNot0}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak12ShotA), ZANTOREX_MOVE_DRAW(Szak12ShotB), ZANTOREX_MOVE_DRAW(Szak12ShotC),
                    ZANTOREX_MOVE_DRAW(Szak12ShotD), ZANTOREX_MOVE_DRAW(Szak12ShotE), ZANTOREX_MOVE_DRAW(Szak12ShotF),
                    ZANTOREX_MOVE_DRAW(Szak12ShotG), ZANTOREX_MOVE_DRAW(Szak12ShotH), ZANTOREX_MOVE_DRAW(Szak12ShotI),
                    ZANTOREX_MOVE_DRAW(Szak12ShotJ), ZANTOREX_MOVE_DRAW(Szak9ShotA)>},
    {{{}, ModeTest::GameModeNot1},
     Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways, kLargeCrosserGroups},
    {kSubMode1,
     Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), ZANTOREX_MOVE_DRAW(Szak51ShotG), ZANTOREX_MOVE_DRAW(Szak51ShotH)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotA), ZANTOREX_MOVE_DRAW(Szak51ShotB), ZANTOREX_MOVE_DRAW(Szak51ShotC),
                    ZANTOREX_MOVE_DRAW(Szak50BShotC), ZANTOREX_MOVE_DRAW(Szak50CShotC)>},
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
inline constexpr CallBlock kBoss3Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss3Shot20), ZANTOREX_MOVE_DRAW(Boss3Shot21), ZANTOREX_MOVE_DRAW(Boss3Shot19),
                    ZANTOREX_MOVE_DRAW(Boss3Shot23), ZANTOREX_MOVE_DRAW(Boss3Shot24), ZANTOREX_MOVE_DRAW(Boss3Shot22),
                    ZANTOREX_MOVE_DRAW(Boss3Shot26), ZANTOREX_MOVE_DRAW(Boss3Shot27), ZANTOREX_MOVE_DRAW(Boss3Shot25),
                    ZANTOREX_MOVE_DRAW(Boss3Shot05), ZANTOREX_MOVE_DRAW(Boss3Shot06), ZANTOREX_MOVE_DRAW(Boss3Shot07),
                    ZANTOREX_MOVE_DRAW(Boss3Shot08), ZANTOREX_MOVE_DRAW(Boss3Shot09), ZANTOREX_MOVE_DRAW(Boss3Shot10),
                    ZANTOREX_MOVE_DRAW(Boss3Shot11), ZANTOREX_MOVE_DRAW(Boss3Shot12), ZANTOREX_MOVE_DRAW(Boss3Shot13),
                    ZANTOREX_MOVE_DRAW(Boss3Shot14), ZANTOREX_MOVE_DRAW(Boss3Shot15), ZANTOREX_MOVE_DRAW(Boss3Shot16),
                    ZANTOREX_MOVE_DRAW(Boss3Shot17), ZANTOREX_MOVE_DRAW(Boss3Shot18), ZANTOREX_MOVE_DRAW(Boss3Shot33),
                    ZANTOREX_MOVE_DRAW(Boss3Shot34), ZANTOREX_MOVE_DRAW(Boss3Shot35), ZANTOREX_MOVE_DRAW(Boss3Shot36),
                    ZANTOREX_MOVE_DRAW(Boss3Shot31), ZANTOREX_MOVE_DRAW(Boss3Shot32), ZANTOREX_MOVE_DRAW(Boss3Shot30),
                    ZANTOREX_MOVE_DRAW(Boss3Shot28), ZANTOREX_MOVE_DRAW(Boss3Shot29), ZANTOREX_MOVE_DRAW(Boss3Shot37),
                    ZANTOREX_MOVE_DRAW(Boss3Shot38), ZANTOREX_MOVE_DRAW(Boss3Shot39), ZANTOREX_MOVE_DRAW(Boss3Shot40),
                    ZANTOREX_MOVE_DRAW(Boss3Shot41), ZANTOREX_MOVE_DRAW(Boss3Shot42), ZANTOREX_MOVE_DRAW(Boss3Shot43),
                    ZANTOREX_MOVE_DRAW(Boss3Shot44), ZANTOREX_MOVE_DRAW(Boss3Shot45), ZANTOREX_MOVE_DRAW(Boss3Shot01),
                    ZANTOREX_MOVE_DRAW(Boss3Shot02), ZANTOREX_MOVE_DRAW(Boss3Shot03), ZANTOREX_MOVE_DRAW(Boss3Shot04)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss8Shot32), ZANTOREX_MOVE_DRAW(Boss8Shot33), ZANTOREX_MOVE_DRAW(Boss8Shot30),
                    ZANTOREX_MOVE_DRAW(Boss8Shot31), ZANTOREX_MOVE_DRAW(Boss8Shot29), ZANTOREX_MOVE_DRAW(Boss8Shot25),
                    ZANTOREX_MOVE_DRAW(Boss8Shot19), ZANTOREX_MOVE_DRAW(Boss8Shot20), ZANTOREX_MOVE_DRAW(Boss8Shot34),
                    ZANTOREX_MOVE_DRAW(Boss8Shot35), ZANTOREX_MOVE_DRAW(Boss8Shot36), ZANTOREX_MOVE_DRAW(Boss8Shot37),
                    ZANTOREX_MOVE_DRAW(Boss8Shot38), ZANTOREX_MOVE_DRAW(Boss8Shot39), ZANTOREX_MOVE_DRAW(Boss8Shot40)>},
    {kSubMode1, Calls<MoveBoss8Shot32, MoveBoss8Shot33, MoveBoss8Shot30, MoveBoss8Shot31, MoveBoss8Shot29>},
};

}  // namespace stage2
