// Temporary: plain marks for every family until each gets its own module.
#include <cmath>

#include "painters.h"

namespace assetgen {
namespace {
void Mark(Canvas& c, int) {
  cairo_t* cr = c.Cr();
  cairo_set_source_rgb(cr, 0.6, 0.7, 0.9);
  cairo_arc(cr, c.Width() / 2.0, c.Height() / 2.0, std::min(c.Width(), c.Height()) * 0.4, 0, 6.2832);
  cairo_fill(cr);
}
}  // namespace
void PaintUnused(Canvas& c, int v) { Mark(c, v); }
void PaintBlastStrip(Canvas& c, int v) { Mark(c, v); }
void PaintDebrisStrip(Canvas& c, int v) { Mark(c, v); }
void PaintDeathDebris(Canvas& c, int v) { Mark(c, v); }
void PaintJetFlame(Canvas& c, int v) { Mark(c, v); }
void PaintPlayerShip(Canvas& c, int v) { Mark(c, v); }
void PaintPlayerGear(Canvas& c, int v) { Mark(c, v); }
void PaintPlayerShot(Canvas& c, int v) { Mark(c, v); }
void PaintMuzzleFlash(Canvas& c, int v) { Mark(c, v); }
void PaintOrbBullet(Canvas& c, int v) { Mark(c, v); }
void PaintOrbStrip(Canvas& c, int v) { Mark(c, v); }
void PaintDartBullet(Canvas& c, int v) { Mark(c, v); }
void PaintVolleyStrip(Canvas& c, int v) { Mark(c, v); }
void PaintSlantBullets(Canvas& c, int v) { Mark(c, v); }
void PaintBigDrop(Canvas& c, int v) { Mark(c, v); }
void PaintBeamStrip(Canvas& c, int v) { Mark(c, v); }
void PaintEnemy(Canvas& c, int v) { Mark(c, v); }
void PaintSwooperStrip(Canvas& c, int v) { Mark(c, v); }
void PaintSpinner(Canvas& c, int v) { Mark(c, v); }
void PaintBoss(Canvas& c, int v) { Mark(c, v); }
void PaintBackdrop(Canvas& c, int v) { Mark(c, v); }
void PaintScreen(Canvas& c, int v) { Mark(c, v); }
void PaintScoreDigits(Canvas& c, int v) { Mark(c, v); }
void PaintPanelStrip(Canvas& c, int v) { Mark(c, v); }
}  // namespace assetgen
