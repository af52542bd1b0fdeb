#include <fstream>
#include <iterator>

#include "draw_fixture.h"
#include "engine/draw/transition.h"
#include "platform/keys.h"

namespace {

class Present : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The old picture: every pixel tells its row, and its column in the low bits.
    const zoDraw::PixelView old = zoDraw::ObjectView(kSnapshotObject);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) old.Row(y)[x] = static_cast<uint16_t>(((y + 1) << 6) ^ (x + 1));
    }
  }
  void TearDown() override {
    gWipeCounter = gWipeStep = gWipeSteps = gWipeKind = 0;
    gTileOverlay = 0;
    DrawTest::TearDown();
  }
  static uint16_t Old(int x, int y) { return static_cast<uint16_t>(((y + 1) << 6) ^ (x + 1)); }
  static void Start(int kind, int steps) {
    gWipeKind = kind;
    gWipeSteps = steps;
    gWipeCounter = steps;
    gWipeStep = -1;
  }
  // One frame of the new scene: black, then the present.
  static void Frame() {
    zoDraw::Clear();
    zoDraw::Present();
  }
  static bool RowDrawn(int y) { return Back(400, y) != 0; }
};

TEST_F(Present, ATransitionOfTwentySixStepsDrawsOnTwentySixPresents) {
  Start(1, 26);
  int drawn = 0;
  while (gWipeCounter != 0) {
    const int c = gWipeCounter;
    Frame();
    ++drawn;
    for (int y = 0; y < 600; ++y) ASSERT_EQ(RowDrawn(y), y % c != 0) << "c " << c << " row " << y;
  }
  EXPECT_EQ(drawn, 26);
  EXPECT_EQ(gWipeStep, 0);
  Frame();
  EXPECT_EQ(Back(400, 1), 0);
}

TEST_F(Present, LineShiftsComeFromTheGamesGenerator) {
  for (const int c : {26, 2}) {
    Start(3, 26);
    gWipeCounter = c;
    SeedRand(7);
    zoDraw::Clear();
    zoDraw::Present();
    SeedRand(7);
    const int spread = 26 - c + 1;
    int lines = 0;
    for (int y = 0; y < 600; ++y) {
      if (y % c == 0) {
        ASSERT_EQ(Back(400, y), 0);
        continue;
      }
      ++lines;
      const int shift = Rand() % (2 * spread) - spread;
      ASSERT_GE(shift, -spread);
      ASSERT_LT(shift, spread);
      ASSERT_EQ(Back(400, y), Old(400 - shift, y)) << "c " << c << " row " << y;
    }
    EXPECT_EQ(RandDrawCount(), static_cast<uint64_t>(lines));
  }
}

TEST_F(Present, BandsSlidesAndCuts) {
  zoDraw::SetClip(0, 0, 800, 600);
  Start(2, 30);  // c = S: bands of S + 1 rows every S rows cover every row
  Frame();
  for (int y = 0; y < 600; ++y) ASSERT_EQ(Back(400, y), Old(400, y));
  Start(11, 26);  // 800 / 26 = 30 columns a step: at most 780
  Frame();
  EXPECT_EQ(Back(779, 10), Old(779, 10));
  EXPECT_EQ(Back(780, 10), 0);
  Start(5, 30);  // slides up by 600 / 30 = 20 rows on the first frame
  Frame();
  EXPECT_EQ(Back(400, 0), Old(400, 20));
  EXPECT_EQ(Back(400, 580), 0);
  Start(12, 26);
  Frame();
  EXPECT_EQ(Back(29, 0), 0);
  EXPECT_EQ(Back(30, 0), Old(30, 0));
}

TEST_F(Present, AWipeOutRunsTenPresents) {
  gWipeKind = 3;
  gWipeSteps = 26;
  zoDraw::StartWipeOut();
  int presents = 0;
  while (gWipeStep != 0) {
    Frame();
    ++presents;
  }
  EXPECT_EQ(presents, 10);
  EXPECT_EQ(gWipeCounter, 0);
}

// A wipe-out runs its counter to 10 whatever the length; shorter lengths must not divide by zero.
TEST_F(Present, ShortTransitionsOfEveryKindAreSafe) {
  for (int kind = 0; kind <= 13; ++kind) {
    for (int steps : {0, 1, 5, 9}) {
      gWipeKind = kind;
      gWipeSteps = steps;
      zoDraw::StartWipeOut();
      for (int n = 0; n < 10; ++n) Frame();
      EXPECT_EQ(gWipeCounter, 0) << kind << " " << steps;
      zoDraw::StartWipeIn();
      for (int n = 0; n < 10; ++n) Frame();
      EXPECT_EQ(gWipeCounter, 0) << kind << " " << steps;
    }
  }
}

TEST_F(Present, TheTiledFadeShowsOneFramePerStep) {
  const int tiles = MakePicture(64 * 10, 48, [](int x, int) { return static_cast<uint16_t>(1 + x / 64); });
  gWipeTilePicture = tiles;
  zoDraw::SetClip(0, 0, 800, 600);
  gWipeKind = 0;
  zoDraw::StartWipeOut();  // c = 1: frame 0
  Frame();
  EXPECT_EQ(Back(0, 0), 1);
  EXPECT_EQ(Back(639, 479), 1);
  EXPECT_EQ(Back(640, 0), 0);  // ten by ten tiles only
  Frame();                     // c = 2
  EXPECT_EQ(Back(100, 100), 2);
}

TEST_F(Present, ShowsTheBackBufferAndKeepsItUntilTheNextPresent) {
  zoDraw::Clear(0x1234);
  zoDraw::SetVSync(0);
  zoDraw::Present();
  EXPECT_FALSE(plat::headless::VSyncOn());
  const uint64_t hash = plat::headless::LastFrameHash();
  EXPECT_EQ(hash, plat::HashFrame(zoDraw::BackBufferPixels(), 800, 600, 800));
  zoDraw::Clear(0x4321);  // the next frame being drawn does not change the one shown
  EXPECT_EQ(plat::headless::LastFrameHash(), hash);
  zoDraw::SetVSync(1);
  zoDraw::Present();
  EXPECT_TRUE(plat::headless::VSyncOn());
  EXPECT_EQ(plat::headless::LastFrame()[0], 0x4321);
}

TEST_F(Present, SnapshotCopiesTheBackBuffer) {
  zoDraw::Clear(0x0F0F);
  Back(10, 20) = 0xAAAA;
  zoDraw::Snapshot(kSnapshotObject, 0, 0, 800, 600);
  EXPECT_EQ(zoDraw::ObjectView(kSnapshotObject).Row(20)[10], 0xAAAA);
  const int small = MakeFilled(4, 4, 0);
  zoDraw::Snapshot(small, 8, 18, 12, 22);
  EXPECT_EQ(zoDraw::ObjectView(small).Row(2)[2], 0xAAAA);
  zoDraw::Snapshot(small, 8, 18, 13, 22);   // larger than the object: refused
  zoDraw::Snapshot(small, 798, 0, 802, 4);  // leaves the back buffer: refused
  zoDraw::Snapshot(-3, 0, 0, 4, 4);
  EXPECT_EQ(zoDraw::ObjectView(small).Row(0)[0], 0x0F0F);
}

TEST_F(Present, ScreenshotIsA24BitBmp) {
  zoDraw::Clear(0xFFFF);
  Back(0, 0) = 0xF800;
  const std::string name = "shot" + std::to_string(getpid()) + ".bmp";
  ASSERT_EQ(zoDraw::SaveScreenshot(name, 801, 2), 1);
  const std::string path = plat::ProgramDir() + name;
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  ASSERT_EQ(file.size(), 58u + 2404u * 2u);
  auto u32 = [&file](size_t at) { return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | file[at + 3] << 24; };
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(u32(2), 58 + 2404 * 2);
  EXPECT_EQ(u32(10), 58);
  EXPECT_EQ(u32(18), 801);
  EXPECT_EQ(u32(22), 2);
  EXPECT_EQ(u32(34), 2404 * 2);
  EXPECT_EQ(u32(38), 2834);
  // Rows from the bottom: row 1 first (white), then row 0 whose first pixel is red.
  EXPECT_EQ(file[58], 248);
  const size_t row0 = 58 + 2404;
  EXPECT_EQ(file[row0], 0);
  EXPECT_EQ(file[row0 + 2], 248);
  EXPECT_EQ(file[row0 + 3 * 800], 0);  // column 800 lies beyond the back buffer
  EXPECT_EQ(file[row0 + 2403], 0);     // the padding byte
}

TEST_F(Present, ClipWipeOpensAndCloses) {
  gFrameSeconds = 0.0f;  // one pixel a step
  ASSERT_EQ(zoDraw::StartClipWipe(0, 1, 100.0f, 0), 1);
  EXPECT_EQ(gClipTop, 600);
  EXPECT_EQ(zoDraw::StartClipWipe(0, 2, 100.0f, 0), 0);  // one runs already
  int steps = 0;
  while (gClipWipeActive == 1) steps += zoDraw::UpdateClipWipe();
  EXPECT_EQ(steps, 600);
  EXPECT_EQ(gClipTop, 0);
  gFrameSeconds = 0.1f;  // trunc(0.1 * 100) + 1 = 11 pixels a step
  ASSERT_EQ(zoDraw::StartClipWipe(1, 7, 100.0f, 0), 1);
  while (gClipWipeActive == 2) zoDraw::UpdateClipWipe();
  EXPECT_EQ(gClipWipeActive, -1);
  EXPECT_EQ(gClipLeft, gClipRight);
  EXPECT_EQ(gClipTop, gClipBottom);
  zoDraw::StartClipWipe(0, 8, 100.0f, 40);  // from a line 40 wide at the centre
  EXPECT_EQ(gClipRight - gClipLeft, 40);
  EXPECT_EQ(gClipTop, gClipBottom);
  while (gClipWipeActive == 1) zoDraw::UpdateClipWipe();
  EXPECT_EQ(gClipLeft, kFieldLeft);
  EXPECT_EQ(gClipBottom, 600);
  zoDraw::CloseClip();
  EXPECT_EQ(gClipLeft, gClipRight);
  EXPECT_EQ(gClipWipeActive, -1);
}

TEST_F(Present, OverlayScrollsWithinThePicture) {
  gOverlayPicture = MakePicture(440, 700, [](int x, int) { return static_cast<uint16_t>(x < 10 ? 0 : 0x0707); });
  gOverlayTiles = MakeFilled(64, 48, 0x0101);
  gOverlayLength = 0;
  zoDraw::ToggleOverlay();
  EXPECT_EQ(gTileOverlay, 0u);  // nothing loaded
  gOverlayLength = 700;
  zoDraw::ToggleOverlay();
  gTileOverlayKey = vk::kRight;
  gFrameSeconds = 1.0f;
  Frame();
  EXPECT_EQ(Back(300, 300), 0x0707);
  EXPECT_EQ(Back(kFieldLeft + 5, 10), 0x0101);  // the tiles show where the picture is transparent
  EXPECT_EQ(gOverlayScroll, 100.0f);            // held at the picture's length less the clip height
  gTileOverlayKey = vk::kUp;
  Frame();
  EXPECT_EQ(gOverlayScroll, 0.0f);
  zoDraw::ToggleOverlay();
  EXPECT_EQ(gTileOverlay, 0u);
}

TEST_F(Present, FrameRateMeterSamplesEveryTwoSeconds) {
  gFps = gFpsMax = 0.0f;
  gFpsMin = 999.9f;
  gFpsFrames = 0;
  gStartTime = NowMs() + 2000;
  for (int n = 0; n < 100; ++n) zoDraw::DrawFrameRate();
  EXPECT_EQ(gFps, 0.0f);
  EXPECT_EQ(gFpsMin, 999.9f);  // a reading of 0 never becomes the minimum
  plat::headless::AdvanceMs(2000);
  zoDraw::DrawFrameRate();
  EXPECT_EQ(gFps, 50.0f);
  EXPECT_EQ(gFpsMax, 50.0f);
  EXPECT_EQ(gFpsMin, 50.0f);
  EXPECT_EQ(gFpsFrames, 1);
}

}  // namespace
