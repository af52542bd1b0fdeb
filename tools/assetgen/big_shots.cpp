// The bosses' heaviest fire: huge falling plasma drops and the vertical beams.
#include <cmath>

#include "fire.h"
#include "glow.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

struct DropStyle {
  double dirX;          // direction of fall: -1 down-left, 0 straight, +1 down-right
  double headX, headY;  // where the head sits, as shares of the picture
  Rgb color;
};

// The kill boxes put the heads low in the pictures (VALARM11/12: x-120..30, y-140..30 of 150 x 180).
constexpr DropStyle kDrops[] = {
    {0, 0.70, 0.78, kRed},       // VALARM11 Boss2, left
    {0, 0.30, 0.78, kRed},       // VALARM12 right
    {0, 0.5, 0.72, kMagenta},    // VALARM31 Boss8 straight
    {0, 0.5, 0.72, kMagenta},    // VALARM32
    {1, 0.68, 0.68, kMagenta},   // VALARM33 down-right
    {-1, 0.32, 0.68, kMagenta},  // VALARM34 down-left
    {0, 0.5, 0.7, kOrange},      // VALARM70 Boss3 straight
    {-1, 0.32, 0.68, kOrange},   // VALARM71 down-left
    {1, 0.68, 0.68, kOrange},    // VALARM72 down-right
    {0, 0.5, 0.72, kOrange},     // VALARM73 straight
    {-1, 0.34, 0.66, kOrange},   // VALARM74 down-left
    {1, 0.66, 0.66, kOrange},    // VALARM75 down-right
};

}  // namespace

void PaintBigDrop(Canvas& c, int variant) {
  const DropStyle& s = kDrops[variant];
  cairo_t* cr = c.Cr();
  const double w = c.Width(), h = c.Height();
  const double hx = w * s.headX, hy = h * s.headY;
  const double r = std::min(w, h) * 0.17;
  const double len = std::hypot(w, h) * 0.55;
  const double a = std::atan2(1.0, s.dirX * 0.9);  // travel direction
  const double ux = std::cos(a), uy = std::sin(a);
  Glow(cr, hx, hy, r * 1.7, s.color, Scale(s.color, 0.8), 0.55);
  Streak(cr, hx - ux * len, hy - uy * len, hx, hy, r * 2.1, s.color, Scale(s.color, 0.75));
  Streak(cr, hx - ux * len * 0.6, hy - uy * len * 0.6, hx, hy, r * 0.9, {1, 1, 1}, s.color);
  Orb(cr, hx, hy, r * 1.05, s.color);
}

// VALARM51: four frames of a vertical beam, from a thin warning line to full blast.
void PaintBeamStrip(Canvas& c, int) {
  constexpr Rgb kCore{1.0, 0.85, 0.95};
  constexpr Rgb kHalo{1.0, 0.2, 0.7};
  const NoiseField noise{SeedOf("VALARM51"), 0, 0};
  c.Flush();
  for (int f = 0; f < 4; ++f) {
    const double width = (f == 0 ? 0.12 : f == 1 ? 0.45 : f == 2 ? 1.0 : 0.85) * 40.0;
    for (int y = 0; y < 400; ++y) {
      uint32_t* row = c.Row(y);
      const double wobble = 1.0 + (noise.Fbm(f * 13.0, y / 23.0, 3) - 0.5) * 0.5;
      for (int x = 0; x < 90; ++x) {
        const double d = std::fabs(x + 0.5 - 45.0) / (width * wobble);
        if (d > 1.0) continue;
        const double core = std::clamp(1.0 - d * 2.2, 0.0, 1.0);
        const double halo = std::pow(1.0 - d, 1.6);
        const Rgb col = Mix(Scale(kHalo, halo), kCore, core);
        row[f * 90 + x] = PackArgb(col);
      }
    }
  }
  c.MarkDirty();
}

}  // namespace assetgen
