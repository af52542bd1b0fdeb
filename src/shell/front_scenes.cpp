/*
 * Shared pieces of the front scenes: their centred picture, a vsync present followed by a sleep,
 * and the default options.
 */
#include "shell/front_scenes.h"

#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "game/options.h"
#include "platform/clock.h"

namespace {
constexpr int kPictureX = 180, kPictureY = 60;
constexpr int kPictureWidth = 440, kPictureHeight = 480;
}  // namespace

void DrawFrontPicture(int32_t picture) {
  zoDraw::BltKeyed(kPictureX, kPictureY, picture, 0, 0, kPictureWidth, kPictureHeight);
}

void PresentAndRest(uint32_t ms) {
  zoDraw::SetVSync(1);
  zoDraw::Present();
  // The sleep after each present is what keeps these scenes slower than the stages.
  plat::SleepMs(ms);
}

void ResetOptions() {
  gSimpleBackdrop = 0;
  gMouseControl = 0;
  gKeyboardControl = 1;
  gBlendEffects = 1;
  gInvincible = 0;
  gSpeedMode = 0;
}
