// The scrolling backdrop strips. Each is exactly 480 rows and wraps: every noise field repeats
// after 480 rows and every object is drawn again one strip-height above and below, so the bottom
// row runs on into the top row. They stay dark so bullets read over them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fire.h"
#include "glow.h"
#include "hull.h"
#include "painters.h"
#include "random_field.h"

namespace assetgen {

namespace {

constexpr int kStrip = 480;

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

// Scales every pixel by numerator / 16, so a layer stays dark enough for bullets to read over it.
void Dim(Canvas& c, int numerator) {
  c.Flush();
  for (int y = 0; y < c.Height(); ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < c.Width(); ++x) {
      const uint32_t p = row[x];
      const auto dim = [&](int shift) { return ((((p >> shift) & 0xFF) * numerator) / 16) << shift; };
      row[x] = (p & 0xFF000000u) | dim(16) | dim(8) | dim(0);
    }
  }
  c.MarkDirty();
}

// How a height field is lit from the upper left: shade = base + (the upper-left neighbour's height - the
// lower-right one's) x gain, kept within lo..hi.
struct Relief {
  double base, gain, lo, hi;
};

// A tiling height field, lit: `height(x, y)` fills the field once, then `colour(x, y, height, shade)` gives
// each pixel. Neighbours wrap from the bottom row to the top one and stop at the side edges.
template <typename Height, typename Colour>
void PaintRelief(Canvas& c, Relief light, Height height, Colour colour) {
  const int w = c.Width();
  std::vector<double> h(static_cast<size_t>(w) * kStrip);
  for (int y = 0; y < kStrip; ++y) {
    for (int x = 0; x < w; ++x) h[static_cast<size_t>(y) * w + x] = height(x, y);
  }
  const auto at = [&](int x, int y) {
    return h[static_cast<size_t>((y + kStrip) % kStrip) * w + std::clamp(x, 0, w - 1)];
  };
  c.Flush();
  for (int y = 0; y < kStrip; ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < w; ++x) {
      const double fall = at(x - 1, y - 1) - at(x + 1, y + 1);
      const double shade = std::clamp(light.base + fall * light.gain, light.lo, light.hi);
      row[x] = PackArgb(colour(x, y, at(x, y), shade));
    }
  }
  c.MarkDirty();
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
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  SetRadial(cr, x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r * 1.1,
            {{0.0, {0.46, 0.40, 0.36}}, {0.6, {0.24, 0.20, 0.19}}, {1.0, {0.08, 0.07, 0.08}}});
  cairo_fill_preserve(cr);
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

// BBACK2S: a frozen planet's surface seen from low orbit: ice plains, ridges, crevasses, craters.
void FrozenSurface(Canvas& c) {
  const NoiseField height = Tiling("BBACK2S height", 4);
  const NoiseField warp = Tiling("BBACK2S warp", 3);
  const NoiseField cracks = Tiling("BBACK2S cracks", 6);
  const NoiseField tint = Tiling("BBACK2S tint", 2);
  const double s = kStrip / 4.0, sw = kStrip / 3.0, sc = kStrip / 6.0, st = kStrip / 2.0;
  const int w = c.Width();
  std::vector<double> crack(static_cast<size_t>(w) * kStrip);  // filled beside the heights
  const auto heightAt = [&](int x, int y) {
    const double wx = (warp.Fbm(x / sw, y / sw, 2) - 0.5) * 0.7, wy = (warp.Fbm(x / sw + 17.0, y / sw, 2) - 0.5) * 0.7;
    crack[static_cast<size_t>(y) * w + x] = cracks.Ridged(x / sc + wx * 0.5, y / sc + wy * 0.5, 3);
    return (height.Fbm(x / s + wx, y / s + wy, 6) - 0.5) * 1.8 + 0.5;
  };
  const auto colourAt = [&](int x, int y, double v, double shade) {
    const double t = tint.Fbm(x / st + 9.0, y / st, 3);
    Rgb ground = Mix(Rgb{0.12, 0.17, 0.25}, Rgb{0.30, 0.36, 0.42}, std::clamp((v - 0.4) * 3.5, 0.0, 1.0));
    ground = Mix(ground, Rgb{0.55, 0.65, 0.72}, std::clamp((v - 0.62) * 5.0, 0.0, 0.8));  // ice on the heights
    ground = Mix(ground, Rgb{0.20, 0.16, 0.24}, t * 0.45);
    if (v < 0.38) ground = Mix(Rgb{0.02, 0.05, 0.12}, ground, std::clamp((v - 0.32) / 0.06, 0.0, 1.0));
    const double cr = crack[static_cast<size_t>(y) * w + x];
    if (cr > 0.8) ground = Scale(ground, 1.0 - (cr - 0.8) * 3.5);
    return Scale(ground, 0.55 * shade + 0.2);
  };
  PaintRelief(c, {0.6, 9.0, 0.15, 1.3}, heightAt, colourAt);
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("BBACK2S craters"));
  for (int i = 0; i < 7; ++i) {
    const double x = rng.Range(0, c.Width()), y = rng.Range(0, kStrip), r = rng.Range(8, 30);
    Wrapped(cr, [&] {
      cairo_arc(cr, x, y, r, 0, 2 * M_PI);
      SetSource(cr, {0.0, 0.02, 0.05}, 0.35);
      cairo_fill(cr);
      cairo_arc(cr, x, y, r, 0.75 * M_PI, 1.75 * M_PI);
      cairo_set_line_width(cr, std::max(1.5, r * 0.12));
      SetSource(cr, {0.02, 0.03, 0.06}, 0.6);
      cairo_stroke(cr);
      cairo_arc(cr, x, y, r, -0.25 * M_PI, 0.75 * M_PI);
      SetSource(cr, {0.45, 0.55, 0.62}, 0.3);
      cairo_stroke(cr);
    });
  }
}

// A hatch: stepped rings of armour round a dark iris.
void Hatch(cairo_t* cr, double x, double y, double r) {
  for (int ring = 0; ring < 3; ++ring) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r * (1.0 - ring * 0.25), 0, 2 * M_PI);
    Plate(cr, ring == 1 ? kBossPlate : kBossArmour, 1.2);
  }
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    Seam(cr, x + std::cos(a) * r * 0.2, y + std::sin(a) * r * 0.2, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5,
         kBossArmour);
  }
  Lamp(cr, x, y, 2.5, {1.0, 0.3, 0.1});
}

// Hangar doors striped in warning yellow.
void HangarDoor(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  Plate(cr, kBossArmour, 1.5);
  cairo_save(cr);
  cairo_rectangle(cr, x + 4, y + 4, w - 8, 8);
  cairo_rectangle(cr, x + 4, y + h - 12, w - 8, 8);
  cairo_clip(cr);
  for (double sx = x - h; sx < x + w; sx += 12) {
    cairo_move_to(cr, sx, y + h);
    cairo_line_to(cr, sx + 6, y + h);
    cairo_line_to(cr, sx + 6 + h, y);
    cairo_line_to(cr, sx + h, y);
    cairo_close_path(cr);
  }
  SetSource(cr, {0.55, 0.45, 0.08});
  cairo_fill(cr);
  cairo_restore(cr);
  Seam(cr, x + w / 2, y + 14, x + w / 2, y + h - 14, kBossArmour, 1.5);
}

// BBACK3S: the armoured skin of a space fortress: plates of many sizes, a trench of pipes,
// hatches, hangar doors and beacons, with openings onto space.
void FortressHull(Canvas& c) {
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("BBACK3S"));
  constexpr int kRows[] = {40, 60, 80, 40, 60, 40, 80, 80};  // adds up to 480, so the plating wraps
  int y0 = 0;
  for (int h : kRows) {
    int x0 = 0;
    while (x0 < c.Width()) {
      const int w = std::min(c.Width() - x0, rng.Int(3, 12) * 10);
      const int kind = rng.Int(0, 12);
      if (kind != 0) {  // kind 0: an opening onto space
        cairo_rectangle(cr, x0 + 1, y0 + 1, w - 2, h - 2);
        Plate(cr, kind < 3 ? kBossPlate : kBossArmour, 1.2);
        if (kind == 3) {
          for (double vx = x0 + 6; vx < x0 + w - 6; vx += 5) Seam(cr, vx, y0 + 8, vx, y0 + h - 8, kBossArmour);
        } else if (kind == 4) {
          Lamp(cr, x0 + w / 2.0, y0 + h / 2.0, 1.8, {1.0, 0.3, 0.1});
        } else if (kind == 5 && w >= 40) {
          cairo_rectangle(cr, x0 + 8, y0 + 8, w - 16, h - 16);
          Plate(cr, kBossArmour, 1.0, 0.6);
        }
      }
      x0 += w;
    }
    y0 += h;
  }
  // A trench of pipes down the whole strip.
  constexpr double kTrench = 300;
  cairo_rectangle(cr, kTrench - 16, 0, 32, kStrip);
  SetSource(cr, {0.04, 0.04, 0.06});
  cairo_fill(cr);
  for (double px : {kTrench - 9.0, kTrench, kTrench + 9.0}) {
    cairo_rectangle(cr, px - 3, 0, 6, kStrip);
    SetLinear(cr, px - 3, 0, px + 3, 0,
              {{0.0, {0.40, 0.38, 0.36}}, {0.4, {0.24, 0.22, 0.22}}, {1.0, {0.06, 0.06, 0.08}}});
    cairo_fill(cr);
    for (int y = 0; y < kStrip; y += 48) {
      cairo_rectangle(cr, px - 4, y, 8, 4);
      SetSource(cr, {0.12, 0.12, 0.15});
      cairo_fill(cr);
    }
  }
  for (int y = 30; y < kStrip; y += 120) Lamp(cr, kTrench, y, 1.8, {0.3, 0.8, 1.0});
  Wrapped(cr, [&] {
    Hatch(cr, 90, 100, 44);
    Hatch(cr, 380, 330, 30);
    HangarDoor(cr, 40, 300, 150, 76);
    cairo_rectangle(cr, 180, 160, 70, 200);  // a raised spine
    Plate(cr, kBossArmour, 1.5, 0.4);
    for (int k = 0; k < 5; ++k) Seam(cr, 184, 190 + k * 36, 246, 190 + k * 36, kBossArmour, 1.5);
    Lamp(cr, 215, 170, 2.2, {1.0, 0.25, 0.1});
  });
  Weather(c, SeedOf("BBACK3S grime"), 0.45, 12.0);
  Dim(c, 9);  // bullets fly over it at speed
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
      row[x] = PackArgb(Scale(col, 0.62 * std::pow(density, 0.8)));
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

// A girder seen from above: two rails and a zig-zag of braces, from (x, y0) to (x, y1) along its centre.
void Truss(cairo_t* cr, double x, double y0, double y1, double width, double pitch) {
  const double half = width / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  for (int k = 0; y0 + k * pitch < y1; ++k) {
    const double a = y0 + k * pitch, b = std::min(y1, a + pitch);
    const double from = k % 2 == 0 ? -half : half;
    for (int pass = 0; pass < 2; ++pass) {  // the dark outline under the lit brace
      cairo_move_to(cr, x + from, a);
      cairo_line_to(cr, x - from, b);
      cairo_set_line_width(cr, pass == 0 ? 4.0 : 2.2);
      SetSource(cr, pass == 0 ? kBossArmour.outline : kBossArmour.base);
      cairo_stroke(cr);
    }
  }
  for (double side : {-half, half}) {
    cairo_rectangle(cr, x + side - 3, y0, 6, y1 - y0);
    Plate(cr, kBossArmour, 1.0, side < 0 ? 0.4 : -0.2);
  }
}

// A girder lying across, the same drawing turned a quarter.
void CrossTruss(cairo_t* cr, double x0, double x1, double y, double width, double pitch) {
  cairo_save(cr);
  cairo_translate(cr, 0, y);
  cairo_rotate(cr, -M_PI / 2);
  Truss(cr, 0, x0, x1, width, pitch);
  cairo_restore(cr);
}

// A hull half built in its cradle, seen from above: plated at the bow and in one patch astern,
// bare ribs and stringers between. (cx, top) is the tip of the bow.
void HullInCradle(cairo_t* cr, double cx, double top) {
  const std::vector<Pt> outline = {{0, 0}, {18, 20}, {40, 60}, {54, 110}, {56, 160}, {46, 196}, {0, 200}};
  const auto halfWidth = [&](double y) {
    for (size_t i = 1; i < outline.size(); ++i) {
      if (y <= outline[i].y) {
        const double t = (y - outline[i - 1].y) / (outline[i].y - outline[i - 1].y);
        return outline[i - 1].x + (outline[i].x - outline[i - 1].x) * t;
      }
    }
    return 0.0;
  };
  const auto bar = [&](double x0, double y0, double x1, double y1, double width, Rgb c) {
    cairo_move_to(cr, cx + x0, top + y0);
    cairo_line_to(cr, cx + x1, top + y1);
    cairo_set_line_width(cr, width + 2);
    SetSource(cr, kBossArmour.outline);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetSource(cr, c);
    cairo_stroke(cr);
  };
  for (double side : {-0.5, 0.5}) bar(side * 40, 60, side * 90, 190, 2.0, kEnemyArmour.base);            // stringers
  for (double y = 66; y < 196; y += 16) bar(-halfWidth(y), y, halfWidth(y), y, 3.0, kEnemyArmour.base);  // ribs
  cairo_rectangle(cr, cx - 5, top + 10, 10, 188);                                                        // the keel
  Plate(cr, kEnemyArmour, 1.0, 0.3);
  MirrorPath(cr, cx, top, {{0, 0}, {18, 20}, {40, 60}, {44, 72}, {0, 78}});  // the bow, plated
  Plate(cr, kEnemyHull, 1.2);
  Seam(cr, cx - 30, top + 50, cx + 30, top + 50, kEnemyHull);
  Seam(cr, cx, top + 8, cx, top + 74, kEnemyHull);
  PolyPath(cr, {{8, 150}, {56, 150}, {56, 160}, {50, 190}, {8, 192}}, cx, top);  // a patch astern
  Plate(cr, kEnemyHull, 1.0, -0.3);
  Seam(cr, cx + 8, top + 170, cx + 54, top + 170, kEnemyHull);
}

// A solar array: a frame of dark blue cells with a spar down its middle.
void SolarArray(cairo_t* cr, double x, double y, double w, double h) {
  constexpr double kCell = 8;
  for (double cy = y; cy + kCell <= y + h; cy += kCell + 1) {
    for (double cx = x; cx + kCell <= x + w; cx += kCell + 1) {
      cairo_rectangle(cr, cx, cy, kCell, kCell);
      SetLinear(cr, cx, cy, cx + kCell, cy + kCell, {{0.0, {0.20, 0.30, 0.55}}, {1.0, {0.05, 0.08, 0.22}}});
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, x + w / 2 - 1.5, y - 4, 3, h + 8);
  Plate(cr, kBossArmour, 0.8);
}

// A cargo pod clamped to a girder: a box with a coloured band.
void CargoPod(cairo_t* cr, double x, double y, double w, double h, const HullPalette& band) {
  cairo_rectangle(cr, x, y, w, h);
  Plate(cr, kEnemyHull, 1.0);
  cairo_rectangle(cr, x + 2, y + h * 0.35, w - 4, h * 0.3);
  Plate(cr, band, 0.8);
}

// SCENE4S: an orbital shipyard: two long girders down the strip, beams across, a hull in its
// cradle, cargo pods and beacons; open space between lets the stars show.
void Shipyard(Canvas& c) {
  cairo_t* cr = c.Cr();
  constexpr double kLeftTruss = 70, kRightTruss = 368, kTrussWidth = 30, kPitch = 30;  // 480 / 30: the braces wrap
  Wrapped(cr, [&] {
    CrossTruss(cr, kLeftTruss, kRightTruss, 96, 18, 24);
    CrossTruss(cr, kLeftTruss, kRightTruss, 372, 18, 24);
    HullInCradle(cr, 220, 150);
    cairo_save(cr);  // a crane arm reaching in from the right girder
    cairo_translate(cr, kRightTruss, 430);
    cairo_rotate(cr, -0.5);
    Truss(cr, 0, -130, 0, 12, 16);
    cairo_restore(cr);
  });
  Truss(cr, kLeftTruss, 0, kStrip, kTrussWidth, kPitch);
  Truss(cr, kRightTruss, 0, kStrip, kTrussWidth, kPitch);
  // A solar array on each girder's outer side, cargo pods clamped along the rest.
  SolarArray(cr, 6, 300, kLeftTruss - kTrussWidth / 2 - 10, 130);
  SolarArray(cr, kRightTruss + kTrussWidth / 2 + 4, 40, c.Width() - kRightTruss - kTrussWidth / 2 - 10, 150);
  Rng rng(SeedOf("SCENE4S pods"));
  const HullPalette* bands[] = {&kEnemyArmour, &kBossTeal, &kEnemyTrim, &kBossCobalt};
  for (int i = 0; i < 8; ++i) {  // one to a slot of 64 rows, clear of the arrays
    const bool left = i % 2 == 0;
    const double w = rng.Range(18, 28), h = rng.Range(30, 50);
    const double y = (left ? 16 : 220) + (i / 2) * 64 + rng.Range(0, 60 - h);
    const double x = left ? rng.Range(12, kLeftTruss - kTrussWidth / 2 - 4 - w) : kRightTruss + kTrussWidth / 2 + 4;
    const HullPalette& band = *bands[rng.Int(0, 4)];
    CargoPod(cr, x, y, w, h, band);
  }
  Weather(c, SeedOf("SCENE4S grime"), 0.35, 10.0);
  Dim(c, 10);
  // The lights stay bright: beacons down both girders, welding sparks on the hull.
  for (int y = 20; y < kStrip; y += 80) {
    const bool red = (y / 80) % 2 == 0;
    Lamp(cr, kLeftTruss - kTrussWidth / 2, y, 2.2, red ? Rgb{1.0, 0.25, 0.1} : Rgb{0.3, 1.0, 0.4});
    Lamp(cr, kRightTruss + kTrussWidth / 2, y + 40, 2.2, red ? Rgb{0.3, 1.0, 0.4} : Rgb{1.0, 0.25, 0.1});
  }
  for (const Pt& p : {Pt{176, 226}, Pt{264, 226}, Pt{228, 300}}) Glint(cr, p.x, p.y, 9, {0.6, 0.85, 1.0});
}

// A forked bolt of lightning from (x, y) down through `steps` jagged legs.
void Bolt(cairo_t* cr, Rng& rng, double x, double y, int steps, double width) {
  for (int i = 0; i < steps; ++i) {
    const double nx = x + rng.Range(-18, 18), ny = y + rng.Range(12, 26);
    Streak(cr, x, y, nx, ny, width, {0.85, 0.9, 1.0}, {0.45, 0.55, 1.0});
    if (i > 1 && rng.Chance(0.3)) Bolt(cr, rng, nx, ny, steps / 2, width * 0.6);
    x = nx;
    y = ny;
  }
}

// SCENE7S: the storm belt of a gas giant: cloud bands streaming down the field, their tops lit
// from the upper left, and three storm cells flashing with lightning inside them.
void StormBelt(Canvas& c) {
  const NoiseField bands = Tiling("SCENE7S bands", 2);
  const NoiseField warp = Tiling("SCENE7S warp", 3);
  const NoiseField eddies = Tiling("SCENE7S eddies", 4);
  struct Cell {
    double x, y, r;
  };
  constexpr Cell kCells[] = {{210, 110, 90}, {440, 300, 110}, {300, 440, 70}};
  const double sb = kStrip / 2.0, sw = kStrip / 3.0, se = kStrip / 4.0;
  const auto heightAt = [&](int x, int y) {
    const double wx = (warp.Fbm(x / sw, y / sw, 3) - 0.5) * 2.0;
    const double band = bands.Fbm(x / 44.0 + wx, y / sb, 6);
    const double eddy = eddies.Fbm(x / se + 5.0 + wx * 0.3, y / se, 5);
    return band * 0.6 + eddy * 0.4;
  };
  const auto colourAt = [&](int x, int y, double v, double shade) {
    Rgb cloud = Mix(Rgb{0.04, 0.03, 0.06}, Rgb{0.15, 0.13, 0.27}, std::clamp((v - 0.3) * 4.0, 0.0, 1.0));
    cloud = Mix(cloud, Rgb{0.40, 0.28, 0.17}, std::clamp((v - 0.52) * 5.0, 0.0, 0.85));  // ochre crests
    double lit = 0;
    for (const Cell& cell : kCells) {
      double dy = std::fabs(y - cell.y);
      dy = std::min(dy, kStrip - dy);
      const double d = std::hypot(x - cell.x, dy) / cell.r;
      lit += std::max(0.0, 1.0 - d * d) * std::clamp((v - 0.4) * 4.0, 0.0, 1.0);
    }
    cloud = Mix(cloud, Rgb{0.55, 0.55, 0.90}, std::clamp(lit * 0.8, 0.0, 0.7));
    return Scale(cloud, 0.8 * shade);
  };
  PaintRelief(c, {0.75, 16.0, 0.3, 1.4}, heightAt, colourAt);
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("SCENE7S bolts"));
  for (const Cell& cell : kCells) {
    const double x = cell.x + rng.Range(-cell.r * 0.3, cell.r * 0.3), y = cell.y - cell.r * 0.5;
    const uint64_t seed = rng.Next();
    Wrapped(cr, [&] {
      Glow(cr, x, y + cell.r * 0.4, cell.r * 0.6, {0.5, 0.55, 0.9}, {0.25, 0.25, 0.6}, 0.35);
      Rng bolt(seed);
      Bolt(cr, bolt, x, y, 7, 3.5);
    });
  }
}

}  // namespace

void PaintBackdrop(Canvas& c, int variant) {
  switch (variant) {
    case 0: AsteroidBelt(c); break;
    case 1: FrozenSurface(c); break;
    case 2: FortressHull(c); break;
    case 3: Nebula(c); break;
    case 4: Shipyard(c); break;
    default: StormBelt(c); break;
  }
}

}  // namespace assetgen
