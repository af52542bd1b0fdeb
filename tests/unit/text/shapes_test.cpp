// Lines, rectangles, polygons, curves and pixels on the back buffer.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/text/shapes.h"
#include "support/text_fixture.h"

namespace {

constexpr uint16_t kCanvas = 0x1234;
// Colours are passed blue-green-red with red in the low byte. Red becomes 0xF800 in the 5-6-5
// pixel and blue becomes 0x001F.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint16_t kRedPixel = 0xF800;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint16_t kBluePixel = 0x001F;

class ShapesTest : public CanvasTest {
 protected:
  // The fixture fills the canvas with kCanvas; At and Count read the pixels back from it.
  ShapesTest() : CanvasTest(kCanvas) {}
};

// A line's ends, the last pixel it must draw, and its total pixel count.
struct LineCase {
  int x1, y1, x2, y2;
  zoDraw::Point lastDrawn;
  int pixels;
};

// Each line stops one pixel short of its end point. (10,10) to (20,10) covers x from 10 to 19, 10
// pixels, and (10,10) to (30,15) draws 20, one pixel per step along the longer axis. A zero-length
// line draws nothing.
TEST_F(ShapesTest, OnePixelLineLeavesOutItsEndPoint) {
  const LineCase cases[] = {
      {10, 10, 20, 10, {19, 10}, 10}, {20, 10, 10, 10, {11, 10}, 10}, {10, 10, 10, 30, {10, 29}, 20},
      {10, 10, 15, 15, {14, 14}, 5},  {10, 10, 30, 15, {29, 15}, 20}, {10, 10, 11, 10, {10, 10}, 1},
  };
  for (const LineCase& c : cases) {
    zoDraw::Clear(kCanvas);
    zoDraw::DrawLine(c.x1, c.y1, c.x2, c.y2, kRed, 1);
    EXPECT_EQ(At(c.x1, c.y1), kRedPixel);
    EXPECT_EQ(At(c.lastDrawn.x, c.lastDrawn.y), kRedPixel);
    EXPECT_EQ(At(c.x2, c.y2), kCanvas);
    EXPECT_EQ(Count(kRedPixel), c.pixels);
  }
  zoDraw::Clear(kCanvas);
  zoDraw::DrawLine(50, 50, 50, 50, kRed, 1);
  EXPECT_EQ(Count(kRedPixel), 0);
}

// Lines are cut to the 800 × 600 surface. The long horizontal line gives 800 pixels, the diagonal
// gives 600 through (300,300), width 9 gives 800 × 9, and a line wholly off the surface gives
// none.
TEST_F(ShapesTest, LinesFarOffTheSurfaceAreCut) {
  zoDraw::DrawLine(-2000000000, 5, 2000000000, 5, kRed, 1);
  EXPECT_EQ(Count(kRedPixel), 800);
  zoDraw::Clear(kCanvas);
  zoDraw::DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kRed, 1);
  EXPECT_EQ(Count(kRedPixel), 600);
  EXPECT_EQ(At(300, 300), kRedPixel);
  zoDraw::Clear(kCanvas);
  zoDraw::DrawLine(INT_MIN, 300, INT_MAX, 300, kRed, 9);
  EXPECT_EQ(Count(kRedPixel), 800 * 9);
  zoDraw::Clear(kCanvas);
  zoDraw::DrawLine(-100, -100, -10, -50, kRed, 5);
  EXPECT_EQ(Count(kRedPixel), 0);
}

// Width 5 covers rows 48 to 52, and the ends reach 2 pixels past 50 and 60.
TEST_F(ShapesTest, WideLineHasRoundEnds) {
  zoDraw::DrawLine(50, 50, 60, 50, kRed, 5);
  // Five rows, centred on the line; the ends stand out by half the width.
  EXPECT_EQ(At(55, 48), kRedPixel);
  EXPECT_EQ(At(55, 52), kRedPixel);
  EXPECT_EQ(At(55, 47), kCanvas);
  EXPECT_EQ(At(55, 53), kCanvas);
  EXPECT_EQ(At(48, 50), kRedPixel);
  EXPECT_EQ(At(62, 50), kRedPixel);
  EXPECT_EQ(At(47, 50), kCanvas);
  EXPECT_EQ(At(63, 50), kCanvas);
  EXPECT_EQ(At(48, 48), kCanvas);  // rounded corner
  zoDraw::Clear(kCanvas);
  zoDraw::DrawLine(100, 100, 100, 100, kRed, 4);  // a dot
  EXPECT_EQ(Count(kRedPixel), 12);
}

// Corners in either order give x from 20 to 29 and y from 40 to 59, with 30 and 60 left out: 10 ×
// 20 pixels between fill and outline.
TEST_F(ShapesTest, RectangleFillsAndOutlines) {
  zoDraw::DrawRect(30, 40, 20, 60, kBlue, kRed, 1);  // corners in any order
  EXPECT_EQ(At(20, 40), kRedPixel);
  EXPECT_EQ(At(29, 59), kRedPixel);
  EXPECT_EQ(At(25, 50), kBluePixel);
  EXPECT_EQ(At(30, 50), kCanvas);
  EXPECT_EQ(At(25, 60), kCanvas);
  EXPECT_EQ(Count(kBluePixel) + Count(kRedPixel), 10 * 20);
}

class PolygonTest : public ShapesTest {
 protected:
  const zoDraw::Point square_[4] = {{100, 100}, {140, 100}, {140, 140}, {100, 140}};
};

// Style 0 draws only the 4 × 40 outline pixels.
TEST_F(PolygonTest, OutlineOnlyKeepsTheInside) {
  zoDraw::DrawPolygon(square_, 4, kRed, kBlue, 1, 0);
  EXPECT_EQ(At(100, 100), kRedPixel);
  EXPECT_EQ(At(140, 140), kRedPixel);
  EXPECT_EQ(At(120, 120), kCanvas);
  EXPECT_EQ(Count(kRedPixel), 4 * 40);
}

TEST_F(PolygonTest, HatchStyles) {
  // Style 2: hatch lines in the colour, the gaps show the picture beneath.
  zoDraw::DrawPolygon(square_, 4, kRed, kBlue, 1, 2);
  // 120 is 0 mod 8. At 127 and at (124,123), the cell offsets add up to 7.
  EXPECT_EQ(At(120, 120), kRedPixel);  // on both diagonals of its 8x8 cell
  EXPECT_EQ(At(127, 120), kRedPixel);
  EXPECT_EQ(At(121, 120), kCanvas);
  EXPECT_EQ(At(124, 123), kRedPixel);
  EXPECT_EQ(Count(kBluePixel), 0);
  // Style 1: the background colour fills the gaps.
  zoDraw::Clear(kCanvas);
  zoDraw::DrawPolygon(square_, 4, kRed, kBlue, 1, 1);
  EXPECT_EQ(At(121, 120), kBluePixel);
  // Style 1 covers the whole square from 100 to 140 inclusive, 41 × 41, and nothing else.
  EXPECT_EQ(Count(kCanvas), 800 * 600 - 41 * 41);
}

// None of these calls draw. A polygon gets 1 point, a negative count, null points or one point
// past kMaxShapePoints, and a curve gets 2, 3 or too many points, where 4 and 7 draw below.
TEST_F(PolygonTest, PointCountsOutsideTheRangeDrawNothing) {
  zoDraw::DrawPolygon(square_, 1, kRed, kBlue, 1, 1);
  zoDraw::DrawPolygon(square_, -3, kRed, kBlue, 1, 1);
  zoDraw::DrawPolygon(nullptr, 4, kRed, kBlue, 1, 1);
  std::vector<zoDraw::Point> many(zoDraw::kMaxShapePoints + 1, zoDraw::Point{10, 10});
  zoDraw::DrawPolygon(many.data(), static_cast<int>(many.size()), kRed, kBlue, 1, 1);
  zoDraw::DrawBezier(square_, 3, kRed, 1);
  zoDraw::DrawBezier(square_, 2, kRed, 1);
  zoDraw::DrawBezier(many.data(), static_cast<int>(many.size()), kRed, 1);
  EXPECT_EQ(Count(kCanvas), 800 * 600);
}

// The straight curve ends one pixel short, like a line: x from 10 to 39, 30 pixels. Halfway along
// a segment the point is (p0 + 3p1 + 3p2 + p3) / 8, which gives (150,125) for the first arch and
// (250,275) for the second.
TEST_F(ShapesTest, BezierRunsFromItsFirstPointTowardsItsLast) {
  const zoDraw::Point straight[4] = {{10, 50}, {20, 50}, {30, 50}, {40, 50}};
  zoDraw::DrawBezier(straight, 4, kRed, 1);
  EXPECT_EQ(Count(kRedPixel), 30);
  EXPECT_EQ(At(40, 50), kCanvas);
  zoDraw::Clear(kCanvas);
  const zoDraw::Point arch[7] = {{100, 200}, {100, 100}, {200, 100}, {200, 200}, {200, 300}, {300, 300}, {300, 200}};
  zoDraw::DrawBezier(arch, 7, kRed, 1);
  EXPECT_EQ(At(100, 200), kRedPixel);
  EXPECT_EQ(At(150, 125), kRedPixel);  // the top of the first arch: 3/4 of the way up to its control points
  EXPECT_EQ(At(250, 275), kRedPixel);
  EXPECT_EQ(At(150, 100), kCanvas);
}

// SetPixel with green reads back as 0, 255, 0. A read off the surface gives 255 in each channel,
// and a write at x = -1 does nothing.
TEST_F(ShapesTest, InvertAndPixels) {
  zoDraw::SetPixel(5, 5, 0x00FF00);
  int r = 0, g = 0, b = 0;
  zoDraw::GetPixel(5, 5, &r, &g, &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(b, 0);
  zoDraw::GetPixel(800, 5, &r, &g, &b);
  EXPECT_EQ(r + g + b, 3 * 255);
  zoDraw::SetPixel(-1, 5, kRed);
  zoDraw::InvertRect(0, 0, 10, 10);
  // The green pixel, 0x07E0, now holds its bitwise complement.
  EXPECT_EQ(At(5, 5), static_cast<uint16_t>(~0x07E0));
  EXPECT_EQ(At(0, 0), static_cast<uint16_t>(~kCanvas));
  EXPECT_EQ(At(10, 10), kCanvas);
  // Reversed corners invert the same square back, and the two oversized calls are cut to the
  // surface and cancel out.
  zoDraw::InvertRect(10, 10, 0, 0);
  zoDraw::InvertRect(-100, -100, 2000, 2000);
  zoDraw::InvertRect(-100, -100, 2000, 2000);
  EXPECT_EQ(At(0, 0), kCanvas);
  EXPECT_EQ(At(5, 5), 0x07E0);
}

}  // namespace
