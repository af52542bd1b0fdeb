// The player's shots, all cool colours (cyan, blue, green) so they never read as enemy fire.
// Weapon B fires plasma bolts, weapon A a wide crescent wave; both rise 10 px a frame.
#include <cmath>

#include "glow.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

enum class ShotKind { Bolts, Crescent, Spark };

struct ShotStyle {
  ShotKind kind;
  int count;    // bolts side by side
  double lean;  // direction of travel, radians from straight up (negative = up-left)
  double size;  // bolt length or crescent width, pixels
  double width;
  Rgb core;
  Rgb halo;
};

constexpr ShotStyle kShots[] = {
    {ShotKind::Bolts, 2, 0.0, 34, 6, kCyan, kBlue},              // SFLH1 weapon B main, difficulty 1
    {ShotKind::Bolts, 1, -0.2, 28, 5, kCyan, kBlue},             // SFLH2 left side shot
    {ShotKind::Bolts, 1, 0.2, 28, 5, kCyan, kBlue},              // SFLH3 right side shot
    {ShotKind::Bolts, 3, 0.0, 40, 7, {0.8, 0.95, 1.0}, kCyan},   // SFLH11 weapon B main, difficulty 3
    {ShotKind::Bolts, 2, -0.2, 32, 6, {0.8, 0.95, 1.0}, kCyan},  // SFLH22
    {ShotKind::Bolts, 2, 0.2, 32, 6, {0.8, 0.95, 1.0}, kCyan},   // SFLH33
    {ShotKind::Crescent, 1, 0.0, 104, 12, kLime, kGreen},        // FLW1_3 weapon A main wave
    {ShotKind::Crescent, 1, -0.29, 44, 9, kLime, kGreen},        // FLW2_1 left wave
    {ShotKind::Crescent, 1, 0.29, 44, 9, kLime, kGreen},         // FLW3_2 right wave
    {ShotKind::Spark, 1, 0.0, 11, 0, {0.9, 0.8, 1.0}, kViolet},  // VEX1 volley missile
    {ShotKind::Spark, 1, 0.0, 7, 0, {0.9, 0.8, 1.0}, kViolet},   // VEX2 small volley missile
    {ShotKind::Spark, 1, 0.0, 7, 0, {0.8, 1.0, 1.0}, kCyan},     // VEX10 homing beam
};

void Bolts(cairo_t* cr, double cx, double cy, const ShotStyle& s) {
  const double dx = std::sin(s.lean), dy = -std::cos(s.lean);
  const double px = -dy, py = dx;  // across the direction of travel
  for (int i = 0; i < s.count; ++i) {
    const double off = (i - (s.count - 1) / 2.0) * s.width * 1.7;
    const double back = std::fabs(off) * 0.5;  // outer bolts trail a little: an arrowhead
    const double hx = cx + px * off + dx * (s.size / 2 - back), hy = cy + py * off + dy * (s.size / 2 - back);
    const double tx = hx - dx * s.size, ty = hy - dy * s.size;
    Streak(cr, tx, ty, hx, hy, s.width * 1.8, s.core, s.halo);
    Streak(cr, tx + dx * s.size * 0.3, ty + dy * s.size * 0.3, hx, hy, s.width * 0.8, {1, 1, 1}, s.core);
  }
}

void Crescent(cairo_t* cr, double cx, double cy, const ShotStyle& s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, s.lean);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  const double half = s.size / 2;
  // The arc bows forward (up); three passes from a wide soft halo to a hot thin core.
  const struct {
    double width;
    Rgb c;
    double a;
  } passes[] = {{s.width * 1.7, s.halo, 0.5}, {s.width, s.core, 0.8}, {s.width * 0.35, {1, 1, 1}, 1.0}};
  for (const auto& p : passes) {
    SetLinear(cr, -half, 0, half, 0, {{0.0, p.c, 0.0}, {0.25, p.c, p.a}, {0.75, p.c, p.a}, {1.0, p.c, 0.0}});
    cairo_set_line_width(cr, p.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -half + s.width, s.size * 0.12);
    cairo_curve_to(cr, -half * 0.4, -s.size * 0.1, half * 0.4, -s.size * 0.1, half - s.width, s.size * 0.12);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void PaintPlayerShot(Canvas& c, int variant) {
  const ShotStyle& s = kShots[variant];
  cairo_t* cr = c.Cr();
  const double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
  switch (s.kind) {
    case ShotKind::Bolts: Bolts(cr, cx, cy, s); break;
    case ShotKind::Crescent: Crescent(cr, cx, cy, s); break;
    case ShotKind::Spark:
      Orb(cr, cx, cy, s.size * 0.5, s.halo);
      Glint(cr, cx, cy, s.size * 1.2, s.core, M_PI / 4);
      break;
  }
}

// Muzzle flashes: a burst at the nose (x 35, y 17 of the 70 x 36 picture) fanning forward.
void PaintMuzzleFlash(Canvas& c, int variant) {
  constexpr Rgb kCore[] = {kCyan, kLime, {0.85, 0.95, 1.0}};
  constexpr Rgb kHalo[] = {kBlue, kGreen, kCyan};
  cairo_t* cr = c.Cr();
  const Rgb core = kCore[variant], halo = kHalo[variant];
  GlowEllipse(cr, 35, 18, 16, 8, 0, core, halo, 0.7);
  for (int k = -2; k <= 2; ++k) {
    const double a = -M_PI / 2 + k * 0.45;
    const double len = k == 0 ? 17 : 13 - std::abs(k) * 1.5;
    Streak(cr, 35, 20, 35 + std::cos(a) * len * 1.7, 20 + std::sin(a) * len, 5, core, halo);
  }
  Glint(cr, 35, 19, 20, core);
}

}  // namespace assetgen
