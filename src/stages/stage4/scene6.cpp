// The fourth stage, scene 6.
#include "game/bosses.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "stages/backdrops.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"
#include "stages/stage_programs.h"

namespace {

using S = FrameStep;
// Taken in the listed order. Unlike scene 7's list, this one opens with CountFrame and adds
// BeamsOnHard between UpdatePlayerShots and Homing.
constexpr FrameStep kSteps[] = {
    S::CountFrame, S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::Capsule, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurst, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::BeamsOnHard, S::Homing,
    S::FireBlock};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnSzak40A, HomeMissileOnSzak41A, HomeMissileOnSzak40B,
          HomeMissileOnSzak41B, HomeMissileOnBoss6A, HomeMissileOnBoss6B>;

}  // namespace

// The boss window opens at clock 1300, the clock at which fourth_stage.h's last formation windows
// close. Each counterWrap entry is 1770, and Boss6's attack windows end at 1750, so counts 1751 to
// 1770 fire nothing before the wrap. The enemy, boss-shot, bullet-group and attack lists are left
// empty here.
const StageProgram kSceneStage6Program = {
    .scene = 6,
    .rate = 14,
    .music = "MIDI/ZTM4.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {[] {
                     // Bback3s is drawn before Bback1s; swapping the two calls changes which
                     // backdrop is drawn last.
                     DrawBback3s();
                     DrawBback1s();
                   },
                   220, 200},
    .boss = {.boss = Boss::Boss6,
             .move = MoveBoss6,
             .draw = DrawBoss6,
             .defeat = DefeatBoss6,
             .window = {1300, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 980,
             .counterWrap = {1770, 1770, 1770},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

// Each call passes the whole program to RunStageFrame; this function keeps no state of its own.
void SceneStage6() { RunStageFrame(kSceneStage6Program); }
