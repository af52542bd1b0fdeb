// zantorex-drawdemo: one frame drawn with every kind of blit of the engine, shown in the game's window.
//
//   zantorex-drawdemo [--seconds N] [--shot FILE] [--wipe N] [--effects] [--headless]
//
// The pictures are made here, not loaded. --shot writes the frame with the engine's screenshot writer (a file
// in the program folder); --wipe N shows the frame N presents into a line-shift transition from a plain blue
// picture; --effects draws the effects instead (tunnel, glow, row effects, colour filters, pixel effects) over
// the whole screen; --headless draws without a window (for a quick check of the screenshot writer).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/draw/draw.h"
#include "engine/draw/pixel_format.h"
#include "engine/random.h"
#include "engine/system.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

uint16_t Rgb(int r, int g, int b) {  // 8-bit channels
  return zoDraw::ColorToPixel(static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) |
                              (static_cast<uint32_t>(b) << 16));
}

template <class Pixel>
int Picture(int w, int h, Pixel pixel) {
  const int handle = zoDraw::CreateObject(w, h, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) view.Row(y)[x] = pixel(x, y);
  }
  return handle;
}

struct Pictures {
  int backdrop, ship, glow, arrow, panel, ring;
};

Pictures MakePictures() {
  Pictures p{};
  // A dark blue field with a grid, as a stage backdrop strip.
  p.backdrop = Picture(440, 600, [](int x, int y) {
    if (x % 40 == 0 || y % 40 == 0) return Rgb(40, 60, 110);
    return Rgb(10, 14 + y / 20, 40 + y / 8);
  });
  // A ship: a diamond with a lit edge, black around it (the key).
  p.ship = Picture(48, 48, [](int x, int y) {
    const int d = std::abs(x - 24) + std::abs(y - 24);
    if (d > 22) return uint16_t{0};
    if (d > 18) return Rgb(250, 250, 200);
    return Rgb(60 + 6 * d, 140, 220 - 4 * d);
  });
  // A glow for the additive blend: orange, fading out from the middle.
  p.glow = Picture(80, 80, [](int x, int y) {
    const double r = std::hypot(x - 39.5, y - 39.5) / 40.0;
    if (r >= 1.0) return uint16_t{0};
    const double k = (1.0 - r) * (1.0 - r);
    return Rgb(static_cast<int>(255 * k), static_cast<int>(140 * k), static_cast<int>(40 * k));
  });
  // A bullet pointing up, for the rotated blit.
  p.arrow = Picture(30, 30, [](int x, int y) {
    const int half = y / 2;
    if (y < 4 || y > 27 || x < 15 - half || x > 14 + half) return uint16_t{0};
    return y > 22 ? Rgb(255, 80, 80) : Rgb(255, 240, 120);
  });
  p.panel = Picture(90, 60, [](int x, int y) { return (x / 10 + y / 10) % 2 ? Rgb(255, 255, 255) : Rgb(0, 200, 0); });
  p.ring = Picture(40, 40, [](int x, int y) {
    const double r = std::hypot(x - 19.5, y - 19.5);
    return r > 12 && r < 18 ? Rgb(200, 80, 255) : uint16_t{0};
  });
  return p;
}

void DrawDemo(const Pictures& p) {
  zoDraw::Clear();
  zoDraw::BltOpaque(180, 0, p.backdrop, 0, 0, 440, 600);  // the play field's backdrop
  // Keyed sprites, two of them cut by the play field's edges, and parked ones that draw nothing.
  for (int i = 0; i < 5; ++i) zoDraw::BltKeyed(200 + 80 * i, 20, p.ship, 0, 0, 48, 48);
  zoDraw::BltKeyed(160, 90, p.ship, 0, 0, 48, 48);
  zoDraw::BltKeyed(596, 90, p.ship, 0, 0, 48, 48);
  zoDraw::BltKeyed(-500, 2550, p.ship, 0, 0, 48, 48);
  // Additive glows overlapping each other: the overlap saturates towards white.
  for (int i = 0; i < 4; ++i) zoDraw::BltAdditive(210 + 45 * i, 150 + (i % 2) * 20, p.glow, 0, 0, 80, 80);
  // 50 % translucent panels over the backdrop and over a ship.
  zoDraw::BltKeyed(470, 160, p.ship, 0, 0, 48, 48);
  zoDraw::BltTranslucent(440, 150, p.panel, 0, 0, 90, 60);
  zoDraw::BltTranslucent(530, 150, p.panel, 0, 0, 90, 60);
  // A ring of bullets, each turned to face out from the middle.
  for (int angle = 0; angle < 360; angle += 30) {
    const double a = angle * 3.141592653589793 / 180.0;
    const int cx = 300 + static_cast<int>(70 * std::cos(a)), cy = 330 - static_cast<int>(70 * std::sin(a));
    zoDraw::BltRotated(cx - 15, cy - 15, cx + 15, cy + 15, angle - 90, p.arrow, 0, 0, 30, 30);
  }
  zoDraw::BltRotatedScaled(440, 270, 560, 390, 20, 3.0f, p.arrow, 0, 0, 30, 30);
  // The other blends, one sprite each, in a row along the bottom.
  const int y = 430;
  zoDraw::BltCrossFade(190, y, 16, p.ship, 0, 0, 48, 48);
  zoDraw::BltAlpha(245, y, 0.3f, p.ship, 0, 0, 48, 48);
  zoDraw::BltAdditiveLevel(300, y, 0.5f, p.ship, 0, 0, 48, 48);
  zoDraw::BltSubtractive(355, y, p.glow, 20, 20, 68, 68);
  zoDraw::BltFlip(410, y, 3, p.arrow, 0, 0, 30, 30);
  zoDraw::BltSmoothEdges(450, y, p.ring, 0, 0, 40, 40);
  zoDraw::BltAlphaGradient(500, y, 0.0f, 0.0f, 0.0f, 0, 0, 3, p.panel, 0, 0, 90, 48);
  zoDraw::BltRotatedTiled(190, 500, 290, 580, 15, p.ring, 0, 0, 40, 40);
  zoDraw::BltRipple(300, 500, 10, 6, 1, 1.0f, 0.2f, p.panel, 0, 0, 90, 60);
  zoDraw::BltRefract(420, 500, 1.0f, p.glow, 0, 0, 80, 80);
  zoDraw::BltScaled(520, 500, p.ship, 0, 0, 48, 48, 96, 72);
  zoDraw::BlendRect(180, 580, 620, 600, Rgb(255, 0, 0));
  zoDraw::FrameRect(182, 2, 618, 598);
}

// A picture for the effects: a ring of hues around a light middle, black (the key) outside.
int EffectsPicture() {
  return Picture(100, 100, [](int x, int y) {
    const double dx = x - 49.5, dy = y - 49.5, r = std::hypot(dx, dy);
    if (r > 48) return uint16_t{0};
    const double a = std::atan2(dy, dx);
    const double k = r < 14 ? 1.0 : 0.55 + 0.45 * std::cos(r / 5.0);
    return Rgb(static_cast<int>(255 * k * (0.5 + 0.5 * std::cos(a))),
               static_cast<int>(255 * k * (0.5 + 0.5 * std::cos(a + 2.1))),
               static_cast<int>(255 * k * (0.5 + 0.5 * std::cos(a + 4.2))));
  });
}

// Three rows over the whole screen: the tunnel, the glow and the waves on top; the picture through each colour
// filter and a drum in the middle; a waving band of tiles; pixel and row effects below.
void DrawEffectsDemo() {
  const int picture = EffectsPicture();
  const int texture = Picture(128, 128, [](int u, int v) {
    const bool light = ((u / 16) + (v / 16)) % 2 == 0;
    return light ? Rgb(230, 180, 60) : Rgb(40, 60, 150 + (v % 16) * 5);
  });
  const int star = Picture(40, 40, [](int x, int y) {
    return (x == 20 && y > 8 && y < 32) || (y == 20 && x > 8 && x < 32) ? Rgb(255, 255, 255) : uint16_t{0};
  });
  const int stripes = Picture(
      160, 160, [](int x, int y) { return (y / 8) % 2 ? Rgb(60 + x, 200 - x, 120) : Rgb(20, 30, 60 + y / 2); });
  zoDraw::SetClip(0, 0, 800, 600);
  zoDraw::Clear(Rgb(8, 8, 24));
  gFrameSeconds = 0.0f;
  // Top row: a tunnel turned and moved along, a glowing cross, a picture waving and one alternating.
  zoDraw::MakeTunnelTable(128, 128, 260, 190, -1, -1, -1, 0, 0, 0);
  zoDraw::DrawTunnel(5, 5, 16, 40, texture);
  zoDraw::BltLightTrails(305, 60, 0, 0, 0, 0xFF, 1, star, 0, 0, 40, 40);
  zoDraw::BltWave(450, 40, 12, 0, 0.0f, picture, 0, 0, 100, 100, 0);
  zoDraw::BltWave(620, 40, 6, 4, 0.0f, picture, 0, 0, 100, 100, 1);
  // Middle row: plain, red only, half bright, darkened, grey, block-blurred, then a drum of stripes.
  const int y = 215;
  zoDraw::BltKeyed(5, y, picture, 0, 0, 100, 100);
  zoDraw::BltChannelMask(115, y, 1, 0, 0, picture, 0, 0, 100, 100);
  zoDraw::BltBrightness(225, y, 0.5f, picture, 0, 0, 100, 100);
  zoDraw::BltDarken(335, y, 12, picture, 0, 0, 100, 100);
  zoDraw::BltGrey(445, y, picture, 0, 0, 100, 100);
  zoDraw::BltBlur(555, y, 6, picture, 0, 0, 100, 100);
  zoDraw::BltDrum(670, y - 20, 0, 0.0f, stripes, 0, 0, 120, 140);
  // Bottom row: stripes, then a mosaic circle, a blur, grain and an enlargement over them; row blocks and jitter.
  const int bottom = 420;
  for (int i = 0; i < 3; ++i) zoDraw::BltOpaque(5 + 165 * i, bottom, stripes, 0, 0, 160, 160);
  zoDraw::MosaicCircle(85, bottom + 80, 70, 10);
  zoDraw::BltKeyed(200, bottom + 30, picture, 0, 0, 100, 100);
  zoDraw::Blur(170, bottom, 160, 160);
  zoDraw::Blur(170, bottom, 160, 160);
  zoDraw::AddNoise(2, 335, bottom, 160, 160);
  zoDraw::BltRowBlocks(505, bottom, 6, picture, 0, 0, 100, 100);
  SeedRand(3);
  zoDraw::BltRowJitter(560, bottom + 60, 6, picture, 0, 0, 100, 100);
  zoDraw::BltKeyed(690, bottom + 10, picture, 0, 0, 100, 100);
  zoDraw::Zoom2x(690, bottom + 10, 50, 50, 0);  // its top-left quarter, twice the size
  // Between the rows, a waving band of tiles across the screen.
  zoDraw::TileWaveBand(335, 410, 10, 2, 0.0f, 0.0f, stripes, 0, 0, 40, 16);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5.0;
  std::string shot;
  int wipe = -1;
  bool headless = false;
  bool effects = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc)
      seconds = std::atof(argv[++i]);
    else if (arg == "--shot" && i + 1 < argc)
      shot = argv[++i];
    else if (arg == "--wipe" && i + 1 < argc)
      wipe = std::atoi(argv[++i]);
    else if (arg == "--headless")
      headless = true;
    else if (arg == "--effects")
      effects = true;
    else {
      std::fprintf(stderr,
                   "usage: zantorex-drawdemo [--seconds N] [--shot FILE] [--wipe N] [--effects] [--headless]\n");
      return 2;
    }
  }
  if (headless || !plat::Init(plat::Backend::Sdl)) plat::Init(plat::Backend::Headless);
  if (!plat::OpenWindow("ZANTOREX")) return 1;
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(180, 0, 620, 600);
  SeedRand(1);
  const Pictures pictures = MakePictures();
  if (wipe >= 0) {
    zoDraw::Clear(Rgb(0, 0, 160));
    zoDraw::Snapshot(kSnapshotObject, 0, 0, 800, 600);
    gWipeKind = 3;
    gWipeSteps = 26;
    gWipeCounter = 26;
    gWipeStep = -1;
    for (int n = 0; n < wipe && gWipeCounter != 0; ++n) {
      DrawDemo(pictures);
      zoDraw::Present();
    }
  }
  if (effects) {
    DrawEffectsDemo();
  } else {
    DrawDemo(pictures);
  }
  zoDraw::Present();
  if (!shot.empty()) zoDraw::SaveScreenshot(shot, 800, 600);
  const uint32_t end = plat::Millis() + static_cast<uint32_t>(seconds * 1000);
  plat::Event event;
  while (static_cast<int32_t>(plat::Millis() - end) < 0) {
    while (plat::PollEvent(event)) {
      if (event.type == plat::EventType::KeyDown || event.type == plat::EventType::CloseRequest) seconds = 0;
    }
    if (seconds == 0) break;
    plat::SleepMs(20);
  }
  zoDraw::Release();
  plat::DestroyWindow();
  plat::Shutdown();
  return 0;
}
