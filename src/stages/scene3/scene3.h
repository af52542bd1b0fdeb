// The second stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its waves, their bullet groups, and the boss shot kinds that it moves and draws: Boss3's (whose
// attack is in boss3_shots.h) and the Boss8 kinds that it never fires.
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
#include "stages/scene3/boss3_shots.h"
#include "stages/scene8/boss8_shots.h"
#include "stages/stage_program.h"

namespace scene3 {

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
     Calls<MoveSzak6DShotD, DrawSzak6DShotD, MoveSzak6DShotE, DrawSzak6DShotE, MoveSzak6DShotF, DrawSzak6DShotF,
           MoveSzak6DShotB, DrawSzak6DShotB, MoveSzak6DShotC, DrawSzak6DShotC, MoveSzak6DShotA, DrawSzak6DShotA,
           MoveSzak6DShotG, DrawSzak6DShotG, MoveSzak6EShotD, DrawSzak6EShotD, MoveSzak6EShotE, DrawSzak6EShotE,
           MoveSzak6EShotF, DrawSzak6EShotF, MoveSzak6EShotB, DrawSzak6EShotB, MoveSzak6EShotC, DrawSzak6EShotC,
           MoveSzak6EShotA, DrawSzak6EShotA, MoveSzak6EShotG, DrawSzak6EShotG, DrawSzak9ShotB, MoveSzak9ShotB,
           DrawSzak9ShotC, MoveSzak9ShotC, DrawSzak9ShotD, MoveSzak9ShotD, MoveSzak30BShotA, DrawSzak30BShotA,
           MoveSzak31BShotA, DrawSzak31BShotA, MoveSzak32BShotA, DrawSzak32BShotA, MoveSzak33BShotA, DrawSzak33BShotA,
           MoveSzak40AShotA, DrawSzak40AShotA, MoveSzak40AShotB, DrawSzak40AShotB, MoveSzak41AShotA, DrawSzak41AShotA,
           MoveSzak41AShotB, DrawSzak41AShotB, MoveSzak50BShotA, DrawSzak50BShotA, MoveSzak50BShotB, DrawSzak50BShotB,
           MoveSzak50CShotA, DrawSzak50CShotA, MoveSzak50CShotB, DrawSzak50CShotB>},
    {{{}, ModeTest::SubModeNot0}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
    {kAlways,
     Calls<MoveSzak12ShotA, DrawSzak12ShotA, MoveSzak12ShotB, DrawSzak12ShotB, MoveSzak12ShotC, DrawSzak12ShotC,
           MoveSzak12ShotD, DrawSzak12ShotD, MoveSzak12ShotE, DrawSzak12ShotE, MoveSzak12ShotF, DrawSzak12ShotF,
           MoveSzak12ShotG, DrawSzak12ShotG, MoveSzak12ShotH, DrawSzak12ShotH, MoveSzak12ShotI, DrawSzak12ShotI,
           MoveSzak12ShotJ, DrawSzak12ShotJ, MoveSzak9ShotA, DrawSzak9ShotA>},
    {{{}, ModeTest::GameModeNot1},
     Calls<MoveSzak12ShotA, MoveSzak12ShotB, MoveSzak12ShotC, MoveSzak12ShotD, MoveSzak12ShotE>},
    {kAlways, kLargeCrosserGroups},
    {kSubMode1,
     Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak51ShotG, DrawSzak51ShotG, MoveSzak51ShotH, DrawSzak51ShotH>},
    {kAlways, Calls<MoveSzak51ShotA, DrawSzak51ShotA, MoveSzak51ShotB, DrawSzak51ShotB, MoveSzak51ShotC,
                    DrawSzak51ShotC, MoveSzak50BShotC, DrawSzak50BShotC, MoveSzak50CShotC, DrawSzak50CShotC>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: Boss3's drops, aimed lines, rings
// and volleys, sprays, stacks and pairs, then the Boss8 kinds that stay parked here, five of which move once
// more while the sub-mode is 1.
inline constexpr CallBlock kBoss3Shots[] = {
    {kAlways,
     Calls<MoveBoss3Shot20, DrawBoss3Shot20, MoveBoss3Shot21, DrawBoss3Shot21, MoveBoss3Shot19, DrawBoss3Shot19,
           MoveBoss3Shot23, DrawBoss3Shot23, MoveBoss3Shot24, DrawBoss3Shot24, MoveBoss3Shot22, DrawBoss3Shot22,
           MoveBoss3Shot26, DrawBoss3Shot26, MoveBoss3Shot27, DrawBoss3Shot27, MoveBoss3Shot25, DrawBoss3Shot25,
           MoveBoss3Shot05, DrawBoss3Shot05, MoveBoss3Shot06, DrawBoss3Shot06, MoveBoss3Shot07, DrawBoss3Shot07,
           MoveBoss3Shot08, DrawBoss3Shot08, MoveBoss3Shot09, DrawBoss3Shot09, MoveBoss3Shot10, DrawBoss3Shot10,
           MoveBoss3Shot11, DrawBoss3Shot11, MoveBoss3Shot12, DrawBoss3Shot12, MoveBoss3Shot13, DrawBoss3Shot13,
           MoveBoss3Shot14, DrawBoss3Shot14, MoveBoss3Shot15, DrawBoss3Shot15, MoveBoss3Shot16, DrawBoss3Shot16,
           MoveBoss3Shot17, DrawBoss3Shot17, MoveBoss3Shot18, DrawBoss3Shot18, MoveBoss3Shot33, DrawBoss3Shot33,
           MoveBoss3Shot34, DrawBoss3Shot34, MoveBoss3Shot35, DrawBoss3Shot35, MoveBoss3Shot36, DrawBoss3Shot36,
           MoveBoss3Shot31, DrawBoss3Shot31, MoveBoss3Shot32, DrawBoss3Shot32, MoveBoss3Shot30, DrawBoss3Shot30,
           MoveBoss3Shot28, DrawBoss3Shot28, MoveBoss3Shot29, DrawBoss3Shot29, MoveBoss3Shot37, DrawBoss3Shot37,
           MoveBoss3Shot38, DrawBoss3Shot38, MoveBoss3Shot39, DrawBoss3Shot39, MoveBoss3Shot40, DrawBoss3Shot40,
           MoveBoss3Shot41, DrawBoss3Shot41, MoveBoss3Shot42, DrawBoss3Shot42, MoveBoss3Shot43, DrawBoss3Shot43,
           MoveBoss3Shot44, DrawBoss3Shot44, MoveBoss3Shot45, DrawBoss3Shot45, MoveBoss3Shot01, DrawBoss3Shot01,
           MoveBoss3Shot02, DrawBoss3Shot02, MoveBoss3Shot03, DrawBoss3Shot03, MoveBoss3Shot04, DrawBoss3Shot04>},
    {kAlways,
     Calls<MoveBoss8Shot32, DrawBoss8Shot32, MoveBoss8Shot33, DrawBoss8Shot33, MoveBoss8Shot30, DrawBoss8Shot30,
           MoveBoss8Shot31, DrawBoss8Shot31, MoveBoss8Shot29, DrawBoss8Shot29, MoveBoss8Shot25, DrawBoss8Shot25,
           MoveBoss8Shot19, DrawBoss8Shot19, MoveBoss8Shot20, DrawBoss8Shot20, MoveBoss8Shot34, DrawBoss8Shot34,
           MoveBoss8Shot35, DrawBoss8Shot35, MoveBoss8Shot36, DrawBoss8Shot36, MoveBoss8Shot37, DrawBoss8Shot37,
           MoveBoss8Shot38, DrawBoss8Shot38, MoveBoss8Shot39, DrawBoss8Shot39, MoveBoss8Shot40, DrawBoss8Shot40>},
    {kSubMode1, Calls<MoveBoss8Shot32, MoveBoss8Shot33, MoveBoss8Shot30, MoveBoss8Shot31, MoveBoss8Shot29>},
};

}  // namespace scene3
