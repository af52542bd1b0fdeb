// Where the frame lands in windows of any size, and the pixels the scaler writes there.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/frame_fit.h"
#include "platform/window.h"

namespace {

TEST(FrameFit, LargestCentredFourByThreeRectangle) {
  struct Case {
    int width, height;
    plat::Viewport expected;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},        // the frame's own size
      {1920, 1080, {240, 0, 1440, 1080}},  // wide desktop: bars left and right
      {3840, 2160, {480, 0, 2880, 2160}},
      {1280, 1024, {0, 32, 1280, 960}},  // tall desktop: bars above and below
      {1366, 768, {171, 0, 1024, 768}},  // an odd margin leaves the extra column on the right
      {640, 400, {53, 0, 533, 400}},     // a window smaller than the frame scales down
      {1, 1, {0, 0, 1, 1}},
      {0, -5, {0, 0, 1, 1}},  // no size at all still gives a pixel to draw in
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::FitFrame(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

TEST(FrameFit, WindowPointsMapToFramePixelsAndBack) {
  const plat::Viewport v = plat::FitFrame(1920, 1080);
  struct Case {
    int wx, wy, fx, fy;
  };
  const Case cases[] = {
      {240, 0, 0, 0},          // the frame's first pixel
      {1679, 1079, 799, 599},  // its last
      {0, 500, 0, 278},        // the left bar clamps to the frame's edge
      {1919, 0, 799, 0},       // and the right one
      {960, 540, 400, 300},    // the centre
  };
  for (const Case& c : cases) {
    int fx = -1, fy = -1;
    plat::WindowToFrame(v, c.wx, c.wy, fx, fy);
    EXPECT_EQ(fx, c.fx) << c.wx << "," << c.wy;
    EXPECT_EQ(fy, c.fy) << c.wx << "," << c.wy;
  }
  // Every frame pixel's centre in the window maps back to that pixel.
  for (int f = 0; f < plat::kFrameWidth; f += 37) {
    int wx = 0, wy = 0, fx = 0, fy = 0;
    plat::FrameToWindow(v, f, f * 3 / 4, wx, wy);
    plat::WindowToFrame(v, wx, wy, fx, fy);
    EXPECT_EQ(fx, f);
    EXPECT_EQ(fy, f * 3 / 4);
  }
}

// Packs a colour as 0x00RRGGBB (or its top bits as RGB565 for 16-bit windows).
uint32_t PackXrgb(void*, uint8_t r, uint8_t g, uint8_t b) { return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }
uint32_t Pack565(void*, uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint32_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A frame whose every pixel says where it is: x in the low bits, y in the high ones.
std::vector<uint16_t> PositionFrame() {
  std::vector<uint16_t> frame(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight);
  for (int y = 0; y < plat::kFrameHeight; ++y) {
    for (int x = 0; x < plat::kFrameWidth; ++x) {
      frame[static_cast<size_t>(y) * plat::kFrameWidth + x] = static_cast<uint16_t>(((y & 31) << 11) | (x & 2047));
    }
  }
  return frame;
}

TEST(FrameScaler, EveryWindowPixelTakesTheFramePixelNearestItsCentre) {
  const std::vector<uint16_t> frame = PositionFrame();
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{800, 600}, Case{1440, 1080}, Case{1600, 1200}, Case{533, 400}}) {
    plat::FrameScaler scaler;
    ASSERT_TRUE(scaler.Setup(c.width, c.height, 4, PackXrgb, nullptr));
    const int pitch = c.width * 4 + 12;  // rows longer than the picture, as window surfaces may have
    std::vector<uint8_t> out(static_cast<size_t>(pitch) * c.height, 0xAB);
    scaler.Draw(frame.data(), plat::kFrameWidth, out.data(), pitch);
    const plat::Viewport whole{0, 0, c.width, c.height};
    for (int y = 0; y < c.height; y += 7) {
      const auto* row = reinterpret_cast<const uint32_t*>(out.data() + static_cast<size_t>(y) * pitch);
      for (int x = 0; x < c.width; x += 5) {
        int fx = 0, fy = 0;
        plat::WindowToFrame(whole, x, y, fx, fy);
        const uint16_t p = frame[static_cast<size_t>(fy) * plat::kFrameWidth + fx];
        const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
        const uint32_t expected = (((r5 << 3) | (r5 >> 2)) << 16) | (((g6 << 2) | (g6 >> 4)) << 8) |
                                  ((b5 << 3) | (b5 >> 2));
        ASSERT_EQ(row[x], expected) << c.width << "x" << c.height << " at " << x << "," << y;
      }
      // Nothing is written past the picture's width.
      EXPECT_EQ(out[static_cast<size_t>(y) * pitch + static_cast<size_t>(c.width) * 4], 0xAB);
    }
  }
}

TEST(FrameScaler, SixteenBitWindowsAndSizesItCannotDraw) {
  const std::vector<uint16_t> frame = PositionFrame();
  plat::FrameScaler scaler;
  ASSERT_TRUE(scaler.Setup(1600, 1200, 2, Pack565, nullptr));
  std::vector<uint8_t> out(1600 * 2 * 1200);
  scaler.Draw(frame.data(), plat::kFrameWidth, out.data(), 1600 * 2);
  const auto* pixels = reinterpret_cast<const uint16_t*>(out.data());
  // Doubled: each frame pixel becomes a 2x2 block, exactly.
  EXPECT_EQ(pixels[2 * 1600 * 5 + 2 * 7], frame[5 * 800 + 7]);
  EXPECT_EQ(pixels[(2 * 5 + 1) * 1600 + 2 * 7 + 1], frame[5 * 800 + 7]);

  EXPECT_FALSE(scaler.Setup(0, 600, 4, PackXrgb, nullptr));
  EXPECT_FALSE(scaler.Setup(800, 600, 3, PackXrgb, nullptr));
  EXPECT_FALSE(scaler.Ready());
}

}  // namespace
