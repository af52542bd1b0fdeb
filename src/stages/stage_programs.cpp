// The eight stages as one table over the stage frame. A stage's own lists (its enemy kinds and waves, its boss's
// attacks and shot kinds, its bullet groups) stand in its folder, stages/stageN/, and its row names them. Every
// boss runs on the boss machinery (stages/boss.h).
#include "game/bosses.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "stages/backdrops.h"
#include "stages/boss.h"
#include "stages/stage1/first_stage.h"
#include "stages/stage1/scene4_stage.h"
#include "stages/stage2/scene9.h"
#include "stages/stage2/second_stage.h"
#include "stages/stage3/third_stage.h"
#include "stages/stage4/fourth_stage.h"
#include "stages/stage4/scene7.h"
#include "stages/stage5/fifth_stage.h"
#include "stages/stage_frame.h"

namespace {

using enum FrameStep;
using enum MusicStart;

// The frame: what every stage draws before its present, and the player's turn after it.
constexpr auto& kDrawnFrame = Steps<Clear, AdvanceClock, Backdrop, BombShards, BossBlock, PlayerShots, Enemies, Capsule,
                                    Player, BossShots, BulletGroups, ScorePanel, GameOver, Present>;
constexpr auto& kPlayerTurn = Steps<MovePlayer, BombBurst, MoveBombShards, BombVolley, UpdatePlayerShots>;

// The first stage clears a pause on entry (its row says so) and runs the shard burst only once the weapons are
// disarmed; the second ends its frame with the play timer instead of the fire block.
constexpr auto& kFirstStageFrame =
    Joined<Steps<CountFrame>, kDrawnFrame,
           Steps<MovePlayer, BombBurstWhileDisarmed, MoveBombShards, BombVolley, UpdatePlayerShots, Homing, FireBlock>>;
constexpr auto& kSecondStageFrame =
    Joined<Steps<CountFrame>, kDrawnFrame, kPlayerTurn, Steps<BeamsOnHard, Homing, PlayTimer>>;
// Scene 4 counts no frames, moves the capsule before drawing it, lays the side panels over everything, runs the
// shard burst whether or not the weapons are disarmed and has no fire block.
constexpr auto& kScene4Frame =
    Joined<Steps<Clear, AdvanceClock, Backdrop, BombShards, BossBlock, PlayerShots, Enemies, CapsuleMovedFirst, Player,
                 BossShots, BulletGroups, ScorePanel, GameOver, SidePanels, Present>,
           kPlayerTurn, Steps<Homing>>;
// The third and fourth stages run the homing beams' streams on the hard difficulty.
constexpr auto& kBeamStageFrame =
    Joined<Steps<CountFrame>, kDrawnFrame, kPlayerTurn, Steps<BeamsOnHard, Homing, FireBlock>>;
constexpr auto& kScene7Frame = Joined<kDrawnFrame, kPlayerTurn, Steps<Homing, FireBlock>>;
constexpr auto& kLastStageFrame = Joined<Steps<CountFrame>, kDrawnFrame, kPlayerTurn, Steps<Homing, FireBlock>>;
// Scene 9 runs its boss's shot kinds right after the player's shots, before the enemy kinds.
constexpr auto& kScene9Frame =
    Joined<Steps<Clear, AdvanceClock, Backdrop, BombShards, BossBlock, PlayerShots, BossShots, Enemies, Capsule, Player,
                 BulletGroups, ScorePanel, GameOver, Present>,
           kPlayerTurn, Steps<Homing, FireBlock>>;

// The homing movers, after the player's shots are tested.
constexpr auto& kBeamHomes = Calls<HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B>;
constexpr auto& kLockableHomes = Calls<HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnSzak40A,
                                       HomeMissileOnSzak41A, HomeMissileOnSzak40B, HomeMissileOnSzak41B>;
constexpr auto& kEscortHomes = Calls<HomeMissileOnSzak3, HomeMissileOnSzak4>;
constexpr auto& kDrifterHomes = Calls<HomeMissileOnSzak21A, HomeMissileOnSzak22A>;

// The capsule's windows; the first stage's last one ends earlier.
constexpr ClosedClockWindow kCapsuleWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};
constexpr ClosedClockWindow kFirstStageCapsuleWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

// Every stage's boss stays until the clock reaches 11100 and is timed out from 11000, but the first stage's.
constexpr float kTimeOut = 11000.0f, kBossWindowEnd = 11100.0f;

// A boss's block: its operations, its window from `from` on, its attack gate and counter wraps, its attacks on
// the counter and on its energy.
constexpr StageBoss StageBossOf(Boss boss, void (*move)(), void (*draw)(), void (*defeat)(), float from,
                                float attackGate, std::array<int32_t, 3> wrap, std::span<const Attack> attacks = {},
                                float to = kBossWindowEnd, float timeOut = kTimeOut,
                                std::span<const EnergyAttack> energyAttacks = {}) {
  return {boss,    move,         draw, defeat, {from, to}, timeOut, attackGate, {wrap[0], wrap[1], wrap[2]},
          attacks, energyAttacks};
}

// clang-format off
constexpr StageProgram kStagePrograms[] = {
    {.scene = 2, .rate = 20, .music = "MIDI/ZTM1.MID", .musicStart = OnFirstFrame, .clearsPauseOnEntry = true,
     .continueBombs = kContinueBombs,
     .backdrop = {[] { DrawStarStreaks(80, 80); DrawBback1s(); }, 80, 80},
     .boss = StageBossOf(Boss::Boss2, MoveBoss2, DrawBoss2, DefeatBoss2, 1100, 1010, {4300, 4300, 4300},
                         boss2::kAttacks, 10100, 10000),
     .steps = kFirstStageFrame, .capsuleWindows = kFirstStageCapsuleWindows,
     .homing = Joined<kEscortHomes, kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss2A, HomeMissileOnBoss2B>>,
     .enemies = stage1::kEnemies, .bossShots = stage1::kBoss2Shots, .bulletGroups = stage1::kBulletGroups},
    {.scene = 3, .rate = 18, .music = "MIDI/ZTM2.MID", .musicStart = OnFirstFrame, .continueBombs = kContinueBombs,
     .backdrop = {[] { DrawStarStreaks(130, 130); DrawBback2s(); }, 150, 150},
     .boss = StageBossOf(Boss::Boss3, MoveBoss3, DrawBoss3, DefeatBoss3, 1060, 980, {1300, 1300, 2710},
                         boss3::kAttacks),
     .steps = kSecondStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss8A, HomeMissileOnBoss8B,
                                                        HomeMissileOnBoss3A, HomeMissileOnBoss3B>>,
     .enemies = stage2::kEnemies, .bossShots = stage2::kBoss3Shots, .bulletGroups = stage2::kBulletGroups},
    {.scene = 4, .rate = 20, .music = "MIDI/KRWN3.MID", .musicStart = OnEntry, .continueBombs = kContinueBombs,
     .backdrop = {[] { DrawBackdropScene4(); DrawStarStreaks(100, 100); }, 120, 120},
     .boss = StageBossOf(Boss::Boss4, MoveBoss4, DrawBoss4, DefeatBoss4, 1050, 590, {1100, 1100, 1100},
                         boss4::kAttacks),
     .steps = kScene4Frame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss4A, HomeMissileOnBoss4B>>,
     .enemies = scene4::kEnemies, .bossShots = scene4::kBossShots, .bulletGroups = scene4::kBulletGroups},
    {.scene = 5, .rate = 16, .music = "MIDI/ZTM3.MID", .musicStart = OnFirstFrame, .continueBombs = kContinueBombs,
     .backdrop = {[] { DrawBback6s(); DrawStarStreaks(200, 150); }, 200, 150},
     .boss = StageBossOf(Boss::Boss5, MoveBoss5, DrawBoss5, DefeatBoss5, 1470, 780, {1920, 1920, 1920},
                         boss5::kAttacks, kBossWindowEnd, kTimeOut, boss5::kEnergyAttacks),
     .steps = kBeamStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss5A, HomeMissileOnBoss5B>>,
     .enemies = stage3::kEnemies, .bossShots = stage3::kBoss5Shots, .bulletGroups = stage3::kBulletGroups},
    {.scene = 6, .rate = 14, .music = "MIDI/ZTM4.MID", .musicStart = OnFirstFrame, .continueBombs = kContinueBombs,
     .backdrop = {[] { DrawBback3s(); DrawBback1s(); }, 220, 200},
     .boss = StageBossOf(Boss::Boss6, MoveBoss6, DrawBoss6, DefeatBoss6, 1300, 980, {1770, 1770, 1770},
                         boss6::kAttacks),
     .steps = kBeamStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss6A, HomeMissileOnBoss6B>>,
     .enemies = stage4::kEnemies, .bossShots = stage4::kBoss6Shots, .bulletGroups = stage4::kBulletGroups},
    {.scene = 7, .rate = 13, .music = "MIDI/ZTX.MID", .musicStart = OnEntry, .continueBombs = kContinueBombs,
     .backdrop = {DrawBackdropScene7, 180, 180},
     .boss = StageBossOf(Boss::Boss7, MoveBoss7, DrawBoss7, DefeatBoss7, 1250, 1380, {1610, 1610, 1610},
                         boss7::kAttacks),
     .steps = kScene7Frame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kEscortHomes, kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss7A, HomeMissileOnBoss7B>>,
     .enemies = scene7::kEnemies, .bossShots = scene7::kBoss7Shots, .bulletGroups = scene7::kBulletGroups},
    {.scene = 8, .rate = 20, .music = "MIDI/ZTM5.MID", .musicStart = OnFirstFrame,
     .continueBombs = kLastStageContinueBombs,
     .backdrop = {DrawBback3s, 200, 200},
     .boss = StageBossOf(Boss::Boss8, MoveBoss8, DrawBoss8, DefeatBoss8, 1260, 1480, {3000, 4390, 4390},
                         boss8::kAttacks),
     .steps = kLastStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kDrifterHomes, Calls<HomeMissileOnBoss3A, HomeMissileOnBoss3B,
                                                       HomeMissileOnBoss8A, HomeMissileOnBoss8B>>,
     .enemies = stage5::kEnemies, .bossShots = stage5::kBoss8Shots, .bulletGroups = stage5::kBulletGroups},
    {.scene = 9, .rate = 20, .continueBombs = kContinueBombs,
     .backdrop = {DrawBackdropScene4, 300, 300},
     .boss = StageBossOf(Boss::Boss9, MoveBoss9, DrawBoss9, DefeatBoss9, 1800, 1200, {1220, 1220, 1220},
                         boss9::kAttacks),
     .steps = kScene9Frame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kDrifterHomes, Calls<HomeMissileOnBoss9A, HomeMissileOnBoss9B>>,
     .enemies = scene9::kEnemies, .bossShots = scene9::kBoss9Shots, .bulletGroups = scene9::kBulletGroups},
};
// clang-format on

constexpr int kFirstStageScene = 2;

consteval bool InSceneOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kStagePrograms)); ++i) {
    if (kStagePrograms[i].scene != kFirstStageScene + i) return false;
  }
  return true;
}
static_assert(InSceneOrder(), "one row per stage scene, 2 to 9");

}  // namespace

const StageProgram& StageProgramOf(int scene) { return kStagePrograms[scene - kFirstStageScene]; }

void SceneStage2() { RunStageFrame(kStagePrograms[0]); }
void SceneStage3() { RunStageFrame(kStagePrograms[1]); }
void SceneStage4() { RunStageFrame(kStagePrograms[2]); }
void SceneStage5() { RunStageFrame(kStagePrograms[3]); }
void SceneStage6() { RunStageFrame(kStagePrograms[4]); }
void SceneStage7() { RunStageFrame(kStagePrograms[5]); }
void SceneStage8() { RunStageFrame(kStagePrograms[6]); }
void SceneStage9() { RunStageFrame(kStagePrograms[7]); }
