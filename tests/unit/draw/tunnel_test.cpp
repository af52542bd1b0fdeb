#include "engine/draw/tunnel.h"
#include "draw_fixture.h"

namespace {

class Tunnel : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // Texel (u, v) holds v * 256 + u, so a drawn pixel tells which texel it shows.
    texture_ = MakePicture(256, 128, [](int u, int v) { return static_cast<uint16_t>(v * 256 + u); });
  }
  static const TunnelEntry& At(int x, int y) { return gTunnelTable[y * gTunnelWidth + x]; }
  int texture_ = 0;
};

TEST_F(Tunnel, AnglesAroundTheCentreAndDepthsByDistance) {
  zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, -1, 0, 0, 0);
  ASSERT_EQ(gTunnelWidth, 64);
  ASSERT_EQ(gTunnelHeight, 48);
  // The centre is (32, 24): right of it u = 0, below it a quarter turn, above it three quarters.
  EXPECT_EQ(At(40, 24).u, 0);
  EXPECT_EQ(At(32, 30).u, 64);
  EXPECT_EQ(At(32, 14).u, 256 - 64);
  EXPECT_EQ(At(20, 24).u, 128);
  // One distance, one depth; one half-line, one angle.
  EXPECT_EQ(At(40, 24).v, At(24, 24).v);
  EXPECT_EQ(At(40, 24).v, At(32, 32).v);
  EXPECT_EQ(At(40, 24).v, At(32, 16).v);
  EXPECT_NE(At(40, 24).v, At(41, 24).v);
  EXPECT_EQ(At(35, 27).u, At(38, 30).u);
  EXPECT_EQ(At(32, 24).u, 0);  // the centre itself: no angle and depth 0
  EXPECT_EQ(At(32, 24).v, 0);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      ASSERT_LT(At(x, y).u, 256);
      ASSERT_LT(At(x, y).v, 128);
    }
  }
  // Walls left and right of the centre's column share v down each column; floor and ceiling along each row.
  zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, -1, 0, 4, 0);
  EXPECT_EQ(At(10, 3).v, At(10, 40).v);
  EXPECT_EQ(At(10, 3).v, At(54, 20).v);
  zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, -1, 0, 5, 0);
  EXPECT_EQ(At(3, 10).v, At(60, 10).v);
  EXPECT_EQ(At(3, 10).v, At(30, 38).v);
}

TEST_F(Tunnel, DrawingTurnsAndMovesByTheOffsets) {
  zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, -1, 0, 0, 0);
  zoDraw::Clear();
  ASSERT_EQ(zoDraw::DrawTunnel(100, 200, 0, 0, texture_), 1);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(Back(100 + x, 200 + y), At(x, y).v * 256 + At(x, y).u);
  }
  EXPECT_EQ(Back(99, 200), 0);  // the view is not cut to the clip rectangle, only placed
  const struct {
    int uOffset, vOffset;
  } offsets[] = {{1, 0}, {0, 1}, {255, 127}, {-1, -1}, {-257, 1000}, {INT32_MIN, INT32_MAX}};
  for (const auto& o : offsets) {
    ASSERT_EQ(zoDraw::DrawTunnel(100, 200, o.uOffset, o.vOffset, texture_), 1);
    const int du = ((o.uOffset % 256) + 256) % 256, dv = ((o.vOffset % 128) + 128) % 128;
    for (const auto& [x, y] : {std::pair{40, 24}, {0, 0}, {63, 47}, {32, 30}}) {
      const int u = (At(x, y).u + du) % 256, v = (At(x, y).v + dv) % 128;
      EXPECT_EQ(Back(100 + x, 200 + y), v * 256 + u) << o.uOffset << "," << o.vOffset;
    }
  }
}

TEST_F(Tunnel, ViewsAndTexturesThatDoNotFit) {
  // Drawn half off the back buffer: the part on it is drawn.
  zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, -1, 0, 0, 0);
  zoDraw::Clear();
  ASSERT_EQ(zoDraw::DrawTunnel(-32, 580, 0, 0, texture_), 1);
  EXPECT_EQ(Back(0, 599), At(32, 19).v * 256 + At(32, 19).u);
  ASSERT_EQ(zoDraw::DrawTunnel(INT32_MIN, INT32_MAX, 0, 0, texture_), 1);
  // A texture larger than the picture cannot be drawn from it.
  const int small = MakeFilled(100, 100, 1);
  EXPECT_EQ(zoDraw::DrawTunnel(0, 0, 0, 0, small), 0);
  EXPECT_EQ(zoDraw::DrawTunnel(0, 0, 0, 0, -3), 0);

  // Tables that make no sense leave an empty view, which draws nothing.
  const struct {
    int texW, texH, viewW, viewH, distance, depth;
  } refused[] = {{256, 128, 641, 480, 0, 0}, {256, 128, 640, 481, 0, 0}, {0, 128, 64, 48, 0, 0},
                 {256, 0, 64, 48, 0, 0},     {32768, 1, 64, 48, 0, 0},   {256, 128, 0, 48, 0, 0},
                 {256, 128, -64, -48, 0, 0}, {256, 128, 64, 48, 7, 0},   {256, 128, 64, 48, 0, 6},
                 {256, 128, 64, 48, -1, 0}};
  for (const auto& r : refused) {
    zoDraw::MakeTunnelTable(r.texW, r.texH, r.viewW, r.viewH, -1, -1, -1, 0, r.distance, r.depth);
    EXPECT_EQ(gTunnelWidth * gTunnelHeight, 0);
    zoDraw::Clear(0x1234);
    EXPECT_EQ(zoDraw::DrawTunnel(0, 0, 0, 0, texture_), 1);
    EXPECT_EQ(Back(0, 0), 0x1234);
  }
  // Every centre, distance and depth mode keeps the coordinates inside the texture; divisions by zero give
  // depth 0. The largest view fits.
  for (int centreMode = 0; centreMode <= 4; ++centreMode) {
    for (int distance = 0; distance <= 6; ++distance) {
      for (int depth = 0; depth <= 5; ++depth) {
        zoDraw::MakeTunnelTable(256, 128, 64, 48, -1, -1, 1, centreMode, distance, depth);
        ASSERT_EQ(gTunnelWidth, 64);
        for (int i = 0; i < 64 * 48; ++i) {
          ASSERT_LT(gTunnelTable[i].u, 256);
          ASSERT_LT(gTunnelTable[i].v, 128);
        }
      }
    }
  }
  zoDraw::MakeTunnelTable(32767, 32767, 640, 480, 10000, -5000, 1000000, 2, 3, 5);
  EXPECT_EQ(gTunnelWidth * gTunnelHeight, kTunnelTableEntries);
}

}  // namespace
