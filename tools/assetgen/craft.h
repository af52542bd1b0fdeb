// A craft described as data: a list of parts in a nose-up design space (pixels, the craft's
// centre at 0,0, +x right, +y toward the tail), painted at any heading and scale. Enemies and
// bosses are tables of these.
#pragma once
#include <vector>

#include "hull.h"

namespace assetgen {

enum class PartKind {
  Hull,     // pts: right half of a symmetric outline, top to bottom
  Plate,    // pts: a closed outline; mirrored copy at -x when `mirror`
  Seam,     // pts: pairs of end points of recessed lines
  Cockpit,  // pts[0]: centre; a, b: radii; glow
  Engine,   // pts: nozzles; a: width; b: flame length; exhaust toward the tail
  Lamp,     // pts: centres; a: radius; glow
  Barrel,   // pts: roots; a: length; b: width; pointing at the nose
  Turret,   // pts: centres; a: radius; b: barrel length
  Disc,     // pts: centres; a: radius
  Vent,     // pts: centres; a: width; b: height; glow (a glowing grille)
  Coil,     // pts: pairs of axis ends; a: width; b: windings; glow between the windings
  Bolt,     // pts: pairs of end points; a: width; glow (a crackling arc between two electrodes)
  Stripes,  // pts: a closed outline, mirrored like a plate, painted in diagonal bands of warning colour; a: period
};

struct CraftPart {
  PartKind kind;
  const HullPalette* pal;
  std::vector<Pt> pts;
  double a = 0;
  double b = 0;
  Rgb glow{1.0, 0.45, 0.1};
  bool mirror = true;
};

using Craft = std::vector<CraftPart>;

constexpr Rgb kEnemyEye{1.0, 0.35, 0.08};
constexpr Rgb kEnemyFlame{1.0, 0.5, 0.15};
constexpr Rgb kBossCore{1.0, 0.15, 0.25};
constexpr Rgb kRedLamp{1.0, 0.18, 0.1};
constexpr Rgb kVentGlow{1.0, 0.42, 0.12};

// The craft painted in another livery: every part in one of `from`'s palettes takes the matching one of `to`,
// and every eye or turret lamp that glows `from.eye` glows `to.eye`.
Craft Repainted(const Craft& craft, const Livery& from, const Livery& to);

// Which of a craft's parts a painting pass lays down: all of them, only the metal, or only the lights
// (cockpits, lamps, bolts), which go on last so that panel detail and grime stay off the glass.
enum class Layer { All, Metal, Lights };

// heading: the direction the nose points, radians (pi/2 = down the screen). roll: 0 level, up to
// 1 for a craft banked on its side (it narrows).
void PaintCraft(cairo_t* cr, const Craft& craft, double cx, double cy, double heading, double scale = 1.0,
                double roll = 0.0, Layer layer = Layer::All);

}  // namespace assetgen
