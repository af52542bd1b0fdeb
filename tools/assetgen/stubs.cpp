// Temporary: plain marks for every family until each gets its own module.
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {
// Fills a pale blue disc centred on the canvas, with a radius of 0.4 of the shorter side (a 100x60
// canvas gets radius 24); the int argument is ignored.
void Mark(Canvas& c, int) {
  cairo_t* cr = c.Cr();
  cairo_set_source_rgb(cr, 0.6, 0.7, 0.9);
  cairo_arc(cr, c.Width() / 2.0, c.Height() / 2.0, std::min(c.Width(), c.Height()) * 0.4, 0, 6.2832);
  cairo_fill(cr);
}
}  // namespace
// Every painter below draws the same disc, whatever its variant number.
void PaintUnused(Canvas& c, int v) { Mark(c, v); }
void PaintEnemy(Canvas& c, int v) { Mark(c, v); }
void PaintSwooperStrip(Canvas& c, int v) { Mark(c, v); }
void PaintSpinner(Canvas& c, int v) { Mark(c, v); }
void PaintBoss(Canvas& c, int v) { Mark(c, v); }
void PaintBackdrop(Canvas& c, int v) { Mark(c, v); }
void PaintScreen(Canvas& c, int v) { Mark(c, v); }
void PaintScoreDigits(Canvas& c, int v) { Mark(c, v); }
void PaintPanelStrip(Canvas& c, int v) { Mark(c, v); }
}  // namespace assetgen
