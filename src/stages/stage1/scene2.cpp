// The first stage, scene 2: the only stage that clears a pause on its first frame, and whose bomb burst waits
// until the weapons are disarmed.
#include "game/bosses.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "stages/backdrops.h"
#include "stages/boss_defeat.h"
#include "stages/stage_frame.h"
#include "stages/stage_programs.h"
#include "stages/stand_in_boss.h"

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
             .move = MoveStandIn<Boss::Boss2>,
             .draw = DrawStandIn<Boss::Boss2>,
             .defeat = DefeatBoss2,
             .window = {1100, 10100},
             .timeOut = 10000,
             .attackGate = 1010,
             .counterWrap = {4300, 4300, 4300},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kFirstStageCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

void SceneStage2() { RunStageFrame(kSceneStage2Program); }
