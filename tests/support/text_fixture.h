// A headless engine with an 800x600 back buffer cleared to 0 and the Gothic face pinned to one font file, so
// that text tests see the same pixels on every machine. Skips when the file is not installed.
#pragma once
#include <gtest/gtest.h>

#include "engine/draw/surface.h"
#include "engine/text/text.h"
#include "platform/font.h"
#include "support/headless_fixture.h"

// VL Gothic (fonts-vlgothic): at a 12-pixel cell every half-width character is 6 pixels wide, every
// full-width one 12, the ascent 10.
constexpr char kPinnedGothic[] = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
constexpr int kHalfWidth = 6;
constexpr int kFullWidth = 12;

class TextTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    if (!plat::PinFontFile(plat::FaceKind::Gothic, kPinnedGothic)) {
      GTEST_SKIP() << "font " << kPinnedGothic << " is not installed";
    }
    zoDraw::Screen(800, 600, 2);
    zoDraw::InitText();
    zoDraw::Clear(0);
  }
  void TearDown() override { zoDraw::ReleaseText(); }

  static uint16_t At(int x, int y) { return zoDraw::BackBufferView().Row(y)[x]; }

  // The box around every pixel that is not `background`; empty (right <= left) when there is none.
  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  };
  static Box InkBox(uint16_t background = 0) {
    const zoDraw::PixelView view = zoDraw::BackBufferView();
    Box box;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) {
        if (view.Row(y)[x] == background) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
    return box;
  }
};
