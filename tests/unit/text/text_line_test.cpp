// Text lines, the open text and its font, on the pinned Gothic face.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/draw/present.h"
#include "engine/draw/transition.h"
#include "engine/system.h"
#include "engine/text/text.h"
#include "platform/text_codec.h"
#include "support/text_fixture.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kDarkBlue = 0x0010;  // COLORREF 0x800000: blue 128

using TextLineTest = TextTest;

TEST_F(TextLineTest, PlainLineFillsExactlyItsCellWithDarkBlue) {
  const char* text = "STAFF ROLL";
  zoDraw::DrawTextLine(280, 180, text);
  const int right = 280 + kHalfWidth * static_cast<int>(std::strlen(text));
  int white = 0;
  for (int y = 170; y < 200; ++y) {
    for (int x = 270; x < right + 10; ++x) {
      const bool inCell = x >= 280 && x < right && y >= 180 && y < 192;
      const uint16_t p = At(x, y);
      if (inCell) {
        ASSERT_TRUE(p == kDarkBlue || p == kWhite) << x << "," << y;
        white += p == kWhite;
      } else {
        ASSERT_EQ(p, 0) << x << "," << y;
      }
    }
  }
  EXPECT_GT(white, 40);
  const Box ink = InkBox();
  EXPECT_EQ(ink.left, 280);
  EXPECT_EQ(ink.top, 180);
  EXPECT_EQ(ink.right, right);
  EXPECT_EQ(ink.bottom, 192);
}

TEST_F(TextLineTest, FrameRateMeterIsAPlainLineAtTheTopLeft) {
  gFps = gFpsMax = 0.0f;
  gFpsMin = 999.9f;
  gStartTime = NowMs() + 2000;  // no sample yet
  zoDraw::DrawFrameRate();
  const Box ink = InkBox();
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.top, 0);
  EXPECT_EQ(ink.bottom, 12);
  EXPECT_EQ(ink.right, kHalfWidth * static_cast<int>(std::strlen("0.0 fps ( max 0.0 / min 999.9 )")));
  EXPECT_EQ(At(0, 0), kDarkBlue);
}

TEST_F(TextLineTest, OpenTextUsesThePinnedFaceAndItsColours) {
  zoDraw::BeginText(1, 12, 0, 0, 0, 0);
  // Fontconfig may name the face by another path to the same file (Debian's fonts-japanese-gothic.ttf link).
  std::error_code error;
  EXPECT_TRUE(std::filesystem::equivalent(plat::FontFile(gFont), kPinnedGothic, error))
      << plat::FontFile(gFont) << " is not " << kPinnedGothic;
  EXPECT_EQ(gTextHeight, 12);
  EXPECT_STREQ(gLogFont.faceName, kGothicFaceName);
  EXPECT_EQ(gLogFont.charSet, kShiftJisCharSet);
  // A freshly opened text draws black on an opaque white, until its colours are set.
  zoDraw::TextOut(10, 10, "A");
  EXPECT_EQ(At(10, 10), 0xFFFF);
  zoDraw::SetTextColors(0x0000FF, 0, 1);  // red, transparent
  EXPECT_EQ(gTextColor, 0x0000FFu);
  zoDraw::TextOut(100, 10, "\x82\xA0");  // あ
  zoDraw::EndText();
  const Box ink = InkBox();
  EXPECT_EQ(ink.top, 10);
  EXPECT_LE(ink.bottom, 22);
  for (int y = 10; y < 22; ++y) {
    for (int x = 100; x < 100 + kFullWidth; ++x) EXPECT_TRUE(At(x, y) == 0 || At(x, y) == 0xF800);
  }
  // Outside an open text nothing is drawn.
  zoDraw::Clear(0);
  EXPECT_EQ(zoDraw::TextOut(10, 10, "A"), 0);
  EXPECT_EQ(InkBox().right, -1);
}

TEST_F(TextLineTest, LinesAreCutAtTheSurfaceEdges) {
  zoDraw::DrawTextLine(790, 594, "WIDE TEXT");
  zoDraw::DrawTextLine(-20, -5, "WIDE TEXT");
  const Box ink = InkBox();
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.top, 0);
  EXPECT_EQ(ink.right, 800);
  EXPECT_EQ(ink.bottom, 600);
  EXPECT_EQ(At(0, 6), kDarkBlue);  // the band of the second line ends at row 6
  EXPECT_EQ(At(0, 7), 0);
  EXPECT_EQ(At(799, 594), kDarkBlue);
}

TEST_F(TextLineTest, FormattedLineIsCutToItsBuffer) {
  const std::string longText(1000, 'A');
  zoDraw::PrintTextLine(0, 100, "%s", longText.c_str());
  EXPECT_EQ(At(799, 100), kDarkBlue);  // 255 characters of 6 pixels pass the right edge
  zoDraw::Clear(0);
  zoDraw::PrintTextLine(0, 100, "%d fps", 60);
  EXPECT_EQ(InkBox().right, 6 * kHalfWidth);
}

TEST_F(TextLineTest, BoldUnderlineAndTurnedText) {
  zoDraw::BeginText(1, 12, 0, 1, 0, 0);
  EXPECT_EQ(gLogFont.weight, 700);
  EXPECT_EQ(zoDraw::MeasureTextRect(0, 0, 800, 600, "ABCD"), 12);
  EXPECT_EQ(gTextRect.right, 4 * (kHalfWidth + 1));  // the bold smear widens each character by one pixel
  zoDraw::EndText();

  zoDraw::BeginText(1, 12, 0, 0, 0, 1);
  zoDraw::SetTextColors(0xFFFFFF, 0, 1);
  zoDraw::TextOut(50, 100, "    ");  // spaces: only the underline shows
  zoDraw::EndText();
  const zoDraw::PixelView view = zoDraw::BackBufferView();
  int underlineRow = -1;
  for (int y = 100; y < 112; ++y) {
    if (view.Row(y)[50] == kWhite) underlineRow = y;
  }
  ASSERT_GT(underlineRow, 100 + 10 - 1);  // below the baseline, inside the cell
  for (int x = 50; x < 50 + 4 * kHalfWidth; ++x) EXPECT_EQ(At(x, underlineRow), kWhite) << x;
  EXPECT_EQ(At(50 + 4 * kHalfWidth, underlineRow), 0);

  // Turned by 90 degrees the text runs up the screen from the cell's top-left corner.
  zoDraw::Clear(0);
  zoDraw::BeginText(1, 12, 90, 0, 0, 0);
  zoDraw::SetTextColors(0xFFFFFF, 0, 1);
  zoDraw::TextOut(300, 400, "HHHHHHHH");
  zoDraw::EndText();
  const Box ink = InkBox();
  EXPECT_GE(ink.left, 300);
  EXPECT_LE(ink.right, 312);
  EXPECT_GE(ink.top, 400 - 8 * kHalfWidth - 1);
  EXPECT_LE(ink.bottom, 401);
  EXPECT_GT(ink.bottom - ink.top, 6 * kHalfWidth);
}

TEST_F(TextLineTest, HeightsAreHeldToTheLargestFont) {
  for (const int height : {100000, INT_MIN}) {
    zoDraw::BeginText(1, height, 0, 0, 0, 0);
    EXPECT_EQ(zoDraw::MeasureTextRect(0, 0, 800, 600, "A"), plat::kMaxFontHeight) << height;
    zoDraw::EndText();
  }
}

TEST_F(TextLineTest, FaceNamesAndTheFontList) {
  ASSERT_GT(gFontCount, 0);
  bool vlGothic = false;
  for (int i = 0; i < gFontCount; ++i) {
    EXPECT_LE(std::strlen(gFontList[i].name), static_cast<size_t>(kFaceNameMax));
    EXPECT_EQ(gFontList[i].kind, gFontList[i].charSet == 128 ? 1 : gFontList[i].charSet == 2 ? 3 : 2);
    if (std::strcmp(gFontList[i].name, "VL Gothic") == 0) vlGothic = gFontList[i].charSet == 128;
  }
  EXPECT_TRUE(vlGothic);
  for (int i = gFontCount; i < kFontListSize; ++i) EXPECT_EQ(gFontList[i].kind, -1);

  zoDraw::BeginTextFace("VL Gothic", 12, 0, 0, 0, 0);
  EXPECT_EQ(gLogFont.charSet, 128);
  // Fontconfig may name the face by another path to the same file (Debian's fonts-japanese-gothic.ttf link).
  std::error_code error;
  EXPECT_TRUE(std::filesystem::equivalent(plat::FontFile(gFont), kPinnedGothic, error))
      << plat::FontFile(gFont) << " is not " << kPinnedGothic;
  zoDraw::EndText();
  // A name longer than the description holds is cut after whole characters: 20 full-width characters are 40
  // bytes; 15 of them (30 bytes) fit below the limit of 31.
  const std::string longName = plat::Utf8ToCp932("ああああああああああああああああああああ");
  zoDraw::BeginTextFace(longName.c_str(), 12, 0, 0, 0, 0);
  EXPECT_EQ(std::strlen(gLogFont.faceName), 30u);
  EXPECT_EQ(gLogFont.charSet, 128);  // not listed
  EXPECT_GE(gFont, 0);               // the font mapper still finds a face
  zoDraw::EndText();
}

}  // namespace
