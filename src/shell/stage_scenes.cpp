// The stage scenes. Every stage runs the same frame; the table holds where they differ. The enemy kinds, the
// bosses' attacks, the backdrops and the bomb burst and homing weapons come in with their own code: until then
// each stage has a stand-in boss that stands in its window, can be shot and is defeated like the real one.
#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "player/bomb_burst.h"
#include "player/continue_prompt.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "shell/app.h"
#include "shell/input.h"
#include "shell/options.h"
#include "shell/picture_catalogue.h"
#include "shell/scenes.h"
#include "shell/stage_frame.h"

namespace {

constexpr float kTimeOut = 11000.0f;
constexpr float kBossWindowEnd = 11100.0f;
constexpr ClockWindow kLastCapsuleWindow = kPowerUpWindows[std::size(kPowerUpWindows) - 1];

// clang-format off
// Backdrops (picture mode; star streaks alone with the simple backdrop), once they are in:
//   2: DrawStarStreaks(80, 80), DrawBback1s; simple DrawStarStreaks(80, 80)
//   3: DrawStarStreaks(130, 130), DrawBback2s; simple (150, 150)
//   4: DrawBackdropScene4, DrawStarStreaks(100, 100); simple (120, 120)
//   5: DrawBback6s, DrawStarStreaks(200, 150); simple (200, 150)
//   6: DrawBback3s, DrawBback1s; simple (220, 200)
//   7: DrawBackdropScene7; simple (180, 180)
//   8: DrawBback3s; simple (200, 200)
//   9: DrawBackdropScene4; simple (300, 300)
const StageScene kStages[] = {
    {.scene = 2, .rate = 20, .music = "MIDI/ZTM1.MID", .musicOnEntry = false, .countsFrames = true,
     .clearsPauseOnEntry = true, .boss = Boss::Boss2, .bossFrom = 1100, .bossTo = 10100, .timeOut = 10000,
     .attackGate = 1010, .counterWrap = {4300, 4300, 4300}, .bossPicture = &gImgBoss11, .bossWidth = 440,
     .bossHeight = 360, .continueBombs = kContinueBombs, .lastCapsuleWindow = kFirstStageLastPowerUpWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = true, .volley = true, .beamsOnHard = false,
     .fireBlock = true, .playTimer = false, .sidePanels = false},
    {.scene = 3, .rate = 18, .music = "MIDI/ZTM2.MID", .musicOnEntry = false, .countsFrames = true,
     .clearsPauseOnEntry = false, .boss = Boss::Boss3, .bossFrom = 1060, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 980, .counterWrap = {1300, 1300, 2710}, .bossPicture = &gImgBoss71,
     .bossWidth = 500, .bossHeight = 400, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = false, .volley = true, .beamsOnHard = true,
     .fireBlock = false, .playTimer = true, .sidePanels = false},
    {.scene = 4, .rate = 20, .music = "MIDI/KRWN3.MID", .musicOnEntry = true, .countsFrames = false,
     .clearsPauseOnEntry = false, .boss = Boss::Boss4, .bossFrom = 1050, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 590, .counterWrap = {1100, 1100, 1100}, .bossPicture = &gImgBoss4Body,
     .bossWidth = 440, .bossHeight = 380, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = true, .burstNeedsDisarmed = false, .volley = false, .beamsOnHard = false,
     .fireBlock = false, .playTimer = false, .sidePanels = true},
    {.scene = 5, .rate = 16, .music = "MIDI/ZTM3.MID", .musicOnEntry = false, .countsFrames = true,
     .clearsPauseOnEntry = false, .boss = Boss::Boss5, .bossFrom = 1470, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 780, .counterWrap = {1920, 1920, 1920}, .bossPicture = &gImgBoss41,
     .bossWidth = 440, .bossHeight = 380, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = false, .volley = true, .beamsOnHard = true,
     .fireBlock = true, .playTimer = false, .sidePanels = false},
    {.scene = 6, .rate = 14, .music = "MIDI/ZTM4.MID", .musicOnEntry = false, .countsFrames = true,
     .clearsPauseOnEntry = false, .boss = Boss::Boss6, .bossFrom = 1300, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 980, .counterWrap = {1770, 1770, 1770}, .bossPicture = &gImgBoss51,
     .bossWidth = 380, .bossHeight = 460, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = false, .volley = true, .beamsOnHard = true,
     .fireBlock = true, .playTimer = false, .sidePanels = false},
    {.scene = 7, .rate = 13, .music = "MIDI/ZTX.MID", .musicOnEntry = true, .countsFrames = false,
     .clearsPauseOnEntry = false, .boss = Boss::Boss7, .bossFrom = 1250, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 1380, .counterWrap = {1610, 1610, 1610}, .bossPicture = &gImgBoss61,
     .bossWidth = 460, .bossHeight = 400, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = false, .volley = true, .beamsOnHard = false,
     .fireBlock = true, .playTimer = false, .sidePanels = false},
    {.scene = 8, .rate = 20, .music = "MIDI/ZTM5.MID", .musicOnEntry = false, .countsFrames = true,
     .clearsPauseOnEntry = false, .boss = Boss::Boss8, .bossFrom = 1260, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 1480, .counterWrap = {3000, 4390, 4390}, .bossPicture = &gImgBoss31,
     .bossWidth = 460, .bossHeight = 380, .continueBombs = kLastStageContinueBombs,
     .lastCapsuleWindow = kLastCapsuleWindow, .capsuleMovesFirst = false, .burstNeedsDisarmed = false,
     .volley = true, .beamsOnHard = false, .fireBlock = true, .playTimer = false, .sidePanels = false},
    {.scene = 9, .rate = 20, .music = nullptr, .musicOnEntry = false, .countsFrames = false,
     .clearsPauseOnEntry = false, .boss = Boss::Boss9, .bossFrom = 1800, .bossTo = kBossWindowEnd,
     .timeOut = kTimeOut, .attackGate = 1200, .counterWrap = {1220, 1220, 1220}, .bossPicture = &gImgBoss9Body,
     .bossWidth = 480, .bossHeight = 380, .continueBombs = kContinueBombs, .lastCapsuleWindow = kLastCapsuleWindow,
     .capsuleMovesFirst = false, .burstNeedsDisarmed = false, .volley = true, .beamsOnHard = false,
     .fireBlock = true, .playTimer = false, .sidePanels = false},
};
// clang-format on
constexpr int kFirstStageScene = 2;

// Homing movers after UpdatePlayerShots, once the homing weapons are in (the beam movers are HomeBeamOnSzak6D,
// 6E, 13A, 13B; "the six" are HomeMissileOnSzak21A, 22A, 40A, 41A, 40B, 41B):
//   2: HomeMissileOnSzak3, HomeMissileOnSzak4, the beam movers, the six, HomeMissileOnBoss2A, 2B
//   3: the beam movers, the six, HomeMissileOnBoss8A, 8B, HomeMissileOnBoss3A, 3B
//   4: the beam movers, the six, HomeMissileOnBoss4A, 4B
//   5: the beam movers, the six, HomeMissileOnBoss5A, 5B
//   6: the beam movers, the six, HomeMissileOnBoss6A, 6B
//   7: HomeMissileOnSzak3, HomeMissileOnSzak4, the beam movers, the six, HomeMissileOnBoss7A, 7B
//   8: the beam movers, HomeMissileOnSzak21A, 22A, HomeMissileOnBoss3A, 3B, HomeMissileOnBoss8A, 8B
//   9: the beam movers, HomeMissileOnSzak21A, 22A, HomeMissileOnBoss9A, 9B
// Beam fire (scenes 3, 5, 6 on difficulty 3): FireBeamsOnSzak6D, 6E, 13A, 13B.
// Fire block launches: LaunchMissileOnSzak3, 4, 21A, 22A, 40A, 41A, 40B, 41B, LockOnBosses, then
// LaunchMissileOnBoss2A, 2B, 4A, 4B, 8A, 8B, 5A, 5B, 6A, 6B, 7A, 7B, 3A, 3B, 9A, 9B.

constexpr int32_t kHardDifficulty = 3;
// The stand-in boss stands where the real ones settle, at the top of the play field.
constexpr float kBossStandX = 180.0f, kBossStandY = 0.0f;

const BossDefeat& DefeatOf(const StageScene& s) { return kBossDefeats[static_cast<int>(s.boss)]; }

int32_t CounterWrap(const StageScene& s) {
  const int i = gDifficulty >= 1 && gDifficulty <= kHardDifficulty ? gDifficulty - 1 : 0;
  return s.counterWrap[i];
}

// The stand-in boss: in place while its window is open, drawn, and its defeat stepped.
void MoveStandInBoss(const BossView& boss) {
  *boss.x = kBossStandX;
  *boss.y = kBossStandY;
}

void DrawStandInBoss(const StageScene& s) {
  const BossDefeat& defeat = DefeatOf(s);
  const BossView& boss = defeat.boss;
  zoDraw::BltKeyed(static_cast<int>(*boss.x), static_cast<int>(*boss.y), *s.bossPicture, 0, 0, s.bossWidth,
                   s.bossHeight);
  if (*boss.hitFlag > 0) {
    *boss.hitFlag = 0;
    *boss.hitSeen = 1;
  }
  DefeatBoss(defeat);
}

void RunBossBlock(const StageScene& s) {
  if (!(gStageClock > s.bossFrom && gStageClock < s.bossTo)) return;
  const BossDefeat& defeat = DefeatOf(s);
  const BossView& boss = defeat.boss;
  MoveStandInBoss(boss);
  DrawStandInBoss(s);
  if (*boss.hp > 0.0f && *boss.hp < s.attackGate) {
    *boss.attackCounter += 1;
    // The boss's attack windows are tested here, once its shot kinds are in.
    if (*boss.attackCounter >= CounterWrap(s)) *boss.attackCounter = 0;
  }
  // The time-out steps the defeat a second time in each of its frames.
  if (gStageClock >= s.timeOut) {
    *boss.hp = 0.0f;
    DefeatBoss(defeat);
  }
}

void RunCapsule(const StageScene& s) {
  if (s.capsuleMovesFirst) {
    MovePowerUp();
    DrawPowerUp();
  } else {
    DrawPowerUp();
    MovePowerUp();
  }
  // Every window but the last is the same in all stages.
  for (std::size_t i = 0; i + 1 < std::size(kPowerUpWindows); ++i) {
    if (kPowerUpWindows[i].Holds(gStageClock)) SpawnPowerUp();
  }
  if (s.lastCapsuleWindow.Holds(gStageClock)) SpawnPowerUp();
}

void AdvanceStageFrame(const StageScene& s) {
  if (!s.countsFrames) return;
  gStageFrame += 1;
  if (gStageFrame == 1 && s.music) zoSound::PlayMidi(s.music, 1);
  if (gStageFrame >= kStageFrameWrap) gStageFrame = 0;
}

}  // namespace

const StageScene& StageSceneOf(int scene) { return kStages[scene - kFirstStageScene]; }

void RunStageFrame(const StageScene& s) {
  if (gSceneChanged) {
    if (s.clearsPauseOnEntry) {
      gPaused = 0;
      gContinuePrompt = 0;
      gTimerMode = 0;
    }
    if (s.musicOnEntry && s.music) zoSound::PlayMidi(s.music, 1);
  }
  if (gPaused) {
    TestContinueKey(s.continueBombs);
    return;
  }

  AdvanceStageFrame(s);
  zoDraw::Clear();
  gStageClock += s.rate * gFrameSeconds;
  // Backdrop (table above), then DrawBombShards, once they are in.
  RunBossBlock(s);
  DrawPlayerShots();
  // The stage's enemy kinds and their waves, once they are in.
  RunCapsule(s);
  DrawPlayer();
  // The boss's shot kinds and the enemies' bullets, once they are in; then DrawScorePanel.
  ShowGameOver();
  // Scene 4's DrawSidePanels goes here (s.sidePanels), once the backdrops are in.
  zoDraw::SetVSync(1);
  zoDraw::Present();

  MovePlayer();
  // RunBombBurst (while gBombBurstActive is 1, and in scene 2 only while gShotsBArmed is 0) and MoveBombShards
  // go here once the bomb burst is in.
  if (s.volley && gBombVolleyActive == 1) FireBombVolley();
  UpdatePlayerShots();
  // Beam fire on difficulty 3 (s.beamsOnHard) and the scene's homing movers (lists above) go here.
  if (s.fireBlock && gFireHeld == 1) {
    if (gSpeedMode == 1) FirePlayerShotsB();
    if (gSpeedMode == 2) FirePlayerShotsA();
    // The missile launches and LockOnBosses (list above) follow here.
  }
  if (s.playTimer) UpdatePlayTimer();
}

void SceneStage2() { RunStageFrame(StageSceneOf(2)); }
void SceneStage3() { RunStageFrame(StageSceneOf(3)); }
void SceneStage4() { RunStageFrame(StageSceneOf(4)); }
void SceneStage5() { RunStageFrame(StageSceneOf(5)); }
void SceneStage6() { RunStageFrame(StageSceneOf(6)); }
void SceneStage7() { RunStageFrame(StageSceneOf(7)); }
void SceneStage8() { RunStageFrame(StageSceneOf(8)); }
void SceneStage9() { RunStageFrame(StageSceneOf(9)); }
