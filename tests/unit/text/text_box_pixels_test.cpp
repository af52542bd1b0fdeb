// What the text boxes put on the back buffer: characters, shadows, hanging characters, the typewriter's reveal
// and the smooth box's blend with the picture beneath.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/surface.h"
#include "engine/system.h"
#include "engine/text/text_box.h"
#include "platform/text_codec.h"
#include "support/text_fixture.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kShadow = 0x4208;  // COLORREF 0x404040

class TextBoxPixelsTest : public OpenTextTest {
 protected:
  void SetUp() override {
    OpenTextTest::SetUp();
    if (IsSkipped()) return;
    if (zoDraw::ObjectView(2).pixels == nullptr || zoDraw::ObjectView(3).pixels == nullptr) {
      GTEST_SKIP() << "no font layer surfaces";
    }
  }
  // Whether any pixel of the box differs from the canvas.
  bool InkIn(int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (At(x, y) != canvas_) return true;
      }
    }
    return false;
  }
};

TEST_F(TextBoxPixelsTest, CharactersAndShadowsLandInsideTheBox) {
  zoDraw::DrawTextBox(100, 100, 400, 300, "AB\nCD", 0x0104);
  EXPECT_GT(Count(kWhite), 20);
  EXPECT_GT(Count(kShadow), 20);
  EXPECT_EQ(Count(kWhite) + Count(kShadow) + Count(0), 800 * 600);
  const Box ink = InkBox();
  EXPECT_GE(ink.left, gTextBoxes[0].left);
  EXPECT_GE(ink.top, gTextBoxes[0].top);
  EXPECT_LE(ink.right, gTextBoxes[0].right);
  EXPECT_LE(ink.bottom, gTextBoxes[0].bottom);
  EXPECT_TRUE(InkIn(100, 116, 120, 133));  // the second line, 16 pixels down
}

TEST_F(TextBoxPixelsTest, HangingFullStopIsDrawnPastTheEdge) {
  zoDraw::DrawTextBox(100, 100, 127, 300, plat::Utf8ToCp932("AAAA。B").c_str(), 0);
  EXPECT_TRUE(InkIn(124, 100, 130, 112));  // "。" sits in the lower left of its cell, past the edge at 127
  EXPECT_TRUE(InkIn(100, 112, 106, 124));  // "B" on the next line
  zoDraw::Clear(0);
  zoDraw::DrawTextBox(100, 100, 127, 300, plat::Utf8ToCp932("AAAAあB").c_str(), 0);
  EXPECT_FALSE(InkIn(124, 100, 136, 112));
  EXPECT_TRUE(InkIn(100, 112, 112, 124));  // "あ" moved down
}

TEST_F(TextBoxPixelsTest, PrepareLeavesTheBackBufferAndTheTypewriterRevealsIt) {
  zoDraw::PrepareTextBox(100, 100, 400, 300, "ABCDEFGHIJ", 0);
  EXPECT_EQ(InkBox().right, -1);
  gFrameSeconds = 0.25f;
  for (int call = 1; call <= 4; ++call) zoDraw::TypeText(0.5f);
  EXPECT_EQ(InkBox().right, -1);
  zoDraw::TypeText(0.5f);  // two intervals have passed: the first character shows
  Box ink = InkBox();
  EXPECT_GE(ink.left, 100);
  EXPECT_LE(ink.right, 106);
  while (zoDraw::TypeText(0.5f) == 0) {
  }
  ink = InkBox();
  EXPECT_GT(ink.right, 100 + 9 * kHalfWidth);
}

TEST_F(TextBoxPixelsTest, SmoothTextBlendsWithThePictureBeneath) {
  constexpr uint16_t kBlue = 0x0010;
  zoDraw::EndText();
  zoDraw::Clear(kBlue);
  canvas_ = kBlue;
  zoDraw::BeginSmoothText(1, 12);
  zoDraw::SetTextColors(0xFFFFFF, 0, 1);
  zoDraw::DrawSmoothTextBox(100, 100, 400, 300, plat::Utf8ToCp932("ZANTOREX 文字").c_str(), 0);
  zoDraw::EndSmoothText();
  const Box ink = InkBox();
  ASSERT_GT(ink.right, 0);
  EXPECT_GE(ink.left, 100);
  EXPECT_GE(ink.top, 100);
  EXPECT_LE(ink.bottom, 112);  // characters of the asked height
  EXPECT_LE(ink.right, gTextBoxes[0].right);
  int mixed = 0;
  for (int y = ink.top; y < ink.bottom; ++y) {
    for (int x = ink.left; x < ink.right; ++x) {
      const uint16_t p = At(x, y);
      if (p == kBlue) continue;
      // At least a level of 31 / 8 in every channel, so the keyed copy keeps every written pixel.
      EXPECT_GE(p >> 11, 3);
      EXPECT_GE((p >> 6) & 31, 3);
      EXPECT_GE(p & 31, 3);
      mixed += p != kWhite && (p & 0x1F) != (p >> 11);  // blue beneath shows through the edges
    }
  }
  EXPECT_GT(mixed, 10);
  zoDraw::BeginText(1, 12, 0, 0, 0, 0);
}

TEST_F(TextBoxPixelsTest, ReductionStaysOnItsSurfaces) {
  const zoDraw::PixelView strip = zoDraw::ObjectView(3), layer = zoDraw::ObjectView(2);
  for (int y = 0; y < strip.height; ++y) std::fill(strip.Row(y), strip.Row(y) + strip.width, 0xFFFF);
  for (int y = 0; y < layer.height; ++y) std::fill(layer.Row(y), layer.Row(y) + layer.width, 0);
  // Source rectangles far larger than the strip, and starting before it, are cut to it.
  EXPECT_EQ(zoDraw::ReduceTextStrip(700, 500, 0, 0, 5000, 5000), 1);
  EXPECT_EQ(zoDraw::ReduceTextStrip(-50, -50, -7, -9, 400, 400), 1);
  EXPECT_EQ(zoDraw::ReduceTextStrip(10, 10, 0, 0, -40, 40), 1);  // nothing to do
  EXPECT_EQ(layer.Row(599)[799], 0xFFDF);                        // white with its green put back as a five-bit level
  EXPECT_NE(layer.Row(0)[0], 0);
  EXPECT_EQ(layer.Row(300)[300], 0);

  // The clip rectangle cuts the reduction: a cut at the left or top moves the source start with it.
  for (int y = 0; y < layer.height; ++y) std::fill(layer.Row(y), layer.Row(y) + layer.width, 0);
  zoDraw::SetClip(200, 150, 260, 400);
  EXPECT_EQ(zoDraw::ReduceTextStrip(100, 100, 0, 0, 400, 400), 1);
  const Box written = [&] {
    Box box;
    for (int y = 0; y < layer.height; ++y) {
      for (int x = 0; x < layer.width; ++x) {
        if (layer.Row(y)[x] == 0) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }();
  EXPECT_EQ(written.left, 200);
  EXPECT_EQ(written.top, 150);
  EXPECT_EQ(written.right, 260);
  EXPECT_EQ(written.bottom, 300);
}

}  // namespace
