// Text box layout, the typewriter and the smooth box's layout, on the pinned Gothic face at 12 pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/system.h"
#include "engine/text/text_box.h"
#include "platform/text_codec.h"
#include "support/text_fixture.h"

void PrintTo(const TextRect& r, std::ostream* out) {
  *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

class TextBoxTest : public OpenTextTest {
 protected:
  static void Box(const char* utf8, int right, int style = 0, int bottom = 300) {
    zoDraw::DrawTextBox(100, 100, right, bottom, plat::Utf8ToCp932(utf8).c_str(), style);
  }
};

TEST_F(TextBoxTest, LineFeedsStartNewLinesAndHaveNoRectangle) {
  Box("AB\nC", 400);
  ASSERT_EQ(gTextBoxCount, 4);
  EXPECT_EQ(gTextBoxes[1], (TextRect{100, 100, 106, 112}));
  EXPECT_EQ(gTextBoxes[2], (TextRect{106, 100, 112, 112}));
  EXPECT_EQ(gTextBoxes[3], (TextRect{100, 112, 106, 124}));
  EXPECT_EQ(gTextBoxes[0], (TextRect{100, 100, 118, 124}));  // one more character's width of room
  Box("A\n\nB", 400);
  ASSERT_EQ(gTextBoxCount, 3);
  EXPECT_EQ(gTextBoxes[2].top, 124);
}

TEST_F(TextBoxTest, BoxNarrowerThanACharacterDrawsNothing) {
  Box("ABC", 105, 0, 1 << 30);
  EXPECT_EQ(gTextBoxCount, 1);
  EXPECT_EQ(gTextBoxes[0], (TextRect{100, 100, 100, 100}));
}

TEST_F(TextBoxTest, HangingCharacterStaysOnItsLine) {
  // Four letters fill the line to 124; a "。" there passes the edge at 130 and hangs; "B" starts the next line.
  Box("AAAA。B", 130);
  ASSERT_EQ(gTextBoxCount, 6);
  EXPECT_EQ(gTextBoxes[5], (TextRect{100, 112, 106, 124}));
  // "あ" in the same place moves to the next line, and "B" follows it there.
  Box("AAAAあB", 130);
  ASSERT_EQ(gTextBoxCount, 7);
  EXPECT_EQ(gTextBoxes[5], (TextRect{100, 112, 112, 124}));
  EXPECT_EQ(gTextBoxes[6], (TextRect{112, 112, 118, 124}));
}

TEST_F(TextBoxTest, StyleAddsSpacingShadowAndStrokes) {
  Box("A\nB", 400, 0x0104);
  ASSERT_EQ(gTextBoxCount, 3);
  EXPECT_EQ(gTextBoxes[1], (TextRect{100, 100, 107, 113}));  // the shadow adds a pixel each way
  EXPECT_EQ(gTextBoxes[2].top, 116);                         // lines 4 pixels further apart
  Box("A", 400, kStyleBoldRight | kStyleBoldDown);
  EXPECT_EQ(gTextBoxes[1], (TextRect{100, 100, 107, 113}));
}

TEST_F(TextBoxTest, BottomEdgeStopsTheText) {
  Box("A\nB\nC\nD", 400, 0, 136);  // the third line would end at 136: it is not laid out
  EXPECT_EQ(gTextBoxCount, 3);
}

TEST_F(TextBoxTest, DarkColoursAreLifted) {
  zoDraw::SetTextColors(0x000000, 0x0F0F0F, 1);
  Box("A", 400);
  EXPECT_EQ(gTextColor, 0x101010u);
  EXPECT_EQ(gTextBackColor, 0x101010u);
  zoDraw::SetTextColors(0x100000, 0x000F10, 1);
  Box("A", 400);
  EXPECT_EQ(gTextColor, 0x100000u);
  EXPECT_EQ(gTextBackColor, 0x000F10u);
}

TEST_F(TextBoxTest, LongTextStopsAtTheTableSize) {
  const std::string text(5000, 'A');
  zoDraw::DrawTextBox(0, 0, 800, 600, text.c_str(), 0);
  EXPECT_EQ(gTextBoxCount, kTextBoxRects);
  EXPECT_EQ(gTextBoxes[kTextBoxRects - 1].top, (kTextBoxRects - 2) / 133 * 12);  // 133 letters to a line
}

TEST_F(TextBoxTest, LoneLeadByteAtTheEndIsOneCharacter) {
  zoDraw::DrawTextBox(100, 100, 400, 300, "AB\x82", 0);
  ASSERT_EQ(gTextBoxCount, 4);
  EXPECT_EQ(gTextBoxes[3].left, 112);
}

TEST_F(TextBoxTest, TypewriterShowsOneCharacterPerInterval) {
  zoDraw::PrepareTextBox(100, 100, 400, 300, "ABCDEFGHIJ", 0);
  EXPECT_EQ(gTextBoxCopy, 1u);
  ASSERT_EQ(gTextBoxCount, 11);
  gFrameSeconds = 0.25f;  // two frames to the interval of 0.5 s
  std::vector<int> revealed;
  int firstDone = 0;
  for (int call = 1; call <= 30 && firstDone == 0; ++call) {
    if (zoDraw::TypeText(0.5f) == 1) firstDone = call;
    revealed.push_back(gTextRevealed);
  }
  // The first character is copied by the first call after two intervals (four frames): gTextRevealed is 2.
  EXPECT_EQ(revealed[3], 2);
  EXPECT_EQ(revealed[2], 1);
  // Twelve intervals after the prepare call the whole box shows and the call returns 1 from then on.
  EXPECT_EQ(firstDone, 25);
  EXPECT_EQ(zoDraw::TypeText(0.5f), 1);

  zoDraw::PrepareTextBox(100, 100, 400, 300, "ABC", 0);
  EXPECT_EQ(gTextRevealed, 0);
  EXPECT_EQ(zoDraw::TypeText(0), 1);
  EXPECT_EQ(gTextRevealed, 5);
}

TEST_F(TextBoxTest, SmoothBoxLaysOutAtHalfTheDoubledSize) {
  zoDraw::EndText();
  zoDraw::BeginSmoothText(1, 12);
  EXPECT_EQ(gTextHeight, 24);
  zoDraw::SetTextColors(0xFFFFFF, 0, 1);
  zoDraw::DrawSmoothTextBox(100, 100, 400, 300, plat::Utf8ToCp932("AB\nあ").c_str(), 0);
  ASSERT_EQ(gTextBoxCount, 4);
  EXPECT_EQ(gTextBoxes[1], (TextRect{100, 100, 106, 112}));
  EXPECT_EQ(gTextBoxes[2], (TextRect{106, 100, 112, 112}));
  EXPECT_EQ(gTextBoxes[3], (TextRect{100, 112, 112, 124}));
  // A character too wide for the box can never be laid out: the box stops instead of looping.
  zoDraw::DrawSmoothTextBox(100, 100, 104, 1 << 30, "ABC", 0);
  EXPECT_EQ(gTextBoxCount, 1);
  zoDraw::EndSmoothText();
  zoDraw::BeginText(1, 12, 0, 0, 0, 0);
}

}  // namespace
