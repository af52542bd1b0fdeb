/*
 * Holds the scene switch and the second stage's play timer. ChangeScene either leaves the change
 * to the end of the wipe-out through gNextScene, or switches at once and arms the transition
 * counters. UpdatePlayTimer ticks on the end of wait 1 and takes one from the time left on each
 * tick. Once time is over, by reaching zero or by the energy running out, the next end of wait 1
 * returns to the title.
 */
#include "game/scene.h"

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/score.h"

Scene gScene = Scene::None, gPrevScene = Scene::None, gNextScene = Scene::None;
int32_t gSceneChanged = 0;

float gStageClock = 0;
int32_t gStageFrame = 0;

uint32_t gPaused = 0;
uint32_t gContinuePrompt = 0;

int32_t gTimerMode = 0, gPlayTimeLeft = 0, gPlayTimeOver = 0;
float gGameOverSeconds = 0;

void ChangeScene(Scene target, int kind, int steps) {
  gWipeKind = kind;
  gWipeSteps = steps;
  if (kind == 0) {
    gNextScene = target;
    zoDraw::StartWipeOut();
    return;
  }
  if (kind != 13) zoDraw::Snapshot(1, 0, 0, gScreenWidth, gScreenHeight);
  gScene = target;
  // Clearing gPrevScene makes the target scene be entered anew rather than carry on.
  gPrevScene = Scene::None;
  gWipeCounter = gWipeSteps;
  gWipeStep = -1;
}

void ReturnToTitle() {
  gScene = Scene::Title;
  gPrevScene = Scene::None;
}

void UpdatePlayTimer() {
  if (zoSystem::IsWaitOver(1)) {
    if (gPlayTimeOver || gTimerMode != 1) {
      ReturnToTitle();
    } else {
      gPlayTimeLeft -= 1;
      if (gPlayTimeLeft == 0) {
        gPlayTimeOver = 1;
        zoSound::StopMidi();
        zoSystem::SetWait(1, 3000);
      } else {
        zoSystem::SetWait(1, 1000);
      }
    }
  }
  if (gPlayTimeOver == 0 && gTimerMode == 1 && gEnergy <= 0) {
    gGameOverSeconds += gFrameSeconds;
    gPlayTimeOver = 1;
    zoSound::StopMidi();
    zoSystem::SetWait(1, 9000);
  }
  if (gGameOverSeconds >= 30) {
    gGameOverSeconds = 0;
    ReturnToTitle();
  }
}
