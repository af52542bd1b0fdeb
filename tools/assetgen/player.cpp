// The player's fighter (seven banking cells) and its gear: bomb shard, homing missile, lock-on
// sight and the power-up capsule.
#include <cmath>

#include "glow.h"
#include "hull.h"
#include "lettering.h"
#include "painters.h"
#include "palette.h"
#include "player_art.h"

namespace assetgen {

namespace {

constexpr Rgb kExhaust{0.35, 0.65, 1.0};
constexpr Rgb kCanopy{0.25, 0.85, 1.0};
constexpr Rgb kAccent{0.95, 0.18, 0.12};

// The right half of each part, nose up, as offsets from the ship's axis.
const std::vector<Pt> kFuselage{{0, 2}, {2, 8}, {4, 16}, {6, 26}, {7, 40}, {7, 55}, {5, 61}, {0, 61}};
const std::vector<Pt> kWing{{5, 27}, {15, 37}, {27, 49}, {27, 55}, {19, 56}, {8, 53}, {5, 53}};
const std::vector<Pt> kWingPanel{{8, 34}, {15, 40}, {22, 48}, {17, 51}, {8, 49}};
const std::vector<Pt> kCanard{{5, 17}, {12, 24}, {12, 26.5}, {5, 25}};
const std::vector<Pt> kFin{{7, 44}, {11, 51}, {11, 59}, {7, 57}};

// One wing side drawn with its own foreshortening (sx) and light.
void Side(cairo_t* cr, double axis, double side, double sx, double light) {
  const double k = side * sx;
  PolyPath(cr, kWing, axis, 0, k);
  Plate(cr, kPlayerHull, 1.1, light);
  PolyPath(cr, kWingPanel, axis, 0, k);
  Plate(cr, kPlayerTrim, 0.8, light);
  // A red warning stripe along the leading edge.
  cairo_move_to(cr, axis + k * 9, 33);
  cairo_line_to(cr, axis + k * 24, 48);
  cairo_set_line_width(cr, 1.3);
  SetSource(cr, kAccent);
  cairo_stroke(cr);
  PolyPath(cr, kCanard, axis, 0, k);
  Plate(cr, kPlayerTrim, 0.8, light);
  PolyPath(cr, kFin, axis, 0, k);
  Plate(cr, kPlayerHull, 0.8, light * 0.5);
  Barrel(cr, axis + k * 25.5, 51, 9, 2.2, -M_PI / 2, kPlayerHull);
}

}  // namespace

void DrawFighter(cairo_t* cr, double bank) {
  const double roll = bank * 0.75;  // radians at full bank
  const double shift = bank * 2.0;
  const double axis = 30 + shift;
  const double near = std::cos(roll) - 0.15 * bank;  // the wing dipping away looks shorter
  const double far = std::cos(roll) + 0.15 * bank;
  for (double s : {-1.0, 1.0}) Engine(cr, axis + s * 3.6, 61, 4.2, M_PI / 2, 10, kExhaust);
  Side(cr, axis, 1.0, near, -bank);
  Side(cr, axis, -1.0, far, bank);
  MirrorPath(cr, axis, 0, kFuselage);
  Plate(cr, kPlayerHull, 1.1, 0.2 * bank);
  MirrorPath(cr, axis, 0, {{0, 30}, {3.5, 34}, {4, 50}, {0, 54}});
  Plate(cr, kPlayerTrim, 0.7);
  Cockpit(cr, axis - bank * 0.8, 20, 2.8, 6.5, kCanopy);
  Lamp(cr, axis + near * 26, 56, 1.3, kAccent);
  Lamp(cr, axis - far * 26, 56, 1.3, {0.3, 1.0, 0.5});
}

void PaintPlayerShip(Canvas& c, int) {
  c.EachCell(60, 70, 7, 7, [](cairo_t* cr, int cell) { DrawFighter(cr, (3 - cell) / 3.0); });
}

namespace {

// FBOM1: a crystal shard of the bomb burst.
void BombShard(cairo_t* cr) {
  Glow(cr, 40, 40, 30, {0.7, 0.9, 1.0}, {0.2, 0.4, 1.0}, 0.8);
  MirrorPath(cr, 40, 6, {{0, 0}, {9, 26}, {6, 50}, {0, 68}});
  SetLinear(cr, 30, 0, 50, 0, {{0.0, {0.9, 0.97, 1.0}}, {0.5, {0.45, 0.7, 1.0}}, {1.0, {0.15, 0.3, 0.85}}});
  cairo_fill(cr);
  Glint(cr, 40, 34, 22, {0.6, 0.85, 1.0});
}

// FLZ01_l: a slim homing missile, nose up, its motor burning at the bottom.
void HomingMissile(cairo_t* cr) {
  Engine(cr, 10, 50, 5, M_PI / 2, 10, {1.0, 0.6, 0.2});
  MirrorPath(cr, 10, 0, {{0, 4}, {2, 9}, {3, 14}, {3, 46}, {6, 51}, {6, 54}, {3, 52}, {0, 52}});
  Plate(cr, kPlayerHull, 1.0);
  MirrorPath(cr, 10, 0, {{0, 4}, {2, 9}, {2.5, 12}, {0, 12}});
  Plate(cr, kEnemyTrim, 0.6);
  Lamp(cr, 10, 20, 1.2, {0.3, 1.0, 0.5});
}

// ROCK1: the lock-on sight, brackets and a ring in warning red.
void LockSight(cairo_t* cr) {
  constexpr Rgb kDark{0.15, 0.0, 0.0};
  for (int pass = 0; pass < 2; ++pass) {
    cairo_set_line_width(cr, pass == 0 ? 4.2 : 2.0);
    SetSource(cr, pass == 0 ? kDark : kRed);
    cairo_arc(cr, 30, 30, 17, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int q = 0; q < 4; ++q) {
      const double sx = (q & 1) ? 1 : -1, sy = (q & 2) ? 1 : -1;
      cairo_move_to(cr, 30 + sx * 27, 30 + sy * 16);
      cairo_line_to(cr, 30 + sx * 27, 30 + sy * 27);
      cairo_line_to(cr, 30 + sx * 16, 30 + sy * 27);
      cairo_stroke(cr);
      cairo_move_to(cr, 30 + sx * 11, 30);
      cairo_line_to(cr, 30 + sx * 22, 30);
      cairo_move_to(cr, 30, 30 + sy * 11);
      cairo_line_to(cr, 30, 30 + sy * 22);
      cairo_stroke(cr);
    }
  }
  Lamp(cr, 30, 30, 1.8, kRed);
}

// SPOWER1: a spinning energy capsule marked P.
void PowerCapsule(cairo_t* cr) {
  Glow(cr, 30, 30, 28, {1.0, 0.9, 0.5}, {1.0, 0.45, 0.1}, 0.75);
  cairo_arc(cr, 30, 30, 15, 0, 2 * M_PI);
  SetRadial(cr, 25, 24, 1, 30, 30, 15, {{0.0, {1.0, 1.0, 0.85}}, {0.5, {1.0, 0.7, 0.2}}, {1.0, {0.6, 0.2, 0.05}}});
  cairo_fill(cr);
  DrawTextCentred(
      cr, "P", 30, 22,
      {.height = 16, .weight = 0.2, .bottom = {0.6, 0.9, 1.0}, .outline = {0.35, 0.05, 0.0}, .outlineWidth = 1.6});
}

}  // namespace

void PaintPlayerGear(Canvas& c, int variant) {
  cairo_t* cr = c.Cr();
  switch (variant) {
    case 0: BombShard(cr); break;
    case 1: HomingMissile(cr); break;
    case 2: LockSight(cr); break;
    default: PowerCapsule(cr); break;
  }
}

}  // namespace assetgen
