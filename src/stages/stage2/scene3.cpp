// The second stage, scene 3: no fire block; its frame ends with the play timer.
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
// CountFrame opens the list, BossShots follows Player, and the list ends with PlayTimer, with no
// FireBlock step as scene 9 has.
constexpr FrameStep kSteps[] = {
    S::CountFrame, S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::Capsule, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurst, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::BeamsOnHard, S::Homing,
    S::PlayTimer};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnSzak40A, HomeMissileOnSzak41A, HomeMissileOnSzak40B,
          HomeMissileOnSzak41B, HomeMissileOnBoss8A, HomeMissileOnBoss8B, HomeMissileOnBoss3A,
          HomeMissileOnBoss3B>;

}  // namespace

// RunStageFrame reads this program on every call; enemies, attacks, boss shots and bullet groups
// are all empty, so Boss3 fires nothing from here, and counterWrap wraps at 1300 on two entries
// but 2710 on the third.
const StageProgram kSceneStage3Program = {
    .scene = 3,
    .rate = 18,
    .music = "MIDI/ZTM2.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {[] {
                     // The streaks are drawn first, so the Bback2s picture lands over them.
                     DrawStarStreaks(130, 130);
                     DrawBback2s();
                   },
                   150, 150},
    .boss = {.boss = Boss::Boss3,
             .move = MoveBoss3,
             .draw = DrawBoss3,
             .defeat = DefeatBoss3,
             .window = {1060, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 980,
             .counterWrap = {1300, 1300, 2710},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

// Each call runs one frame of scene 3 through the shared frame runner with this program.
void SceneStage3() { RunStageFrame(kSceneStage3Program); }
