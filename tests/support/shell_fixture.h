// The shell's tests run on the headless engine with every picture and sound loaded as at start-up, and look at
// the back buffer to see what a scene drew.
#pragma once
#include <gtest/gtest.h>

#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/backdrop_records.h"
#include "shell/app.h"
#include "shell/assets.h"
#include "support/headless_fixture.h"
#include "support/scene_print.h"

class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    LoadAssets();
    gSceneChanged = 0;
    gFrameSeconds = 0.0f;
    ParkStreaks();
  }
  void TearDown() override { zoDraw::Release(); }

  // Streaks standing still far above the field: they draw nothing and never restart.
  static void ParkStreaks() {
    for (StreakParticle& s : gStarStreaks) s = {.frame = 0, .x = 0, .y = -1000, .vx = 0, .speed = 0};
  }

  // Whether the back buffer shows the cell (left, top)-(right, bottom) of the picture keyed at (x, y): every
  // pixel of the cell that is not its colour key, as far as the clip rectangle lets it show. A cell of nothing
  // but key is never shown.
  static bool Shows(int x, int y, int handle, int left, int top, int right, int bottom) {
    return Compare(x, y, handle, left, top, right, bottom, false);
  }
  // The same on a black back buffer: every pixel of the cell's rectangle, its key pixels black.
  static bool ShowsAlone(int x, int y, int handle, int left, int top, int right, int bottom) {
    return Compare(x, y, handle, left, top, right, bottom, true);
  }

 private:
  static bool Compare(int x, int y, int handle, int left, int top, int right, int bottom, bool alone) {
    const Surface* picture = zoDraw::ObjectSurface(handle);
    if (!picture) return false;
    const zoDraw::PixelView back = zoDraw::BackBufferView();
    int seen = 0;
    for (int v = top; v < bottom; ++v) {
      for (int u = left; u < right; ++u) {
        const uint16_t pixel = picture->Row(v)[u];
        const int bx = x + u - left, by = y + v - top;
        if (bx < gClipLeft || bx >= gClipRight || by < gClipTop || by >= gClipBottom) continue;
        if (pixel == picture->colorKey) {
          if (alone && back.Row(by)[bx] != 0) return false;
          continue;
        }
        if (back.Row(by)[bx] != pixel) return false;
        ++seen;
      }
    }
    return seen > 0;
  }

 protected:
  // Whether anything but black lies in the rectangle of the back buffer.
  static bool AnythingIn(int left, int top, int right, int bottom) {
    const zoDraw::PixelView back = zoDraw::BackBufferView();
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (back.Row(y)[x] != 0) return true;
      }
    }
    return false;
  }
};
