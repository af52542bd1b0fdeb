// The shared design language of every craft: lit metal plates with a dark outline and a bevel,
// recessed panel lines, glowing cockpits, lamps and engine exhaust.
#pragma once
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct Pt {
  double x, y;
};

struct HullPalette {
  Rgb shadow;
  Rgb base;
  Rgb light;
  Rgb outline;
};

// Player: white and pale steel; enemies: gunmetal with warm trim; bosses: dark armour.
extern const HullPalette kPlayerHull;
extern const HullPalette kPlayerTrim;
extern const HullPalette kEnemyHull;
extern const HullPalette kEnemyArmour;
extern const HullPalette kEnemyTrim;
extern const HullPalette kBossArmour;
extern const HullPalette kBossPlate;
extern const HullPalette kBossTeal;
extern const HullPalette kBossCrimson;
extern const HullPalette kBossCobalt;
extern const HullPalette kBossBrass;

// What sets one craft family apart: its hull, its armour plates, its trim, and the glow of its eyes and turret
// lamps.
struct Livery {
  const HullPalette* hull;
  const HullPalette* armour;
  const HullPalette* trim;
  Rgb eye;
};
// Each boss wears its own, dark and cool where its hot-coloured bullets fly, so that they stand out on it.
extern const Livery kBoss2Livery;  // blue steel, sea-green plate, pale cyan trim, cyan eyes
extern const Livery kBoss3Livery;  // bottle green, dark jade, bone ribs, lime eyes
extern const Livery kBoss4Livery;  // charcoal, cobalt glass, hazard yellow, gold eyes
extern const Livery kBoss5Livery;  // verdigris, slate blue, silver, ice-blue eyes
extern const Livery kBoss6Livery;  // olive drab, moss, brass, emerald eyes
extern const Livery kBoss7Livery;  // midnight indigo, storm blue, steel coils, electric eyes
extern const Livery kBoss8Livery;  // black chrome rimmed in gold, dark emerald, gold, a red eye
extern const Livery kBoss9Livery;  // graphite, teal, brass, white eyes

// A closed path through the points, each moved by (dx, dy) and its x multiplied by sx.
void PolyPath(cairo_t* cr, const std::vector<Pt>& pts, double dx = 0, double dy = 0, double sx = 1, double sy = 1);
// A closed path symmetric about x = cx: `half` lists the right side from top to bottom, as
// offsets from the axis; the left side is its mirror.
void MirrorPath(cairo_t* cr, double cx, double cy, const std::vector<Pt>& half, double sx = 1, double sy = 1);

// Fills the current path as a plate lit from the upper left, with a bevel and an outline; the
// path is consumed. `light` shifts the lighting (-1 turned away .. +1 turned to the light).
void Plate(cairo_t* cr, const HullPalette& pal, double outline = 1.2, double light = 0.0);
// A recessed seam between plates.
void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, const HullPalette& pal, double width = 1.0);
// A canopy or sensor eye: dark glass with a glowing `glow` heart and a glint.
void Cockpit(cairo_t* cr, double x, double y, double rx, double ry, Rgb glow);
// A small glowing light.
void Lamp(cairo_t* cr, double x, double y, double r, Rgb color);
// An engine bell at (x, y) of width w, facing `angle` (radians; pi/2 = exhaust downward), with a
// flame of `length` pixels.
void Engine(cairo_t* cr, double x, double y, double w, double angle, double length, Rgb flame);
// A gun barrel from (x, y) of length `len` along `angle`.
void Barrel(cairo_t* cr, double x, double y, double len, double width, double angle, const HullPalette& pal);

}  // namespace assetgen
