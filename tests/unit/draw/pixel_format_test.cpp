/*
 * Checks that detecting a 16-bit format from three channel masks sets the shared shifts, maxima,
 * half mask and white pixel, and that unusable masks are refused. It also checks that colour
 * conversion and the lookup tables follow the detected format. The format lives in globals, so
 * BuildLevelTables must run after DetectPixelFormat. Each fixture test ends by detecting 565
 * again, so later tests start from it.
 */
#include <gtest/gtest.h>

#include "engine/draw/pixel_format.h"
#include "engine/draw/tables.h"
#include "engine/random.h"

namespace {

// Expected results of detecting one format; in 565 the green entry of rgb5Shifts is one above its
// field shift, as green there has 63 levels.
struct FormatCase {
  const char* name;
  uint32_t masks[3];
  uint16_t shifts[3];
  uint32_t maxima[3];
  uint16_t rgb5Shifts[3];
  // Every bit set except the top bit of each channel: 0x7BEF for 565, 0x3DEF for 555.
  uint32_t halfMask;
  uint32_t white;
};

class PixelFormatTest : public ::testing::Test {
 protected:
  void TearDown() override {
    zoDraw::DetectPixelFormat(zoDraw::kRgb565Masks[0], zoDraw::kRgb565Masks[1], zoDraw::kRgb565Masks[2]);
  }
};

TEST_F(PixelFormatTest, ChannelValuesOf565And555) {
  const FormatCase cases[] = {
      {"565", {0xF800, 0x07E0, 0x001F}, {11, 5, 0}, {31, 63, 31}, {11, 6, 0}, 0x7BEF, 0xFFFF},
      {"555", {0x7C00, 0x03E0, 0x001F}, {10, 5, 0}, {31, 31, 31}, {10, 5, 0}, 0x3DEF, 0x7FFF},
  };
  for (const FormatCase& f : cases) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(zoDraw::DetectPixelFormat(f.masks[0], f.masks[1], f.masks[2]));
    EXPECT_EQ(gRedShift, f.shifts[0]);
    EXPECT_EQ(gGreenShift, f.shifts[1]);
    EXPECT_EQ(gBlueShift, f.shifts[2]);
    EXPECT_EQ(gRedMax, f.maxima[0]);
    EXPECT_EQ(gGreenMax, f.maxima[1]);
    EXPECT_EQ(gBlueMax, f.maxima[2]);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(gRgb5Shifts[c], f.rgb5Shifts[c]);
    EXPECT_EQ(gHalfMask, f.halfMask);
    EXPECT_EQ(gWhitePixel, f.white);
  }
}

TEST_F(PixelFormatTest, FormatsWithoutColourMasksAreRefused) {
  EXPECT_FALSE(zoDraw::DetectPixelFormat(0, 0, 0));               // a palette format
  EXPECT_FALSE(zoDraw::DetectPixelFormat(0xF000, 0x0F0F, 0xF));   // green not one run of bits
  EXPECT_FALSE(zoDraw::DetectPixelFormat(0xF800, 0x0FE0, 0x1F));  // red and green overlap
  // A refused call changes nothing, so the 565 shift from before stays.
  EXPECT_EQ(gRedShift, 11);                                       // left as it was
}

// A colour keeps the top bits of each channel: no rounding up, so a dark colour never wraps or brightens.
TEST_F(PixelFormatTest, ColourToPixelKeepsTheTopBitsOfEachChannel) {
  const struct {
    uint32_t colorref;
    uint16_t pixel565;
    uint16_t pixel555;
  } cases[] = {
      {0x000000, 0x0000, 0x0000}, {0xFFFFFF, 0xFFFF, 0x7FFF}, {0x0000FF, 0xF800, 0x7C00}, {0x00FF00, 0x07E0, 0x03E0},
      {0xFF0000, 0x001F, 0x001F}, {0x070307, 0x0000, 0x0000}, {0x080408, 0x0821, 0x0401}, {0x808080, 0x8410, 0x4210},
      {0xFCFDFE, 0xFFFF, 0x7FFF}, {0x07FB07, 0x07C0, 0x03E0},
  };
  // This first pass relies on 565 being current. Worked: 0x080408 holds red 8, green 4 and blue 8;
  // 8 >> 3 = 1, 4 >> 2 = 1 and 8 >> 3 = 1 give 0x0821, while in 555 green 4 >> 3 = 0 gives 0x0401.
  for (const auto& c : cases) {
    EXPECT_EQ(zoDraw::ColorToPixel(c.colorref), c.pixel565) << std::hex << c.colorref;
  }
  ASSERT_TRUE(zoDraw::DetectPixelFormat(0x7C00, 0x03E0, 0x001F));
  for (const auto& c : cases) {
    EXPECT_EQ(zoDraw::ColorToPixel(c.colorref), c.pixel555) << std::hex << c.colorref;
  }
}

TEST_F(PixelFormatTest, PixelLevelsOf555) {
  ASSERT_TRUE(zoDraw::DetectPixelFormat(0x7C00, 0x03E0, 0x001F));
  zoDraw::BuildLevelTables();
  EXPECT_EQ(gPixelToRgb5[0x7FFF][0], 31);
  EXPECT_EQ(gPixelToRgb5[0x03E0][1], 31);
  EXPECT_EQ(gPixelToRgb5[0x8000][0], 0);  // the unused top bit reaches no entry
  // Adding 20 and 20 is held at 31 and placed at green's rgb5 shift, 5 in 555 against 6 in 565.
  EXPECT_EQ(gAddTable[1][0][20][20], 31 << 5);
  EXPECT_TRUE(gLevelsAtShifts);
  // TearDown only detects the format again, so the tables are rebuilt here for 565.
  zoDraw::DetectPixelFormat(0xF800, 0x07E0, 0x001F);
  zoDraw::BuildLevelTables();
}

// Each entry is 360 times the sine of its angle in degrees, made an integer; the table runs past
// 360, so 449 reads as 89.
TEST(Tables, SineTableIsTruncated) {
  zoDraw::BuildSineTable();
  const struct {
    int angle;
    int value;
  } rows[] = {{0, 0},      {1, 6},      {30, 179},   {90, 360}, {150, 179}, {180, 0},
              {210, -180}, {270, -360}, {330, -180}, {360, 0},  {449, 359}};
  for (const auto& row : rows) EXPECT_EQ(gSinTable[row.angle], row.value) << row.angle;
}

TEST(Tables, LevelTablesOf565) {
  zoDraw::DetectPixelFormat(0xF800, 0x07E0, 0x001F);
  SeedRand(5);
  zoDraw::BuildLevelTables();
  EXPECT_EQ(RandDrawCount(), 10000u);  // the noise table draws from the game's generator
  EXPECT_EQ(gPixelToRgb5[0xFFFF][0], 31);
  EXPECT_EQ(gPixelToRgb5[0xFFFF][1], 31);
  EXPECT_EQ(gPixelToRgb5[0xFFFF][2], 31);
  EXPECT_EQ(gPixelToRgb5[0x07E0][0], 0);
  EXPECT_EQ(gPixelToRgb5[0x07E0][1], 31);
  EXPECT_EQ(gPixelToRgb5[0x07E0][2], 0);
  EXPECT_EQ(gAddTable[1][0][20][20], 31 << 6);
  EXPECT_EQ(gAddTable[1][25][20][3], 3 << 6);
  EXPECT_EQ(gCrossFadeTable[0][0][31][31], 31 << 11);
  EXPECT_EQ(gCrossFadeTable[0][31][31][31], 31 << 11);
  EXPECT_EQ(gCrossFadeTable[2][16][20][20], 5 + 4);
  EXPECT_EQ(gSubTable[2][10][4], 6);
  // Subtraction is held at 0 rather than wrapping.
  EXPECT_EQ(gSubTable[2][4][10], 0);
  // The third table divides by three and truncates: 93 gives 31, 5 gives 1.
  EXPECT_EQ(gThirdTable[93], 31);
  EXPECT_EQ(gThirdTable[5], 1);
  for (uint8_t noise : gNoiseTable) ASSERT_LT(noise, 3);
  EXPECT_TRUE(gLevelsAtShifts);
}

}  // namespace
