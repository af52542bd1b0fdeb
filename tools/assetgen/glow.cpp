/*
 * Draws light shapes that add onto what lies beneath them. Each function saves the cairo state,
 * sets the ADD operator, sets a gradient with SetRadial or SetLinear, fills, and restores. Shapes
 * are drawn in a local frame set by translate, rotate and scale, so a unit circle at the origin
 * becomes any ellipse.
 */
#include "glow.h"

#include <cmath>

#include "palette.h"

namespace assetgen {

namespace {

void AddOperator(cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }
}  // namespace

void Glow(cairo_t* cr, double x, double y, double radius, Rgb core, Rgb halo, double strength) {
  GlowEllipse(cr, x, y, radius, radius, 0.0, core, halo, strength);
}

void GlowEllipse(cairo_t* cr, double x, double y, double rx, double ry, double angle, Rgb core, Rgb halo,
                 double strength) {
  // A zero radius would give a singular scale matrix, so nothing is drawn.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  AddOperator(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  SetRadial(cr, 0, 0, 0, 0, 0, 1,
            {{0.0, core, strength},
             {0.25, Mix(core, halo, 0.5), 0.8 * strength},
             {0.55, halo, 0.35 * strength},
             {1.0, halo, 0.0}});
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Orb(cairo_t* cr, double x, double y, double radius, Rgb color) {
  // Draws a wide halo 1.8 times the body first, then the bright body over it.
  Glow(cr, x, y, radius * 1.8, color, Scale(color, 0.8), 0.75);
  cairo_save(cr);
  AddOperator(cr);
  // The gradient's inner circle sits up-left of centre, so the hot spot is off-centre.
  SetRadial(
      cr, x - radius * 0.15, y - radius * 0.15, 0, x, y, radius,
      {{0.0, kWhite}, {0.2, kWhite, 0.9}, {0.5, Mix(kWhite, color, 0.6), 0.8}, {0.8, color, 0.6}, {1.0, color, 0.0}});
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Streak(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb core, Rgb halo) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  cairo_save(cr);
  AddOperator(cr);
  cairo_translate(cr, x0, y0);
  cairo_rotate(cr, std::atan2(dy, dx));
  // Along the streak: faint at the tail, full at the head.
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 is the wide halo and pass 1 a brighter core 0.4 as wide. Each is a wedge from a point
    // at the tail to a round cap whose far edge reaches len.
    const double w = pass == 0 ? width : width * 0.4;
    const Rgb c = pass == 0 ? halo : Mix(core, kWhite, 0.5);
    SetLinear(cr, 0, 0, len, 0, {{0.0, c, 0.0}, {0.7, c, pass == 0 ? 0.55 : 0.8}, {1.0, c, pass == 0 ? 0.8 : 1.0}});
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, len - w * 0.5, -w * 0.5);
    cairo_arc(cr, len - w * 0.5, 0, w * 0.5, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Glint(cairo_t* cr, double x, double y, double size, Rgb color, double angle) {
  cairo_save(cr);
  AddOperator(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  for (int arm = 0; arm < 2; ++arm) {
    cairo_save(cr);
    cairo_rotate(cr, arm * M_PI / 2);
    // Each arm is a unit circle squashed to 12% of its length; the second arm is turned 90°.
    cairo_scale(cr, size, size * 0.12);
    SetRadial(cr, 0, 0, 0, 0, 0, 1, {{0.0, kWhite, 1.0}, {0.4, color, 0.6}, {1.0, color, 0.0}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
