#include "support/test_reset.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "enemies/visitors.h"
#include "engine/draw/colour_filter.h"
#include "engine/draw/picture_pack.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/present.h"
#include "engine/draw/row_effects.h"
#include "engine/draw/surface.h"
#include "engine/draw/tables.h"
#include "engine/draw/transition.h"
#include "engine/draw/tunnel.h"
#include "engine/joystick.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/sound/wave_format.h"
#include "engine/system.h"
#include "engine/text/text.h"
#include "engine/text/text_box.h"
#include "game/backdrop_records.h"
#include "game/bomb_shards.h"
#include "game/homing.h"
#include "game/input.h"
#include "game/lock_marker.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/pool_reset.h"
#include "game/power_up_item.h"
#include "game/scene.h"
#include "game/score.h"
#include "game/score_panel.h"
#include "game/ship_state.h"
#include "game/shot_pools.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "player/lock_on.h"
#include "player/ship.h"
#include "shell/app.h"
#include "shell/ending.h"
#include "shell/front_scenes.h"
#include "stages/backdrops.h"

namespace {

// The values some globals had when the test program started, and how to put each back.
class StartValues {
 public:
  template <typename... T>
  void Keep(T&... globals) {
    (KeepOne(globals), ...);
  }
  void Restore() const {
    for (const auto& restore : restores_) restore();
  }

 private:
  template <typename T>
  void KeepOne(T& global) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::vector<std::byte> bytes(sizeof(T));
      std::memcpy(bytes.data(), &global, sizeof(T));
      restores_.emplace_back([&global, bytes] { std::memcpy(static_cast<void*>(&global), bytes.data(), sizeof(T)); });
    } else {
      restores_.emplace_back([&global, start = global] { global = start; });
    }
  }

  std::vector<std::function<void()>> restores_;
};

// The pools are every row of the object resets' tables; the rest of the game's state, and the engine's, is
// named here. The engine's derived tables (pixel levels, sines, the tunnel) are not state: they are built
// again by what uses them, or cleared below.
StartValues TakeStartValues() {
  StartValues v;
  // The scene switch, the stage's clock and pause, options, mouse, score and panel.
  v.Keep(gScene, gPrevScene, gNextScene, gSceneChanged, gStageClock, gStageFrame, gPaused, gContinuePrompt, gTimerMode,
         gPlayTimeLeft, gPlayTimeOver, gGameOverSeconds);
  v.Keep(gSimpleBackdrop, gMouseControl, gKeyboardControl, gBlendEffects, gInvincible, gSpeedMode, gDifficulty);
  v.Keep(gCaptureLButton, gShiftToggle, gMouseX, gMouseY, gMouseDX, gMouseDY, gPrevMouseX, gPrevMouseY, gLButton,
         gRButton, gLClick, gRClick, gLDoubleClick, gRDoubleClick, gLClickLatch, gRClickLatch, gCursorClipOption);
  v.Keep(gScore, gHiScore, gEnergy, gBombs, gGameMode, gGameSubMode, gPanelText);
  // The ship, its weapons, bomb, capsule and lock-on area; the keys it reads.
  v.Keep(gPlayerX, gPlayerY, gPlayerVX, gPlayerVY, gPlayerBankFrame, gPlayerBankDir, gPlayerAlive, gPlayerRespawning,
         gRespawnTimer);
  v.Keep(gShotsAFrame, gShotsBFrame, gBombVolleyFrame, gBombVolleyActive, gShotsAArmed, gShotsBArmed, gMuzzleFlashA,
         gMuzzleFlashB, gFireHeld, gBombBurstActive, gBombBurstFrame, gBeamStreamTimers);
  v.Keep(gPowerUp, gSideShots, gPowerUpCount, gLockAreaX, gLockAreaY, gLockSpareA, gLockSpareB);
  v.Keep(gPlayerKeys, gLaunchShip1, gLaunchShip2, gTimeOverZoom);
  // The backdrops' strips and passing pictures, the front scenes and the main loop.
  v.Keep(gStripsBback1s, gStripsBback2s, gStripsBback3s, gStripsBback6s, gStripsScene4, gStripsScene7, gStripsWideA,
         gStripsWideB, gPassingPictureA, gPassingPictureB, gPassingPictureC);
  v.Keep(gTitleFrame, gOverLabelHeight, gActive, gAppFlags, gFullScreenWindow, gBlink, gBlinkTime, gMutexName);
  // Picture and sound handles: the catalogue's, the ones loaded after it, and those nothing loads.
  for (const PictureEntry& entry : kPictureCatalogue) v.Keep(*entry.handle);
  for (const PictureEntry& entry : kPicturesAfterCatalogue) v.Keep(*entry.handle);
  v.Keep(gImgPassingPictureA, gImgPassingPictureB, gImgPassingPictureC, gImgWideBackdropA, gImgWideBackdropB,
         gImgSideStripLeft, gImgSideStripRight, gImgLaunchShip1, gImgLaunchShip2, gSndShot, gSndBom);
  // The engine: waits, keys and window flags, paths, the frame clock.
  v.Keep(gWaits, gKey, gLastKey, gMouseButton, gLastMouseButton, gKeyCapture, gCapturedKey, gCountKey, gKeyUpCount,
         gAltKeyMode, gImeEnabled, gKeyStrokeState, gKeyStrokeFound, gCursorClipped, gMessageBoxUp, gCursorShown,
         gErrorFlag, gQuitDone, gQuitState, gFullScreen, gMutex, gWindowX, gWindowY, gAppPath, gDataRoot, gCommandLine);
  v.Keep(gFrameRate, gCounterFrequency, gTicksPerFrame, gCounterBase, gCounterNow, gHasPerfCounter, gPreferTimeGetTime,
         gFrameLimiter, gLastGateTime, gLastFrameTime, gStartTime, gFrameSeconds);
  // Drawing: the screen, clip and pixel format, wipes and overlays, the frame rate, the picture pack.
  v.Keep(gScreenWidth, gScreenHeight, gBitsPerPixel, gFallbackBits, gClipLeft, gClipTop, gClipRight, gClipBottom,
         gLoadColorKey, gLoadCornerKey, gStretchSupported);
  v.Keep(gRedShift, gGreenShift, gBlueShift, gRedMax, gGreenMax, gBlueMax, gRgb5Shifts, gChannelMasks, gHalfMask,
         gWhitePixel, gRowEffectState, gRowBlitKeyed, gRowBlitOpaque);
  v.Keep(gWipeKind, gWipeCounter, gWipeStep, gWipeSteps, gTileOverlay, gTileOverlayKey, gVSync, gClipWipeActive,
         gSavedClip, gWipeTilePicture, gOverlayPicture, gOverlayTiles, gOverlayLength, gOverlayScroll, gOverlayTileX,
         gOverlayTileY, gClipWipeDirection, gClipWipeKind, gClipWipeSize, gClipWipeSpeed);
  v.Keep(gFpsFrames, gFps, gFpsMax, gFpsMin, gPackPath, gLightTrailNoisePosition, gTunnelTexWidth, gTunnelTexHeight,
         gTunnelWidth, gTunnelHeight);
  // Text.
  v.Keep(gTextBoxes, gTextBoxCount, gTextBoxCopy, gTextRevealed, gTextRevealTimer, gLogFont, gFont, gTextDC, gBackDC,
         gTextHeight, gTextColor, gTextBackColor, gFontList, gFontCount, gTextRect);
  // Sound and music, pads.
  v.Keep(gSoundAvailable, gSoundReloading, gSoundSlot, gPrimaryFormat, gMidiOpen, gMidiLoop, gMidiFinished, gMidiStatus,
         gSoundPackPath);
  v.Keep(gJoyInfo, gJoyCentreX, gJoyCentreY, gJoyPads);
  return v;
}

const StartValues& Start() {
  static const StartValues start = TakeStartValues();
  return start;
}

// Every record as the program starts with it, what the game's own resets keep included.
void ClearPools(std::span<const PoolRow> rows) {
  for (const PoolRow& row : rows) {
    std::visit(
        [](auto pool) {
          for (auto& record : pool) record = {};
        },
        row.pool);
  }
}

class FreshStateForEachTest : public testing::EmptyTestEventListener {
  // Before any test has run, while every global still holds its start value.
  void OnTestProgramStart(const testing::UnitTest&) override { Start(); }
  // Before the fixture is made, so its set-up starts from the fresh state.
  void OnTestStart(const testing::TestInfo&) override { ResetForTest(); }
};

const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEachTest);
  return true;
}();

}  // namespace

void ResetForTest() {
  // What the engine and the platform hold goes first, while the flags that say what is held still say it.
  zoSound::StopMidi();
  zoSound::CloseMidi();
  zoSound::ResetObjects();
  plat::SetAudioDeviceMissing(true);  // closes the device and every voice
  plat::SetAudioDeviceMissing(false);
  plat::music::UseSynth(nullptr);
  plat::music::TraceCommands(false);
  plat::music::TakeTrace();
  zoDraw::ReleaseText();
  zoDraw::Release();
  zoDraw::ClearLevelTables();
  plat::ReleaseFonts();
  ClearVisitors();
  SetFrameObserver(nullptr);
  plat::Shutdown();
  plat::Init(plat::Backend::Headless);

  Start().Restore();
  SeedRand(1);  // the generator's state before anything seeds it
  ClearPools(ResetRowsA());
  ClearPools(ResetRowsB());
}
