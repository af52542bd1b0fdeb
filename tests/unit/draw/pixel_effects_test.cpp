#include <cmath>

#include "draw_fixture.h"
#include "engine/draw/pixel_effects.h"
#include "engine/draw/tables.h"

namespace {

using PixelEffects = DrawTest;

uint16_t Grey(int level) { return static_cast<uint16_t>((level << 11) | (level << 6) | level); }

// Fills the back buffer with pixel(x, y).
template <class Pixel>
void Paint(Pixel pixel) {
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) Back(x, y) = pixel(x, y);
  }
}

std::vector<uint16_t> Screen() {
  const uint16_t* pixels = zoDraw::BackBufferView().pixels;
  return std::vector<uint16_t>(pixels, pixels + 800 * 600);
}

// A pixel value of its own for every position.
uint16_t Unique(int x, int y) { return static_cast<uint16_t>(x * 7 + y * 801 + 1); }

TEST_F(PixelEffects, BlurOfAWhiteDot) {
  zoDraw::Clear();
  Back(300, 300) = 0xFFFF;
  ASSERT_EQ(zoDraw::Blur(280, 280, 40, 40), 1);
  // In place from the top left: the left and upper neighbours are already smoothed when a pixel is computed.
  const struct {
    int dx, dy, level;
  } cases[] = {{0, -1, 7}, {-1, 0, 7}, {0, 0, 3}, {1, 0, 1}, {1, -1, 1}, {-1, 1, 1}, {0, 1, 1}, {-1, -1, 0}, {2, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(Back(300 + c.dx, 300 + c.dy), Grey(c.level)) << c.dx << "," << c.dy;
}

TEST_F(PixelEffects, BlursKeepAPlainAreaAndItsBorder) {
  zoDraw::Clear(0x8421);  // green's lowest bit set
  zoDraw::Blur(100, 100, 10, 10);
  EXPECT_EQ(Back(101, 101), 0x8401);
  EXPECT_EQ(Back(108, 108), 0x8401);
  EXPECT_EQ(Back(100, 105), 0x8421);  // the border is read, not written
  EXPECT_EQ(Back(109, 105), 0x8421);
  EXPECT_EQ(Back(105, 109), 0x8421);
  // The fading form with no flag is the plain blur; with flags it lowers the chosen levels.
  Paint(Unique);
  zoDraw::Blur(200, 200, 30, 30);
  const std::vector<uint16_t> blurred = Screen();
  Paint(Unique);
  zoDraw::BlurFade(0, 0, 0, 200, 200, 30, 30);
  EXPECT_EQ(Screen(), blurred);
  zoDraw::Clear(Grey(10));
  zoDraw::BlurFade(1, 0, 1, 0, 0, 5, 5);
  EXPECT_EQ(Back(1, 1), (9 << 11) | (10 << 6) | 9);
  EXPECT_EQ(Back(2, 1), (8 << 11) | (10 << 6) | 8);  // its left neighbour has faded already
  zoDraw::Clear(0);
  zoDraw::BlurFade(1, 1, 1, 0, 0, 5, 5);
  EXPECT_EQ(Back(2, 2), 0);  // not below 0
}

TEST_F(PixelEffects, RisingBlurMovesTheAreaUpOneRow) {
  // Every pixel's red level is its row number: an averaged pixel's mean is its lower neighbour's level too.
  Paint([](int, int y) { return static_cast<uint16_t>((y % 32) << 11); });
  zoDraw::BlurUp(100, 100, 50, 20);
  for (int y = 101; y <= 118; ++y) {
    for (int x = 101; x <= 148; ++x) ASSERT_EQ(Back(x, y), ((y + 1) % 32) << 11) << x << "," << y;
  }
  EXPECT_EQ(Back(100, 110), (110 % 32) << 11);  // the area's edges stay
  EXPECT_EQ(Back(120, 100), (100 % 32) << 11);
  EXPECT_EQ(Back(120, 119), (119 % 32) << 11);

  // A checkerboard tells copies from averages: about a quarter of the pixels are averaged.
  Paint([](int x, int y) { return (x + y) % 2 ? Grey(31) : uint16_t{0}; });
  zoDraw::BlurUp(100, 100, 202, 202);
  int averaged = 0;
  for (int y = 101; y <= 300; ++y) {
    for (int x = 101; x <= 300; ++x) averaged += Back(x, y) == ((x + y) % 2 ? Grey(31) : 0) ? 1 : 0;
  }
  EXPECT_GT(averaged, 40000 / 6);
  EXPECT_LT(averaged, 40000 / 3);

  // One or two rows or columns: nothing to write.
  Paint(Unique);
  const std::vector<uint16_t> before = Screen();
  for (const auto& [w, h] : {std::pair{1, 50}, {2, 50}, {50, 1}, {50, 2}, {0, 0}, {-5, 10}}) {
    zoDraw::BlurUp(300, 300, w, h);
    zoDraw::BlurUpFade(1, 1, 1, 300, 300, w, h);
    zoDraw::Blur(300, 300, w, h);
  }
  EXPECT_EQ(Screen(), before);
}

TEST_F(PixelEffects, EnlargementsThroughObjectZero) {
  Paint(Unique);
  const std::vector<uint16_t> before = Screen();
  auto was = [&before](int x, int y) { return before[static_cast<size_t>(y) * 800 + x]; };
  ASSERT_EQ(zoDraw::Zoom2x(200, 100, 100, 100, 0), 1);
  for (int r = 0; r < 100; r += 7) {
    for (int c = 0; c < 100; c += 3) {
      for (int k = 0; k < 4; ++k) ASSERT_EQ(Back(200 + 2 * c + k % 2, 100 + 2 * r + k / 2), was(200 + c, 100 + r));
    }
  }
  EXPECT_EQ(Back(400, 150), was(400, 150));
  EXPECT_EQ(Back(250, 300), was(250, 300));

  // The sparse modes leave object 0's other pixels: here a marker.
  for (const auto& [factor, kept] : {std::pair{2, 1}, std::pair{4, 2}}) {
    Paint(Unique);
    const zoDraw::PixelView work = zoDraw::ObjectView(0);
    for (int y = 0; y < 600; ++y) std::fill(work.Row(y), work.Row(y) + 800, uint16_t{0xBEEF});
    factor == 2 ? zoDraw::Zoom2x(300, 200, 50, 50, 1) : zoDraw::Zoom4x(300, 200, 50, 50, 7);
    for (int j = 0; j < 2 * factor; ++j) {
      for (int i = 0; i < 2 * factor; ++i) {
        const bool set = i % factor < kept && j % factor < kept;
        EXPECT_EQ(Back(300 + i, 200 + j), set ? was(300 + i / factor, 200 + j / factor) : 0xBEEF) << i << "," << j;
      }
    }
  }
  // Cut at the clip rectangle and at object 0's size.
  Paint(Unique);
  zoDraw::Zoom4x(100, 0, 300, 300, 0);
  EXPECT_EQ(Back(179, 10), was(179, 10));
  EXPECT_EQ(Back(180, 4), was(100 + 80 / 4, 1));
  EXPECT_EQ(Back(619, 599), was(100 + 519 / 4, 599 / 4));
}

// The mosaic worked out pixel by pixel: for each block of the box, every pixel of the block inside the circle takes the
// block's top-left pixel, trunc(sqrt(dx^2 + dy^2)) < radius.
void ReferenceMosaic(std::vector<uint16_t>& s, int cx, int cy, int radius, int n) {
  const int left = cx - radius < 0 ? -cx : -radius, top = cy - radius < 0 ? -cy : -radius;
  const int right = cx + radius >= 800 ? 800 - cx : radius, bottom = cy + radius >= 600 ? 600 - cy : radius;
  for (int by = top; by < bottom; by += n) {
    for (int bx = left; bx < right; bx += n) {
      const uint16_t p = s[static_cast<size_t>(cy + by) * 800 + cx + bx];
      for (int dy = by; dy < by + n && cy + dy < 600; ++dy) {
        for (int dx = bx; dx < bx + n && cx + dx < 800; ++dx) {
          if (static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) < radius) {
            s[static_cast<size_t>(cy + dy) * 800 + cx + dx] = p;
          }
        }
      }
    }
  }
}

TEST_F(PixelEffects, MosaicCircle) {
  const struct {
    int cx, cy, radius, n;
  } cases[] = {{400, 300, 50, 8}, {10, 300, 50, 8},    {790, 595, 40, 7}, {-20, 30, 60, 5},
               {400, 300, 1, 3},  {400, 300, 700, 64}, {300, 300, 33, 1}};
  for (const auto& c : cases) {
    Paint(Unique);
    std::vector<uint16_t> expected = Screen();
    ReferenceMosaic(expected, c.cx, c.cy, c.radius, c.n);
    ASSERT_EQ(zoDraw::MosaicCircle(c.cx, c.cy, c.radius, c.n), 1);
    EXPECT_EQ(Screen(), expected) << c.cx << "," << c.cy << " r " << c.radius << " n " << c.n;
  }
  // Near the left edge the blocks start at column 0.
  Paint(Unique);
  zoDraw::MosaicCircle(10, 300, 50, 8);
  EXPECT_EQ(Back(3, 300), Unique(0, 298));
  // Block size 1 changes nothing.
  const std::vector<uint16_t> before = Screen();
  zoDraw::MosaicCircle(200, 200, 100, 1);
  EXPECT_EQ(Screen(), before);
}

TEST_F(PixelEffects, NoiseOnlyBrightens) {
  Paint(Unique);
  const std::vector<uint16_t> before = Screen();
  zoDraw::AddNoise(0, 100, 100, 300, 200);
  int brightened = 0;
  for (int y = 100; y < 300; ++y) {
    for (int x = 100; x < 400; ++x) {
      const uint8_t* was = gPixelToRgb5[before[static_cast<size_t>(y) * 800 + x]];
      const uint8_t* now = gPixelToRgb5[Back(x, y)];
      // One noise value 0, 1 or 2 added to all three levels, each held at 31.
      int fits = 0;
      for (int q = 0; q <= 2; ++q) {
        bool all = true;
        for (int c = 0; c < 3; ++c) all = all && now[c] == std::min(31, was[c] + q);
        fits += all ? 1 : 0;
      }
      ASSERT_GT(fits, 0) << x << "," << y;
      brightened += now[0] + now[1] + now[2] > was[0] + was[1] + was[2] ? 1 : 0;
    }
  }
  EXPECT_GT(brightened, 30000);
  EXPECT_EQ(Back(99, 150), before[150 * 800 + 99]);

  zoDraw::Clear(0xFFFF);
  zoDraw::AddNoise(3, 0, 0, 800, 600);
  EXPECT_EQ(Back(123, 456), 0xFFDF);  // 31 stays 31; a 6-bit green is written as 62

  zoDraw::Clear(0);
  zoDraw::AddNoiseRGB(0, 1, 0, 3, 0, 0, 100, 1);
  for (int x = 0; x < 100; ++x) {
    const uint8_t* now = gPixelToRgb5[Back(x, 0)];
    ASSERT_EQ(now[0] + now[2], 0);
    ASSERT_TRUE(now[1] == 0 || now[1] == 8 || now[1] == 16) << int{now[1]};
  }
}

}  // namespace
