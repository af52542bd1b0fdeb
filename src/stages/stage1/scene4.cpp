// Scene 4, which no scene change selects: its song starts on its first call, the capsule moves before it is
// drawn, the side panels lie over everything, and it has neither the bomb volley nor the fire block.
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
    S::Clear, S::AdvanceClock, S::Backdrop, S::BombShards, S::Boss, S::PlayerShots, S::Enemies,
    S::CapsuleMovedFirst, S::Player, S::BossShots, S::BulletGroups, S::ScorePanel, S::GameOver, S::SidePanels,
    S::Present, S::MovePlayer, S::BombBurst, S::MoveBombShards, S::UpdatePlayerShots, S::Homing};

// The homing movers, after the player's shots are tested.
constexpr auto& kHoming =
    Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B, HomeMissileOnSzak21A,
          HomeMissileOnSzak22A, HomeMissileOnSzak40A, HomeMissileOnSzak41A, HomeMissileOnSzak40B,
          HomeMissileOnSzak41B, HomeMissileOnBoss4A, HomeMissileOnBoss4B>;

}  // namespace

const StageProgram kSceneStage4Program = {
    .scene = 4,
    .rate = 20,
    .music = "MIDI/KRWN3.MID",
    .musicStart = MusicStart::OnEntry,
    .clearsPauseOnEntry = false,
    .continueBombs = kContinueBombs,
    .backdrop = {[] {
                     DrawBackdropScene4();
                     DrawStarStreaks(100, 100);
                   },
                   120, 120},
    .boss = {.boss = Boss::Boss4,
             .move = MoveBoss4,
             .draw = DrawBoss4,
             .defeat = DefeatBoss4,
             .window = {1050, kBossWindowEnd},
             .timeOut = kStageTimeOut,
             .attackGate = 590,
             .counterWrap = {1100, 1100, 1100},
             .attacks = {}},
    .steps = kSteps,
    .enemies = {},
    .capsuleWindows = kCapsuleWindows,
    .bossShots = {},
    .bulletGroups = {},
    .homing = kHoming,
};

void SceneStage4() { RunStageFrame(kSceneStage4Program); }
