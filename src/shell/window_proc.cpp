/*
 * Routes platform window events into the app's shared input and state globals. Key presses go
 * either to a pending key capture or to HandleKeyDown, which also acts on Escape, S and T. Key
 * releases clear only the slots still holding that key. Mouse events set held, click and latch
 * flags unless a key capture is running. Focus changes show or hide the cursor and clip or unclip
 * it.
 */
#include <cstring>

#include "engine/draw/present.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/options.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "player/continue_prompt.h"
#include "shell/app.h"
#include "shell/front_scenes.h"
#include "shell/input.h"

namespace {

// The cursor is invisible over the full-screen window unless a box is up.
void HideCursorOverWindow() {
  if (gFullScreen && !gMessageBoxUp) plat::SetCursorVisible(false);
}

// While a key capture is running, the key is only stored for it, so Escape, S and T do nothing
// then.
void KeyDown(uint32_t key) {
  if (gKeyCapture) {
    gCapturedKey = key;
  } else {
    HandleKeyDown(key);
  }
}

// Modes other than 0 and 2 pass every system key through, Alt included.
void SystemKeyDown(uint32_t key) {
  if (gAltKeyMode == 0) return;                     // every system key swallowed
  if (gAltKeyMode == 2 && key == vk::kAlt) return;  // only Alt swallowed
  KeyDown(key);
}

void KeyUp(uint32_t key) {
  // Each slot is cleared only if it still holds this key, so releasing an older key leaves a newer
  // held key alone.
  if (key == gKey) gKey = 0;
  if (key == gTileOverlayKey) gTileOverlayKey = 0;
  if (key == gCapturedKey) gCapturedKey = 0;
  if (key == vk::kShift) gShiftToggle ^= 1;
  if (key == gCountKey) gKeyUpCount += 1;
}

void SongEnded() {
  if (!gMidiOpen) return;
  gMidiStatus = zoSound::QueryMidiMode();
  // Notifies only when the queried mode string begins with "st".
  if (gMidiStatus.rfind("st", 0) == 0) zoSound::OnMidiNotify();
}

}  // namespace

// The switch runs even with the tile overlay up, so Escape, S and T act whether the key lands in
// gKey or gTileOverlayKey.
void HandleKeyDown(uint32_t virtualKey) {
  if (gTileOverlay) {
    gTileOverlayKey = virtualKey;
  } else {
    gKey = gLastKey = virtualKey;
  }
  switch (virtualKey) {
    case vk::kEscape:
      zoSound::StopMidi();
      zoSystem::Quit();
      break;
    case vk::Letter('S'):
      if (!gContinuePrompt) gPaused ^= 1;
      break;
    case vk::Letter('T'):
      zoSound::StopMidi();
      ResetOptions();
      ReturnToTitle();
      break;
    default: break;
  }
}

void WindowProc(const plat::Event& event) {
  using plat::EventType;
  const auto key = static_cast<uint32_t>(event.key);
  switch (event.type) {
    // Posts a Quit event; the Quit case below ignores it.
    case EventType::Destroyed: {
      plat::Event quit;
      quit.type = EventType::Quit;
      plat::PostEvent(quit);
      break;
    }
    case EventType::CloseRequest:
      // From 0 the state becomes 1 and Quit is called; at 2 or more Quit is skipped, but the
      // window is still destroyed.
      if (gQuitState == 0) gQuitState = 1;
      if (gQuitState < 2) zoSystem::Quit();
      plat::DestroyWindow();
      break;
    case EventType::Deactivate:
      SetAppActive(0);
      if (!gCursorShown) gCursorShown = 1;
      plat::SetCursorVisible(true);
      if (gCursorClipOption) zoSystem::UnclipCursor();
      break;
    case EventType::Activate:
      SetAppActive(1);
      zoSystem::ResetFrameTime();
      if (gCursorClipOption) zoSystem::ClipCursorToScreen();
      zoSystem::Activate(1);
      HideCursorOverWindow();
      break;
    case EventType::KeyDown: KeyDown(key); break;
    case EventType::KeyUp: KeyUp(key); break;
    case EventType::SysKeyDown: SystemKeyDown(key); break;
    case EventType::MouseMove:
      gMouseX = event.x;
      gMouseY = event.y;
      HideCursorOverWindow();
      break;
    case EventType::LButtonDown:
      // During key capture a left press only marks gCaptureLButton, and a right press is ignored.
      if (gKeyCapture) {
        gCaptureLButton = 1;
        break;
      }
      gLButton = gLClick = gLClickLatch = 1;
      gMouseButton = gLastMouseButton = 1;
      break;
    case EventType::LButtonUp:
      gLButton = 0;
      if (gMouseButton == 1) gMouseButton = 0;
      gCaptureLButton = 0;
      break;
    case EventType::LDoubleClick:
      if (!gKeyCapture) gLDoubleClick = 1;
      break;
    case EventType::RButtonDown:
      if (gKeyCapture) break;
      gRButton = gRClick = gRClickLatch = 1;
      gMouseButton = gLastMouseButton = 2;
      break;
    case EventType::RButtonUp:
      gRButton = 0;
      if (gMouseButton == 2) gMouseButton = 0;
      break;
    case EventType::RDoubleClick:
      if (!gKeyCapture) gRDoubleClick = 1;
      // The clip toggle runs even during key capture.
      if (gCursorClipOption) {
        if (zoSystem::IsCursorClipped()) {
          zoSystem::UnclipCursor();
        } else {
          zoSystem::ClipCursorToScreen();
        }
      }
      break;
    case EventType::SongEnded: SongEnded(); break;
    case EventType::RaiseRequest: plat::RaiseWindow(); break;
    case EventType::Quit: break;
  }
}
