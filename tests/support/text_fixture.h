// Fixtures for drawing tests: a headless engine with an 800x600 back buffer; for text, the Gothic face pinned to
// one font file so that text tests see the same pixels on every machine (they skip when it is not installed).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/draw/surface.h"
#include "engine/text/text.h"
#include "platform/font.h"
#include "platform/headless.h"
#include "support/headless_fixture.h"

// VL Gothic (fonts-vlgothic): at a 12-pixel cell every half-width character is 6 pixels wide, every
// full-width one 12, the ascent 10.
constexpr char kPinnedGothic[] = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
constexpr int kHalfWidth = 6;
constexpr int kFullWidth = 12;

// The back buffer cleared to `canvas`.
class CanvasTest : public HeadlessTest {
 protected:
  explicit CanvasTest(uint16_t canvas = 0) : canvas_(canvas) {}
  void SetUp() override {
    HeadlessTest::SetUp();
    zoDraw::Screen(800, 600, 2);
    zoDraw::Clear(canvas_);
  }

  static uint16_t At(int x, int y) { return zoDraw::BackBufferView().Row(y)[x]; }

  static int Count(uint16_t pixel) {
    const zoDraw::PixelView view = zoDraw::BackBufferView();
    int n = 0;
    for (int y = 0; y < view.height; ++y)
      n += static_cast<int>(std::count(view.Row(y), view.Row(y) + view.width, pixel));
    return n;
  }

  // The box around every pixel that differs from the canvas; right and bottom are -1 when there is none.
  struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  };
  Box InkBox() const {
    const zoDraw::PixelView view = zoDraw::BackBufferView();
    Box box;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) {
        if (view.Row(y)[x] == canvas_) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
    return box;
  }

  uint16_t canvas_;
};

// Text calls ready, on a black canvas.
class TextTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    if (!plat::PinFontFile(plat::FaceKind::Gothic, kPinnedGothic)) {
      GTEST_SKIP() << "font " << kPinnedGothic << " is not installed";
    }
    zoDraw::InitText();
  }
  void TearDown() override { zoDraw::ReleaseText(); }
};

// A text open in 12-pixel Gothic, white, transparent, with a grey shadow colour.
class OpenTextTest : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    if (IsSkipped()) return;
    zoDraw::BeginText(1, 12, 0, 0, 0, 0);
    zoDraw::SetTextColors(0xFFFFFF, 0x404040, 1);
  }
  void TearDown() override {
    zoDraw::EndText();
    TextTest::TearDown();
  }
};
