// Word-wrapped text in a rectangle: where lines break and what the measured rectangle is.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text.h"
#include "platform/text_codec.h"
#include "support/text_fixture.h"

namespace {

using TextRectTest = OpenTextTest;

struct WrapCase {
  const char* utf8;
  int width;  // of the rectangle
  int lines;
  int widest;  // pixels
};

TEST_F(TextRectTest, MeasuresWrappedLines) {
  const WrapCase cases[] = {
      {"HELLO", 200, 1, 5 * kHalfWidth},
      {"", 200, 0, 0},
      {"AB\nCD\n", 200, 2, 2 * kHalfWidth},
      {"AB\r\n\nCD", 200, 3, 2 * kHalfWidth},
      {"ONE TWO THREE", 8 * kHalfWidth, 2, 7 * kHalfWidth},         // "ONE TWO" / "THREE"
      {"ONE   TWO", 4 * kHalfWidth, 2, 3 * kHalfWidth},             // the spaces at the break vanish
      {"LONGERWORD X", 4 * kHalfWidth, 2, 10 * kHalfWidth},         // a word stays whole and passes the edge
      {"あいうえおかきくけこ", 4 * kFullWidth, 3, 4 * kFullWidth},  // Japanese breaks between any two characters
      {"AB あいう", 4 * kFullWidth, 2, 3 * kHalfWidth + 2 * kFullWidth},
  };
  for (const WrapCase& c : cases) {
    const std::string text = plat::Utf8ToCp932(c.utf8);
    const int height = zoDraw::MeasureTextRect(10, 20, 10 + c.width, 500, text.c_str());
    EXPECT_EQ(height, 12 * c.lines) << c.utf8;
    EXPECT_EQ(gTextRect.left, 10);
    EXPECT_EQ(gTextRect.top, 20);
    EXPECT_EQ(gTextRect.right, 10 + c.widest) << c.utf8;
    EXPECT_EQ(gTextRect.bottom, 20 + height);
  }
}

TEST_F(TextRectTest, DrawsAlignedAndCutToTheRectangle) {
  zoDraw::SetTextColors(0xFFFFFF, 0x800000, 0);  // the opaque band shows where each line lies
  EXPECT_EQ(zoDraw::DrawTextRect(100, 100, 160, 118, "AB\nCD\nEF", 2), 36);
  Box ink = InkBox();
  EXPECT_EQ(ink.left, 160 - 2 * kHalfWidth);
  EXPECT_EQ(ink.right, 160);
  EXPECT_EQ(ink.top, 100);
  EXPECT_EQ(ink.bottom, 118);  // the second line is cut at the bottom edge, the third not drawn

  zoDraw::Clear(0);
  zoDraw::DrawTextRect(100, 100, 160, 200, "AB", 1);
  ink = InkBox();
  EXPECT_EQ(ink.left, 100 + (60 - 2 * kHalfWidth) / 2);
  EXPECT_EQ(ink.right, ink.left + 2 * kHalfWidth);

  zoDraw::Clear(0);
  EXPECT_EQ(zoDraw::DrawTextRect(100, 100, 160, 200, "AB", 3), 0);
  zoDraw::DrawTextRect(100, 100, 112, 200, "ABCDEF", 0);  // one word wider than the rectangle
  ink = InkBox();
  EXPECT_EQ(ink.left, 100);
  EXPECT_EQ(ink.right, 112);
}

}  // namespace
