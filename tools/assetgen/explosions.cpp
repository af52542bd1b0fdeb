// Explosion, debris and flame strips. They are drawn keyed, additively and at 50 %, so each is
// fire on black: the raw picture reads as an explosion, and its dark smoke adds almost nothing.
#include <cmath>

#include "fire.h"
#include "glow.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

struct BlastStyle {
  int cell;  // square cell size
  int cells;
  bool loops;    // boiling fire that repeats (boss defeats, damage flames) vs. one burst
  int puffs;     // fireballs per cell
  double reach;  // outer radius as a share of half the cell
  int sparks;    // hot streaks flying out in the early cells
  Rgb smoke;
};

constexpr BlastStyle kBlasts[] = {
    {60, 10, true, 4, 0.92, 3, {0.30, 0.25, 0.22}},   // ZBAK1B small boss-defeat blast
    {80, 8, false, 5, 0.95, 8, {0.30, 0.26, 0.24}},   // ZBAK2B enemy explosion core
    {80, 10, false, 3, 0.85, 0, {0.34, 0.28, 0.25}},  // ZBAK3B fire puff / hull flame
    {80, 10, true, 3, 0.80, 6, {0.30, 0.22, 0.20}},   // ZBAK4B sparks and flames
    {160, 4, true, 7, 0.95, 10, {0.28, 0.24, 0.22}},  // BBAK1B big boss-defeat blast
};

void PaintBlastCell(Canvas& canvas, const BlastStyle& s, int i, uint64_t seed) {
  Rng rng(seed + static_cast<uint64_t>(i) * 7919);
  const double half = s.cell / 2.0;
  const double ox = i * s.cell + half, oy = half;
  const double t = s.loops ? 0.3 + 0.2 * rng.Range(0, 1) : static_cast<double>(i) / (s.cells - 1);
  const double growth = s.loops ? 0.85 : 0.45 + 0.55 * std::sqrt(t);
  cairo_t* cr = canvas.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, i * s.cell, 0, s.cell, s.cell);
  cairo_clip(cr);
  // The flash comes first and lights the cloud from inside.
  if (!s.loops && i < 3) {
    GlowEllipse(cr, ox, oy, half * (0.4 + 0.12 * i), half * (0.4 + 0.12 * i), 0, kWhite, kYellow, 1.0 - 0.3 * i);
    Glint(cr, ox, oy, half * (0.9 - 0.2 * i), kYellow, i * 0.4);
  }
  for (int p = 0; p < s.puffs; ++p) {
    const double angle = rng.Range(0, 2 * M_PI);
    const double dist = p == 0 ? 0.0 : rng.Range(0.2, 0.5) * half * growth;
    Fireball f{};
    f.x = ox + std::cos(angle) * dist;
    f.y = oy + std::sin(angle) * dist;
    f.radius = half * s.reach * growth * (p == 0 ? 0.75 : rng.Range(0.35, 0.55));
    f.radius = std::min(f.radius, half * 0.98 - dist);
    f.age = std::clamp(t + (p == 0 ? 0.0 : rng.Range(-0.1, 0.15)), 0.0, 1.0);
    f.smoke = s.smoke;
    f.seed = rng.Next();
    if (f.radius > 2) PaintFireball(canvas, f);
  }
  const int sparks = s.loops ? s.sparks / 2 : (t < 0.6 ? s.sparks : 0);
  for (int k = 0; k < sparks; ++k) {
    const double angle = rng.Range(0, 2 * M_PI);
    const double r0 = half * (0.15 + 0.4 * t), r1 = half * std::min(0.95, 0.45 + 0.6 * t + rng.Range(0, 0.2));
    Streak(cr, ox + std::cos(angle) * r0, oy + std::sin(angle) * r0, ox + std::cos(angle) * r1,
           oy + std::sin(angle) * r1, s.cell * 0.035 + 1.0, kYellow, kOrange);
  }
  if (s.loops) Glow(cr, ox, oy, half * 0.5, kYellow, kOrange, 0.5);
  cairo_restore(cr);
}

// A jagged hull fragment, its torn edge still glowing.
void Shard(cairo_t* cr, double x, double y, double size, double angle, uint64_t seed, Rgb metal, Rgb heat) {
  Rng rng(seed);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  constexpr int kCorners = 6;
  for (int k = 0; k < kCorners; ++k) {
    const double a = k * 2 * M_PI / kCorners + rng.Range(-0.3, 0.3);
    const double r = size * rng.Range(0.45, 1.0) * (k % 2 == 0 ? 1.0 : 0.6);
    if (k == 0)
      cairo_move_to(cr, std::cos(a) * r, std::sin(a) * r * 0.7);
    else
      cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r * 0.7);
  }
  cairo_close_path(cr);
  SetLinear(cr, -size, -size, size, size, {{0.0, Mix(metal, kWhite, 0.4)}, {0.5, metal}, {1.0, Scale(metal, 0.45)}});
  cairo_fill_preserve(cr);
  SetSource(cr, heat, 0.9);
  cairo_set_line_width(cr, size * 0.16);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintBlastStrip(Canvas& c, int variant) {
  const BlastStyle& s = kBlasts[variant];
  const uint64_t seed = SeedOf("blast") + static_cast<uint64_t>(variant) * 104729;
  for (int i = 0; i < s.cells; ++i) PaintBlastCell(c, s, i, seed);
}

// Tumbling debris that flies out of an enemy explosion: a hot fragment trailing fire.
void PaintDebrisStrip(Canvas& c, int) {
  constexpr int kCell = 40;
  c.EachCell(kCell, kCell, 8, 8, [&](cairo_t* cr, int i) {
    Glow(cr, 20, 20, 13, kOrange, {0.6, 0.15, 0.02}, 0.55 - i * 0.04);
    Shard(cr, 20, 20, 10, i * M_PI / 4, SeedOf("debris"), {0.55, 0.52, 0.50}, {1.0, 0.55, 0.15});
    Glint(cr, 20 + 6 * std::cos(i * 0.8), 20 + 6 * std::sin(i * 0.8), 7, kYellow, i * 0.3);
  });
}

// The ship breaking up: glowing fragments of its blue hull, each trailing sparks; 15 frames loop.
void PaintDeathDebris(Canvas& c, int) {
  constexpr Rgb kHullGlow{0.35, 0.75, 1.0};
  c.EachCell(60, 60, 16, 8, [&](cairo_t* cr, int i) {
    if (i == 8) return;  // never drawn
    const int frame = i < 8 ? i : i - 1;
    const double spin = frame * 2 * M_PI / 15;
    Glow(cr, 30, 30, 20, {0.6, 0.85, 1.0}, kHullGlow, 0.45 + 0.15 * std::sin(spin * 2));
    Shard(cr, 30, 30, 11, spin, SeedOf("GFBAK1"), {0.55, 0.65, 0.85}, {0.7, 0.95, 1.0});
    Glint(cr, 30, 30, 14 + 4 * std::sin(spin * 3), {0.7, 0.9, 1.0}, spin);
  });
}

// Szak10's jet: a flame rooted at the bottom of each cell, licking upward; 20 frames loop.
void PaintJetFlame(Canvas& c, int) {
  constexpr int kCell = 20, kCells = 20, kHeight = 70;
  constexpr int kPeriod = 8;  // noise lattice rows in one loop
  const NoiseField noise{SeedOf("ZFIRE1"), 0, kPeriod};
  c.Flush();
  for (int i = 0; i < kCells; ++i) {
    const double scroll = static_cast<double>(i) * kPeriod / kCells;
    const double length = 0.82 + 0.12 * std::sin(i * 2 * M_PI / kCells * 3);
    for (int y = 0; y < kHeight; ++y) {
      uint32_t* row = c.Row(y);
      const double v = 1.0 - (y + 0.5) / kHeight;  // 0 at the nozzle, 1 at the top of the cell
      for (int x = 0; x < kCell; ++x) {
        const double u = (x + 0.5 - kCell / 2.0) / (kCell / 2.0);
        const double n = noise.Fbm(u * 1.5 + 3.0, v * 3.0 + scroll, 3);
        const double width = 0.85 * (1.0 - v / length) + 0.1;
        const double body = std::clamp(1.0 - std::fabs(u) / std::max(0.05, width) + (n - 0.5) * 0.8, 0.0, 1.0);
        const double fade = std::clamp((length - v) / length * 1.4 + (n - 0.5) * 0.6, 0.0, 1.0);
        const double heat = std::clamp(body * fade * 1.25, 0.0, 1.0);
        if (heat < 0.08) continue;
        // A hot blue-white core near the nozzle turning orange up the plume.
        Rgb col = FireColour(0.35 + heat * 0.65);
        if (v < 0.25 && std::fabs(u) < 0.3) col = Mix(col, Rgb{0.75, 0.85, 1.0}, (0.25 - v) * 3.0);
        const double a = std::clamp(heat * 1.3, 0.0, 1.0);
        row[i * kCell + x] = PackArgb(col, a);
      }
    }
  }
  c.MarkDirty();
}

}  // namespace assetgen
