// The eight stages as one table over the stage frame, a row per stage scene. A stage's own lists (its enemy kinds
// and waves, its boss's attacks and shot kinds, its bullet groups) stand in its folder, stages/stageN/, and its
// row names them. Every boss runs on the boss machinery (stages/boss.h).
#include <cstddef>
#include <iterator>

#include "game/bosses.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "stages/backdrops.h"
#include "stages/boss.h"
#include "stages/scene2/scene2.h"
#include "stages/scene4/scene4.h"
#include "stages/scene9/scene9.h"
#include "stages/scene3/scene3.h"
#include "stages/scene5/scene5.h"
#include "stages/scene6/scene6.h"
#include "stages/scene7/scene7.h"
#include "stages/scene8/scene8.h"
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
// Boss4's stage counts no frames, moves the capsule before drawing it, lays the side panels over everything, runs
// the shard burst whether or not the weapons are disarmed and has no fire block.
constexpr auto& kBoss4StageFrame =
    Joined<Steps<Clear, AdvanceClock, Backdrop, BombShards, BossBlock, PlayerShots, Enemies, CapsuleMovedFirst, Player,
                 BossShots, BulletGroups, ScorePanel, GameOver, SidePanels, Present>,
           kPlayerTurn, Steps<Homing>>;
// The third and fourth stages run the homing beams' streams on the hard difficulty.
constexpr auto& kBeamStageFrame =
    Joined<Steps<CountFrame>, kDrawnFrame, kPlayerTurn, Steps<BeamsOnHard, Homing, FireBlock>>;
constexpr auto& kBoss7StageFrame = Joined<kDrawnFrame, kPlayerTurn, Steps<Homing, FireBlock>>;
constexpr auto& kLastStageFrame = Joined<Steps<CountFrame>, kDrawnFrame, kPlayerTurn, Steps<Homing, FireBlock>>;
// Boss9's stage runs its boss's shot kinds right after the player's shots, before the enemy kinds.
constexpr auto& kBoss9StageFrame =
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

// clang-format off
constexpr StageProgram kStagePrograms[] = {
    {.scene = Scene::Stage1, .rate = 20, .music = "MIDI/ZTM1.MID", .musicStart = OnFirstFrame,
     .clearsPauseOnEntry = true, .continueBombs = kContinueBombs,
     .backdrop = {.draw = [] { DrawStarStreaks(80, 80); DrawBback1s(); }, .simpleRange = 80, .simpleBase = 80},
     .boss = {.boss = Boss::Boss2, .move = MoveBoss2, .draw = DrawBoss2, .defeat = DefeatBoss2,
              .window = {1100, 10100}, .timeOut = 10000, .attackGate = 1010, .counterWrap = {4300, 4300, 4300},
              .attacks = boss2::kAttacks},
     .steps = kFirstStageFrame, .capsuleWindows = kFirstStageCapsuleWindows,
     .homing = Joined<kEscortHomes, kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss2A, HomeMissileOnBoss2B>>,
     .enemies = scene2::kEnemies, .bossShots = scene2::kBoss2Shots, .bulletGroups = scene2::kBulletGroups},
    {.scene = Scene::Stage2, .rate = 18, .music = "MIDI/ZTM2.MID", .musicStart = OnFirstFrame,
     .continueBombs = kContinueBombs,
     .backdrop = {.draw = [] { DrawStarStreaks(130, 130); DrawBback2s(); }, .simpleRange = 150, .simpleBase = 150},
     .boss = {.boss = Boss::Boss3, .move = MoveBoss3, .draw = DrawBoss3, .defeat = DefeatBoss3,
              .window = {1060, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 980,
              .counterWrap = {1300, 1300, 2710}, .attacks = boss3::kAttacks},
     .steps = kSecondStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss8A, HomeMissileOnBoss8B,
                                                        HomeMissileOnBoss3A, HomeMissileOnBoss3B>>,
     .enemies = scene3::kEnemies, .bossShots = scene3::kBoss3Shots, .bulletGroups = scene3::kBulletGroups},
    {.scene = Scene::Boss4Stage, .rate = 20, .music = "MIDI/KRWN3.MID", .musicStart = OnEntry,
     .continueBombs = kContinueBombs,
     .backdrop = {.draw = [] { DrawBackdropScene4(); DrawStarStreaks(100, 100); }, .simpleRange = 120,
                  .simpleBase = 120},
     .boss = {.boss = Boss::Boss4, .move = MoveBoss4, .draw = DrawBoss4, .defeat = DefeatBoss4,
              .window = {1050, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 590,
              .counterWrap = {1100, 1100, 1100}, .attacks = boss4::kAttacks},
     .steps = kBoss4StageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss4A, HomeMissileOnBoss4B>>,
     .enemies = scene4::kEnemies, .bossShots = scene4::kBossShots, .bulletGroups = scene4::kBulletGroups},
    {.scene = Scene::Stage3, .rate = 16, .music = "MIDI/ZTM3.MID", .musicStart = OnFirstFrame,
     .continueBombs = kContinueBombs,
     .backdrop = {.draw = [] { DrawBback6s(); DrawStarStreaks(200, 150); }, .simpleRange = 200, .simpleBase = 150},
     .boss = {.boss = Boss::Boss5, .move = MoveBoss5, .draw = DrawBoss5, .defeat = DefeatBoss5,
              .window = {1470, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 780,
              .counterWrap = {1920, 1920, 1920}, .attacks = boss5::kAttacks,
              .energyAttacks = boss5::kEnergyAttacks},
     .steps = kBeamStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss5A, HomeMissileOnBoss5B>>,
     .enemies = scene5::kEnemies, .bossShots = scene5::kBoss5Shots, .bulletGroups = scene5::kBulletGroups},
    {.scene = Scene::Stage4, .rate = 14, .music = "MIDI/ZTM4.MID", .musicStart = OnFirstFrame,
     .continueBombs = kContinueBombs,
     .backdrop = {.draw = [] { DrawBback3s(); DrawBback1s(); }, .simpleRange = 220, .simpleBase = 200},
     .boss = {.boss = Boss::Boss6, .move = MoveBoss6, .draw = DrawBoss6, .defeat = DefeatBoss6,
              .window = {1300, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 980,
              .counterWrap = {1770, 1770, 1770}, .attacks = boss6::kAttacks},
     .steps = kBeamStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss6A, HomeMissileOnBoss6B>>,
     .enemies = scene6::kEnemies, .bossShots = scene6::kBoss6Shots, .bulletGroups = scene6::kBulletGroups},
    {.scene = Scene::Boss7Stage, .rate = 13, .music = "MIDI/ZTX.MID", .musicStart = OnEntry,
     .continueBombs = kContinueBombs,
     .backdrop = {.draw = DrawBackdropScene7, .simpleRange = 180, .simpleBase = 180},
     .boss = {.boss = Boss::Boss7, .move = MoveBoss7, .draw = DrawBoss7, .defeat = DefeatBoss7,
              .window = {1250, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 1380,
              .counterWrap = {1610, 1610, 1610}, .attacks = boss7::kAttacks},
     .steps = kBoss7StageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kEscortHomes, kBeamHomes, kLockableHomes, Calls<HomeMissileOnBoss7A, HomeMissileOnBoss7B>>,
     .enemies = scene7::kEnemies, .bossShots = scene7::kBoss7Shots, .bulletGroups = scene7::kBulletGroups},
    {.scene = Scene::Stage5, .rate = 20, .music = "MIDI/ZTM5.MID", .musicStart = OnFirstFrame,
     .continueBombs = kLastStageContinueBombs,
     .backdrop = {.draw = DrawBback3s, .simpleRange = 200, .simpleBase = 200},
     .boss = {.boss = Boss::Boss8, .move = MoveBoss8, .draw = DrawBoss8, .defeat = DefeatBoss8,
              .window = {1260, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 1480,
              .counterWrap = {3000, 4390, 4390}, .attacks = boss8::kAttacks},
     .steps = kLastStageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kDrifterHomes, Calls<HomeMissileOnBoss3A, HomeMissileOnBoss3B,
                                                       HomeMissileOnBoss8A, HomeMissileOnBoss8B>>,
     .enemies = scene8::kEnemies, .bossShots = scene8::kBoss8Shots, .bulletGroups = scene8::kBulletGroups},
    {.scene = Scene::Boss9Stage, .rate = 20, .continueBombs = kContinueBombs,
     .backdrop = {.draw = DrawBackdropScene4, .simpleRange = 300, .simpleBase = 300},
     .boss = {.boss = Boss::Boss9, .move = MoveBoss9, .draw = DrawBoss9, .defeat = DefeatBoss9,
              .window = {1800, kBossWindowEnd}, .timeOut = kTimeOut, .attackGate = 1200,
              .counterWrap = {1220, 1220, 1220}, .attacks = boss9::kAttacks},
     .steps = kBoss9StageFrame, .capsuleWindows = kCapsuleWindows,
     .homing = Joined<kBeamHomes, kDrifterHomes, Calls<HomeMissileOnBoss9A, HomeMissileOnBoss9B>>,
     .enemies = scene9::kEnemies, .bossShots = scene9::kBoss9Shots, .bulletGroups = scene9::kBulletGroups},
};
// clang-format on

consteval bool InSceneOrder() {
  if (std::size(kStagePrograms) != std::size(kStageScenes)) return false;
  for (std::size_t i = 0; i < std::size(kStagePrograms); ++i) {
    if (kStagePrograms[i].scene != kStageScenes[i]) return false;
  }
  return true;
}
static_assert(InSceneOrder(), "one row per stage scene, in the order of their numbers");

}  // namespace

const StageProgram& StageProgramOf(Scene scene) {
  return kStagePrograms[SceneNumber(scene) - SceneNumber(kStageScenes[0])];
}

void SceneStage2() { RunStageFrame(StageProgramOf(Scene::Stage1)); }
void SceneStage3() { RunStageFrame(StageProgramOf(Scene::Stage2)); }
void SceneStage4() { RunStageFrame(StageProgramOf(Scene::Boss4Stage)); }
void SceneStage5() { RunStageFrame(StageProgramOf(Scene::Stage3)); }
void SceneStage6() { RunStageFrame(StageProgramOf(Scene::Stage4)); }
void SceneStage7() { RunStageFrame(StageProgramOf(Scene::Boss7Stage)); }
void SceneStage8() { RunStageFrame(StageProgramOf(Scene::Stage5)); }
void SceneStage9() { RunStageFrame(StageProgramOf(Scene::Boss9Stage)); }
