/*
 * Starts the program and drives its main loop. StartGame resets the shared globals, claims the
 * single-instance lock, opens the window and loads the assets. GameMain then repeats
 * RunMainLoopPass until it returns false. Each pass does one of three things: it hands one window
 * event to WindowProc, it blocks while the app is inactive, or it runs an idle pass. An idle pass
 * measures the frame time, then either steps a scene wipe or runs the current scene behind the
 * frame gate, and then keeps the scene-changed flag, the blink and the click state.
 */
#include "shell/app.h"

#include <cstdarg>
#include <cstdio>

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "platform/clock.h"
#include "platform/instance.h"
#include "platform/window.h"
#include "shell/assets.h"
#include "shell/input.h"
#include "shell/scenes.h"

uint32_t gActive = 0, gAppFlags = 0, gFullScreenWindow = 0;
uint32_t gBlink = 1, gBlinkTime = 0;
std::string gMutexName;

namespace {

// Without this bit, an inactive app blocks in WaitEvent instead of running frames.
constexpr uint32_t kKeepRunningInactive = 2;  // gAppFlags bit: frames go on in the background
constexpr uint32_t kBlinkOnMs = 1000;
constexpr uint32_t kBlinkOffMs = 200;
constexpr size_t kCommandLineLimit = 255;

FrameObserver gFrameObserver = nullptr;

// Only scene numbers 1 to kSceneCount have entries in gSceneTable; anything else, including
// Scene::None, runs no scene.
bool SceneValid(Scene scene) { return SceneNumber(scene) >= 1 && SceneNumber(scene) <= kSceneCount; }

}  // namespace

void SetFrameObserver(FrameObserver observer) { gFrameObserver = observer; }

void ResetSystemGlobals() {
  gMouseX = gMouseY = gMouseDX = gMouseDY = gPrevMouseX = gPrevMouseY = 0;
  gLButton = gRButton = gLClick = gRClick = gLDoubleClick = gRDoubleClick = 0;
  gLClickLatch = gRClickLatch = 0;
  gKeyCapture = gCapturedKey = gCaptureLButton = 0;
  gMouseButton = gLastMouseButton = 0;
  gKey = gLastKey = gTileOverlayKey = 0;
  gShiftToggle = gCountKey = gKeyUpCount = 0;
  gFrameSeconds = 0;
  gMutex = 0;
  gActive = 0;
  gFullScreenWindow = 0;
  gScene = gNextScene = gPrevScene = Scene::None;
  gSceneChanged = 0;
  gAppFlags = 0;
  gQuitState = 0;
  gCursorClipOption = 0;
  gMessageBoxUp = 0;
  gBlink = 1;
  gLastFrameTime = NowMs();
  gBlinkTime = NowMs() + kBlinkOnMs;
  gFullScreen = 1;
  gCursorShown = 1;
}

int CheckSingleInstance(const std::string& title) {
  gMutexName = title + ":ZoMutex";
  // Returns 0 when the lock is already held, leaving gMutex at the 0 that ResetSystemGlobals set.
  if (!plat::AcquireInstanceLock(gMutexName)) return 0;
  gMutex = 1;
  return 1;
}

void SetAppActive(uint32_t active) { gActive = active; }

void WriteDebugLog(const char* format, ...) {
  // The file is opened and closed on every call, appending one line; when it cannot be opened, the
  // message is dropped.
  FILE* file = std::fopen("DEBUG.TXT", "at");
  if (!file) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  std::fputs("\n", file);
  std::fclose(file);
}

bool RunMainLoopPass() {
  plat::Event event;
  // Only one event is handled per pass, and pending events always come before an idle frame.
  if (plat::PollEvent(event)) {
    if (event.type == plat::EventType::Quit) return false;
    WindowProc(event);
    return true;
  }
  if (gActive == 0 && (gAppFlags & kKeepRunningInactive) == 0) {
    plat::WaitEvent();  // frozen in the background
    return true;
  }

  // An idle pass.
  gFrameSeconds = static_cast<float>(NowMs() - gLastFrameTime) / 1000.0f;
  gLastFrameTime = NowMs();
  gMouseDX = gMouseX - gPrevMouseX;
  gMouseDY = gMouseY - gPrevMouseY;
  // The first scene set from Scene::None counts as a change, so its first run sees gSceneChanged
  // at 1.
  if (gPrevScene == Scene::None && gScene != Scene::None) {
    gSceneChanged = 1;
    gPrevScene = gScene;
  }

  bool ranScene = false;
  bool gateClosed = false;
  if (gWipeStep == 1) {
    zoDraw::Present();
    // While a wipe is at step 1 the scene does not run; once Present leaves gWipeStep at 0, the
    // pending scene becomes current.
    if (gWipeStep == 0) gScene = gNextScene;
  } else if (SceneValid(gScene)) {
    if (zoSystem::FrameGate()) {
      gSceneTable[SceneNumber(gScene)]();
      ranScene = true;
    } else {
      gateClosed = true;
    }
  }

  // gSceneChanged stays 1 until a pass actually runs the new scene, so a pass with a closed gate
  // or a wipe does not swallow it.
  if (gScene != gPrevScene) {
    gSceneChanged = 1;
    if (gClipWipeActive > 0) {
      zoDraw::SetClip(gSavedClip[0], gSavedClip[1], gSavedClip[2], gSavedClip[3]);
      gClipWipeActive = 0;
    }
  } else if (ranScene) {
    gSceneChanged = 0;
  }
  gPrevScene = gScene;

  // The signed difference keeps the test right when the millisecond count wraps. The blink is on
  // for 1000 ms and off for 200 ms.
  if (static_cast<int32_t>(NowMs() - gBlinkTime) >= 0) {
    gBlink = !gBlink;
    gBlinkTime = NowMs() + (gBlink ? kBlinkOnMs : kBlinkOffMs);
  }
  gPrevMouseX = gMouseX;
  gPrevMouseY = gMouseY;
  // Clicks are cleared only after a scene has run and could see them.
  if (ranScene) {
    gLClick = gRClick = gLDoubleClick = gRDoubleClick = 0;
    if (gFrameObserver) gFrameObserver();
  }

  // Between frames, rest until the gate is due or an event arrives instead of spinning on the gate.
  if (gateClosed)
    plat::WaitEventUntil(zoSystem::NextGateTicks());
  else if (!ranScene && gWipeStep != 1)
    plat::WaitEventUntil(plat::Counter() + gTicksPerFrame);
  return true;
}

bool StartGame(int argc, char** argv) {
  ResetSystemGlobals();
  if (!CheckSingleInstance(kGameTitle)) return false;
  gCommandLine.clear();
  for (int i = 1; i < argc; ++i) {
    if (i > 1) gCommandLine += ' ';
    gCommandLine += argv[i];
  }
  if (gCommandLine.size() > kCommandLineLimit) gCommandLine.resize(kCommandLineLimit);
  if (!plat::OpenWindow(kGameTitle)) return false;
  SeedRandFromClock();
  zoSystem::EnableIME(0);
  LoadAssets();
  zoSystem::ResetFrameTime();
  zoSystem::Activate(0);
  return true;
}

int GameMain(int argc, char** argv) {
  if (!StartGame(argc, argv)) return 0;
  while (RunMainLoopPass()) {
  }
  return 0;
}
