// Light on black: glows, orbs and streaks, all added onto what is under them, as the game's
// additive blit will add them onto the frame.
#pragma once
#include "canvas.h"

namespace assetgen {

// A soft round glow: `core` at the centre fading through `halo` to nothing at `radius`.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb core, Rgb halo, double strength = 1.0);
// An elliptical glow, stretched along `angle` (radians, 0 = right).
void GlowEllipse(cairo_t* cr, double x, double y, double rx, double ry, double angle, Rgb core, Rgb halo,
                 double strength = 1.0);
// A bullet: white-hot centre, a ring of `color`, a tight halo. `radius` is the visible body.
void Orb(cairo_t* cr, double x, double y, double radius, Rgb color);
// A tapered streak of light from (x0,y0) to (x1,y1), widest (`width`) at the head end (x1,y1).
void Streak(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb core, Rgb halo);
// A four-pointed glint.
void Glint(cairo_t* cr, double x, double y, double size, Rgb color, double angle = 0.0);

}  // namespace assetgen
