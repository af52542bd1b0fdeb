// The fifth and last stage, scene 8: a continue gives fewer bombs.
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
// Each frame counts itself, clears, advances the clock, draws in the listed order, presents, then
// runs the player's turn, the homing movers and the fire block.
constexpr FrameStep kSteps[] = {
    S::CountFrame, S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::Capsule, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::Present, S::MovePlayer,
    S::BombBurst, S::MoveBombShards, S::BombVolley, S::UpdatePlayerShots, S::Homing, S::FireBlock};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnBoss3A, HomeMissileOnBoss3B, HomeMissileOnBoss8A,
          HomeMissileOnBoss8B>;

}  // namespace

// The stage clock gains 20 units a second, the song starts on the first counted frame, and entry
// leaves a pause as it is. The enemy, boss-shot and bullet-group lists are empty, so those steps
// run no stage calls. The attack counter counts only while 0 < energy < 1480 and wraps at 3000 on
// difficulty 1 (and on any difficulty outside 1 to 3), 4390 on 2 and 3.
const StageProgram kSceneStage8Program = {
    .scene = 8,
    .rate = 20,
    .music = "MIDI/ZTM5.MID",
    .musicStart = MusicStart::OnFirstFrame,
    .clearsPauseOnEntry = false,
    .continueBombs = kLastStageContinueBombs,
    .backdrop = {DrawBback3s, 200, 200},
    .boss = {.boss = Boss::Boss8,
             .move = MoveBoss8,
             .draw = DrawBoss8,
             .defeat = DefeatBoss8,
             .window = {1260, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 1480,
             .counterWrap = {3000, 4390, 4390},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

// Each call runs exactly one frame of the program above.
void SceneStage8() { RunStageFrame(kSceneStage8Program); }
