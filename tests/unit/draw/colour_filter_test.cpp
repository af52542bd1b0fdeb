#include <cmath>

#include "draw_fixture.h"
#include "engine/draw/colour_filter.h"
#include "engine/draw/tables.h"

namespace {

using ColourFilter = DrawTest;

uint16_t Levels(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 6) | b); }
uint16_t Grey(int level) { return Levels(level, level, level); }

// One pixel s drawn over d by a filter, read back.
template <class Filter>
uint16_t FilterOne(uint16_t s, uint16_t d, Filter filter) {
  const int picture = MakeFilled(1, 1, s);
  Back(300, 300) = d;
  EXPECT_EQ(filter(picture), 1);
  zoDraw::ReleaseObject(picture);
  return Back(300, 300);
}

TEST_F(ColourFilter, ExactValuesOfThePixelFilters) {
  using Fn = std::function<int(int)>;
  auto at = [](auto call) -> Fn { return call; };
  const struct {
    const char* what;
    Fn filter;
    uint16_t source, expected;
  } cases[] = {
      {"mask all", at([](int h) { return zoDraw::BltChannelMask(300, 300, 1, 1, 1, h, 0, 0, 1, 1); }), 0xABCD, 0xABCD},
      {"mask none", at([](int h) { return zoDraw::BltChannelMask(300, 300, 0, 0, 0, h, 0, 0, 1, 1); }), 0xABCD, 0},
      {"mask red", at([](int h) { return zoDraw::BltChannelMask(300, 300, 5, 0, 0, h, 0, 0, 1, 1); }), 0xABCD, 0xA800},
      {"mask green blue", at([](int h) { return zoDraw::BltChannelMask(300, 300, 0, 1, 1, h, 0, 0, 1, 1); }), 0xABCD,
       0x03CD},
      {"bright 1", at([](int h) { return zoDraw::BltBrightness(300, 300, 1.0f, h, 0, 0, 1, 1); }), 0xABCD, 0xABCD},
      {"bright 0.5", at([](int h) { return zoDraw::BltBrightness(300, 300, 0.5f, h, 0, 0, 1, 1); }), 0xFFFF,
       (15 << 11) | (31 << 5) | 15},
      {"bright 2 held to 1", at([](int h) { return zoDraw::BltBrightness(300, 300, 2.0f, h, 0, 0, 1, 1); }), 0xFFFF,
       0xFFFF},
      {"bright NaN", at([](int h) { return zoDraw::BltBrightness(300, 300, std::nanf(""), h, 0, 0, 1, 1); }), 0xFFFF,
       0},
      {"bright rgb", at([](int h) { return zoDraw::BltBrightnessRGB(300, 300, 1.0f, 0.0f, 0.25f, h, 0, 0, 1, 1); }),
       0xFFFF, 0xF807},
      {"darken 31", at([](int h) { return zoDraw::BltDarken(300, 300, 31, h, 0, 0, 1, 1); }), 0xFFFF, 0xFFDF},
      {"darken 0", at([](int h) { return zoDraw::BltDarken(300, 300, 0, h, 0, 0, 1, 1); }), 0xFFFF, 0},
      {"darken 20", at([](int h) { return zoDraw::BltDarken(300, 300, 20, h, 0, 0, 1, 1); }), Levels(31, 15, 5),
       Levels(20, 4, 0)},
      {"darken 99 held", at([](int h) { return zoDraw::BltDarken(300, 300, 99, h, 0, 0, 1, 1); }), 0xFFFF, 0xFFDF},
      {"darken -5 held", at([](int h) { return zoDraw::BltDarken(300, 300, -5, h, 0, 0, 1, 1); }), 0xFFFF, 0},
      {"darken rgb", at([](int h) { return zoDraw::BltDarkenRGB(300, 300, 31, 16, 0, h, 0, 0, 1, 1); }), 0xFFFF,
       Levels(31, 16, 0)},
      {"grey white", at([](int h) { return zoDraw::BltGrey(300, 300, h, 0, 0, 1, 1); }), 0xFFFF, Grey(31)},
      {"grey red", at([](int h) { return zoDraw::BltGrey(300, 300, h, 0, 0, 1, 1); }), 0xF800, Grey(10)},
      {"blur 1", at([](int h) { return zoDraw::BltBlur(300, 300, 1, h, 0, 0, 1, 1); }), 0xFFFF, 0xFFDF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilterOne(c.source, 0x1111, c.filter), c.expected) << c.what;
    EXPECT_EQ(FilterOne(0, 0x1111, c.filter), 0x1111) << c.what << ": a 0 source pixel is never drawn";
  }
}

// The block blur worked out pixel by pixel: the mean of the n x n block below and right of each pixel, moved back at
// the right and bottom edges of the clipped rectangle.
uint16_t ReferenceBlur(const zoDraw::PixelView& src, int left, int top, int w, int h, int n, int i, int j) {
  const int dy0 = j + n > h ? h - j - n : 0, dx0 = i + n > w ? w - i - n : 0;
  int sum[3] = {0, 0, 0};
  for (int dy = dy0; dy < dy0 + n; ++dy) {
    for (int dx = dx0; dx < dx0 + n; ++dx) {
      for (int c = 0; c < 3; ++c) sum[c] += gPixelToRgb5[src.Row(top + j + dy)[left + i + dx]][c];
    }
  }
  return Levels(sum[0] / (n * n), sum[1] / (n * n), sum[2] / (n * n));
}

TEST_F(ColourFilter, BlockBlurMatchesItsDefinition) {
  // Every third pixel 0; outside the blurred rectangle everything white, which no block may reach.
  const int picture = MakePicture(40, 30, [](int x, int y) {
    if (x < 5 || y < 4 || x >= 35 || y >= 26) return uint16_t{0xFFFF};
    return (x + 2 * y) % 3 == 0 ? uint16_t{0} : static_cast<uint16_t>(x * 1733 + y * 977 + 1);
  });
  const zoDraw::PixelView src = zoDraw::ObjectView(picture);
  for (const int n : {1, 2, 3, 5, 12}) {
    // Drawn at x = 170: the clip rectangle cuts the first ten columns off.
    zoDraw::Clear(0x0842);
    ASSERT_EQ(zoDraw::BltBlur(170, 100, n, picture, 5, 4, 35, 26), 1);
    const int left = 15, top = 4, w = 20, h = 22;
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) {
        const uint16_t s = src.Row(top + j)[left + i];
        const uint16_t expected = s == 0 ? 0x0842 : ReferenceBlur(src, left, top, w, h, n, i, j);
        ASSERT_EQ(Back(180 + i, 100 + j), expected) << "n " << n << " at " << i << "," << j;
      }
    }
  }
  // n = 2: the last column takes the mean of the last two columns, the same as its left neighbour.
  const int two = MakePicture(3, 2, [](int x, int) { return Grey(x * 10 + 1); });
  zoDraw::BltBlur(300, 300, 2, two, 0, 0, 3, 2);
  EXPECT_EQ(Back(302, 300), Back(301, 300));
  EXPECT_EQ(Back(302, 300), Grey(16));
  // Blocks larger than the rectangle are held to it; below 1 nothing is drawn.
  zoDraw::BltBlur(300, 310, 50, two, 0, 0, 3, 2);
  EXPECT_EQ(Back(300, 310), Grey((1 + 11 + 21) / 3));
  zoDraw::Clear();
  EXPECT_EQ(zoDraw::BltBlur(300, 300, 0, two, 0, 0, 3, 2), 1);
  EXPECT_EQ(zoDraw::BltBlur(300, 300, -4, two, 0, 0, 3, 2), 1);
  EXPECT_EQ(Back(300, 300), 0);
}

class LightTrails : public DrawTest {
 protected:
  // A position in the noise table whose entry is q.
  static int NoiseAt(int q) {
    for (int i = 0; i < kNoiseEntries; ++i) {
      if (gNoiseTable[i] == q) return i;
    }
    return 0;
  }
};

TEST_F(LightTrails, TrailsFadeOneLevelAStep) {
  const int dot = MakeFilled(1, 1, 0xFFFF);
  for (const int q : {0, 2}) {
    zoDraw::Clear();
    gLightTrailNoisePosition = NoiseAt(q);
    ASSERT_EQ(zoDraw::BltLightTrails(400, 300, 0, 0, 0, zoDraw::kTrailUp | zoDraw::kTrailDownRight, 1, dot, 0, 0, 1, 1),
              1);
    EXPECT_EQ(Back(400, 300), 0xFFFF);
    // Step k adds 31 - q - (k + 1): k + 1 rows up; k columns right and k + 1 rows down.
    for (int k = 0; k < 31 - q; ++k) {
      EXPECT_EQ(Back(400, 299 - k), Grey(30 - q - k)) << "q " << q << " step " << k;
      EXPECT_EQ(Back(400 + k, 301 + k), Grey(30 - q - k)) << "q " << q << " step " << k;
    }
    EXPECT_EQ(Back(400, 299 - (31 - q)), 0);
    EXPECT_EQ(Back(399, 299), 0);
  }
  // Shifts take each level down before the trail starts; both sideways flags light the pixel itself twice.
  zoDraw::Clear();
  gLightTrailNoisePosition = NoiseAt(0);
  zoDraw::BltLightTrails(400, 300, 1, 5, 0, zoDraw::kTrailLeft | zoDraw::kTrailRight, 0, dot, 0, 0, 1, 1);
  EXPECT_EQ(Back(400, 300), Levels(28, 0, 31));  // 2 * 14 and 2 * 30, held at 31
  EXPECT_EQ(Back(401, 300), Levels(13, 0, 29));
  EXPECT_EQ(Back(399, 300), Levels(13, 0, 29));
  EXPECT_EQ(gLightTrailNoisePosition, NoiseAt(0) + 1);
}

TEST_F(LightTrails, TrailsStopAtTheClipRectangle) {
  const int dot = MakeFilled(1, 1, 0xFFFF);
  zoDraw::Clear();
  zoDraw::SetClip(180, 290, 410, 600);
  gLightTrailNoisePosition = NoiseAt(0);
  zoDraw::BltLightTrails(400, 300, 0, 0, 0, 0xFF, 0, dot, 0, 0, 1, 1);
  EXPECT_EQ(Back(400, 290), Grey(21));  // ten rows up, the last inside
  EXPECT_EQ(Back(400, 289), 0);
  EXPECT_EQ(Back(409, 300), Grey(21));  // nine columns right, the last inside
  EXPECT_EQ(Back(410, 300), 0);
  EXPECT_EQ(Back(410, 311), 0);
  EXPECT_EQ(Back(409, 310), Grey(21));
  EXPECT_EQ(Back(391, 290), Grey(21));
  // A clip rectangle larger than the screen is cut to it.
  zoDraw::SetClip(-1000, -1000, 5000, 5000);
  zoDraw::BltLightTrails(2, 2, 0, 0, 0, 0xFF, 0, dot, 0, 0, 1, 1);
  zoDraw::BltLightTrails(797, 597, 0, 0, 0, 0xFF, 0, dot, 0, 0, 1, 1);
  EXPECT_NE(Back(0, 2), 0);
  EXPECT_NE(Back(2, 0), 0);
  EXPECT_NE(Back(799, 597), 0);
  EXPECT_NE(Back(797, 599), 0);
}

TEST_F(LightTrails, NoDirectionsDrawsThePictureAndStillAdvances) {
  const int picture = MakePicture(20, 10, [](int x, int y) { return static_cast<uint16_t>(x == y ? 0 : x * 99 + y); });
  zoDraw::Clear(0x0101);
  gLightTrailNoisePosition = kNoiseEntries - 5;
  zoDraw::BltLightTrails(300, 300, 0, 0, 0, 0, 1, picture, 0, 0, 20, 10);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) ASSERT_EQ(Back(300 + x, 300 + y), x == y ? 0x0101 : x * 99 + y);
  }
  EXPECT_EQ(gLightTrailNoisePosition, 190 - 5);  // 190 pixels drawn, back to 0 at the table's end
}

}  // namespace
