// The scene-9 stage's own lists, which its row of the stage table names: its enemy kinds with the calls of every
// frame and their waves, their bullet groups, and its boss Boss9's attack windows and shot kinds, with the rings
// of Boss8Shot41 that it fires from the parked Boss8.
#pragma once
#include "enemies/small_kinds.h"
#include "game/guards.h"
#include "stages/stage2/boss9_shots.h"
#include "stages/stage2/second_stage.h"
#include "stages/stage5/boss8_shots.h"
#include "stages/stage_program.h"

namespace scene9 {

// The enemy kinds, one row each, in the order of the frame: the calls of every frame, then the row's waves, open
// on the stage clock. Szak9 moves twice, at twice its speed, as in the second stage. The kinds not written yet
// take their rows after Szak9's when they come: Szak12 (moved twice; 400..550 with its groups A to E), Szak52A
// and Szak52B (800..900, 1120..1170, 1480..1550 with their groups D to H), Szak21A and Szak22A (700..800,
// 1550..1650 with their group B), Szak51 (400..770 with its F, and its G and H while the sub-mode is 1),
// Szak53A with Szak53B (600..690, 770..790, 1000..1050, 1200..1250, 1350..1400), Szak50B with Szak50C (250..300,
// 700..750, 1250..1300) and Szak54A with Szak54B (1070..1120, 1300..1350, 1400..1480).
inline constexpr Wave kSzak9Waves[] = {
    {{220, 400}, kAlways, Calls<SpawnSzak9, FireSzak9ShotB, FireSzak9ShotC, FireSzak9ShotD>},
};
inline constexpr KindRow kEnemies[] = {
    {stage2::kSzak9EveryFrame, kSzak9Waves},
};

// The enemy bullet groups after the ship, each moved and then drawn, Szak9's spread moved once more while the
// game mode is 2. The groups of the kinds not written yet follow in this order when they come: Szak12's A to E
// (moved once more while the sub-mode is 1), Szak52A's and Szak52B's D to H, Szak21A's and Szak22A's B to F,
// Szak53A's C, Szak53B's A, Szak50B's and Szak50C's C, Szak54A's and Szak54B's A, Szak51's G and H while the
// sub-mode is 1, and last Szak51's F.
inline constexpr CallBlock kBulletGroups[] = {
    {kAlways, Calls<MoveSzak9ShotB, DrawSzak9ShotB, MoveSzak9ShotC, DrawSzak9ShotC, MoveSzak9ShotD, DrawSzak9ShotD>},
    {{{}, ModeTest::GameMode2}, Calls<MoveSzak9ShotB, MoveSzak9ShotC, MoveSzak9ShotD>},
};

// Boss9's attack windows, inclusive on its attack counter, tested in this order on every frame of attack; the
// counter wraps after 1220 on every difficulty. Where two windows share a bound both act, so at 800 the outer
// volleys are fired twice. The rings of Boss8Shot41 start from the parked Boss8, far outside the field, and are
// parked by their first move.
inline constexpr auto& kOuterVolleys = Calls<FireBoss9Shot04, FireBoss9Shot05>;
inline constexpr auto& kInnerVolleys = Calls<FireBoss9Shot02, FireBoss9Shot03>;
inline constexpr auto& kSprays =
    Calls<SpawnBoss9Shot06, SpawnBoss9Shot07, SpawnBoss9Shot08, SpawnBoss9Shot09, SpawnBoss9Shot10, SpawnBoss9Shot11,
          SpawnBoss9Shot12, SpawnBoss9Shot13, SpawnBoss9Shot14>;
inline constexpr Attack kBoss9Attacks[] = {
    {{20, 80}, kAlways, kOuterVolleys},
    {{80, 160}, kAlways, kInnerVolleys},
    {{160, 260}, kAlways, Calls<FireBoss9Shot01>},
    {{260, 360}, kAlways, Calls<FireBoss8Shot41>},
    {{360, 460}, kAlways, Calls<FireBoss9Shot01>},
    {{390, 460}, kAlways, kSprays},
    {{460, 800}, kAlways, Calls<FireBoss8Shot41, FireBoss9Shot04, FireBoss9Shot05>},
    {{800, 1220}, kAlways, Calls<FireBoss9Shot04, FireBoss9Shot05, FireBoss9Shot02, FireBoss9Shot03>},
    {{1000, 1050}, kAlways, Calls<FireBoss8Shot41>},
    {{1140, 1200}, kAlways, kSprays},
};

// The boss shot kinds, each moved and then drawn every frame, right after the player's shots: the volleys, the
// rings, then the sprays.
#define ZANTOREX_MOVE_DRAW(n) MoveBoss9Shot##n, DrawBoss9Shot##n
inline constexpr CallBlock kBoss9Shots[] = {
    {kAlways, Calls<ZANTOREX_MOVE_DRAW(04), ZANTOREX_MOVE_DRAW(05), ZANTOREX_MOVE_DRAW(02), ZANTOREX_MOVE_DRAW(03),
                    ZANTOREX_MOVE_DRAW(01), MoveBoss8Shot41, DrawBoss8Shot41, ZANTOREX_MOVE_DRAW(06),
                    ZANTOREX_MOVE_DRAW(07), ZANTOREX_MOVE_DRAW(08), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(10),
                    ZANTOREX_MOVE_DRAW(11), ZANTOREX_MOVE_DRAW(12), ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(14)>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace scene9
