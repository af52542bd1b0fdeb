// Scene 9, which no scene change selects: silent, it counts no frames and moves its boss's shot kinds
// right after the player's shots, before the enemy kinds.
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
constexpr FrameStep kSteps[] = {
    S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::BossShots, S::Enemies,
    S::Capsule, S::Player, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer, S::BombBurst,
    S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::Homing, S::FireBlock};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnBoss9A, HomeMissileOnBoss9B>;

}  // namespace

const StageProgram kSceneStage9Program = {
    .scene = 9,
    .rate = 20,
    .music = nullptr,
    .musicStart = MusicStart::None,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {DrawBackdropScene4, 300, 300},
    .boss = {.boss = Boss::Boss9,
             .move = MoveBoss9,
             .draw = DrawBoss9,
             .defeat = DefeatBoss9,
             .window = {1800, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 1200,
             .counterWrap = {1220, 1220, 1220},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

void SceneStage9() { RunStageFrame(kSceneStage9Program); }
