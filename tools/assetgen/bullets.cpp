// Enemy and boss bullets: hot colours (red, orange, magenta, violet, yellow) with white cores,
// glowing on black so the additive blit makes them shine over any backdrop. Pictures that the game
// turns are kept inside the circle inscribed in their cell and point the way their motion needs.
#include <cmath>

#include "glow.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

// Round bullets of one cell: body radius as a share of half the cell.
struct OrbStyle {
  double radius;
  Rgb color;
};

constexpr OrbStyle kOrbs[] = {
    {0.5, kViolet},    // VEX3 Boss6 weave stream
    {0.5, kMagenta},   // VEX4 Boss5 weave stream
    {0.5, kMagenta},   // VEX5
    {0.5, kMagenta},   // VEX6
    {0.5, kOrange},    // VEX7 Boss8 weave stream
    {0.55, kOrange},   // VAL11
    {0.55, kPink},     // VAL12
    {0.55, kRed},      // VAL13
    {0.55, kMagenta},  // VALL20
};

// Animated round bullets: a pulsing body with a bright point circling it.
struct OrbStripStyle {
  int cell;
  int frames;  // distinct frames; cells past them repeat from the first
  int cells;
  Rgb color;
  Rgb spark;
};

constexpr OrbStripStyle kOrbStrips[] = {
    {16, 16, 16, kRed, kYellow},     // VAL1
    {16, 16, 16, kViolet, kPink},    // VAL2
    {16, 16, 16, kOrange, kYellow},  // VAL3
    {16, 24, 24, kOrange, kYellow},  // VAL16241
    {20, 24, 24, kMagenta, kPink},   // VAL20241, the standard bullet
    {20, 7, 10, kPink, kYellow},     // VAL201: seven frames, then 0-2 again for a stray first draw
};

void PulsingOrb(cairo_t* cr, const OrbStripStyle& s, int frame) {
  const double phase = 2 * M_PI * frame / s.frames;
  const double c = s.cell / 2.0;
  const double pulse = 0.5 + 0.5 * std::cos(phase);
  Orb(cr, c, c, c * (0.48 + 0.08 * pulse), s.color);
  const double orbit = c * 0.45;
  Glow(cr, c + std::cos(phase) * orbit, c + std::sin(phase) * orbit, c * 0.35, {1, 1, 1}, s.spark, 0.9);
}

enum class Points { Up, Down, Left, Right };

// Needle-shaped bullets that the game turns to their heading.
struct DartStyle {
  Points points;
  double length;  // share of the cell
  double width;   // share of the cell
  double head;    // 0 = even needle, 1 = bright arrowhead
  Rgb color;
};

constexpr DartStyle kDarts[] = {
    {Points::Up, 0.8, 0.34, 0.9, kOrange},      // VAL40L Boss2 aimed fan
    {Points::Down, 0.9, 0.55, 0.3, kYellow},    // VAL15L falling column (not turned)
    {Points::Left, 0.8, 0.42, 0.6, kMagenta},   // VAL20w Boss8 spiral, minus form
    {Points::Right, 0.8, 0.42, 0.6, kMagenta},  // VAL21w plus form
    {Points::Up, 0.8, 0.3, 0.4, kOrange},       // VALL301 aimed line
    {Points::Up, 0.8, 0.3, 0.4, kPink},         // VALL3011 Boss5 aimed line
    {Points::Left, 0.8, 0.32, 0.5, kViolet},    // VALL3013 spiral arm
    {Points::Right, 0.8, 0.32, 0.5, kViolet},   // VALL3014
    {Points::Left, 0.7, 0.36, 0.2, kOrange},    // VALL3015 whip link
    {Points::Right, 0.7, 0.36, 0.2, kOrange},   // VALL3016
    {Points::Left, 0.85, 0.45, 1.0, kRed},      // VALL3017 whip head
    {Points::Right, 0.85, 0.45, 1.0, kRed},     // VALL3018
    {Points::Left, 0.7, 0.34, 0.2, kPink},      // VAL3017A whip link
    {Points::Right, 0.7, 0.34, 0.2, kPink},     // VAL3018A
    {Points::Up, 0.85, 0.42, 1.0, kRed},        // VALL302 single aimed bullet
};

double AngleOf(Points p) {
  switch (p) {
    case Points::Up: return -M_PI / 2;
    case Points::Down: return M_PI / 2;
    case Points::Left: return M_PI;
    case Points::Right: return 0.0;
  }
  return 0.0;
}

void Dart(cairo_t* cr, double w, double h, const DartStyle& s) {
  const double cx = w / 2, cy = h / 2;
  const double a = AngleOf(s.points);
  const double ux = std::cos(a), uy = std::sin(a);
  const double size = std::min(w, h) * (s.points == Points::Down ? 2.0 : 1.0);
  const double len = size * s.length, width = std::min(w, h) * s.width;
  const double hx = cx + ux * len / 2, hy = cy + uy * len / 2;
  // A body that tapers back from its head, a white-hot spine and a glowing tip.
  Streak(cr, cx - ux * len / 2, cy - uy * len / 2, hx - ux * width * 0.5, hy - uy * width * 0.5, width, s.color,
         Scale(s.color, 0.8));
  Streak(cr, cx - ux * len * 0.3, cy - uy * len * 0.3, hx - ux * width * 0.5, hy - uy * width * 0.5, width * 0.4,
         {1, 1, 1}, s.color);
  Orb(cr, hx - ux * width * 0.55, hy - uy * width * 0.55, width * (0.3 + 0.2 * s.head), Mix(s.color, {1, 1, 1}, 0.2));
}

// Keeps a turned picture inside the circle that survives every rotation.
void ClipToCircle(cairo_t* cr, double w) {
  cairo_arc(cr, w / 2, w / 2, w / 2 - 0.75, 0, 2 * M_PI);
  cairo_clip(cr);
}

}  // namespace

void PaintOrbBullet(Canvas& c, int variant) {
  const OrbStyle& s = kOrbs[variant];
  const double half = c.Width() / 2.0;
  ClipToCircle(c.Cr(), c.Width());
  Orb(c.Cr(), half, half, half * s.radius, s.color);
}

void PaintOrbStrip(Canvas& c, int variant) {
  const OrbStripStyle& s = kOrbStrips[variant];
  c.EachCell(s.cell, s.cell, s.cells, s.cells, [&](cairo_t* cr, int i) { PulsingOrb(cr, s, i % s.frames); });
}

void PaintDartBullet(Canvas& c, int variant) {
  const DartStyle& s = kDarts[variant];
  if (c.Width() == c.Height()) ClipToCircle(c.Cr(), c.Width());
  Dart(c.Cr(), c.Width(), c.Height(), s);
}

// Volleys: big falling teardrops, one cell per member, leaning with the member's sideways drift.
struct VolleyStyle {
  int cells;
  double maxLean;  // radians for the outermost member
  Rgb color;
};

constexpr VolleyStyle kVolleys[] = {
    {5, 0.35, kOrange},   // VAL401 Boss7
    {5, 0.35, kMagenta},  // VAL402 Boss3, Boss6, Boss9
    {7, 0.55, kViolet},   // VAL404 Boss2 arch
    {7, 0.45, kRed},      // VAL405 big pairs and stacks: mirror images about the middle cell
};

void PaintVolleyStrip(Canvas& c, int variant) {
  const VolleyStyle& s = kVolleys[variant];
  c.EachCell(40, 40, s.cells, s.cells, [&](cairo_t* cr, int i) {
    const double lean = s.maxLean * (2.0 * i / (s.cells - 1) - 1.0);
    const double dx = std::sin(lean), dy = std::cos(lean);  // direction of travel: down, drifting
    Streak(cr, 20 - dx * 17, 20 - dy * 17, 20 + dx * 8, 20 + dy * 8, 15, s.color, Scale(s.color, 0.8));
    Orb(cr, 20 + dx * 6, 20 + dy * 6, 8.5, s.color);
  });
}

// VAL151L: slanting streaks, cell 0 flying down-right, cell 1 down-left.
void PaintSlantBullets(Canvas& c, int) {
  c.EachCell(30, 30, 2, 2, [&](cairo_t* cr, int i) {
    const double sx = i == 0 ? 1.0 : -1.0;
    Streak(cr, 15 - sx * 11, 4, 15 + sx * 7, 22, 7, kYellow, kOrange);
    Orb(cr, 15 + sx * 6, 21, 3.5, kOrange);
  });
}

}  // namespace assetgen
