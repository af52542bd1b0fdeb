#include "draw_fixture.h"
#include "engine/draw/row_kernels.h"
#include "engine/draw/tables.h"

namespace {

using Blend = DrawTest;

uint16_t Rgb5(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 6) | b); }

// One pixel s blended over one pixel d by a blit, read back.
template <class BlitFn>
uint16_t BlendOne(uint16_t s, uint16_t d, BlitFn blit) {
  const int picture = MakeFilled(1, 1, s);
  Back(300, 300) = d;
  blit(picture);
  zoDraw::ReleaseObject(picture);
  return Back(300, 300);
}

TEST_F(Blend, TranslucentHalvesBothPixels) {
  auto translucent = [](int h) { return zoDraw::BltTranslucent(300, 300, h, 0, 0, 1, 1); };
  EXPECT_EQ(BlendOne(0xFFFF, 0x0000, translucent), 0x7BEF);
  EXPECT_EQ(BlendOne(0xF800, 0x001F, translucent), 0x780F);
  EXPECT_EQ(BlendOne(0xFFFF, 0xFFFF, translucent), 0xF7DE);  // each channel loses its lowest bit
  EXPECT_EQ(BlendOne(0x0000, 0x1234, translucent), 0x1234);  // 0 is never drawn
}

TEST_F(Blend, AdditiveSaturatesEachLevel) {
  auto additive = [](int h) { return zoDraw::BltAdditive(300, 300, h, 0, 0, 1, 1); };
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(20, 5, 0), additive), Rgb5(31, 25, 20));
  EXPECT_EQ(BlendOne(0x0020, 0x0000, additive), 0x0000);  // green's lowest bit is dropped: level 0
  EXPECT_EQ(BlendOne(0x0000, 0x1234, additive), 0x1234);
  auto level = [](float strength) {
    return [strength](int h) { return zoDraw::BltAdditiveLevel(300, 300, strength, h, 0, 0, 1, 1); };
  };
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(20, 5, 0), level(1.0f)), Rgb5(31, 25, 20));
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(20, 5, 0), level(0.0f)), Rgb5(20, 5, 0));
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(0, 0, 0), level(0.5f)), Rgb5(5, 5, 5));     // darkened by 15
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(0, 0, 0), level(7.0f)), Rgb5(20, 20, 20));  // held to 1
  EXPECT_EQ(BlendOne(Rgb5(20, 20, 20), Rgb5(1, 1, 1), level(-3.0f)), Rgb5(1, 1, 1));    // held to 0
}

// The row kernel of the additive blend computes the sums directly; it must match the tables for every pair.
TEST_F(Blend, AdditiveRowMatchesTheTables) {
  std::vector<uint16_t> src(65536), dst(65536), expected(65536);
  for (uint32_t d = 0; d < 65536; d += 4099) {
    for (uint32_t s = 0; s < 65536; ++s) {
      src[s] = static_cast<uint16_t>(s);
      dst[s] = static_cast<uint16_t>(d ^ (s * 40503u));
      const uint8_t* a = gPixelToRgb5[src[s]];
      const uint8_t* b = gPixelToRgb5[dst[s]];
      expected[s] = s == 0 ? dst[s]
                           : static_cast<uint16_t>(gAddTable[0][0][a[0]][b[0]] | gAddTable[1][0][a[1]][b[1]] |
                                                   gAddTable[2][0][a[2]][b[2]]);
    }
    zoDraw::AdditiveRow(dst.data(), src.data(), 65536);
    ASSERT_EQ(dst, expected) << d;
  }
}

TEST_F(Blend, LevelBlends) {
  auto crossFade = [](int level) {
    return [level](int h) { return zoDraw::BltCrossFade(300, 300, level, h, 0, 0, 1, 1); };
  };
  const uint16_t s = Rgb5(30, 20, 10), d = Rgb5(5, 25, 31);
  EXPECT_EQ(BlendOne(s, d, crossFade(31)), s);
  EXPECT_EQ(BlendOne(s, d, crossFade(0)), d);
  EXPECT_EQ(BlendOne(s, d, crossFade(16)), Rgb5(15 + 0, 5 + 9, 0 + 15));
  EXPECT_EQ(BlendOne(s, d, crossFade(99)), s);  // held to 31
  EXPECT_EQ(BlendOne(s, d, [](int h) { return zoDraw::BltCrossFadeRGB(300, 300, 31, 0, -5, h, 0, 0, 1, 1); }),
            Rgb5(30, 25, 31));
  auto subtract = [](int h) { return zoDraw::BltSubtractive(300, 300, h, 0, 0, 1, 1); };
  EXPECT_EQ(BlendOne(Rgb5(31, 0, 0), Rgb5(31, 31, 31), subtract), 0);
  EXPECT_EQ(BlendOne(Rgb5(0, 31, 31), Rgb5(12, 13, 14), subtract), Rgb5(12, 13, 14));
  EXPECT_EQ(BlendOne(Rgb5(10, 0, 0), Rgb5(12, 13, 4), subtract), Rgb5(2, 3, 0));
}

TEST_F(Blend, WeightedBlends) {
  auto alpha = [](float w) { return [w](int h) { return zoDraw::BltAlpha(300, 300, w, h, 0, 0, 1, 1); }; };
  EXPECT_EQ(BlendOne(0x1234, 0xFFFF, alpha(1.0f)), 0x1234);
  EXPECT_EQ(BlendOne(0x1234, 0xABCD, alpha(0.0f)), 0xABCD);
  // Full-width channels: green keeps six bits. 0.5 of (31, 63, 31) over (0, 0, 0) truncates to (15, 31, 15).
  EXPECT_EQ(BlendOne(0xFFFF, 0x0000, alpha(0.5f)), (15 << 11) | (31 << 5) | 15);
  EXPECT_EQ(BlendOne(0xFFFF, 0x0000, alpha(2.0f)), 0xFFFF);  // held to 1
  EXPECT_EQ(
      BlendOne(0xFFFF, 0x0000, [](int h) { return zoDraw::BltAlphaRGB(300, 300, 1.0f, 0.0f, 0.5f, h, 0, 0, 1, 1); }),
      (31 << 11) | 15);
}

TEST_F(Blend, GradientsStepPastTheStartIndex) {
  // Source white, destination black: the source's share rises by 1/32 at columns 14, 18, 22 ...
  const int strip = MakeFilled(30, 2, 0xFFFF);
  zoDraw::Clear();
  zoDraw::BltAlphaGradient(200, 0, 0.0f, 0.0f, 0.0f, 0, 10, 4, strip, 0, 0, 30, 2);
  for (int i = 0; i < 30; ++i) {
    const int steps = i < 14 ? 0 : 1 + (i - 14) / 4;
    EXPECT_EQ(Back(200 + i, 0) & 31, static_cast<int>(31 * (steps / 32.0f))) << i;
    EXPECT_EQ(Back(200 + i, 1), Back(200 + i, 0)) << i;  // every row starts afresh
  }
  // Vertical: the levels change between rows only.
  const int column = MakeFilled(1, 20, Rgb5(31, 31, 31));
  zoDraw::Clear();
  zoDraw::BltCrossFadeGradient(200, 0, 0, 0, 0, 1, 2, 1, column, 0, 0, 1, 20);
  for (int j = 0; j < 20; ++j) {
    const int level = j <= 2 ? 0 : j - 2;
    EXPECT_EQ(Back(200, j), Rgb5(level, level, level)) << j;
  }
}

TEST_F(Blend, FlipSmoothEdgesAndBlendRect) {
  const int row = MakePicture(3, 1, [](int x, int) { return static_cast<uint16_t>(0xA + x); });  // a, b, c
  zoDraw::BltFlip(300, 0, 1, row, 0, 0, 3, 1);
  EXPECT_EQ(Back(300, 0), 0xC);
  EXPECT_EQ(Back(302, 0), 0xA);
  zoDraw::BltFlip(kFieldLeft - 1, 1, 1, row, 0, 0, 3, 1);  // one column left of the field: b, a from its edge
  EXPECT_EQ(Back(kFieldLeft, 1), 0xB);
  EXPECT_EQ(Back(kFieldLeft + 1, 1), 0xA);
  EXPECT_EQ(Back(kFieldLeft - 1, 1), 0);
  zoDraw::BltFlip(300, 2, 3, row, 0, 0, 3, 1);
  EXPECT_EQ(Back(300, 2), 0xC);
  EXPECT_EQ(zoDraw::BltFlip(300, 3, 4, row, 0, 0, 3, 1), 1);
  EXPECT_EQ(Back(300, 3), 0);

  // A lone pixel in a transparent frame: the average of it and the four background pixels around it.
  const int dot = MakePicture(
      3, 3, [](int x, int y) { return static_cast<uint16_t>(x == 1 && y == 1 ? Rgb5(31, 31, 31) : 0); });
  zoDraw::Clear(Rgb5(1, 1, 1));
  zoDraw::BltSmoothEdges(300, 100, dot, 0, 0, 3, 3);
  EXPECT_EQ(Back(301, 101), Rgb5(7, 7, 7));  // (31 + 4) / 5
  const int block = MakeFilled(3, 3, Rgb5(9, 9, 9));
  zoDraw::BltSmoothEdges(300, 200, block, 0, 0, 3, 3);
  EXPECT_EQ(Back(301, 201), Rgb5(9, 9, 9));

  zoDraw::Clear(0xFFFF);
  zoDraw::BlendRect(0, 0, 800, 600, 0);
  EXPECT_EQ(Back(kFieldLeft, 0), 0x7BEF);
  EXPECT_EQ(Back(kFieldRight - 1, 599), 0x7BEF);
  EXPECT_EQ(Back(kFieldLeft - 1, 0), 0xFFFF);
  EXPECT_EQ(Back(kFieldRight, 0), 0xFFFF);
}

TEST_F(Blend, SoftwareBlitsDrawOnlyWhatLiesInsideThePictureAndTheScreen) {
  const int sprite = MakeFilled(10, 10, 0xFFFF);
  zoDraw::Clear();
  // A source rectangle that runs past the picture on every side.
  EXPECT_EQ(zoDraw::BltTranslucent(300, 300, sprite, -5, -5, 15, 15), 1);
  EXPECT_EQ(Back(304, 304), 0);
  EXPECT_EQ(Back(305, 305), 0x7BEF);
  EXPECT_EQ(Back(314, 314), 0x7BEF);
  EXPECT_EQ(Back(315, 315), 0);
  // A clip rectangle larger than the screen.
  zoDraw::SetClip(-100, -100, 900, 700);
  EXPECT_EQ(zoDraw::BltAdditive(795, 595, sprite, 0, 0, 10, 10), 1);
  EXPECT_EQ(Back(799, 599), 0xFFDF);
  EXPECT_EQ(zoDraw::BltAdditive(-5, -5, sprite, 0, 0, 10, 10), 1);
  EXPECT_EQ(Back(0, 0), 0xFFDF);
  // Parked, and a missing picture.
  zoDraw::SetClip(kFieldLeft, 0, kFieldRight, 600);
  EXPECT_EQ(zoDraw::BltAdditive(-500, 2550, sprite, 0, 0, 10, 10), 1);
  EXPECT_EQ(zoDraw::BltAdditive(300, 300, -1, 0, 0, 10, 10), 0);
  EXPECT_EQ(zoDraw::BltAdditive(300, 300, 400, 0, 0, 10, 10), 0);
}

}  // namespace
