/*
 * Paints fire, grime and panel detail onto a Canvas. PaintFireball turns two noise fields into a
 * density and a heat for each pixel, colours it through FireColour's stops and keeps the brighter
 * of the old and new pixel. Weather darkens painted pixels by noise, and Greeble draws details
 * with cairo, masked by the canvas's own alpha. Each function calls canvas.Flush() before touching
 * pixels, and the two that write rows directly call MarkDirty() after.
 */
#include "fire.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Finds the first stop at or above the clamped heat and mixes from the stop before it. Example:
// heat 0.61 lies between 0.52 and 0.70, so t = 0.09 / 0.18 = 0.5; heat 0 matches the second stop
// with t = 0 and gives the dimmed smoke.
Rgb FireColour(double heat, Rgb smoke) {
  struct Stop {
    double at;
    Rgb c;
  };
  // Positions must rise strictly, or the division below divides by zero.
  const Stop stops[] = {
      {0.00, Scale(smoke, 0.35)}, {0.18, smoke},
      {0.34, {0.55, 0.10, 0.03}}, {0.52, {0.95, 0.32, 0.05}},
      {0.70, {1.0, 0.62, 0.12}},  {0.85, {1.0, 0.90, 0.45}},
      {1.00, {1.0, 1.0, 0.95}},
  };
  heat = std::clamp(heat, 0.0, 1.0);
  for (size_t i = 1; i < std::size(stops); ++i) {
    if (heat <= stops[i].at) {
      const double t = (heat - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
      return Mix(stops[i - 1].c, stops[i].c, t);
    }
  }
  return stops[std::size(stops) - 1].c;
}

namespace {
// Compares the sums of all four bytes, and a tie keeps a. Example: 0x80202020 sums to 224 and
// 0xFF400000 to 319, so the second wins.
uint32_t Brighter(uint32_t a, uint32_t b) {
  const auto sum = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) + (p >> 24); };
  return sum(a) >= sum(b) ? a : b;
}
}  // namespace

void PaintFireball(Canvas& canvas, const Fireball& f) {
  canvas.Flush();
  const NoiseField noise{f.seed};
  const NoiseField warp{f.seed ^ 0x5bd1e995ull};
  // Bounding box of the stretched cloud plus a 2-pixel margin, clipped to the canvas.
  const int x0 = std::max(0, static_cast<int>(f.x - f.radius - 2));
  const int x1 = std::min(canvas.Width(), static_cast<int>(f.x + f.radius + 2));
  const int y0 = std::max(0, static_cast<int>(f.y - f.radius * f.stretchY - 2));
  const int y1 = std::min(canvas.Height(), static_cast<int>(f.y + f.radius * f.stretchY + 2));
  const double freq = 3.2 / f.radius;
  // The cloud swells and loosens with age; its heat falls from white to smoke.
  const double heatTop = 1.15 - 0.95 * f.age;
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = canvas.Row(y);
    for (int x = x0; x < x1; ++x) {
      // Samples at pixel centres, normalised so that d = 1 on the edge of the unwarped ellipse.
      const double dx = (x + 0.5 - f.x) / f.radius;
      const double dy = (y + 0.5 - f.y) / (f.radius * f.stretchY);
      const double wx = warp.Fbm(dx * 2.1 + 11.0, dy * 2.1, 3) - 0.5;
      const double wy = warp.Fbm(dx * 2.1, dy * 2.1 + 7.0, 3) - 0.5;
      const double d = std::hypot(dx + wx * 0.5 * f.turbulence, dy + wy * 0.5 * f.turbulence);
      const double n = noise.Fbm((x - f.x) * freq + wx * 2.0, (y - f.y) * freq + wy * 2.0, 4);
      // Density: full inside, ragged edge carved by the noise, hollowing out as it burns away.
      double density = std::clamp((1.0 - d) * 2.2 + (n - 0.5) * 1.6 * f.turbulence, 0.0, 1.0);
      // At age 1 the factor is 1 − (0.4 + 0.9(1 − n)). That is 0.15 at n = 0.5 and 0 wherever n is
      // at or below about 0.33, which opens holes in the cloud.
      density *= std::clamp(1.0 - f.age * f.age * (0.4 + 0.9 * (1.0 - n)), 0.0, 1.0);
      if (density <= 0.01) continue;
      // At age 0 the centre reaches 1.15 × 1.05 ≈ 1.21, which clamps to white. At age 1 it reaches
      // 0.21, near smoke. Before noise, the edge gets a seventh of the centre's heat.
      const double heat = std::clamp(heatTop * (1.05 - d * 0.9) + (n - 0.5) * 0.7, 0.0, 1.0);
      const Rgb c = FireColour(heat, f.smoke);
      row[x] = Brighter(row[x], PackArgb(c, density));
    }
  }
  canvas.MarkDirty();
}

// Skips pixels with zero alpha and keeps alpha as it is. The factor k runs from 1 − amount to 1:
// amount 0.3 and a clamped noise of 0.5 give k = 0.85, which turns a channel of 200 into 170.
void Weather(Canvas& canvas, uint64_t seed, double amount, double scale) {
  canvas.Flush();
  const NoiseField noise{seed};
  for (int y = 0; y < canvas.Height(); ++y) {
    uint32_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      const uint32_t p = row[x];
      if ((p >> 24) == 0) continue;
      const double grain = noise.Fbm(x / scale, y / scale, 4);
      const double speck = noise.Value(x * 0.9 + 100.0, y * 0.9);
      const double k = 1.0 - amount * (1.0 - std::clamp(grain * 1.3 - 0.15 + (speck - 0.5) * 0.25, 0.0, 1.0));
      const auto mul = [&](int shift) { return static_cast<uint32_t>(((p >> shift) & 0xFF) * k) << shift; };
      row[x] = (p & 0xFF000000u) | mul(16) | mul(8) | mul(0);
    }
  }
  canvas.MarkDirty();
}

// The A8 copy keeps only the canvas's alpha and is taken before any detail is drawn. The group is
// painted through it, so details show only over painted pixels, scaled by their alpha.
void Greeble(Canvas& canvas, uint64_t seed, int count, double size) {
  canvas.Flush();
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.Width(), canvas.Height());
  cairo_t* m = cairo_create(mask);
  cairo_set_source_surface(m, canvas.Surface(), 0, 0);
  cairo_paint(m);
  cairo_destroy(m);

  cairo_t* cr = canvas.Cr();
  Rng rng(seed);
  cairo_save(cr);
  cairo_push_group(cr);
  cairo_set_line_width(cr, 1.0);
  for (int i = 0; i < count; ++i) {
    const double w = size * rng.Range(0.4, 1.6), h = size * rng.Range(0.3, 1.2);
    // Flooring and adding 0.5 puts 1-pixel outlines on pixel centres so they stay sharp.
    const double x = std::floor(rng.Range(0, canvas.Width() - w)) + 0.5;
    const double y = std::floor(rng.Range(0, canvas.Height() - h)) + 0.5;
    switch (rng.Int(0, 4)) {
      case 0:  // a sunken panel
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.16);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 1, y + h + 1);
        cairo_line_to(cr, x + w + 1, y + h + 1);
        cairo_line_to(cr, x + w + 1, y + 1);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_stroke(cr);
        break;
      case 1:  // a raised plate
        cairo_rectangle(cr, x, y, w, h);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_stroke(cr);
        break;
      case 2:  // a row of rivets
        for (double rx = x; rx < x + w; rx += 4) {
          cairo_rectangle(cr, std::floor(rx), std::floor(y), 1, 1);
        }
        cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
        cairo_fill(cr);
        break;
      default:  // a seam
        cairo_move_to(cr, x, y);
        if (rng.Chance(0.5))
          cairo_line_to(cr, x + w * 1.5, y);
        else
          cairo_line_to(cr, x, y + h * 1.5);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_stroke(cr);
        break;
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

}  // namespace assetgen
