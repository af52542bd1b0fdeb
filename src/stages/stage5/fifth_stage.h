// The fifth stage's own lists, which its row of the stage table names: its enemy kinds, each with the calls of
// every frame and its waves, their bullet groups, and its boss Boss8's attack windows and shot kinds (with the
// Boss3 kinds that this stage moves and draws but never fires).
#pragma once
#include "enemies/large_crossers.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/large_crosser_calls.h"
#include "stages/stage2/boss3_shots.h"
#include "stages/stage5/boss8_shots.h"
#include "stages/stage_program.h"

namespace stage5 {

inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves,
// open on the stage clock. Szak10 flies at three times its speed, Szak6B and Szak6C at twice theirs; Szak9 and
// Szak6A move once more while the sub-mode is 1. Szak10's columns are fired on every frame of the stage.
inline constexpr CallBlock kSzak10EveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak10, 3>, DrawSzak10, FireSzak10ShotC>}};
inline constexpr Wave kSzak10Waves[] = {{{100, 200}, kAlways, Calls<SpawnSzak10>}};

inline constexpr CallBlock kSzak9EveryFrame[] = {{kSubMode1, Calls<MoveSzak9>}, {kAlways, Calls<MoveSzak9, DrawSzak9>}};
inline constexpr auto& kSzak9Wave = Calls<SpawnSzak9, FireSzak9ShotA, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD>;
inline constexpr Wave kSzak9Waves[] = {{{200, 400}, kAlways, kSzak9Wave}, {{900, 1200}, kAlways, kSzak9Wave}};

inline constexpr CallBlock kSzak6AEveryFrame[] = {{kSubMode1, Calls<MoveSzak6A>},
                                                  {kAlways, Calls<MoveSzak6A, DrawSzak6A>}};
inline constexpr Wave kSzak6AWaves[] = {{{500, 650}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>}};

inline constexpr CallBlock kSzak6BEveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak6B, 2>, DrawSzak6B>}};
inline constexpr Wave kSzak6BWaves[] = {{{600, 750}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>}};

inline constexpr CallBlock kSzak6CEveryFrame[] = {{kAlways, Calls<Repeat<MoveSzak6C, 2>, DrawSzak6C>}};
inline constexpr Wave kSzak6CWaves[] = {{{650, 900}, kAlways, Calls<SpawnSzak6C, FireSzak6CShotA>}};

// The large crossers fire all their groups but A, which they only move and draw.
#define ZANTOREX_CROSSER_WAVE(kind) \
  Calls<Spawn##kind, Fire##kind##ShotD, Fire##kind##ShotE, Fire##kind##ShotF, Fire##kind##ShotG, Fire##kind##ShotH, \
        Fire##kind##ShotB, Fire##kind##ShotC>
inline constexpr auto& kSzak52AWave = ZANTOREX_CROSSER_WAVE(Szak52A);
inline constexpr auto& kSzak52BWave = ZANTOREX_CROSSER_WAVE(Szak52B);
#undef ZANTOREX_CROSSER_WAVE
inline constexpr CallBlock kSzak52AEveryFrame[] = {{kAlways, Calls<MoveSzak52A, DrawSzak52A>}};
inline constexpr Wave kSzak52AWaves[] = {{{500, 650}, kAlways, kSzak52AWave}, {{920, 1000}, kAlways, kSzak52AWave}};
inline constexpr CallBlock kSzak52BEveryFrame[] = {{kAlways, Calls<MoveSzak52B, DrawSzak52B>}};
inline constexpr Wave kSzak52BWaves[] = {{{500, 650}, kAlways, kSzak52BWave}, {{920, 1000}, kAlways, kSzak52BWave}};

// The formations and the waves of five: their windows call their ticks, which release the ships on their own
// cycles; the two waves of five share one window, tested once for each.
inline constexpr CallBlock kSzak30BEveryFrame[] = {{kAlways, Calls<MoveSzak30B, DrawSzak30B>}};
inline constexpr Wave kSzak30BWaves[] = {{{50, 100}, kAlways, Calls<TickSzak30B>},
                                         {{430, 500}, kAlways, Calls<TickSzak30B>},
                                         {{830, 900}, kAlways, Calls<TickSzak30B>},
                                         {{920, 1000}, kAlways, Calls<TickSzak30B>}};
inline constexpr CallBlock kSzak31BEveryFrame[] = {{kAlways, Calls<MoveSzak31B, DrawSzak31B>}};
inline constexpr Wave kSzak31BWaves[] = {{{50, 100}, kAlways, Calls<TickSzak31B>},
                                         {{400, 500}, kAlways, Calls<TickSzak31B>},
                                         {{850, 900}, kAlways, Calls<TickSzak31B>},
                                         {{920, 1000}, kAlways, Calls<TickSzak31B>}};

inline constexpr CallBlock kSzak21AEveryFrame[] = {{kAlways, Calls<MoveSzak21A, DrawSzak21A>}};
inline constexpr Wave kSzak21AWaves[] = {{{820, 900}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotA>},
                                         {{1100, 1230}, kAlways, Calls<SpawnSzak21A, FireSzak21AShotA>}};
inline constexpr CallBlock kSzak22AEveryFrame[] = {{kAlways, Calls<MoveSzak22A, DrawSzak22A>}};
inline constexpr Wave kSzak22AWaves[] = {{{820, 900}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotA>},
                                         {{1100, 1230}, kAlways, Calls<SpawnSzak22A, FireSzak22AShotA>}};

inline constexpr CallBlock kWavesOfFiveEveryFrame[] = {
    {kAlways, Calls<MoveSzak21C, DrawSzak21C, MoveSzak22C, DrawSzak22C>}};
inline constexpr Wave kWavesOfFive[] = {
    {{1220, 1310}, kAlways, Calls<TickSzak21C, FireSzak21CShotA, FireSzak21CShotB, FireSzak21CShotC, FireSzak21CShotD>},
    {{1220, 1310}, kAlways, Calls<TickSzak22C, FireSzak22CShotA, FireSzak22CShotB, FireSzak22CShotC, FireSzak22CShotD>},
};

// The heavies, in pairs from both sides.
inline constexpr CallBlock kSzak53EveryFrame[] = {{kAlways, Calls<MoveSzak53A, DrawSzak53A, MoveSzak53B, DrawSzak53B>}};
inline constexpr auto& kSzak53Wave =
    Calls<SpawnSzak53A, SpawnSzak53B, FireSzak53AShotA, FireSzak53AShotB, FireSzak53BShotB, FireSzak53BShotC>;
inline constexpr Wave kSzak53Waves[] = {{{600, 640}, kAlways, kSzak53Wave}, {{770, 810}, kAlways, kSzak53Wave}};
inline constexpr CallBlock kSzak50EveryFrame[] = {{kAlways, Calls<MoveSzak50B, DrawSzak50B, MoveSzak50C, DrawSzak50C>}};
inline constexpr Wave kSzak50Waves[] = {{{250, 300}, kAlways, Calls<SpawnSzak50B, SpawnSzak50C>},
                                        {{660, 700}, kAlways, Calls<SpawnSzak50B, SpawnSzak50C>}};
inline constexpr CallBlock kSzak54EveryFrame[] = {{kAlways, Calls<MoveSzak54A, DrawSzak54A, MoveSzak54B, DrawSzak54B>}};
inline constexpr Wave kSzak54Waves[] = {{{700, 750}, kAlways, Calls<SpawnSzak54A, SpawnSzak54B>}};

inline constexpr KindRow kEnemies[] = {
    {kSzak10EveryFrame, kSzak10Waves},   {kSzak9EveryFrame, kSzak9Waves},     {kSzak6AEveryFrame, kSzak6AWaves},
    {kSzak6BEveryFrame, kSzak6BWaves},   {kSzak6CEveryFrame, kSzak6CWaves},   {kSzak52AEveryFrame, kSzak52AWaves},
    {kSzak52BEveryFrame, kSzak52BWaves}, {kSzak30BEveryFrame, kSzak30BWaves}, {kSzak31BEveryFrame, kSzak31BWaves},
    {kSzak21AEveryFrame, kSzak21AWaves}, {kSzak22AEveryFrame, kSzak22AWaves}, {kWavesOfFiveEveryFrame, kWavesOfFive},
    {kSzak53EveryFrame, kSzak53Waves},   {kSzak50EveryFrame, kSzak50Waves},   {kSzak54EveryFrame, kSzak54Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn: Szak9's spread moves a second
// time after it while the sub-mode is 1, Szak6A's and Szak6B's aimed shots before it.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak9ShotB), ZANTOREX_MOVE_DRAW(Szak9ShotC), ZANTOREX_MOVE_DRAW(Szak9ShotD)>},
    {kSubMode1, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD, MoveSzak6AShotA>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak6AShotA)>},
    {kSubMode1, Calls<MoveSzak6BShotA>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Szak6BShotA), ZANTOREX_MOVE_DRAW(Szak6CShotA)>},
    {kAlways, kLargeCrosserGroups},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak21AShotB), ZANTOREX_MOVE_DRAW(Szak21AShotC), ZANTOREX_MOVE_DRAW(Szak21AShotD),
           ZANTOREX_MOVE_DRAW(Szak21AShotE), ZANTOREX_MOVE_DRAW(Szak21AShotF), ZANTOREX_MOVE_DRAW(Szak22AShotB),
           ZANTOREX_MOVE_DRAW(Szak22AShotC), ZANTOREX_MOVE_DRAW(Szak22AShotD), ZANTOREX_MOVE_DRAW(Szak22AShotE),
           ZANTOREX_MOVE_DRAW(Szak22AShotF), ZANTOREX_MOVE_DRAW(Szak21CShotA), ZANTOREX_MOVE_DRAW(Szak21CShotB),
           ZANTOREX_MOVE_DRAW(Szak21CShotC), ZANTOREX_MOVE_DRAW(Szak21CShotD), ZANTOREX_MOVE_DRAW(Szak22CShotA),
           ZANTOREX_MOVE_DRAW(Szak22CShotB), ZANTOREX_MOVE_DRAW(Szak22CShotC), ZANTOREX_MOVE_DRAW(Szak22CShotD),
           ZANTOREX_MOVE_DRAW(Szak30BShotA), ZANTOREX_MOVE_DRAW(Szak31BShotA), ZANTOREX_MOVE_DRAW(Szak53AShotA),
           ZANTOREX_MOVE_DRAW(Szak53AShotB), ZANTOREX_MOVE_DRAW(Szak53AShotC), ZANTOREX_MOVE_DRAW(Szak53BShotB),
           ZANTOREX_MOVE_DRAW(Szak53BShotC), ZANTOREX_MOVE_DRAW(Szak53BShotA), ZANTOREX_MOVE_DRAW(Szak50BShotC),
           ZANTOREX_MOVE_DRAW(Szak50CShotC), ZANTOREX_MOVE_DRAW(Szak54AShotA), ZANTOREX_MOVE_DRAW(Szak54BShotA),
           ZANTOREX_MOVE_DRAW(Szak10ShotC), ZANTOREX_MOVE_DRAW(Szak9ShotA), ZANTOREX_MOVE_DRAW(Szak21AShotA),
           ZANTOREX_MOVE_DRAW(Szak22AShotA), ZANTOREX_MOVE_DRAW(Szak50BShotA), ZANTOREX_MOVE_DRAW(Szak50BShotB),
           ZANTOREX_MOVE_DRAW(Szak50CShotA), ZANTOREX_MOVE_DRAW(Szak50CShotB)>},
};

// Boss8's attack windows, inclusive on its attack counter, tested in this order on every frame of attack. The
// counter wraps after 3000 on difficulty 1 and after 4390 on 2 and 3, and the two cycles differ: the spirals and
// the streams' second window come at other times, and the drops only on 2 and 3. Row 16 and row 18 both hold at
// 700, so volleys 30 and 31 step twice in that frame.
#define ZANTOREX_FIRE(n) FireBoss8Shot##n
inline constexpr auto& kStreams = Calls<ZANTOREX_FIRE(01), ZANTOREX_FIRE(02), ZANTOREX_FIRE(03), ZANTOREX_FIRE(04),
                                        ZANTOREX_FIRE(05), ZANTOREX_FIRE(06), ZANTOREX_FIRE(07), ZANTOREX_FIRE(08)>;
inline constexpr auto& kSmallSpirals =
    Calls<ZANTOREX_FIRE(09), ZANTOREX_FIRE(10), ZANTOREX_FIRE(11), ZANTOREX_FIRE(12)>;
inline constexpr auto& kLargeSpirals =
    Calls<ZANTOREX_FIRE(13), ZANTOREX_FIRE(14), ZANTOREX_FIRE(15), ZANTOREX_FIRE(16)>;
inline constexpr auto& kSpiralRings = Calls<ZANTOREX_FIRE(17), ZANTOREX_FIRE(18)>;
inline constexpr auto& kStraightDrops = Calls<ZANTOREX_FIRE(21), ZANTOREX_FIRE(22)>;
inline constexpr auto& kSideVolleys = Calls<ZANTOREX_FIRE(30), ZANTOREX_FIRE(31)>;
inline constexpr auto& kLowVolleys = Calls<ZANTOREX_FIRE(32), ZANTOREX_FIRE(33)>;
#undef ZANTOREX_FIRE
inline constexpr Guard kEasy{OnDifficulty(1)};
inline constexpr Guard kMiddleOrHard{OnDifficulty(2, 3)};
inline constexpr Attack kBoss8Attacks[] = {
    {{5, 500}, kAlways, Calls<FireBoss8Shot13, FireBoss8Shot14>},
    {{1500, 2500}, kEasy, kSmallSpirals},
    {{2000, 2500}, kEasy, kLargeSpirals},
    {{2350, 2800}, kEasy, kStreams},
    {{2510, 3000}, kEasy, kSpiralRings},
    {{1900, 3300}, kMiddleOrHard, kSmallSpirals},
    {{2400, 3300}, kMiddleOrHard, kLargeSpirals},
    {{3310, 4000}, kMiddleOrHard, kSpiralRings},
    {{3800, 4390}, kMiddleOrHard, kStreams},
    {{0, 400}, kAlways, kStreams},
    {{50, 100}, kAlways, kSideVolleys},
    {{100, 400}, kAlways, kLowVolleys},
    {{150, 400}, kAlways, kSideVolleys},
    {{400, 600}, kAlways, Calls<FireBoss8Shot27>},
    {{450, 500}, kAlways, Calls<FireBoss8Shot29>},
    {{500, 700}, kAlways, kSideVolleys},
    {{480, 580}, kAlways, Calls<FireBoss8Shot19, FireBoss8Shot20>},
    {{700, 1000}, kAlways, kSideVolleys},
    {{880, 1080}, kAlways, Calls<FireBoss8Shot41>},
    {{680, 980}, kMiddleOrHard, kStraightDrops},
    {{750, 1100}, kAlways, kLowVolleys},
    {{1100, 1500}, kMiddleOrHard, kStraightDrops},
    {{1270, 1400}, kAlways, kLowVolleys},
    {{1300, 1400}, kAlways, kSideVolleys},
    {{1340, 1500}, kAlways, Calls<FireBoss8Shot25>},
    {{1800, 2100}, kAlways, Calls<FireBoss8Shot27>},
    {{2100, 2400}, kAlways, Calls<FireBoss8Shot28>},
    {{1500, 1960}, kMiddleOrHard, Calls<FireBoss8Shot23, FireBoss8Shot24>},
    {{1750, 1900}, kMiddleOrHard, kStraightDrops},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: the Boss3 kinds that stay parked
// here, then Boss8's drops, volleys, rings, pairs, sprays (never spawned), the 30-way rings, spirals and
// streams; the volleys move once more while the sub-mode is 1. Boss8Shot26 is neither moved nor drawn.
inline constexpr CallBlock kBoss8Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss3Shot17), ZANTOREX_MOVE_DRAW(Boss3Shot18), ZANTOREX_MOVE_DRAW(Boss3Shot33),
                    ZANTOREX_MOVE_DRAW(Boss3Shot34), ZANTOREX_MOVE_DRAW(Boss3Shot35), ZANTOREX_MOVE_DRAW(Boss3Shot36),
                    ZANTOREX_MOVE_DRAW(Boss3Shot31), ZANTOREX_MOVE_DRAW(Boss3Shot32), ZANTOREX_MOVE_DRAW(Boss3Shot30),
                    ZANTOREX_MOVE_DRAW(Boss3Shot28), ZANTOREX_MOVE_DRAW(Boss3Shot29), ZANTOREX_MOVE_DRAW(Boss3Shot37),
                    ZANTOREX_MOVE_DRAW(Boss3Shot38), ZANTOREX_MOVE_DRAW(Boss3Shot39), ZANTOREX_MOVE_DRAW(Boss3Shot40),
                    ZANTOREX_MOVE_DRAW(Boss3Shot41), ZANTOREX_MOVE_DRAW(Boss3Shot42), ZANTOREX_MOVE_DRAW(Boss3Shot43),
                    ZANTOREX_MOVE_DRAW(Boss3Shot44), ZANTOREX_MOVE_DRAW(Boss3Shot45)>},
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss8Shot21), ZANTOREX_MOVE_DRAW(Boss8Shot22), ZANTOREX_MOVE_DRAW(Boss8Shot23),
                    ZANTOREX_MOVE_DRAW(Boss8Shot24), ZANTOREX_MOVE_DRAW(Boss8Shot32), ZANTOREX_MOVE_DRAW(Boss8Shot33),
                    ZANTOREX_MOVE_DRAW(Boss8Shot30), ZANTOREX_MOVE_DRAW(Boss8Shot31), ZANTOREX_MOVE_DRAW(Boss8Shot29),
                    ZANTOREX_MOVE_DRAW(Boss8Shot27), ZANTOREX_MOVE_DRAW(Boss8Shot28), ZANTOREX_MOVE_DRAW(Boss8Shot25),
                    ZANTOREX_MOVE_DRAW(Boss8Shot19), ZANTOREX_MOVE_DRAW(Boss8Shot20), ZANTOREX_MOVE_DRAW(Boss8Shot34),
                    ZANTOREX_MOVE_DRAW(Boss8Shot35), ZANTOREX_MOVE_DRAW(Boss8Shot36), ZANTOREX_MOVE_DRAW(Boss8Shot37),
                    ZANTOREX_MOVE_DRAW(Boss8Shot38), ZANTOREX_MOVE_DRAW(Boss8Shot39), ZANTOREX_MOVE_DRAW(Boss8Shot40),
                    ZANTOREX_MOVE_DRAW(Boss8Shot41), ZANTOREX_MOVE_DRAW(Boss8Shot09), ZANTOREX_MOVE_DRAW(Boss8Shot10),
                    ZANTOREX_MOVE_DRAW(Boss8Shot11), ZANTOREX_MOVE_DRAW(Boss8Shot12), ZANTOREX_MOVE_DRAW(Boss8Shot13),
                    ZANTOREX_MOVE_DRAW(Boss8Shot14), ZANTOREX_MOVE_DRAW(Boss8Shot15), ZANTOREX_MOVE_DRAW(Boss8Shot16),
                    ZANTOREX_MOVE_DRAW(Boss8Shot17), ZANTOREX_MOVE_DRAW(Boss8Shot18), ZANTOREX_MOVE_DRAW(Boss8Shot01),
                    ZANTOREX_MOVE_DRAW(Boss8Shot02), ZANTOREX_MOVE_DRAW(Boss8Shot03), ZANTOREX_MOVE_DRAW(Boss8Shot04),
                    ZANTOREX_MOVE_DRAW(Boss8Shot05), ZANTOREX_MOVE_DRAW(Boss8Shot06), ZANTOREX_MOVE_DRAW(Boss8Shot07),
                    ZANTOREX_MOVE_DRAW(Boss8Shot08)>},
    {kSubMode1, Calls<MoveBoss8Shot32, MoveBoss8Shot33, MoveBoss8Shot30, MoveBoss8Shot31, MoveBoss8Shot29>},
};

}  // namespace stage5
