// The scene-7 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and its boss Boss7's shot kinds that it moves and draws (Boss7's
// attack is in boss7_shots.h).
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
#include "stages/scene2/scene2.h"
#include "stages/scene7/boss7_shots.h"
#include "stages/scene6/scene6.h"
#include "stages/stage_program.h"

namespace scene7 {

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
    {{800, 900}, kAlways, scene2::kSzak6CWave},
    {{750, 850}, kAlways, Calls<TickSzak40A>},
    {{750, 850}, kAlways, Calls<TickSzak41A>},
    {{850, 950}, kAlways, Calls<TickSzak30B>},
    {{850, 950}, kAlways, Calls<TickSzak31B>},
    {{900, 980}, kAlways, scene2::kSzak6CWave},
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
    scene6::kPairParts<SpawnSzak6D, FireSzak6DShotA, FireSzak6DShotD, FireSzak6DShotE, FireSzak6DShotF, SpawnSzak6E,
                       FireSzak6EShotA, FireSzak6EShotD, FireSzak6EShotE, FireSzak6EShotF>);
inline constexpr auto& kGunshipWaves = Joined<kGunshipsFirst, kGunshipsLater>;
inline constexpr auto kCrosserWaves = InEachWindow(
    {{560, 600}, {800, 900}, {1000, 1200}},
    scene6::kPairParts<SpawnSzak13A, FireSzak13AShotA, FireSzak13AShotD, FireSzak13AShotE, FireSzak13AShotF,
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
    {scene6::kGunshipFrame, kGunshipWaves},
    {scene6::kCrosserFrame, kCrosserWaves},
    {kSzak52CEveryFrame, kSzak52CWaves},
    {kSzak51EveryFrame, kSzak51Waves},
};

// The enemy bullet groups after the boss's shot kinds, each moved and then drawn, in this order, with the extra
// calls under the mode flags: Szak53A's bursts and Szak53B's move and are drawn twice a frame (and move a third
// time while the sub-mode is 1), Szak51's F, D and E show only while the sub-mode is not 1, and its G and H only
// while it is. The side crossers' aimed shots (group A) are fired but never moved or drawn here.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways,
     Calls<MoveSzak1AShotA, DrawSzak1AShotA, MoveSzak1BShotA, DrawSzak1BShotA, MoveSzak6AShotA, DrawSzak6AShotA,
           MoveSzak6BShotA, DrawSzak6BShotA, MoveSzak6CShotA, DrawSzak6CShotA, MoveSzak6DShotD, DrawSzak6DShotD,
           MoveSzak6DShotE, DrawSzak6DShotE, MoveSzak6DShotF, DrawSzak6DShotF, MoveSzak6DShotA, DrawSzak6DShotA,
           MoveSzak6EShotD, DrawSzak6EShotD, MoveSzak6EShotE, DrawSzak6EShotE, MoveSzak6EShotF, DrawSzak6EShotF,
           MoveSzak6EShotA, DrawSzak6EShotA, MoveSzak13AShotD, DrawSzak13AShotD, MoveSzak13AShotE, DrawSzak13AShotE,
           MoveSzak13AShotF, DrawSzak13AShotF, MoveSzak13BShotD, DrawSzak13BShotD, MoveSzak13BShotE, DrawSzak13BShotE,
           MoveSzak13BShotF, DrawSzak13BShotF, MoveSzak30BShotA, DrawSzak30BShotA, MoveSzak31BShotA, DrawSzak31BShotA,
           MoveSzak40AShotA, DrawSzak40AShotA, MoveSzak40AShotB, DrawSzak40AShotB, MoveSzak41AShotA, DrawSzak41AShotA,
           MoveSzak41AShotB, DrawSzak41AShotB, MoveSzak21CShotA, DrawSzak21CShotA, MoveSzak21CShotB, DrawSzak21CShotB,
           MoveSzak21CShotC, DrawSzak21CShotC, MoveSzak21CShotD, DrawSzak21CShotD, MoveSzak22CShotA, DrawSzak22CShotA,
           MoveSzak22CShotB, DrawSzak22CShotB, MoveSzak22CShotC, DrawSzak22CShotC, MoveSzak22CShotD, DrawSzak22CShotD,
           MoveSzak52CShotC, DrawSzak52CShotC, MoveSzak53AShotC, DrawSzak53AShotC, MoveSzak53BShotA, DrawSzak53BShotA,
           MoveSzak51ShotA, DrawSzak51ShotA, MoveSzak51ShotB, DrawSzak51ShotB, MoveSzak51ShotC, DrawSzak51ShotC>},
    {kSubMode1, Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak53AShotC, MoveSzak53BShotA>},
    {{{}, ModeTest::GameModeNot1}, Calls<MoveSzak1AShotA, MoveSzak1BShotA, MoveSzak6AShotA>},
    {kAlways,
     Calls<MoveSzak53AShotC, DrawSzak53AShotC, MoveSzak53BShotA, DrawSzak53BShotA, MoveSzak54AShotA, DrawSzak54AShotA,
           MoveSzak54BShotA, DrawSzak54BShotA, MoveSzak30AShotA, DrawSzak30AShotA, MoveSzak30AShotB, DrawSzak30AShotB,
           MoveSzak31AShotA, DrawSzak31AShotA, MoveSzak31AShotB, DrawSzak31AShotB, MoveSzak32AShotA, DrawSzak32AShotA,
           MoveSzak32AShotB, DrawSzak32AShotB, MoveSzak33AShotA, DrawSzak33AShotA, MoveSzak33AShotB, DrawSzak33AShotB>},
    {kSubMode1, Calls<MoveSzak51ShotG, DrawSzak51ShotG, MoveSzak51ShotH, DrawSzak51ShotH>},
    {{{}, ModeTest::SubModeNot1},
     Calls<MoveSzak51ShotF, DrawSzak51ShotF, MoveSzak51ShotD, DrawSzak51ShotD, MoveSzak51ShotE, DrawSzak51ShotE>},
    {kAlways,
     Calls<MoveSzak52CShotA, DrawSzak52CShotA, MoveSzak52CShotB, DrawSzak52CShotB, MoveSzak60ShotA, DrawSzak60ShotA>},
};

// The boss shot kinds, each moved and then drawn every frame, in this order: the volleys, the bolts, the ring,
// the sprays, then the pairs.
inline constexpr CallBlock kBoss7Shots[] = {
    {kAlways,
     Calls<MoveBoss7Shot06, DrawBoss7Shot06, MoveBoss7Shot07, DrawBoss7Shot07, MoveBoss7Shot04, DrawBoss7Shot04,
           MoveBoss7Shot05, DrawBoss7Shot05, MoveBoss7Shot08, DrawBoss7Shot08, MoveBoss7Shot09, DrawBoss7Shot09,
           MoveBoss7Shot03, DrawBoss7Shot03, MoveBoss7Shot10, DrawBoss7Shot10, MoveBoss7Shot11, DrawBoss7Shot11,
           MoveBoss7Shot12, DrawBoss7Shot12, MoveBoss7Shot13, DrawBoss7Shot13, MoveBoss7Shot14, DrawBoss7Shot14,
           MoveBoss7Shot15, DrawBoss7Shot15, MoveBoss7Shot16, DrawBoss7Shot16, MoveBoss7Shot17, DrawBoss7Shot17,
           MoveBoss7Shot18, DrawBoss7Shot18, MoveBoss7Shot19, DrawBoss7Shot19, MoveBoss7Shot20, DrawBoss7Shot20,
           MoveBoss7Shot21, DrawBoss7Shot21, MoveBoss7Shot22, DrawBoss7Shot22, MoveBoss7Shot23, DrawBoss7Shot23,
           MoveBoss7Shot24, DrawBoss7Shot24, MoveBoss7Shot25, DrawBoss7Shot25, MoveBoss7Shot01, DrawBoss7Shot01,
           MoveBoss7Shot02, DrawBoss7Shot02>},
};

}  // namespace scene7
