// One frame of a stage scene, the same for all eight stages, and the values in which the stages differ.
#pragma once
#include <cstdint>

#include "game/bosses.h"
#include "player/power_up.h"
#include "stages/boss_defeat.h"

struct StageScene {
  int32_t scene;
  float rate;                       // stage clock units per second
  const char* music;                // looped; nullptr: the stage is silent
  bool musicOnEntry;                // started on the scene's first frame instead of on stage frame 1
  bool countsFrames;                // gStageFrame advances (and starts the music)
  bool clearsPauseOnEntry;          // the first frame clears the pause, the prompt and the timer mode
  Boss boss;
  float bossFrom, bossTo;           // the boss block runs while bossFrom < clock < bossTo
  float timeOut;                    // from here on the boss's energy is forced to 0
  float attackGate;                 // the boss attacks while 0 < energy < gate
  int32_t counterWrap[3];           // on difficulty 1, 2, 3
  const int32_t* bossPicture;       // the stand-in boss's body
  int bossWidth, bossHeight;
  int32_t continueBombs;
  ClockWindow lastCapsuleWindow;
  bool capsuleMovesFirst;
  bool burstNeedsDisarmed;          // the shard burst runs only while the weapons are disarmed
  bool volley;                      // the bomb volley runs
  bool beamsOnHard;                 // the homing beams fire on difficulty 3
  bool fireBlock;                   // the stage's own fire and launch block while gFireHeld is 1
  bool playTimer;                   // the play timer ends the frame
  bool sidePanels;                  // the side panels lie over everything
};

// The eight stages, indexed by scene number (entries 0, 1 and 10 onwards are unused).
const StageScene& StageSceneOf(int scene);

// One call of a stage scene function.
void RunStageFrame(const StageScene& stage);

// The number of frames of the stage (scenes 2, 3, 5, 6 and 8) runs to this value and starts again at 0.
constexpr int32_t kStageFrameWrap = 100999999;
