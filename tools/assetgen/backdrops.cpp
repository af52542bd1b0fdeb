// The scrolling backdrop strips. Each is exactly 480 rows and wraps: every noise field repeats
// after 480 rows and every object is drawn again one strip-height above and below, so the bottom
// row runs on into the top row. They stay dark so bullets read over them.
#include <algorithm>
#include <cmath>

#include "fire.h"
#include "glow.h"
#include "hull.h"
#include "painters.h"
#include "random_field.h"

namespace assetgen {

namespace {

constexpr int kStrip = 480;

uint32_t PackOpaque(Rgb c) {
  const auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// A field that repeats every strip height: `cells` lattice cells across 480 rows.
NoiseField Tiling(const char* name, int cells) { return NoiseField{SeedOf(name), 0, cells}; }

// Draws `paint` at y and again one strip above and below, so whatever crosses an edge wraps.
template <typename F>
void Wrapped(cairo_t* cr, F paint) {
  for (int k = -1; k <= 1; ++k) {
    cairo_save(cr);
    cairo_translate(cr, 0, k * kStrip);
    paint();
    cairo_restore(cr);
  }
}

// A lumpy rock lit from the upper left.
void Asteroid(cairo_t* cr, double x, double y, double r, uint64_t seed) {
  Rng rng(seed);
  constexpr int kPoints = 14;
  double radii[kPoints];
  for (double& v : radii) v = r * rng.Range(0.75, 1.05);
  for (int i = 0; i < kPoints; ++i) {
    const double a = i * 2 * M_PI / kPoints;
    const double px = x + std::cos(a) * radii[i], py = y + std::sin(a) * radii[i] * 0.85;
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r * 1.1);
  AddStop(p, 0.0, {0.46, 0.40, 0.36});
  AddStop(p, 0.6, {0.24, 0.20, 0.19});
  AddStop(p, 1.0, {0.08, 0.07, 0.08});
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 1.0);
  SetSource(cr, {0.05, 0.04, 0.05});
  cairo_stroke(cr);
  for (int k = 0; k < static_cast<int>(r / 6) + 1; ++k) {  // craters
    const double a = rng.Range(0, 2 * M_PI), d = rng.Range(0, r * 0.55), cr2 = rng.Range(r * 0.08, r * 0.2);
    const double cx = x + std::cos(a) * d, cy = y + std::sin(a) * d;
    cairo_arc(cr, cx, cy, cr2, 0, 2 * M_PI);
    SetSource(cr, {0.10, 0.09, 0.10}, 0.7);
    cairo_fill(cr);
    cairo_arc(cr, cx + cr2 * 0.25, cy + cr2 * 0.25, cr2 * 0.8, M_PI, 1.5 * M_PI);
    cairo_set_line_width(cr, 1.0);
    SetSource(cr, {0.5, 0.45, 0.4}, 0.5);
    cairo_stroke(cr);
  }
}

// BBACK1S: drifting rocks and the odd wreck; black between them lets what is below show.
void AsteroidBelt(Canvas& c) {
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("BBACK1S"));
  for (int i = 0; i < 16; ++i) {
    const double x = rng.Range(20, c.Width() - 20), y = rng.Range(0, kStrip);
    const double r = i < 3 ? rng.Range(26, 40) : rng.Range(6, 20);
    const uint64_t seed = rng.Next();
    Wrapped(cr, [&] { Asteroid(cr, x, y, r, seed); });
  }
  for (int i = 0; i < 3; ++i) {  // tumbling girders from some older battle
    const double x = rng.Range(40, c.Width() - 40), y = rng.Range(0, kStrip), a = rng.Range(0, M_PI);
    Wrapped(cr, [&] {
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, a);
      cairo_rectangle(cr, -30, -4, 60, 8);
      Plate(cr, kBossArmour, 1.0);
      for (int k = -2; k <= 2; ++k) Seam(cr, k * 11 - 4, -4, k * 11 + 4, 4, kBossArmour);
      cairo_restore(cr);
    });
  }
  Weather(c, SeedOf("BBACK1S rock"), 0.35, 6.0);
}

// BBACK2S: a frozen planet's surface seen from low orbit: ridges, crevasses and craters.
void FrozenSurface(Canvas& c) {
  const NoiseField height = Tiling("BBACK2S height", 6);
  const NoiseField ridges = Tiling("BBACK2S ridges", 10);
  const NoiseField tint = Tiling("BBACK2S tint", 3);
  const double s = static_cast<double>(kStrip) / 6;
  const double sr = static_cast<double>(kStrip) / 10;
  const double st = static_cast<double>(kStrip) / 3;
  auto h = [&](double x, double y) {
    return height.Fbm(x / s, y / s, 5) * 0.7 + ridges.Ridged(x / sr + 5.0, y / sr, 4) * 0.3;
  };
  c.Flush();
  for (int y = 0; y < kStrip; ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < c.Width(); ++x) {
      const double v = h(x, y);
      // Hill shading from the upper left.
      const double shade = std::clamp(0.55 + (h(x - 1, y - 1) - h(x + 1, y + 1)) * 14.0, 0.0, 1.2);
      const double t = tint.Fbm(x / st + 9.0, y / st, 3);
      Rgb ground = Mix(Rgb{0.10, 0.16, 0.22}, Rgb{0.22, 0.26, 0.30}, std::clamp((v - 0.35) * 3.0, 0.0, 1.0));
      ground = Mix(ground, Rgb{0.18, 0.14, 0.20}, t * 0.5);
      if (v < 0.36) ground = Mix(Rgb{0.03, 0.06, 0.12}, ground, std::clamp((v - 0.30) / 0.06, 0.0, 1.0));
      row[x] = PackOpaque(Scale(ground, 0.45 + 0.55 * shade));
    }
  }
  c.MarkDirty();
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("BBACK2S craters"));
  for (int i = 0; i < 9; ++i) {
    const double x = rng.Range(0, c.Width()), y = rng.Range(0, kStrip), r = rng.Range(8, 34);
    Wrapped(cr, [&] {
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetSource(cr, {0.0, 0.02, 0.05}, 0.35);
      cairo_fill(cr);
      cairo_arc(cr, x, y, r, 0.75 * M_PI, 1.75 * M_PI);
      cairo_set_line_width(cr, std::max(1.5, r * 0.12));
      SetSource(cr, {0.02, 0.03, 0.06}, 0.6);
      cairo_stroke(cr);
      cairo_arc(cr, x, y, r, -0.25 * M_PI, 0.75 * M_PI);
      SetSource(cr, {0.45, 0.55, 0.62}, 0.35);
      cairo_stroke(cr);
    });
  }
}

// BBACK3S: the armoured skin of a space fortress: plates, trenches, pipes and beacons, with
// openings onto space.
void FortressHull(Canvas& c) {
  cairo_t* cr = c.Cr();
  constexpr int kRow = 40;  // plate rows; 480 / 40 = 12 rows, so the pattern wraps exactly
  Rng rng(SeedOf("BBACK3S"));
  const int cols[] = {0, 56, 120, 170, 270, 320, 384, 440};
  for (int r = 0; r < kStrip / kRow; ++r) {
    for (size_t k = 0; k + 1 < std::size(cols); ++k) {
      const double x0 = cols[k], x1 = cols[k + 1], y0 = r * kRow;
      const int kind = rng.Int(0, 10);
      if (kind == 0) continue;  // an opening: space shows through
      cairo_rectangle(cr, x0 + 1, y0 + 1, x1 - x0 - 2, kRow - 2);
      Plate(cr, kind < 3 ? kBossPlate : kBossArmour, 1.2);
      if (kind == 3) {
        for (double vx = x0 + 6; vx < x1 - 6; vx += 5) Seam(cr, vx, y0 + 8, vx, y0 + kRow - 8, kBossArmour);
      }
      if (kind == 4) Lamp(cr, (x0 + x1) / 2, y0 + kRow / 2.0, 2.0, {1.0, 0.3, 0.1});
    }
  }
  // Two deep trenches with pipes running the whole strip.
  for (double tx : {150.0, 300.0}) {
    cairo_rectangle(cr, tx - 12, 0, 24, kStrip);
    SetSource(cr, {0.04, 0.04, 0.06});
    cairo_fill(cr);
    for (double px : {tx - 6.0, tx + 5.0}) {
      cairo_rectangle(cr, px - 3, 0, 6, kStrip);
      cairo_pattern_t* p = cairo_pattern_create_linear(px - 3, 0, px + 3, 0);
      AddStop(p, 0.0, {0.35, 0.36, 0.40});
      AddStop(p, 0.4, {0.22, 0.23, 0.27});
      AddStop(p, 1.0, {0.06, 0.06, 0.08});
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      for (int y = 0; y < kStrip; y += 60) {
        cairo_rectangle(cr, px - 4, y, 8, 4);
        SetSource(cr, {0.12, 0.12, 0.15});
        cairo_fill(cr);
      }
    }
    for (int y = 30; y < kStrip; y += 120) Lamp(cr, tx, y, 1.8, {0.3, 0.8, 1.0});
  }
  Weather(c, SeedOf("BBACK3S grime"), 0.45, 12.0);
  // Keep the whole layer dark: bullets fly over it at speed.
  c.Flush();
  for (int y = 0; y < kStrip; ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < c.Width(); ++x) {
      const uint32_t p = row[x];
      const auto dim = [&](int shift) { return ((((p >> shift) & 0xFF) * 5) / 8) << shift; };
      row[x] = (p & 0xFF000000u) | dim(16) | dim(8) | dim(0);
    }
  }
  c.MarkDirty();
}

// BBACK6S: a nebula with its own stars; where it thins out to black the streaks show.
void Nebula(Canvas& c) {
  const NoiseField cloud = Tiling("BBACK6S cloud", 4);
  const NoiseField hue = Tiling("BBACK6S hue", 3);
  const NoiseField wisp = Tiling("BBACK6S wisp", 8);
  const double s = static_cast<double>(kStrip) / 4, sh = static_cast<double>(kStrip) / 3,
               sw = static_cast<double>(kStrip) / 8;
  c.Flush();
  for (int y = 0; y < kStrip; ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < c.Width(); ++x) {
      const double d = cloud.Fbm(x / s, y / s, 6) * 0.75 + wisp.Ridged(x / sw + 3.0, y / sw, 4) * 0.35;
      const double density = std::clamp((d - 0.5) * 2.4, 0.0, 1.0);
      if (density <= 0.02) continue;
      const double t = hue.Fbm(x / sh + 7.0, y / sh, 3);
      const Rgb col = Mix(Mix(Rgb{0.35, 0.10, 0.45}, Rgb{0.08, 0.18, 0.45}, std::clamp(t * 1.6 - 0.3, 0.0, 1.0)),
                          Rgb{0.55, 0.25, 0.45}, density * density * 0.5);
      row[x] = PackOpaque(Scale(col, 0.62 * std::pow(density, 0.8)));
    }
  }
  c.MarkDirty();
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("BBACK6S stars"));
  for (int i = 0; i < 140; ++i) {
    const double x = rng.Range(0, c.Width()), y = rng.Range(0, kStrip);
    const double b = rng.Range(0.4, 1.0);
    const Rgb col = Mix(Rgb{0.7, 0.8, 1.0}, Rgb{1.0, 0.9, 0.7}, rng.Range(0, 1));
    Wrapped(cr, [&] {
      cairo_rectangle(cr, std::floor(x), std::floor(y), 1, 1);
      SetSource(cr, Scale(col, b));
      cairo_fill(cr);
      if (b > 0.9) Glint(cr, std::floor(x) + 0.5, std::floor(y) + 0.5, 5, col);
    });
  }
}

}  // namespace

void PaintBackdrop(Canvas& c, int variant) {
  switch (variant) {
    case 0: AsteroidBelt(c); break;
    case 1: FrozenSurface(c); break;
    case 2: FortressHull(c); break;
    default: Nebula(c); break;
  }
}

}  // namespace assetgen
