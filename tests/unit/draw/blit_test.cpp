#include "draw_fixture.h"

namespace {

using Blit = DrawTest;

TEST_F(Blit, ClippingAtThePlayFieldEdges) {
  const auto column = [](int x, int) { return static_cast<uint16_t>(x + 1); };
  const int sprite = MakePicture(60, 1, column);
  const int wide = MakePicture(600, 1, column);
  const struct {
    const char* what;
    int handle, x, width;
    int firstColumn, firstSourceColumn, lastColumn;
  } cases[] = {
      {"60 wide at 560 is whole", sprite, 560, 60, 560, 0, 619},
      {"at 561 its last column is cut", sprite, 561, 60, 561, 0, 619},
      {"at 170 it starts at column 10", sprite, 170, 60, 180, 10, 229},
      {"600 wide at 100 is cut on both sides", wide, 100, 600, 180, 80, 619},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    zoDraw::Clear();
    zoDraw::BltKeyed(c.x, 0, c.handle, 0, 0, c.width, 1);
    EXPECT_EQ(Back(c.firstColumn - 1, 0), 0);
    EXPECT_EQ(Back(c.firstColumn, 0), c.firstSourceColumn + 1);
    EXPECT_EQ(Back(c.lastColumn, 0), c.lastColumn - c.x + 1);
    EXPECT_EQ(Back(c.lastColumn + 1, 0), 0);
  }
  zoDraw::Clear();
  zoDraw::BltKeyed(561, 0, sprite, 0, 0, 60, 1);
  EXPECT_EQ(Back(619, 0), 59);  // source column 59 (value 60) is the one left out
}

TEST_F(Blit, ParkedInvertedAndInvalidBlitsDrawNothing) {
  const int sprite = MakeFilled(30, 30, 0xFFFF);
  zoDraw::Clear(0x1111);
  const std::vector<uint16_t> before(zoDraw::BackBufferPixels(), zoDraw::BackBufferPixels() + 800 * 600);
  zoDraw::BltKeyed(-500, 2550, sprite, 0, 0, 30, 30);
  zoDraw::BltKeyed(-500, -500, sprite, 0, 0, 30, 30);
  zoDraw::BltOpaque(300, 300, sprite, 20, 0, 10, 30);   // right left of left
  zoDraw::BltOpaque(300, 300, sprite, 0, 0, 0, 30);     // empty
  zoDraw::BltOpaque(300, 300, sprite, 10, 10, 40, 40);  // leaves the picture: refused whole
  zoDraw::BltOpaque(300, 300, sprite, -1, 0, 10, 10);
  zoDraw::BltOpaque(300, 300, -1, 0, 0, 30, 30);
  zoDraw::BltOpaque(300, 300, kObjectCount, 0, 0, 30, 30);
  zoDraw::BltOpaque(300, 300, 77, 0, 0, 30, 30);  // a record without a picture
  zoDraw::BltOpaque(INT32_MIN, INT32_MAX, sprite, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN);
  zoDraw::SetClip(0, 0, 900, 700);                  // a clip wider than the screen
  zoDraw::BltOpaque(790, 0, sprite, 0, 0, 30, 30);  // leaves the back buffer: refused whole
  const std::vector<uint16_t> after(zoDraw::BackBufferPixels(), zoDraw::BackBufferPixels() + 800 * 600);
  EXPECT_EQ(before, after);
}

TEST_F(Blit, KeyedLeavesTheKeyOutAndOpaqueCopiesEverything) {
  const int sprite = MakePicture(3, 1, [](int x, int) { return std::vector<uint16_t>{0, 0x1234, 0xBEEF}[x]; });
  zoDraw::SetObjectColorKey(sprite, 0x0000FF);  // pure red: 0xF800
  zoDraw::ObjectView(sprite).Row(0)[2] = 0xF800;
  zoDraw::Clear(0x5555);
  zoDraw::BltKeyed(200, 5, sprite, 0, 0, 3, 1);
  EXPECT_EQ(Back(200, 5), 0);  // 0 is not the key here, so it is drawn
  EXPECT_EQ(Back(201, 5), 0x1234);
  EXPECT_EQ(Back(202, 5), 0x5555);
  zoDraw::BltOpaque(200, 6, sprite, 0, 0, 3, 1);
  EXPECT_EQ(Back(202, 6), 0xF800);
}

TEST_F(Blit, HandleZeroDrawsInternalObjectZero) {
  zoDraw::ObjectView(0).Row(0)[0] = 0x0F0F;
  zoDraw::BltKeyed(300, 300, 0, 0, 0, 2, 1);
  EXPECT_EQ(Back(300, 300), 0x0F0F);
  EXPECT_EQ(Back(301, 300), 0);
}

TEST_F(Blit, BlitsOntoObjectsIncludingOverlappingOnes) {
  const int target = MakePicture(6, 1, [](int x, int) { return static_cast<uint16_t>(x + 1); });
  zoDraw::SetClip(0, 0, 800, 600);
  zoDraw::BltOpaqueTo(target, 1, 0, target, 0, 0, 5, 1);  // shift right by one within the same picture
  const zoDraw::PixelView view = zoDraw::ObjectView(target);
  EXPECT_EQ(std::vector<uint16_t>(view.Row(0), view.Row(0) + 6), (std::vector<uint16_t>{1, 1, 2, 3, 4, 5}));
  zoDraw::BltKeyedTo(target, 0, 0, target, 1, 0, 6, 1);  // and back left, keyed
  EXPECT_EQ(std::vector<uint16_t>(view.Row(0), view.Row(0) + 6), (std::vector<uint16_t>{1, 2, 3, 4, 5, 5}));
}

TEST_F(Blit, ScaledBlitOnBothPaths) {
  const int sprite = MakePicture(
      2, 2, [](int x, int y) { return static_cast<uint16_t>(x == 0 && y == 0 ? 0 : 0x100 * (y + 1) + x + 1); });
  // Stretching straight onto the back buffer: unclipped, but refused when it would leave the screen.
  zoDraw::BltScaled(170, 10, sprite, 0, 0, 2, 2, 4, 6);
  EXPECT_EQ(Back(170, 10), 0);       // the key
  EXPECT_EQ(Back(172, 10), 0x0102);  // each source pixel twice as wide ...
  EXPECT_EQ(Back(173, 12), 0x0102);  // ... and three times as tall
  EXPECT_EQ(Back(171, 13), 0x0201);
  zoDraw::BltScaled(798, 10, sprite, 0, 0, 2, 2, 4, 6);
  EXPECT_EQ(Back(798, 10), 0);
  // Through object 0: clipped to the play field like a sprite.
  gStretchSupported = 0;
  zoDraw::Clear();
  zoDraw::BltScaledOpaque(170, 10, sprite, 0, 0, 2, 2, 4, 6);
  EXPECT_EQ(Back(179, 10), 0);
  EXPECT_EQ(Back(170, 10), 0);
  EXPECT_EQ(Back(180, 10), 0);  // columns 170 to 173 are left of the field
  zoDraw::BltScaledOpaque(180, 10, sprite, 0, 0, 2, 2, 4, 6);
  EXPECT_EQ(Back(180, 10), 0);
  EXPECT_EQ(Back(183, 15), 0x0202);
  EXPECT_EQ(zoDraw::ObjectView(0).Row(5)[3], 0x0202);  // object 0 keeps the stretched picture
}

TEST_F(Blit, FillsIgnoreTheClipRectangle) {
  zoDraw::Clear(0xFFFF);
  EXPECT_EQ(Back(0, 0), 0xFFFF);
  EXPECT_EQ(Back(799, 599), 0xFFFF);
  zoDraw::FrameRect(10, 10, 20, 20);
  for (int i = 10; i < 20; ++i) {
    EXPECT_EQ(Back(i, 10), 0);
    EXPECT_EQ(Back(i, 19), 0);
    EXPECT_EQ(Back(10, i), 0);
    EXPECT_EQ(Back(19, i), 0);
  }
  EXPECT_EQ(Back(11, 11), 0xFFFF);
  EXPECT_EQ(Back(20, 10), 0xFFFF);
  zoDraw::FillRect(0, 100, 800, 101, 0x1234);
  EXPECT_EQ(Back(0, 100), 0x1234);
  EXPECT_EQ(Back(799, 100), 0x1234);
  zoDraw::FillRect(790, 0, 810, 10, 0x4321);  // leaves the back buffer: refused whole
  EXPECT_EQ(Back(795, 5), 0xFFFF);
  zoDraw::ClearRect(0, 0, 1, 1);
  EXPECT_EQ(Back(0, 0), 0);
  zoDraw::ClearWhite();
  zoDraw::FillRectWhite(0, 0, 1, 1);
  EXPECT_EQ(Back(0, 0), 0xFFFF);
  const int picture = MakeFilled(3, 3, 0x7777);
  zoDraw::ClearObject(picture);
  EXPECT_EQ(zoDraw::ObjectView(picture).Row(2)[2], 0);
}

}  // namespace
