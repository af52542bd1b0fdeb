// The stage frame. Every stage runs the same frame over its own program; the steps run in the order the program
// lists them, so that a stage that layers or moves things in another order says so in its table.
#include "stages/stage_frame.h"

#include <span>

#include "enemies/visitors.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/options.h"
#include "game/scene.h"
#include "game/score_panel.h"
#include "player/bomb_burst.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "player/lock_on.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "stages/backdrops.h"
#include "stages/boss.h"

namespace {

// The difficulty on which BeamsOnHard fires the beam streams; also the last of the three
// counter-wrap columns.
constexpr int32_t kHardDifficulty = 3;

// A StageCall repeats its own operation `times` times, so a list of n calls can make more than n
// operations.
void CallEach(std::span<const StageCall> calls) {
  for (const StageCall& call : calls) call();
}

// Each block's guard is tested on its own, so a false guard skips only that block.
void RunBlocks(std::span<const CallBlock> blocks) {
  for (const CallBlock& block : blocks) {
    if (GuardHolds(block.guard)) CallEach(block.calls);
  }
}

// The fire block's launches, the same in every stage that has the block: the enemy sets, the boss lock-on, then
// the boss sets.
constexpr auto& kEnemyLaunches =
    Calls<LaunchMissileOnSzak3, LaunchMissileOnSzak4, LaunchMissileOnSzak21A, LaunchMissileOnSzak22A,
          LaunchMissileOnSzak40A, LaunchMissileOnSzak41A, LaunchMissileOnSzak40B, LaunchMissileOnSzak41B>;
constexpr auto& kBossLaunches =
    Calls<LaunchMissileOnBoss2A, LaunchMissileOnBoss2B, LaunchMissileOnBoss4A, LaunchMissileOnBoss4B,
          LaunchMissileOnBoss8A, LaunchMissileOnBoss8B, LaunchMissileOnBoss5A, LaunchMissileOnBoss5B,
          LaunchMissileOnBoss6A, LaunchMissileOnBoss6B, LaunchMissileOnBoss7A, LaunchMissileOnBoss7B,
          LaunchMissileOnBoss3A, LaunchMissileOnBoss3B, LaunchMissileOnBoss9A, LaunchMissileOnBoss9B>;
constexpr auto& kBeamStreams = Calls<FireBeamsOnSzak6D, FireBeamsOnSzak6E, FireBeamsOnSzak13A, FireBeamsOnSzak13B>;

int32_t CounterWrap(const StageBoss& b) {
  // Difficulty 1 to 3 picks column 0 to 2; any other difficulty falls back to column 0. For
  // example {3000, 4390, 4390} gives 4390 on difficulty 2 and 3000 on difficulty 0.
  const int i = gDifficulty >= 1 && gDifficulty <= kHardDifficulty ? gDifficulty - 1 : 0;
  return b.counterWrap[i];
}

void RunBossBlock(const StageBoss& b) {
  // Outside its clock window the boss is not moved, drawn or attacked with, and the time-out is
  // not tested.
  if (!b.window.Holds(gStageClock)) return;
  const BossView& boss = BossDescriptionOf(b.boss).view;
  b.move();
  b.draw();
  // With a gate of 1480, energy of 0 or of 1480 and above freezes the counter and runs no attack
  // row.
  if (*boss.hp > 0.0f && *boss.hp < b.attackGate) {
    *boss.attackCounter += 1;
    for (const Attack& attack : b.attacks) {
      if (attack.window.Holds(*boss.attackCounter) && GuardHolds(attack.guard)) CallEach(attack.calls);
    }
    for (const EnergyAttack& attack : b.energyAttacks) {
      if (attack.window.Holds(*boss.hp) && GuardHolds(attack.guard)) CallEach(attack.calls);
    }
    // Tested after the attacks, so on that frame they see the wrap value itself before the reset
    // to 0.
    if (*boss.attackCounter >= CounterWrap(b)) *boss.attackCounter = 0;
  }
  // The time-out steps the defeat a second time in each of its frames.
  if (gStageClock >= b.timeOut) {
    *boss.hp = 0.0f;
    b.defeat();
  }
}

// Rows run in list order, each row's every-frame blocks before its waves.
void RunEnemies(std::span<const KindRow> rows) {
  for (const KindRow& row : rows) {
    RunBlocks(row.everyFrame);
    for (const Wave& wave : row.waves) {
      if (wave.window.Holds(gStageClock) && GuardHolds(wave.guard)) CallEach(wave.calls);
    }
  }
}

// A capsule spawns on every frame a window holds, not once per window.
void SpawnCapsules(std::span<const ClosedClockWindow> windows) {
  for (const ClosedClockWindow& window : windows) {
    if (window.Holds(gStageClock)) SpawnPowerUp();
  }
}

void CountFrame(const StageProgram& s) {
  gStageFrame += 1;
  // After the wrap below, the counter passes 1 again, so the song starts again.
  if (gStageFrame == 1 && s.musicStart == MusicStart::OnFirstFrame && s.music) zoSound::PlayMidi(s.music, 1);
  // Code after this step sees 1 to kStageFrameWrap - 1, or 0 on a wrapping frame.
  if (gStageFrame >= kStageFrameWrap) gStageFrame = 0;
}

void RunStep(FrameStep step, const StageProgram& s) {
  switch (step) {
    case FrameStep::CountFrame: CountFrame(s); break;
    case FrameStep::Clear: zoDraw::Clear(); break;
    // At rate 20, a frame of 0.05 seconds adds 1.0.
    case FrameStep::AdvanceClock: gStageClock += s.rate * gFrameSeconds; break;
    case FrameStep::Backdrop:
      // The option holds 0 or 1; any other value draws no backdrop at all.
      if (gSimpleBackdrop == 0) {
        s.backdrop.draw();
      } else if (gSimpleBackdrop == 1) {
        DrawStarStreaks(s.backdrop.simpleRange, s.backdrop.simpleBase);
      }
      break;
    case FrameStep::BombShards: DrawBombShards(); break;
    case FrameStep::BossBlock: RunBossBlock(s.boss); break;
    case FrameStep::PlayerShots: DrawPlayerShots(); break;
    case FrameStep::Enemies:
      if (!VisitorsOnly()) RunEnemies(s.enemies);
      RunVisitors();  // kinds a test tool put into play, after the stage's own
      break;
    case FrameStep::Capsule:
      // Drawn before it moves, so the capsule shows last frame's position. A capsule spawned here
      // is neither moved nor drawn until the next frame.
      DrawPowerUp();
      MovePowerUp();
      SpawnCapsules(s.capsuleWindows);
      break;
    case FrameStep::CapsuleMovedFirst:
      // Moved first, so it is drawn at this frame's position.
      MovePowerUp();
      DrawPowerUp();
      SpawnCapsules(s.capsuleWindows);
      break;
    case FrameStep::Player: DrawPlayer(); break;
    case FrameStep::BossShots: RunBlocks(s.bossShots); break;
    case FrameStep::BulletGroups:
      if (!VisitorsOnly()) RunBlocks(s.bulletGroups);
      break;
    case FrameStep::ScorePanel: DrawScorePanel(); break;
    case FrameStep::GameOver: ShowGameOver(); break;
    case FrameStep::SidePanels: DrawSidePanels(); break;
    case FrameStep::Present:
      // The vertical-blank wait is set again before every present.
      zoDraw::SetVSync(1);
      zoDraw::Present();
      break;
    case FrameStep::MovePlayer: MovePlayer(); break;
    case FrameStep::BombBurst:
      if (gBombBurstActive == 1) RunBombBurst();
      break;
    case FrameStep::BombBurstWhileDisarmed:
      if (gBombBurstActive == 1 && gShotsBArmed == 0) RunBombBurst();
      break;
    case FrameStep::MoveBombShards: MoveBombShards(); break;
    case FrameStep::BombVolley:
      if (gBombVolleyActive == 1) FireBombVolley();
      break;
    case FrameStep::UpdatePlayerShots: UpdatePlayerShots(); break;
    case FrameStep::BeamsOnHard:
      if (gDifficulty == kHardDifficulty) CallEach(kBeamStreams);
      break;
    case FrameStep::Homing: CallEach(s.homing); break;
    case FrameStep::FireBlock:
      // Speed modes other than 1 and 2 fire no shots but still run every launch. The boss lock-on
      // comes between the enemy launches and the boss launches.
      if (gFireHeld == 1) {
        if (gSpeedMode == 1) FirePlayerShotsB();
        if (gSpeedMode == 2) FirePlayerShotsA();
        CallEach(kEnemyLaunches);
        LockOnBosses();
        CallEach(kBossLaunches);
      }
      break;
    case FrameStep::PlayTimer: UpdatePlayTimer(); break;
  }
}

}  // namespace

void RunStageFrame(const StageProgram& s) {
  // Entry work comes before the pause test, so an OnEntry song starts, and a clearing program
  // unpauses, even when the scene is entered paused.
  if (gSceneChanged) {
    if (s.clearsPauseOnEntry) {
      gPaused = 0;
      gContinuePrompt = 0;
      gTimerMode = 0;
    }
    if (s.musicStart == MusicStart::OnEntry && s.music) zoSound::PlayMidi(s.music, 1);
  }
  // While paused, no step runs: the clock and counter stand still, and nothing is cleared or
  // presented.
  if (gPaused) {
    TestContinueKey(s.continueBombs);
    return;
  }
  // Steps run exactly as listed; a step listed twice runs twice.
  for (const FrameStep step : s.steps) RunStep(step, s);
}
