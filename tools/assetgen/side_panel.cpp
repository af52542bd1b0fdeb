// SIDEPNL: the bulkhead that scene 4 stands at the edges of the screen, over everything else. Only
// its columns 0 to 79 ever show (at the right edge of the play field), so the rim that faces the
// field is on the left and the machinery sits left of column 80; the panel ends in a striped foot
// at row 480, under which the field goes on.
#include <cmath>

#include "glow.h"
#include "hull.h"
#include "painters.h"

namespace assetgen {

namespace {

constexpr int kShown = 80;  // columns that ever reach the play field
constexpr int kFoot = 440;  // where the striped foot begins

// Stacked armour segments, top to bottom; they end where the foot begins.
constexpr int kSegments[] = {70, 90, 60, 110, 60, 50};
static_assert(70 + 90 + 60 + 110 + 60 + 50 == kFoot);

// A pipe running down the panel, lit from the left.
void Pipe(cairo_t* cr, double x, double width, double y0, double y1) {
  cairo_rectangle(cr, x - width / 2, y0, width, y1 - y0);
  SetLinear(cr, x - width / 2, 0, x + width / 2, 0,
            {{0.0, {0.42, 0.40, 0.38}}, {0.35, {0.26, 0.25, 0.25}}, {1.0, {0.07, 0.07, 0.09}}});
  cairo_fill(cr);
  for (double y = y0 + 18; y < y1; y += 54) {  // clamps
    cairo_rectangle(cr, x - width / 2 - 1.5, y, width + 3, 5);
    SetSource(cr, {0.13, 0.13, 0.16});
    cairo_fill(cr);
  }
}

// A round pressure gauge with its needle.
void Gauge(cairo_t* cr, double x, double y, double r, double reading) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  Plate(cr, kBossArmour, 1.2, 0.5);
  cairo_arc(cr, x, y, r * 0.72, 0, 2 * M_PI);
  SetSource(cr, {0.78, 0.80, 0.72});
  cairo_fill(cr);
  for (int k = 0; k <= 6; ++k) {  // the scale, from lower left round to lower right
    const double a = M_PI * (0.75 + 1.5 * k / 6.0);
    cairo_move_to(cr, x + std::cos(a) * r * 0.5, y + std::sin(a) * r * 0.5);
    cairo_line_to(cr, x + std::cos(a) * r * 0.66, y + std::sin(a) * r * 0.66);
  }
  cairo_set_line_width(cr, 1.0);
  SetSource(cr, {0.1, 0.1, 0.12});
  cairo_stroke(cr);
  const double a = M_PI * (0.75 + 1.5 * reading);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62);
  cairo_set_line_width(cr, 1.4);
  SetSource(cr, {0.85, 0.12, 0.08});
  cairo_stroke(cr);
}

// A grille with warm light behind its slats.
void Grille(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  SetSource(cr, {0.05, 0.04, 0.04});
  cairo_fill(cr);
  Glow(cr, x + w / 2, y + h / 2, std::max(w, h) * 0.6, {1.0, 0.55, 0.2}, {0.8, 0.25, 0.05}, 0.5);
  for (double sy = y + 2; sy < y + h - 1; sy += 4) {
    cairo_rectangle(cr, x, sy, w, 2);
    SetSource(cr, {0.16, 0.16, 0.19});
    cairo_fill(cr);
  }
}

// Yellow and black warning stripes across a rectangle, slanting at 45 degrees.
void WarningStripes(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetSource(cr, {0.06, 0.06, 0.06});
  cairo_paint(cr);
  cairo_translate(cr, x, y + h);
  cairo_rotate(cr, -M_PI / 4);
  for (double s = -h; s < w + h; s += 16) {
    cairo_rectangle(cr, s, -2 * (w + h), 8, 4 * (w + h));
  }
  SetSource(cr, {0.62, 0.50, 0.08});
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void PaintSidePanel(Canvas& c, int) {
  cairo_t* cr = c.Cr();
  SetSource(cr, {0.05, 0.05, 0.07});
  cairo_paint(cr);
  // The back plates behind the machinery, segment by segment.
  int y = 0;
  for (int h : kSegments) {
    cairo_rectangle(cr, 8, y + 1, c.Width() - 9, h - 2);
    Plate(cr, kBossArmour, 1.2, -0.2);
    for (double rx = 14; rx < c.Width() - 4; rx += 8) {  // a rivet row along each joint
      cairo_rectangle(cr, rx, y + 4, 1.5, 1.5);
    }
    SetSource(cr, {0.02, 0.02, 0.03});
    cairo_fill(cr);
    y += h;
  }
  // A recessed channel with two pipes, then the instruments.
  cairo_rectangle(cr, 18, 0, 22, kFoot);
  SetSource(cr, {0.03, 0.03, 0.05});
  cairo_fill(cr);
  Pipe(cr, 24, 7, 0, kFoot);
  Pipe(cr, 34, 6, 0, kFoot);
  Gauge(cr, 60, 116, 14, 0.3);
  Gauge(cr, 60, 286, 11, 0.8);
  Grille(cr, 48, 170, 24, 40);
  Grille(cr, 48, 360, 24, 30);
  cairo_rectangle(cr, kShown, 0, c.Width() - kShown, kFoot);  // never in view: plain armour
  Plate(cr, kBossArmour, 1.0, -0.6);
  // The rim that faces the play field.
  cairo_rectangle(cr, 0, 0, 9, kFoot);
  Plate(cr, kBossBrass, 1.2, 0.4);
  for (double sy = 30; sy < kFoot; sy += 60) Seam(cr, 1, sy, 8, sy, kBossBrass);
  // The foot: warning stripes and a bevelled bottom edge.
  WarningStripes(cr, 0, kFoot, c.Width(), c.Height() - kFoot - 6);
  cairo_rectangle(cr, 0, c.Height() - 6, c.Width(), 6);
  Plate(cr, kBossArmour, 1.0, 0.3);
  // Status lamps down the instrument column.
  const Rgb lamps[] = {{0.3, 1.0, 0.4}, {1.0, 0.75, 0.2}, {0.3, 1.0, 0.4}, {1.0, 0.2, 0.1}};
  for (int k = 0; k < 8; ++k) Lamp(cr, 70, 24 + k * 52, 2.0, lamps[k % 4]);
}

}  // namespace assetgen
