// The scene-7 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and its boss Boss7's attack windows and shot kinds.
#pragma once
#include "enemies/gunships.h"
#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "enemies/side_crossers.h"
#include "enemies/side_drifters.h"
#include "enemies/small_kinds.h"
#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "enemies/wave_kinds.h"
#include "game/guards.h"
#include "stages/stage1/first_stage.h"
#include "stages/stage4/boss7_shots.h"
#include "stages/stage4/fourth_stage.h"
#include "stages/stage_program.h"

namespace scene7 {

inline constexpr Guard kSubMode1{{}, ModeTest::SubMode1};

// The enemy kinds, each moved and then drawn every frame, in this order; Szak10 moves twice, at twice its
// speed. Szak3, Szak4, Szak1A, Szak1B, Szak53A and Szak53B are run but never spawned here.
inline constexpr CallBlock kRoster[] = {
    {kAlways, Calls<MoveSzak3, DrawSzak3, MoveSzak4, DrawSzak4, Repeat<MoveSzak10, 2>, DrawSzak10, MoveSzak21B,
                    DrawSzak21B, MoveSzak22B, DrawSzak22B, MoveSzak40A, DrawSzak40A, MoveSzak41A, DrawSzak41A,
                    MoveSzak1A, DrawSzak1A, MoveSzak1B, DrawSzak1B, MoveSzak30B, DrawSzak30B, MoveSzak31B, DrawSzak31B,
                    MoveSzak6A, DrawSzak6A, MoveSzak6B, DrawSzak6B, MoveSzak6C, DrawSzak6C, MoveSzak53A, DrawSzak53A,
                    MoveSzak53B, DrawSzak53B, MoveSzak21C, DrawSzak21C, MoveSzak22C, DrawSzak22C>},
};

// The waves, open on the stage clock, tested in this order every frame. Between 200 and 250 Szak30B's and
// Szak31B's windows come twice, so Szak31B's timers advance by two a frame there; Szak6C flies at three times
// its speed in its two windows, as in the first stage (but once at exactly 900, which neither holds). Szak21B and
// Szak22B are spawned without firing.
inline constexpr auto& kWaveKinds =
    Calls<TickSzak21C, FireSzak21CShotA, FireSzak21CShotB, FireSzak21CShotC, FireSzak21CShotD, TickSzak22C,
          FireSzak22CShotA, FireSzak22CShotB, FireSzak22CShotC, FireSzak22CShotD>;
inline constexpr Wave kWaves[] = {
    {{160, 200}, kAlways, Calls<TickSzak30B>},
    {{200, 250}, kAlways, Calls<TickSzak31B>},
    {{250, 300}, kAlways, Calls<SpawnSzak10>},
    {{200, 250}, kAlways, Calls<TickSzak30B>},
    {{200, 250}, kAlways, Calls<TickSzak31B>},
    {{300, 350}, kAlways, Calls<SpawnSzak21B>},
    {{300, 350}, kAlways, Calls<SpawnSzak22B>},
    {{350, 450}, kAlways, Calls<TickSzak40A>},
    {{450, 500}, kAlways, Calls<TickSzak41A>},
    {{500, 700}, kAlways, Calls<SpawnSzak6A, FireSzak6AShotA>},
    {{600, 800}, kAlways, Calls<SpawnSzak6B, FireSzak6BShotA>},
    {{800, 900}, kAlways, stage1::kSzak6CWave},
    {{750, 850}, kAlways, Calls<TickSzak40A>},
    {{750, 850}, kAlways, Calls<TickSzak41A>},
    {{850, 950}, kAlways, Calls<TickSzak30B>},
    {{850, 950}, kAlways, Calls<TickSzak31B>},
    {{900, 980}, kAlways, stage1::kSzak6CWave},
    {{950, 1050}, kAlways, Calls<SpawnSzak21B>},
    {{950, 1050}, kAlways, Calls<SpawnSzak22B>},
    {{1050, 1200}, kAlways, kWaveKinds},
};

// The gunships Szak6D and Szak6E, and the side crossers Szak13A and Szak13B, each pair moved and drawn every
// frame and spawned in three windows with the parts of the fourth stage's pairs; the gunships' aimed lines
// (group A) do not fire in their first window.
inline constexpr GuardedCalls kGunshipsWithoutLines[] = {{kAlways, Calls<SpawnSzak6D>},
                                                         {kSubMode1, Calls<FireSzak6DShotD, FireSzak6DShotE>},
                                                         {kAlways, Calls<FireSzak6DShotF, SpawnSzak6E>},
                                                         {kSubMode1, Calls<FireSzak6EShotD>},
                                                         {kAlways, Calls<FireSzak6EShotE>},
                                                         {kSubMode1, Calls<FireSzak6EShotF>}};
inline constexpr auto kGunshipsFirst = InEachWindow({{600, 680}}, kGunshipsWithoutLines);
inline constexpr auto kGunshipsLater = InEachWindow(
    {{800, 900}, {1000, 1100}},
    stage4::kPairParts<SpawnSzak6D, FireSzak6DShotA, FireSzak6DShotD, FireSzak6DShotE, FireSzak6DShotF, SpawnSzak6E,
                       FireSzak6EShotA, FireSzak6EShotD, FireSzak6EShotE, FireSzak6EShotF>);
inline constexpr auto& kGunshipWaves = Joined<kGunshipsFirst, kGunshipsLater>;
inline constexpr auto kCrosserWaves = InEachWindow(
    {{560, 600}, {800, 900}, {1000, 1200}},
    stage4::kPairParts<SpawnSzak13A, FireSzak13AShotA, FireSzak13AShotD, FireSzak13AShotE, FireSzak13AShotF,
                       SpawnSzak13B, FireSzak13BShotA, FireSzak13BShotD, FireSzak13BShotE, FireSzak13BShotF>);

// The heavies Szak52C (520 to 950) and Szak51 (600 to 980), most of whose groups fire only under the mode flags.
inline constexpr CallBlock kSzak52CEveryFrame[] = {{kAlways, Calls<MoveSzak52C, DrawSzak52C>}};
inline constexpr auto kSzak52CWaves = InEachWindow({{520, 950}},
                                                   {{kAlways, Calls<SpawnSzak52C>},
                                                    {kSubMode1, Calls<FireSzak52CShotC>},
                                                    {{{}, ModeTest::GameMode2OrSubMode1}, Calls<FireSzak52CShotA>},
                                                    {kSubMode1, Calls<FireSzak52CShotB, FireSzak52CShotD>}});
inline constexpr CallBlock kSzak51EveryFrame[] = {{kAlways, Calls<MoveSzak51, DrawSzak51>}};
inline constexpr auto kSzak51Waves = InEachWindow(
    {{600, 980}}, {{kAlways, Calls<SpawnSzak51, FireSzak51ShotA, FireSzak51ShotB, FireSzak51ShotC>},
                   {kSubMode1, Calls<FireSzak51ShotF>},
                   {kAlways, Calls<FireSzak51ShotD>},
                   {kSubMode1, Calls<FireSzak51ShotE, FireSzak51ShotG, FireSzak51ShotH>}});

inline constexpr KindRow kEnemies[] = {
    {kRoster, kWaves},
    {stage4::kGunshipFrame, kGunshipWaves},
    {stage4::kCrosserFrame, kCrosserWaves},
    {kSzak52CEveryFrame, kSzak52CWaves},
    {kSzak51EveryFrame, kSzak51Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn, in this order, with the extra
// calls under the mode flags: Szak53A's bursts and Szak53B's move and are drawn twice a frame (and move a third
// time while the sub-mode is 1), Szak51's F, D and E show only while the sub-mode is not 1, and its G and H only
// while it is. The side crossers' aimed shots (group A) are fired but never moved or drawn here.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak1AShotA), ZANTOREX_MOVE_DRAW(Szak1BShotA), ZANTOREX_MOVE_DRAW(Szak6AShotA),
           ZANTOREX_MOVE_DRAW(Szak6BShotA), ZANTOREX_MOVE_DRAW(Szak6CShotA), ZANTOREX_MOVE_DRAW(Szak6DShotD),
           ZANTOREX_MOVE_DRAW(Szak6DShotE), ZANTOREX_MOVE_DRAW(Szak6DShotF), ZANTOREX_MOVE_DRAW(Szak6DShotA),
           ZANTOREX_MOVE_DRAW(Szak6EShotD), ZANTOREX_MOVE_DRAW(Szak6EShotE), ZANTOREX_MOVE_DRAW(Szak6EShotF),
           ZANTOREX_MOVE_DRAW(Szak6EShotA), ZANTOREX_MOVE_DRAW(Szak13AShotD), ZANTOREX_MOVE_DRAW(Szak13AShotE),
           ZANTOREX_MOVE_DRAW(Szak13AShotF), ZANTOREX_MOVE_DRAW(Szak13BShotD), ZANTOREX_MOVE_DRAW(Szak13BShotE),
           ZANTOREX_MOVE_DRAW(Szak13BShotF), ZANTOREX_MOVE_DRAW(Szak30BShotA), ZANTOREX_MOVE_DRAW(Szak31BShotA),
           ZANTOREX_MOVE_DRAW(Szak40AShotA), ZANTOREX_MOVE_DRAW(Szak40AShotB), ZANTOREX_MOVE_DRAW(Szak41AShotA),
           ZANTOREX_MOVE_DRAW(Szak41AShotB), ZANTOREX_MOVE_DRAW(Szak21CShotA), ZANTOREX_MOVE_DRAW(Szak21CShotB),
           ZANTOREX_MOVE_DRAW(Szak21CShotC), ZANTOREX_MOVE_DRAW(Szak21CShotD), ZANTOREX_MOVE_DRAW(Szak22CShotA),
           ZANTOREX_MOVE_DRAW(Szak22CShotB), ZANTOREX_MOVE_DRAW(Szak22CShotC), ZANTOREX_MOVE_DRAW(Szak22CShotD),
           ZANTOREX_MOVE_DRAW(Szak52CShotC), ZANTOREX_MOVE_DRAW(Szak53AShotC), ZANTOREX_MOVE_DRAW(Szak53BShotA),
           ZANTOREX_MOVE_DRAW(Szak51ShotA), ZANTOREX_MOVE_DRAW(Szak51ShotB), ZANTOREX_MOVE_DRAW(Szak51ShotC)>},
    {kSubMode1, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), MoveSzak53AShotC, MoveSzak53BShotA>},
    {{{}, ModeTest::GameModeNot1}, Calls<MoveSzak1AShotA, MoveSzak1BShotA, MoveSzak6AShotA>},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak53AShotC), ZANTOREX_MOVE_DRAW(Szak53BShotA), ZANTOREX_MOVE_DRAW(Szak54AShotA),
           ZANTOREX_MOVE_DRAW(Szak54BShotA), ZANTOREX_MOVE_DRAW(Szak30AShotA), ZANTOREX_MOVE_DRAW(Szak30AShotB),
           ZANTOREX_MOVE_DRAW(Szak31AShotA), ZANTOREX_MOVE_DRAW(Szak31AShotB), ZANTOREX_MOVE_DRAW(Szak32AShotA),
           ZANTOREX_MOVE_DRAW(Szak32AShotB), ZANTOREX_MOVE_DRAW(Szak33AShotA), ZANTOREX_MOVE_DRAW(Szak33AShotB)>},
    {kSubMode1, Calls<ZANTOREX_MOVE_DRAW(Szak51ShotG), ZANTOREX_MOVE_DRAW(Szak51ShotH)>},
    {{{}, ModeTest::SubModeNot1},
     Calls<ZANTOREX_MOVE_DRAW(Szak51ShotF), ZANTOREX_MOVE_DRAW(Szak51ShotD), ZANTOREX_MOVE_DRAW(Szak51ShotE)>},
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(Szak52CShotA), ZANTOREX_MOVE_DRAW(Szak52CShotB), ZANTOREX_MOVE_DRAW(Szak60ShotA)>},
};

// Boss7's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; the
// counter wraps after 1610 on every difficulty. No two windows of one emitter or spawn overlap. The bolts come in
// pairs from the two muzzles, each pair in three waves; the sprays appear in no window.
inline constexpr auto& kBolts12 = Calls<SpawnBoss7Shot10, SpawnBoss7Shot11>;
inline constexpr auto& kBolts24 = Calls<SpawnBoss7Shot12, SpawnBoss7Shot13>;
inline constexpr auto& kBolts36 = Calls<SpawnBoss7Shot14, SpawnBoss7Shot15>;
inline constexpr auto& kPairs = Calls<FireBoss7Shot01, FireBoss7Shot02>;
inline constexpr Attack kBoss7Attacks[] = {
    {{30, 100}, kAlways, kBolts12},
    {{100, 150}, kAlways, Calls<FireBoss7Shot03>},
    {{0, 170}, kAlways, kPairs},
    {{200, 300}, kAlways, kBolts12},
    {{220, 320}, kAlways, kBolts24},
    {{240, 340}, kAlways, kBolts36},
    {{360, 500}, kAlways, kBolts12},
    {{370, 510}, kAlways, kBolts24},
    {{380, 520}, kAlways, kBolts36},
    {{450, 600}, kAlways, Calls<FireBoss7Shot16>},
    {{400, 600}, kAlways, Calls<FireBoss7Shot08>},
    {{400, 600}, kAlways, Calls<FireBoss7Shot09>},
    {{600, 950}, kAlways, kPairs},
    {{650, 900}, kAlways, Calls<FireBoss7Shot06>},
    {{650, 900}, kAlways, Calls<FireBoss7Shot07>},
    {{700, 900}, kAlways, Calls<FireBoss7Shot03>},
    {{800, 950}, kAlways, Calls<FireBoss7Shot04>},
    {{800, 950}, kAlways, Calls<FireBoss7Shot05>},
    {{900, 1300}, kAlways, kBolts12},
    {{910, 1310}, kAlways, kBolts24},
    {{920, 1320}, kAlways, kBolts36},
    {{950, 1500}, kAlways, Calls<FireBoss7Shot06>},
    {{950, 1500}, kAlways, Calls<FireBoss7Shot07>},
    {{1100, 1500}, kAlways, Calls<FireBoss7Shot04>},
    {{1100, 1500}, kAlways, Calls<FireBoss7Shot05>},
    {{1450, 1550}, kAlways, kPairs},
    {{1150, 1600}, kAlways, Calls<FireBoss7Shot16>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: the volleys, the bolts, the ring,
// the sprays, then the pairs.
inline constexpr CallBlock kBoss7Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(Boss7Shot06), ZANTOREX_MOVE_DRAW(Boss7Shot07), ZANTOREX_MOVE_DRAW(Boss7Shot04),
                    ZANTOREX_MOVE_DRAW(Boss7Shot05), ZANTOREX_MOVE_DRAW(Boss7Shot08), ZANTOREX_MOVE_DRAW(Boss7Shot09),
                    ZANTOREX_MOVE_DRAW(Boss7Shot03), ZANTOREX_MOVE_DRAW(Boss7Shot10), ZANTOREX_MOVE_DRAW(Boss7Shot11),
                    ZANTOREX_MOVE_DRAW(Boss7Shot12), ZANTOREX_MOVE_DRAW(Boss7Shot13), ZANTOREX_MOVE_DRAW(Boss7Shot14),
                    ZANTOREX_MOVE_DRAW(Boss7Shot15), ZANTOREX_MOVE_DRAW(Boss7Shot16), ZANTOREX_MOVE_DRAW(Boss7Shot17),
                    ZANTOREX_MOVE_DRAW(Boss7Shot18), ZANTOREX_MOVE_DRAW(Boss7Shot19), ZANTOREX_MOVE_DRAW(Boss7Shot20),
                    ZANTOREX_MOVE_DRAW(Boss7Shot21), ZANTOREX_MOVE_DRAW(Boss7Shot22), ZANTOREX_MOVE_DRAW(Boss7Shot23),
                    ZANTOREX_MOVE_DRAW(Boss7Shot24), ZANTOREX_MOVE_DRAW(Boss7Shot25), ZANTOREX_MOVE_DRAW(Boss7Shot01),
                    ZANTOREX_MOVE_DRAW(Boss7Shot02)>},
};

}  // namespace scene7
