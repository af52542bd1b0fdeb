// The third stage, scene 5.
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
// The steps run in this order; Homing follows UpdatePlayerShots so the homing movers act after the
// player's shots are tested.
constexpr FrameStep kSteps[] = {
    S::CountFrame, S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::Capsule, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurst, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::BeamsOnHard, S::Homing,
    S::FireBlock};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnSzak40A, HomeMissileOnSzak41A, HomeMissileOnSzak40B,
          HomeMissileOnSzak41B, HomeMissileOnBoss5A, HomeMissileOnBoss5B>;

}  // namespace

// Boss5's window opens at 1470 on the stage clock, its attacks wait for a gate of 780, and its
// three counters wrap at 1920, the same wrap that the third stage's attack windows assume.
const StageProgram kSceneStage5Program = {
    .scene = 5,
    .rate = 16,
    .music = "MIDI/ZTM3.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {[] {
                     // The backdrop picture is drawn first, so the star streaks lie over it.
                     DrawBback6s();
                     // These 200 and 150 repeat the pair given after the lambda; change both
                     // together.
                     DrawStarStreaks(200, 150);
                   },
                   200, 150},
    .boss = {.boss = Boss::Boss5,
             .move = MoveBoss5,
             .draw = DrawBoss5,
             .defeat = DefeatBoss5,
             .window = {1470, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 780,
             .counterWrap = {1920, 1920, 1920},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

// Runs this scene from the program above; this file keeps no state of its own between calls.
void SceneStage5() { RunStageFrame(kSceneStage5Program); }
