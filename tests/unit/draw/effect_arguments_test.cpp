// Arguments no caller of the game passes (zero and negative sizes, n below 1, angles and phases of +-720,
// rectangles as large as an int allows, speeds of no number): every effect refuses or cuts them, stays inside
// its surfaces and tables (the sanitizer build checks that), and draws nothing where they make no sense.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "draw_fixture.h"

namespace {

constexpr int kMin = INT_MIN, kMax = INT_MAX;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// When drawsNothing is true the screen must be left exactly as it was; otherwise the call must
// change at least one pixel.
struct Case {
  const char* what;
  std::function<int(int picture)> call;  // the effect's result (1 for those without one)
  bool drawsNothing;
};

// Wraps effects that return nothing so that the shared check sees 1.
template <class Fn>
std::function<int(int)> Void(Fn fn) {
  return [fn](int p) {
    fn(p);
    return 1;
  };
}

// Reads the back buffer as 800 * 600 pixels in a row.
std::vector<uint16_t> Screen() {
  const uint16_t* pixels = zoDraw::BackBufferView().pixels;
  return {pixels, pixels + 800 * 600};
}

// Each call gets the same 32 x 32 test picture's handle and ignores it when it draws from the back
// buffer alone.
const Case kCases[] = {
    // Pixel effects on the back buffer.
    {"blur up, zero size", [](int) { return zoDraw::BlurUp(100, 100, 0, 0); }, true},
    {"blur up, negative size", [](int) { return zoDraw::BlurUp(100, 100, -50, -50); }, true},
    {"blur up, no row below", [](int) { return zoDraw::BlurUp(100, 597, 50, 3); }, true},
    {"blur up, huge", [](int) { return zoDraw::BlurUp(-5, -5, kMax, kMax); }, false},
    {"blur up, from far left", [](int) { return zoDraw::BlurUp(kMin, kMin, kMax, kMax); }, true},
    {"blur up fade, huge", [](int) { return zoDraw::BlurUpFade(1, 1, 1, -5, -5, kMax, kMax); }, false},
    {"blur, huge", [](int) { return zoDraw::Blur(kMin / 2, kMin / 2, kMax, kMax); }, false},
    {"blur fade, off the screen", [](int) { return zoDraw::BlurFade(1, 0, 1, kMax, kMax, kMax, kMax); }, true},
    {"zoom 2, huge", [](int) { return zoDraw::Zoom2x(-100, -100, kMax, kMax, 0); }, false},
    {"zoom 4, off the screen", [](int) { return zoDraw::Zoom4x(kMax, kMax, kMax, kMax, 3); }, true},
    {"zoom 4, zero size", [](int) { return zoDraw::Zoom4x(300, 300, 0, 0, 0); }, true},
    {"mosaic, block 0", [](int) { return zoDraw::MosaicCircle(400, 300, 100, 0); }, true},
    {"mosaic, block -8", [](int) { return zoDraw::MosaicCircle(400, 300, 100, -8); }, true},
    {"mosaic, radius -100", [](int) { return zoDraw::MosaicCircle(400, 300, -100, 8); }, true},
    {"mosaic, far centre", [](int) { return zoDraw::MosaicCircle(kMax, kMin, kMax, kMax); }, true},
    {"mosaic, huge radius", [](int) { return zoDraw::MosaicCircle(400, 300, kMax, 97); }, false},
    {"mosaic, centre far left", [](int) { return zoDraw::MosaicCircle(kMin, 300, kMax, 5); }, true},
    {"noise, negative shift", [](int) { return zoDraw::AddNoise(-3, 0, 0, 800, 600); }, false},
    {"noise, shift 99", [](int) { return zoDraw::AddNoise(99, 0, 0, 800, 600); }, false},
    {"noise rgb, huge", [](int) { return zoDraw::AddNoiseRGB(1, 1, 1, kMax, kMin, kMin, kMax, kMax); }, true},

    // Row effects, drawn with the real blits.
    {"wave, phase to 720", Void([](int p) { zoDraw::BltWave(300, 100, 20, 0, 720.0f, p, 0, 0, 32, 32, 1); }), false},
    {"wave, phase to -720", Void([](int p) { zoDraw::BltWave(300, 100, 20, 3, -720.0f, p, 0, 0, 32, 32, 0); }), false},
    {"wave, extremes", Void([](int p) { zoDraw::BltWave(kMax, kMin, kMin, -1, kInf, p, kMin, kMin, kMax, kMax, 1); }),
     true},
    {"wave, no number", Void([](int p) { zoDraw::BltWave(300, 100, 50, kMin, kNaN, p, 0, 0, 32, kMax, 1); }), false},
    {"tiles, zero size", Void([](int p) { zoDraw::TileScroll(10.0f, 10.0f, p, 0, 0, 0, 32); }), true},
    {"tiles, reversed", Void([](int p) { zoDraw::TileScroll(10.0f, 10.0f, p, 32, 32, 0, 0); }), true},
    {"tiles, 1x1 at huge speeds", Void([](int p) { zoDraw::TileScroll(1e30f, -kInf, p, 0, 0, 1, 1); }), false},
    {"tiles, huge", Void([](int p) { zoDraw::TileScroll(kNaN, 5.0f, p, kMin, kMin, kMax, kMax); }), true},
    {"wave scroll, huge", Void([](int p) { zoDraw::BltWaveScroll(300, 100, 10, 7, 720, 1e20f, p, 0, 0, 32, kMax); }),
     false},
    {"wave scroll, zero rows", Void([](int p) { zoDraw::BltWaveScroll(300, 100, 5, 0, 1, 1, p, 0, 5, 32, 5); }), true},
    {"wave band, huge", Void([](int p) { zoDraw::TileWaveBand(kMin, kMax, 0, kMin, -720, kNaN, p, 0, 0, 32, 32); }),
     false},
    {"wave band, 1-pixel tiles", Void([](int p) { zoDraw::TileWaveBand(0, 600, 3, 1, 5, 5, p, 0, 0, 1, 1); }), false},
    {"wave band, zero tile", Void([](int p) { zoDraw::TileWaveBand(0, 600, 3, 1, 5, 5, p, 0, 0, 0, 1); }), true},
    {"row blocks, n 0", Void([](int p) { zoDraw::BltRowBlocks(300, 100, 0, p, 0, 0, 32, 32); }), true},
    {"row blocks, n -4", Void([](int p) { zoDraw::BltRowBlocks(300, 100, -4, p, 0, 0, 32, 32); }), true},
    {"row blocks, n huge", Void([](int p) { zoDraw::BltRowBlocks(300, 100, kMax, p, 0, 0, 32, kMax); }), false},
    {"row blocks, far rows", Void([](int p) { zoDraw::BltRowBlocks(300, 100, kMax, p, 0, kMin, 32, kMax); }), true},
    {"row skip, n most negative", Void([](int p) { zoDraw::BltRowSkip(300, 100, kMin, p, 0, kMin, 32, kMax); }), true},
    {"row skip, huge", Void([](int p) { zoDraw::BltRowSkip(300, 100, 1, p, kMin, kMin, kMax, kMax); }), true},
    {"row jitter, n huge", Void([](int p) { zoDraw::BltRowJitter(300, 100, kMax, p, 0, 0, 32, kMax); }), true},
    {"drum, one row", Void([](int p) { zoDraw::BltDrum(300, 100, 0, 5.0f, p, 0, 0, 32, 1); }), true},
    {"drum, reversed rows", Void([](int p) { zoDraw::BltDrum(300, 100, 0, 5.0f, p, 0, 32, 32, 0); }), true},
    {"drum, past the picture", Void([](int p) { zoDraw::BltDrum(300, 100, 1, 5.0f, p, 0, kMin, 32, kMax); }), true},
    {"drum, huge speed", Void([](int p) { zoDraw::BltDrum(300, 100, 1, kInf, p, 0, 0, 32, 32); }), false},

    // Colour filters and the glow.
    {"mask, huge", [](int p) { return zoDraw::BltChannelMask(kMin, kMin, 1, 1, 1, p, kMin, kMin, kMax, kMax); }, false},
    {"brightness, infinite", [](int p) { return zoDraw::BltBrightness(300, 100, kInf, p, 0, 0, 32, 32); }, false},
    {"brightness, negative", [](int p) { return zoDraw::BltBrightnessRGB(300, 100, -1, kNaN, 7, p, 0, 0, 32, 32); },
     false},
    {"darken, levels out of range",
     [](int p) { return zoDraw::BltDarkenRGB(300, 100, kMin, 32, kMax, p, 0, 0, 32, 32); }, false},
    {"block blur, n 0", [](int p) { return zoDraw::BltBlur(300, 100, 0, p, 0, 0, 32, 32); }, true},
    {"block blur, n huge", [](int p) { return zoDraw::BltBlur(300, 100, kMax, p, 0, 0, 32, 32); }, false},
    {"block blur, n most negative", [](int p) { return zoDraw::BltBlur(300, 100, kMin, p, 0, 0, 32, 32); }, true},
    {"grey, zero size", [](int p) { return zoDraw::BltGrey(300, 100, p, 5, 5, 5, 5); }, true},
    {"glow, odd shifts", [](int p) { return zoDraw::BltLightTrails(300, 100, -1, 99, kMin, ~0, 1, p, 0, 0, 32, 32); },
     false},
    {"glow, off the screen",
     [](int p) { return zoDraw::BltLightTrails(kMax, kMax, 0, 0, 0, 0xFF, 1, p, 0, 0, 32, 32); }, true},

    // The tunnel.
    {"tunnel, huge table",
     Void([](int) { zoDraw::MakeTunnelTable(kMax, kMax, kMax, kMax, kMin, kMin, kMin, kMin, kMin, kMin); }), true},
    {"tunnel, drawn with no view", [](int p) { return zoDraw::DrawTunnel(0, 0, 0, 0, p); }, true},
    {"tunnel, extreme table", Void([](int) { zoDraw::MakeTunnelTable(32, 32, 64, 64, kMax, kMin, kMax, 2, 2, 4); }),
     true},
    {"tunnel, extreme draw", [](int p) { return zoDraw::DrawTunnel(kMin, kMin, kMin, kMax, p); }, true},
    {"tunnel, drawn", [](int p) { return zoDraw::DrawTunnel(700, 550, kMax, kMin, p); }, false},
};

class EffectArguments : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // The animation state is reset so each test starts with the default phases and offsets.
    gRowEffectState = RowEffectState{};
  }
};

TEST_F(EffectArguments, EveryEffectRefusesOrCutsWhatMakesNoSense) {
  // The largest value is 31 * 2000 + 31 * 37 + 1 = 63148, so each pixel fits 16 bits and none is
  // 0, which the colour-filter tests show is never drawn.
  const int picture = MakePicture(32, 32, [](int x, int y) { return static_cast<uint16_t>(x * 2000 + y * 37 + 1); });
  // Only the screen's own edges cut, not the play field set up by the fixture.
  zoDraw::SetClip(0, 0, 800, 600);
  // A fixed frame time, so effects that read it see the same value in every case.
  gFrameSeconds = 1.0f;
  for (const Case& c : kCases) {
    // Reseeded per case, so any effect using random numbers gets the same sequence whatever ran
    // before it.
    SeedRand(3);
    for (int y = 0; y < 600; ++y) {
      // The x ^ (y << 5) pattern makes neighbouring pixels differ, so blurs, zooms and noise
      // visibly change the screen when they draw.
      for (int x = 0; x < 800; ++x) Back(x, y) = static_cast<uint16_t>(x ^ (y << 5));
    }
    const std::vector<uint16_t> before = Screen();
    const int result = c.call(picture);
    // Even refused arguments must give one of the two normal results.
    EXPECT_TRUE(result == 0 || result == 1) << c.what;
    if (c.drawsNothing) {
      EXPECT_EQ(Screen(), before) << c.what;
    } else {
      EXPECT_NE(Screen(), before) << c.what;
    }
  }
  // The animation state stays in range whatever the speeds were.
  const RowEffectState& s = gRowEffectState;
  // After phases of +-720, infinity and NaN, each stored phase must still lie strictly between
  // -360 and 360.
  for (const float phase : {s.wavePhase, s.waveScrollPhase, s.bandPhase}) {
    EXPECT_TRUE(phase > -360.0f && phase < 360.0f) << phase;
  }
  // Offsets only need to stay finite, since speeds such as 1e30 and infinity were passed in.
  for (const float offset : {s.tileOffsetX, s.tileOffsetY, s.waveScrollOffset, s.bandOffset, s.drumPhase}) {
    EXPECT_TRUE(std::isfinite(offset)) << offset;
  }
}

// Angles of +-720 turn the picture as far as 0 does.
TEST_F(EffectArguments, RotatedBlitsTakeAnglesOfTwoTurns) {
  // The picture is 32 x 16, not square, so a turn by any amount other than whole turns would draw
  // a different shape.
  const int picture = MakePicture(32, 16, [](int x, int y) { return static_cast<uint16_t>(x * 2000 + y * 37 + 1); });
  std::vector<uint16_t> drawn[3];
  const int angles[3] = {0, 720, -720};
  for (int i = 0; i < 3; ++i) {
    zoDraw::Clear();
    zoDraw::BltRotated(300, 300, 340, 340, angles[i], picture, 0, 0, 32, 16);
    drawn[i] = Screen();
  }
  // Two full turns either way must give the very same pixels as no turn.
  EXPECT_EQ(drawn[1], drawn[0]);
  EXPECT_EQ(drawn[2], drawn[0]);
}

}  // namespace
