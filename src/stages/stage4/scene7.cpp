// Scene 7, which no scene change selects: its song starts on its first call and it counts no frames.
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
// The same order as scene 6's list, but without CountFrame and BeamsOnHard, so Homing follows
// UpdatePlayerShots directly.
constexpr FrameStep kSteps[] = {
    S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies, S::Capsule,
    S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurst, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::Homing, S::FireBlock};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeMissileOnSzak3, HomeMissileOnSzak4, HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A,
          HomeBeamOnSzak13B, HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnSzak40A,
          HomeMissileOnSzak41A, HomeMissileOnSzak40B, HomeMissileOnSzak41B, HomeMissileOnBoss7A,
          HomeMissileOnBoss7B>;

}  // namespace

// The boss window opens at clock 1250, 50 after scene7.h's last wave windows close at 1200. All
// three counterWrap entries are 1610, and Boss7's last attack window ends at 1600, so counts 1601
// to 1610 fire nothing. The song starts OnEntry here, where scene 6 uses OnFirstFrame. The enemy,
// shot and attack lists stay empty.
const StageProgram kSceneStage7Program = {
    .scene = 7,
    .rate = 13,
    .music = "MIDI/ZTX.MID",
    .musicStart = MusicStart::OnEntry,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {DrawBackdropScene7, 180, 180},
    .boss = {.boss = Boss::Boss7,
             .move = MoveBoss7,
             .draw = DrawBoss7,
             .defeat = DefeatBoss7,
             .window = {1250, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 1380,
             .counterWrap = {1610, 1610, 1610},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

// Each call passes the whole program to RunStageFrame; this function keeps no state of its own
// between calls.
void SceneStage7() { RunStageFrame(kSceneStage7Program); }
