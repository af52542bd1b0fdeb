// The first stage, scene 2: the only stage that clears a pause on its first frame, and whose bomb burst waits
// until the weapons are disarmed. Its boss is Boss2 (stage1/boss2.cpp), which attacks through one cycle of 4300
// frames of attack windows while its energy lies between 0 and 1010.
#include "game/bosses.h"
#include "game/guards.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "stages/backdrops.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"
#include "stages/stage1/boss2_shots.h"
#include "stages/stage_programs.h"

namespace {

using S = FrameStep;
constexpr FrameStep kSteps[] = {
    S::CountFrame, S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::Capsule, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurstWhileDisarmed, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::Homing, S::FireBlock};

// The first stage's last capsule window ends earlier than the other stages'.
constexpr ClosedClockWindow kFirstStageCapsuleWindows[] = {
    {100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};
// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeMissileOnSzak3, HomeMissileOnSzak4, HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A,
          HomeBeamOnSzak13B, HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnSzak40A,
          HomeMissileOnSzak41A, HomeMissileOnSzak40B, HomeMissileOnSzak41B, HomeMissileOnBoss2A,
          HomeMissileOnBoss2B>;

// Boss2's attack windows, inclusive on its attack counter, tested in this order on every frame of attack. The
// counter is raised before the test and set back to 0 after it once it has reached 4300, so 0 is never tested
// and 4300 once a cycle.
constexpr auto& kAimedPair = Calls<FireBoss2Shot09, FireBoss2Shot10>;
constexpr auto& kSixLines =
    Calls<FireBoss2Shot03, FireBoss2Shot04, FireBoss2Shot05, FireBoss2Shot06, FireBoss2Shot07, FireBoss2Shot08>;
constexpr auto& kSidePair = Calls<FireBoss2Shot01, FireBoss2Shot02>;
constexpr Guard kMiddleOrHard{OnDifficulty(2, 3)};
constexpr Guard kModeTwoOrSubModeOne{{}, ModeTest::GameMode2OrSubMode1};
constexpr Attack kAttacks[] = {
    {{0, 200}, kAlways, Calls<FireBoss2Shot14>},
    {{600, 900}, kAlways, Calls<FireBoss2Shot14>},
    {{1400, 1900}, kAlways, Calls<FireBoss2Shot14>},
    {{2300, 2800}, kAlways, kAimedPair},
    {{3300, 3600}, kAlways, kAimedPair},
    {{3600, 4250}, kAlways, kSixLines},
    {{0, 3000}, kAlways, Calls<FireBoss2Shot17, FireBoss2Shot19>},
    {{1400, 4300}, kAlways, Calls<FireBoss2Shot15, FireBoss2Shot16>},
    {{2000, 4300}, kAlways, Calls<FireBoss2Shot18, FireBoss2Shot20>},
    {{20, 280}, kMiddleOrHard, Calls<FireBoss2Shot32, FireBoss2Shot33>},
    {{100, 170}, kAlways, kAimedPair},
    {{170, 200}, kAlways, kSixLines},
    {{100, 200}, kModeTwoOrSubModeOne, kSidePair},
    {{200, 300}, kAlways, Calls<FireBoss2Shot27>},
    {{250, 460}, kAlways, Calls<FireBoss2Shot28>},
    {{400, 580}, kAlways, Calls<FireBoss2Shot29>},
    {{400, 500}, kModeTwoOrSubModeOne, kSidePair},
    {{500, 600}, kAlways, Calls<FireBoss2Shot11, FireBoss2Shot12>},
    {{600, 800}, kAlways, Calls<FireBoss2Shot34, FireBoss2Shot35>},
    {{600, 720}, kAlways, kAimedPair},
    {{720, 760}, kAlways, kSixLines},
    {{800, 900}, kAlways, Calls<FireBoss2Shot30, FireBoss2Shot31, FireBoss2Shot11, FireBoss2Shot12>},
    {{900, 1100}, kAlways, Calls<FireBoss2Shot36>},
    {{1100, 1400}, kAlways, kSixLines},
};

// Boss2's shot kinds, each moved and then drawn every frame, in this order; the stacks 30 and 31 move twice
// while the sub-mode is 1. Kinds 37 and 38 are not among them.
#define ZANTOREX_MOVE_DRAW(n) MoveBoss2Shot##n, DrawBoss2Shot##n
constexpr CallBlock kBossShots[] = {
    {kAlways,
     Calls<ZANTOREX_MOVE_DRAW(32), ZANTOREX_MOVE_DRAW(33), ZANTOREX_MOVE_DRAW(03), ZANTOREX_MOVE_DRAW(04),
           ZANTOREX_MOVE_DRAW(05), ZANTOREX_MOVE_DRAW(06), ZANTOREX_MOVE_DRAW(07), ZANTOREX_MOVE_DRAW(08),
           ZANTOREX_MOVE_DRAW(13), ZANTOREX_MOVE_DRAW(09), ZANTOREX_MOVE_DRAW(10), ZANTOREX_MOVE_DRAW(01),
           ZANTOREX_MOVE_DRAW(02), ZANTOREX_MOVE_DRAW(27), ZANTOREX_MOVE_DRAW(14), ZANTOREX_MOVE_DRAW(28),
           ZANTOREX_MOVE_DRAW(34), ZANTOREX_MOVE_DRAW(35), ZANTOREX_MOVE_DRAW(11), ZANTOREX_MOVE_DRAW(12),
           ZANTOREX_MOVE_DRAW(30), ZANTOREX_MOVE_DRAW(31), ZANTOREX_MOVE_DRAW(36), ZANTOREX_MOVE_DRAW(39),
           ZANTOREX_MOVE_DRAW(40), ZANTOREX_MOVE_DRAW(41), ZANTOREX_MOVE_DRAW(29), ZANTOREX_MOVE_DRAW(15),
           ZANTOREX_MOVE_DRAW(16), ZANTOREX_MOVE_DRAW(17), ZANTOREX_MOVE_DRAW(19), ZANTOREX_MOVE_DRAW(18),
           ZANTOREX_MOVE_DRAW(20), ZANTOREX_MOVE_DRAW(21), ZANTOREX_MOVE_DRAW(22), ZANTOREX_MOVE_DRAW(23),
           ZANTOREX_MOVE_DRAW(24), ZANTOREX_MOVE_DRAW(25), ZANTOREX_MOVE_DRAW(26)>},
    {{{}, ModeTest::SubMode1}, Calls<MoveBoss2Shot30, MoveBoss2Shot31>},
};
#undef ZANTOREX_MOVE_DRAW

}  // namespace

const StageProgram kSceneStage2Program = {
    .scene = 2,
    .rate = 20,
    .music = "MIDI/ZTM1.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .clearsPauseOnEntry = true,
    .continueBombs = kContinueBombs,
    .backdrop = {[] {
                     DrawStarStreaks(80, 80);
                     DrawBback1s();
                   },
                   80, 80},
    .boss = {.boss = Boss::Boss2,
             .move = MoveBoss2,
             .draw = DrawBoss2,
             .defeat = DefeatBoss2,
             .window = {1100, 10100},
             .timeOut = 10000,
             .attackGate = 1010,
             .counterWrap = {4300, 4300, 4300},
             .attacks = kAttacks},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kFirstStageCapsuleWindows,
    .bossShots = kBossShots,
    .bulletGroups = {},
    .homing = kHoming,
};

void SceneStage2() { RunStageFrame(kSceneStage2Program); }
