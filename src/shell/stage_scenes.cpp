// The stage scenes. Every stage runs the same frame; the table holds where they differ. The enemy kinds, the
// bosses' attacks, the backdrops and the bomb burst and homing weapons come in with their own code: until then
// each stage has a stand-in boss that stands in its window, can be shot and is defeated like the real one.
#include "enemies/visitors.h"
#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "player/bomb_burst.h"
#include "player/continue_prompt.h"
#include "player/homing_beams.h"
#include "player/homing_missiles.h"
#include "player/lock_on.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "shell/app.h"
#include "shell/backdrops.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "shell/score_panel.h"
#include "shell/stage_frame.h"

#include <span>

namespace {

// From clock 11000, each frame forces the boss's energy to 0; at a rate of 18 units a second, that
// is about 611 seconds in.
constexpr float kTimeOut = 11000.0f;
// The boss window closes 100 units after the time-out, so the forced defeat runs for 5 seconds at
// a rate of 20.
constexpr float kBossWindowEnd = 11100.0f;
// Every stage but the first uses the last of the shared capsule windows as its last one.
constexpr ClockWindow kLastCapsuleWindow = kPowerUpWindows[std::size(kPowerUpWindows) - 1];

// clang-format off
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

// Each stage's backdrop; with the simple backdrop only the star streaks, at their own ranges.
struct StageBackdrop {
  // The full backdrop, drawn when gSimpleBackdrop is 0.
  void (*draw)();
  // The star streaks' two arguments when gSimpleBackdrop is set.
  int simpleRange, simpleBase;
};
// Indexed by scene number minus 2, in the same order as kStages.
constexpr StageBackdrop kBackdrops[] = {
    {[] { DrawStarStreaks(80, 80); DrawBback1s(); }, 80, 80},
    {[] { DrawStarStreaks(130, 130); DrawBback2s(); }, 150, 150},
    {[] { DrawBackdropScene4(); DrawStarStreaks(100, 100); }, 120, 120},
    {[] { DrawBback6s(); DrawStarStreaks(200, 150); }, 200, 150},
    {[] { DrawBback3s(); DrawBback1s(); }, 220, 200},
    {DrawBackdropScene7, 180, 180},
    {DrawBback3s, 200, 200},
    {DrawBackdropScene4, 300, 300},
};

// The homing movers each stage runs after UpdatePlayerShots, in its order (the argument is ignored).
using PlayerCall = void (*)(int);
// The four beam movers, which appear in every stage's list.
#define BEAM_HOMES HomeBeamOnSzak6D, HomeBeamOnSzak6E, HomeBeamOnSzak13A, HomeBeamOnSzak13B
// The six missile movers; scenes 8 and 9 take only the first two.
#define SIX_HOMES                                                                                          \
  HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnSzak40A, HomeMissileOnSzak41A, HomeMissileOnSzak40B, \
      HomeMissileOnSzak41B
constexpr PlayerCall kHomes2[] = {HomeMissileOnSzak3, HomeMissileOnSzak4, BEAM_HOMES, SIX_HOMES,
                                  HomeMissileOnBoss2A, HomeMissileOnBoss2B};
constexpr PlayerCall kHomes3[] = {BEAM_HOMES, SIX_HOMES, HomeMissileOnBoss8A, HomeMissileOnBoss8B,
                                  HomeMissileOnBoss3A, HomeMissileOnBoss3B};
constexpr PlayerCall kHomes4[] = {BEAM_HOMES, SIX_HOMES, HomeMissileOnBoss4A, HomeMissileOnBoss4B};
constexpr PlayerCall kHomes5[] = {BEAM_HOMES, SIX_HOMES, HomeMissileOnBoss5A, HomeMissileOnBoss5B};
constexpr PlayerCall kHomes6[] = {BEAM_HOMES, SIX_HOMES, HomeMissileOnBoss6A, HomeMissileOnBoss6B};
constexpr PlayerCall kHomes7[] = {HomeMissileOnSzak3, HomeMissileOnSzak4, BEAM_HOMES, SIX_HOMES,
                                  HomeMissileOnBoss7A, HomeMissileOnBoss7B};
constexpr PlayerCall kHomes8[] = {BEAM_HOMES, HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnBoss3A,
                                  HomeMissileOnBoss3B, HomeMissileOnBoss8A, HomeMissileOnBoss8B};
constexpr PlayerCall kHomes9[] = {BEAM_HOMES, HomeMissileOnSzak21A, HomeMissileOnSzak22A, HomeMissileOnBoss9A,
                                  HomeMissileOnBoss9B};
#undef BEAM_HOMES
#undef SIX_HOMES
// One list per stage scene, indexed by scene number minus 2.
constexpr std::span<const PlayerCall> kHomesByScene[] = {kHomes2, kHomes3, kHomes4, kHomes5,
                                                          kHomes6, kHomes7, kHomes8, kHomes9};

// The fire block's launches: the enemy sets, the boss lock-on, then the boss sets.
constexpr PlayerCall kEnemyLaunches[] = {LaunchMissileOnSzak3,  LaunchMissileOnSzak4,  LaunchMissileOnSzak21A,
                                         LaunchMissileOnSzak22A, LaunchMissileOnSzak40A, LaunchMissileOnSzak41A,
                                         LaunchMissileOnSzak40B, LaunchMissileOnSzak41B};
// All sixteen boss launches run in every stage with a fire block, whichever boss the stage has.
constexpr PlayerCall kBossLaunches[] = {
    LaunchMissileOnBoss2A, LaunchMissileOnBoss2B, LaunchMissileOnBoss4A, LaunchMissileOnBoss4B,
    LaunchMissileOnBoss8A, LaunchMissileOnBoss8B, LaunchMissileOnBoss5A, LaunchMissileOnBoss5B,
    LaunchMissileOnBoss6A, LaunchMissileOnBoss6B, LaunchMissileOnBoss7A, LaunchMissileOnBoss7B,
    LaunchMissileOnBoss3A, LaunchMissileOnBoss3B, LaunchMissileOnBoss9A, LaunchMissileOnBoss9B};

// Runs a list in its order, giving every call 0.
void CallEach(std::span<const PlayerCall> calls) {
  for (PlayerCall call : calls) call(0);
}

constexpr int32_t kHardDifficulty = 3;
// The stand-in boss stands where the real ones settle, at the top of the play field.
constexpr float kBossStandX = 180.0f, kBossStandY = 0.0f;

// Indexed by the stage's Boss value, so kBossDefeats follows the Boss order.
const BossDefeat& DefeatOf(const StageScene& s) { return kBossDefeats[static_cast<int>(s.boss)]; }

int32_t CounterWrap(const StageScene& s) {
  // Difficulty 1 to 3 picks its column, and anything else picks the first. Scene 8 wraps at 4390
  // on difficulty 2 and at 3000 on difficulty 0, the value a new game sets.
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
  // A hit since the last draw is moved into hitSeen before DefeatBoss steps.
  if (*boss.hitFlag > 0) {
    *boss.hitFlag = 0;
    *boss.hitSeen = 1;
  }
  DefeatBoss(defeat);
}

void RunBossBlock(const StageScene& s) {
  // Both ends are open: at a clock of exactly bossFrom or bossTo, the boss neither moves, draws
  // nor attacks.
  if (!(gStageClock > s.bossFrom && gStageClock < s.bossTo)) return;
  const BossDefeat& defeat = DefeatOf(s);
  const BossView& boss = defeat.boss;
  MoveStandInBoss(boss);
  DrawStandInBoss(s);
  // The counter runs only while the boss has energy left below the stage's gate, and it goes back
  // to 0 on reaching the stage's wrap. With scene 2's gate of 1010, a boss at 1020 energy does not
  // count.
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
  // Scene 4 moves the capsule before drawing it, so it shows at its new place; the others draw
  // last frame's place first.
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
  // Scenes 4, 7 and 9 keep gStageFrame still; 4 and 7 start their music on entry instead, and 9
  // has none.
  if (!s.countsFrames) return;
  gStageFrame += 1;
  // The song starts only on the frame that brings the count to 1.
  if (gStageFrame == 1 && s.music) zoSound::PlayMidi(s.music, 1);
  if (gStageFrame >= kStageFrameWrap) gStageFrame = 0;
}

}  // namespace

// Valid only for scenes 2 to 9; kStages holds them in scene order from index 0.
const StageScene& StageSceneOf(int scene) { return kStages[scene - kFirstStageScene]; }

void RunStageFrame(const StageScene& s) {
  if (gSceneChanged) {
    // Only scene 2 clears the pause, the prompt and the timer mode on entry.
    if (s.clearsPauseOnEntry) {
      gPaused = 0;
      gContinuePrompt = 0;
      gTimerMode = 0;
    }
    if (s.musicOnEntry && s.music) zoSound::PlayMidi(s.music, 1);
  }
  // While paused, nothing advances, draws or presents: the clock and the frame count stand still,
  // and only TestContinueKey runs.
  if (gPaused) {
    TestContinueKey(s.continueBombs);
    return;
  }

  AdvanceStageFrame(s);
  zoDraw::Clear();
  // At rate 20 and 60 frames a second, the clock gains about 0.33 a frame, so scene 2's boss
  // appears after 1100 units, about 55 seconds in.
  gStageClock += s.rate * gFrameSeconds;
  const StageBackdrop& backdrop = kBackdrops[s.scene - kFirstStageScene];
  if (gSimpleBackdrop) {
    DrawStarStreaks(backdrop.simpleRange, backdrop.simpleBase);
  } else {
    backdrop.draw();
  }
  DrawBombShards();
  // The boss is drawn under the player's shots, the visitors, the capsule and the ship.
  RunBossBlock(s);
  DrawPlayerShots();
  // The stage's enemy kinds and their waves, once they are in; then the kinds a test tool put into play.
  RunVisitors();
  RunCapsule(s);
  DrawPlayer();
  // The boss's shot kinds and the enemies' bullets, once they are in.
  DrawScorePanel();
  ShowGameOver();
  // Drawn last before the present, over the score panel too.
  if (s.sidePanels) DrawSidePanels();
  zoDraw::SetVSync(1);
  zoDraw::Present();

  // Everything from here changes state after the frame is shown, so the screen shows this frame's
  // moves only on the next frame.
  MovePlayer();
  // Scene 2 runs the bomb burst only while gShotsBArmed is 0; the other stages run it whenever it
  // is active.
  if (gBombBurstActive == 1 && (!s.burstNeedsDisarmed || gShotsBArmed == 0)) RunBombBurst();
  MoveBombShards();
  if (s.volley && gBombVolleyActive == 1) FireBombVolley();
  UpdatePlayerShots();
  // Only scenes 3, 5 and 6 fire the beams, and only on difficulty 3.
  if (s.beamsOnHard && gDifficulty == kHardDifficulty) {
    FireBeamsOnSzak6D();
    FireBeamsOnSzak6E();
    FireBeamsOnSzak13A();
    FireBeamsOnSzak13B();
  }
  // The homing movers run every frame, whether or not fire is held.
  CallEach(kHomesByScene[s.scene - kFirstStageScene]);
  if (s.fireBlock && gFireHeld == 1) {
    // Speed mode 1 fires pool B and mode 2 fires pool A; in mode 0 no shots fire, but the launches
    // below still run.
    if (gSpeedMode == 1) FirePlayerShotsB();
    if (gSpeedMode == 2) FirePlayerShotsA();
    CallEach(kEnemyLaunches);
    // The boss lock-on sits between the enemy launches and the boss launches.
    LockOnBosses();
    CallEach(kBossLaunches);
  }
  // Only scene 3 runs the play timer, after everything else in the frame.
  if (s.playTimer) UpdatePlayTimer();
}

// Each scene function runs its own fixed row of kStages.
void SceneStage2() { RunStageFrame(StageSceneOf(2)); }
void SceneStage3() { RunStageFrame(StageSceneOf(3)); }
void SceneStage4() { RunStageFrame(StageSceneOf(4)); }
void SceneStage5() { RunStageFrame(StageSceneOf(5)); }
void SceneStage6() { RunStageFrame(StageSceneOf(6)); }
void SceneStage7() { RunStageFrame(StageSceneOf(7)); }
void SceneStage8() { RunStageFrame(StageSceneOf(8)); }
void SceneStage9() { RunStageFrame(StageSceneOf(9)); }
