/*
 * Checks the rotated blits against a plain reference loop, and checks the exact behaviour of their
 * arithmetic helpers. Each comparison clears a region, draws it with the reference, reads it back,
 * clears again, draws with the real blit and compares, so both results come from the same back
 * buffer. Angles index a sine table scaled by 360, source coordinates are the truncating quotient
 * by 360, and pixels of value 0 are transparent. Later tests cover the tiled, scaled, plane,
 * ripple, edge-stretch and refraction blits and the values they return.
 */
#include <random>

#include "draw_fixture.h"
#include "engine/draw/rotation_math.h"
#include "engine/draw/tables.h"

namespace {

using Rotate = DrawTest;

// Gives every pixel a distinct non-zero value for coordinates below 255, so none is skipped as
// transparent and any misplaced pixel shows.
uint16_t Position(int x, int y) { return static_cast<uint16_t>(((y + 1) << 8) | (x + 1)); }

// The rotated blit as the plain loop over the whole destination rectangle, with 32-bit integer arithmetic.
void ReferenceRotated(int left, int top, int right, int bottom, int angle, int handle, int sl, int st, int sr, int sb) {
  const int w = right - left, h = bottom - top, sw = sr - sl, sh = sb - st;
  // Columns from limitX on and rows from limitY on fall right of or below the clip; skipX and
  // skipY count those left of or above it.
  int limitX = left + w > gClipRight ? gClipRight - left : w;
  int limitY = top + h > gClipBottom ? gClipBottom - top : h;
  const int skipX = left < gClipLeft ? gClipLeft - left : 0;
  const int skipY = top < gClipTop ? gClipTop - top : 0;
  if (limitX < skipX || limitY < skipY) return;
  const zoDraw::PixelView src = zoDraw::ObjectView(handle);
  const int a = ReduceAngle(angle);
  const int s = gSinTable[a], c = gSinTable[a + 90];
  // ox and oy centre the source in the destination when sizes differ; for a destination 60 wide
  // and a source 30 wide, ox is 15.
  const int hw = w >> 1, hh = h >> 1, ox = (w - sw) >> 1, oy = (h - sh) >> 1;
  // u and v are source coordinates times 360, starting from the destination's top-left corner
  // turned about its centre. At angle 0, s is 0 and c is 360, so u0 and v0 are 0 and each column
  // advances exactly one source pixel.
  int u0 = 360 * hw - hw * c + hh * s, v0 = 360 * hh - hw * s - hh * c;
  for (int j = 0; j < h; ++j) {
    int u = u0, v = v0;
    for (int i = 0; i < w; ++i) {
      // Division truncates toward zero, so every value from -359 to 359 gives source column 0.
      const int sx = u / 360 - ox, sy = v / 360 - oy;
      const bool inside = sx >= 0 && sx < sw && sy >= 0 && sy < sh && i >= skipX && i < limitX && j >= skipY &&
                          j < limitY && sl + sx >= 0 && sl + sx < src.width && st + sy >= 0 && st + sy < src.height;
      if (inside && src.Row(st + sy)[sl + sx] != 0) Back(left + i, top + j) = src.Row(st + sy)[sl + sx];
      // One column right moves by (c, s) in the source and one row down by (-s, c), the turned
      // unit steps.
      u += c;
      v += s;
    }
    u0 -= s;
    v0 += c;
  }
}

std::vector<uint16_t> BackBuffer() { return {zoDraw::BackBufferPixels(), zoDraw::BackBufferPixels() + 800 * 600}; }

// The back buffer around a destination rectangle, cleared or read back.
struct Around {
  int x0, y0, x1, y1;
  // Takes two pixels more on each side, clamped to the screen, so writes just outside the
  // rectangle are compared too.
  Around(int left, int top, int w, int h)
      : x0(std::max(0, left - 2)),
        y0(std::max(0, top - 2)),
        x1(std::min(800, left + w + 2)),
        y1(std::min(600, top + h + 2)) {}
  void Clear() const {
    for (int y = y0; y < y1; ++y) std::fill(&Back(x0, y), &Back(x0, y) + (x1 - x0), 0);
  }
  std::vector<uint16_t> Read() const {
    std::vector<uint16_t> out;
    for (int y = y0; y < y1; ++y) out.insert(out.end(), &Back(x0, y), &Back(x0, y) + (x1 - x0));
    return out;
  }
};

TEST(RotationMath, FloatQuotientIsTheIntegerQuotient) {
  int64_t wrong = 0;
  // Compares every integer in the range, negatives included, with the truncating integer quotient.
  for (int64_t u = -kDiv360Limit; u <= kDiv360Limit; ++u) wrong += Div360(static_cast<float>(u)) != u / 360;
  EXPECT_EQ(wrong, 0);
}

TEST(RotationMath, IndexRangesOfAQuotient) {
  // IndicesWithQuotientIn must give the half-open range of i for which (start + i * step) / 360
  // lies in lo to hi. Random starts, steps including 0 and negatives, and random bounds are
  // checked over i from -100 to 99; the fixed seed makes a failure repeat.
  std::mt19937 random(3);
  for (int n = 0; n < 20000; ++n) {
    const int64_t start = static_cast<int64_t>(random() % 40000) - 20000;
    const int64_t step = static_cast<int64_t>(random() % 721) - 360;
    const int64_t lo = static_cast<int64_t>(random() % 60) - 30, hi = lo + static_cast<int64_t>(random() % 40);
    const IndexRange range = IndicesWithQuotientIn(start, step, lo, hi);
    int wrong = 0;
    for (int64_t i = -100; i < 100; ++i) {
      const int64_t q = (start + i * step) / 360;
      wrong += (q >= lo && q <= hi) != (i >= range.first && i < range.end);
    }
    ASSERT_EQ(wrong, 0) << start << " " << step << " " << lo << " " << hi;
  }
}

TEST_F(Rotate, QuarterTurns) {
  const int sprite = MakePicture(30, 30, Position);
  zoDraw::BltRotated(300, 100, 330, 130, 0, sprite, 0, 0, 30, 30);
  for (int j = 0; j < 30; ++j) {
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Back(300 + i, 100 + j), Position(i, j));
  }
  // At 90 degrees s is 360 and c is 0, so u0 is 10800 and v0 is 0. Row j then reads source column
  // 30 - j and column i reads source row i; row 0 asks for column 30, which lies outside.
  zoDraw::BltRotated(300, 200, 330, 230, 90, sprite, 0, 0, 30, 30);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Back(300 + i, 200), 0);  // the top row stays empty
  for (int j = 1; j < 30; ++j) {
    for (int i = 0; i < 30; ++i) ASSERT_EQ(Back(300 + i, 200 + j), Position(30 - j, i)) << i << "," << j;
  }
  zoDraw::BltRotated(300, 300, 330, 330, 180, sprite, 0, 0, 30, 30);
  // At 180 degrees the first row and the first column likewise fall one past the source.
  for (int k = 0; k < 30; ++k) {
    EXPECT_EQ(Back(300 + k, 300), 0);
    EXPECT_EQ(Back(300, 300 + k), 0);
  }
  for (int j = 1; j < 30; ++j) {
    for (int i = 1; i < 30; ++i) ASSERT_EQ(Back(300 + i, 300 + j), Position(30 - i, 30 - j));
  }
}

TEST_F(Rotate, AnglesAreTakenModuloOneTurn) {
  const int sprite = MakePicture(30, 30, Position);
  // Negative angles and angles of a turn or more draw the same as their value reduced into 0 to
  // 359.
  for (const auto& [angle, same] :
       std::vector<std::pair<int, int>>{{-24, 336}, {383, 23}, {360, 0}, {-360, 0}, {720, 0}}) {
    zoDraw::Clear();
    zoDraw::BltRotated(300, 100, 330, 130, angle, sprite, 0, 0, 30, 30);
    const std::vector<uint16_t> got = BackBuffer();
    zoDraw::Clear();
    zoDraw::BltRotated(300, 100, 330, 130, same, sprite, 0, 0, 30, 30);
    EXPECT_EQ(got, BackBuffer()) << angle;
  }
}

// Every angle, the sizes the game turns, sprites half outside the play field, destinations larger and smaller
// than the source, and source rectangles that run past the picture: the same pixels as the plain loop.
TEST_F(Rotate, MatchesThePlainLoop) {
  // Pixels where (7x + 13y) % 5 is 0 are zero, so transparency is compared as well.
  const int sprite = MakePicture(
      40, 33, [](int x, int y) { return static_cast<uint16_t>((x * 7 + y * 13) % 5 == 0 ? 0 : Position(x, y)); });
  struct Case {
    int left, top, w, h, sl, st, sw, sh;
  };
  const Case cases[] = {
      {300, 100, 30, 30, 0, 0, 30, 30},   {160, 50, 30, 30, 5, 2, 30, 30},      {600, 580, 39, 39, 0, 0, 39, 33},
      {250, 10, 19, 19, 10, 10, 19, 19},  {400, 200, 45, 20, 0, 0, 30, 30},     {350, -10, 10, 40, 0, 0, 40, 33},
      {300, 300, 30, 30, 25, -4, 30, 30}, {200, 200, 119, 119, 0, 0, 119, 119},
  };
  for (const Case& c : cases) {
    const Around around(c.left, c.top, c.w, c.h);
    // Steps of 7 from -30 to 393 cover negative angles, angles past a turn and many residues of
    // the table.
    for (int angle = -30; angle < 400; angle += 7) {
      SCOPED_TRACE(testing::Message() << c.left << "," << c.top << " " << c.w << "x" << c.h << " angle " << angle);
      around.Clear();
      ReferenceRotated(c.left, c.top, c.left + c.w, c.top + c.h, angle, sprite, c.sl, c.st, c.sl + c.sw, c.st + c.sh);
      const std::vector<uint16_t> expected = around.Read();
      around.Clear();
      zoDraw::BltRotated(c.left, c.top, c.left + c.w, c.top + c.h, angle, sprite, c.sl, c.st, c.sl + c.sw, c.st + c.sh);
      ASSERT_EQ(around.Read(), expected);
    }
  }
  // A rectangle too large for the fast path goes the plain way.
  zoDraw::SetClip(0, 0, 800, 600);
  zoDraw::Clear();
  ReferenceRotated(-1000, 100, 1100, 140, 33, sprite, 0, 0, 40, 33);
  const std::vector<uint16_t> expected = BackBuffer();
  zoDraw::Clear();
  zoDraw::BltRotated(-1000, 100, 1100, 140, 33, sprite, 0, 0, 40, 33);
  EXPECT_EQ(BackBuffer(), expected);
}

TEST_F(Rotate, ParkedAndMissingPictures) {
  const int sprite = MakePicture(30, 30, Position);
  // Far off the screen nothing is drawn, yet 1 is returned; handles -1 and 300 give 0.
  EXPECT_EQ(zoDraw::BltRotated(-500, 2550, -470, 2580, 45, sprite, 0, 0, 30, 30), 1);
  EXPECT_EQ(zoDraw::BltRotated(300, 300, 330, 330, 45, -1, 0, 0, 30, 30), 0);
  EXPECT_EQ(zoDraw::BltRotated(300, 300, 330, 330, 45, 300, 0, 0, 30, 30), 0);
  EXPECT_EQ(zoDraw::BltRotatedTiled(300, 300, 330, 330, 45, sprite, 0, 0, 0, 0), 1);  // empty source
  EXPECT_EQ(zoDraw::BltRotatedScaled(300, 300, 330, 330, 45, 0.0f, sprite, 0, 0, 30, 30), 1);
}

TEST_F(Rotate, TiledAndScaledVariants) {
  const int sprite = MakePicture(30, 30, Position);
  zoDraw::BltRotatedTiled(300, 100, 360, 130, 0, sprite, 0, 0, 30, 30);  // ox = 15
  // Columns 15 to 44 show the source, 45 to 59 repeat it from column 0, and 0 to 14 mirror it.
  for (int i = 15; i < 45; ++i) EXPECT_EQ(Back(300 + i, 110), Position(i - 15, 10));
  for (int i = 45; i < 60; ++i) EXPECT_EQ(Back(300 + i, 110), Position(i - 45, 10));
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Back(300 + i, 110), Position(15 - i, 10));  // mirrored

  zoDraw::Clear();
  // At scale 2 each source pixel covers a 2 by 2 block.
  zoDraw::BltRotatedScaled(300, 100, 360, 160, 0, 2.0f, sprite, 0, 0, 30, 30);
  for (int j = 0; j < 60; ++j) {
    for (int i = 0; i < 60; ++i) ASSERT_EQ(Back(300 + i, 100 + j), Position(i / 2, j / 2)) << i << "," << j;
  }
  zoDraw::Clear();
  zoDraw::BltRotatedScaledTiled(300, 100, 330, 130, 0, 1.0f, sprite, 0, 0, 30, 30);
  EXPECT_EQ(Back(329, 129), Position(29, 29));
  // The plane: scales per row and colour factors.
  const int white = MakeFilled(8, 8, 0xFFFF);
  zoDraw::Clear();
  zoDraw::BltRotatedPlane(300, 100, 308, 108, 0, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 0.0f, white, 0, 0, 8, 8);
  // Red stays 31, green at half gives 15 because the fraction is dropped, and blue at 0 is 0.
  EXPECT_EQ(Back(303, 103), (31 << 11) | (15 << 6));
  zoDraw::BltRotatedPlane(300, 100, 308, 108, 0, 1.0f, 0.0f, 1.0f, 0.0f, 4.0f, -1.0f, 0.0f, white, 0, 0, 8, 8);
  EXPECT_EQ(Back(303, 103), 31 << 11);  // levels held to 0..31
}

TEST_F(Rotate, RippleStretchEdgeAndRefract) {
  const int sprite = MakePicture(4, 3, Position);
  // A flat ripple (amplitude 0) with scale 1 and no shear plots the picture as it is, zero pixels and all.
  zoDraw::BltRipple(300, 100, 0, 1, 1, 1.0f, 0.0f, sprite, 0, 0, 4, 3);
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Back(300 + i, 100 + j), Position(i, j));
  }
  EXPECT_EQ(zoDraw::BltRipple(300, 100, 0, 1, 0, 1.0f, 0.0f, sprite, 0, 0, 4, 3), 1);  // step 0 draws nothing

  zoDraw::Clear();
  zoDraw::BltStretchEdge(300, 200, 2, 0, sprite, 0, 0, 4, 3);  // the first row down the whole height
  EXPECT_EQ(Back(302, 200), Position(2, 0));
  EXPECT_EQ(Back(302, 599), Position(2, 0));
  zoDraw::Clear();
  zoDraw::BltStretchEdge(300, 200, 0, 3, sprite, 0, 0, 4, 3);  // the last column out to the field's edge
  EXPECT_EQ(Back(301, 201), Position(1, 1));
  EXPECT_EQ(Back(kFieldRight - 1, 201), Position(3, 1));
  EXPECT_EQ(Back(kFieldRight, 201), 0);
  zoDraw::Clear();
  EXPECT_EQ(zoDraw::BltStretchEdge(300, 200, 0, 9, sprite, 0, 0, 4, 3), 1);  // no such column: nothing
  EXPECT_EQ(Back(300, 200), 0);
  zoDraw::BltStretchEdge(300, 200, 1, 1, sprite, 0, 0, 4, 3);  // to the left, then filled from column 0
  EXPECT_EQ(Back(300, 200), Position(1, 0));
  EXPECT_EQ(Back(303, 200), Position(3, 0));
  EXPECT_EQ(Back(0, 200), Position(1, 0));

  // Each row of column 400 holds its own y, so a refracted pixel shows which row it came from.
  for (int y = 0; y < 600; ++y) Back(400, y) = static_cast<uint16_t>(y);
  const int red = MakeFilled(1, 40, 3 << 11);
  zoDraw::BltRefract(400, 10, 0.0f, red, 0, 0, 1, 40);
  EXPECT_EQ(Back(400, 20), 20);  // strength 0 moves nothing
  zoDraw::BltRefract(400, 10, 1.0f, red, 0, 0, 1, 40);
  EXPECT_EQ(Back(400, 20), 23);  // red level 3: three rows up
  EXPECT_EQ(Back(400, 49), 49);  // too near the bottom of the picture to move
}

}  // namespace
