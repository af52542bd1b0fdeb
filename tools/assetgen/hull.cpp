/*
 * Palettes and cairo helpers that draw the parts of each craft. Shapes are built with PolyPath or
 * MirrorPath and then filled by Plate, which consumes the path. Seam, Cockpit, Lamp, Engine and
 * Barrel each draw a whole part in one call. Liveries hold pointers to palettes of static storage,
 * some of them visible only in this file.
 */
#include "hull.h"

#include <algorithm>
#include <cmath>

#include "glow.h"

namespace assetgen {

// Colours follow the HullPalette field order: shadow, base, light, outline.
const HullPalette kPlayerHull{{0.32, 0.38, 0.50}, {0.72, 0.78, 0.86}, {0.97, 0.98, 1.0}, {0.05, 0.06, 0.12}};
const HullPalette kPlayerTrim{{0.05, 0.14, 0.42}, {0.14, 0.36, 0.82}, {0.45, 0.70, 1.0}, {0.03, 0.04, 0.12}};
const HullPalette kEnemyHull{{0.20, 0.21, 0.22}, {0.46, 0.47, 0.45}, {0.74, 0.74, 0.70}, {0.05, 0.04, 0.04}};
const HullPalette kEnemyArmour{{0.22, 0.12, 0.08}, {0.52, 0.30, 0.18}, {0.82, 0.60, 0.42}, {0.06, 0.03, 0.02}};
const HullPalette kEnemyTrim{{0.30, 0.06, 0.04}, {0.66, 0.16, 0.10}, {0.95, 0.45, 0.30}, {0.08, 0.02, 0.02}};
const HullPalette kBossArmour{{0.12, 0.13, 0.16}, {0.30, 0.32, 0.36}, {0.60, 0.62, 0.66}, {0.03, 0.03, 0.05}};
const HullPalette kBossPlate{{0.20, 0.14, 0.20}, {0.40, 0.30, 0.42}, {0.70, 0.58, 0.72}, {0.04, 0.02, 0.05}};
const HullPalette kBossTeal{{0.06, 0.16, 0.18}, {0.16, 0.36, 0.38}, {0.45, 0.70, 0.70}, {0.02, 0.04, 0.05}};
const HullPalette kBossCrimson{{0.22, 0.05, 0.07}, {0.46, 0.13, 0.15}, {0.78, 0.42, 0.42}, {0.05, 0.01, 0.02}};
const HullPalette kBossCobalt{{0.05, 0.09, 0.20}, {0.14, 0.22, 0.44}, {0.46, 0.58, 0.84}, {0.02, 0.03, 0.07}};
const HullPalette kBossBrass{{0.20, 0.15, 0.05}, {0.46, 0.36, 0.15}, {0.80, 0.68, 0.40}, {0.05, 0.04, 0.01}};

namespace {

const HullPalette kBlueSteel{{0.05, 0.08, 0.13}, {0.15, 0.21, 0.31}, {0.40, 0.50, 0.64}, {0.02, 0.03, 0.06}};
const HullPalette kSeaGreen{{0.03, 0.12, 0.12}, {0.08, 0.28, 0.29}, {0.32, 0.60, 0.58}, {0.01, 0.04, 0.04}};
const HullPalette kPaleCyan{{0.18, 0.34, 0.42}, {0.42, 0.66, 0.76}, {0.78, 0.94, 1.00}, {0.03, 0.06, 0.08}};
const HullPalette kBottleGreen{{0.04, 0.10, 0.07}, {0.12, 0.27, 0.18}, {0.38, 0.58, 0.44}, {0.01, 0.03, 0.02}};
const HullPalette kDarkJade{{0.02, 0.07, 0.07}, {0.06, 0.18, 0.17}, {0.24, 0.44, 0.40}, {0.01, 0.02, 0.02}};
const HullPalette kBone{{0.30, 0.28, 0.22}, {0.58, 0.55, 0.45}, {0.88, 0.85, 0.74}, {0.06, 0.05, 0.04}};
const HullPalette kCharcoal{{0.06, 0.06, 0.07}, {0.18, 0.18, 0.20}, {0.44, 0.44, 0.48}, {0.02, 0.02, 0.03}};
const HullPalette kHazard{{0.40, 0.30, 0.02}, {0.80, 0.64, 0.10}, {1.00, 0.90, 0.45}, {0.08, 0.06, 0.01}};
const HullPalette kVerdigris{{0.07, 0.15, 0.14}, {0.18, 0.36, 0.33}, {0.45, 0.66, 0.60}, {0.02, 0.04, 0.04}};
const HullPalette kSlateBlue{{0.06, 0.08, 0.14}, {0.16, 0.20, 0.32}, {0.42, 0.48, 0.64}, {0.02, 0.02, 0.04}};
const HullPalette kSilver{{0.28, 0.30, 0.32}, {0.55, 0.58, 0.60}, {0.86, 0.88, 0.90}, {0.05, 0.05, 0.06}};
const HullPalette kOliveDrab{{0.09, 0.10, 0.05}, {0.25, 0.27, 0.15}, {0.54, 0.56, 0.36}, {0.03, 0.03, 0.01}};
const HullPalette kMoss{{0.05, 0.09, 0.04}, {0.14, 0.22, 0.10}, {0.38, 0.50, 0.28}, {0.01, 0.02, 0.01}};
const HullPalette kIndigo{{0.05, 0.05, 0.13}, {0.14, 0.15, 0.32}, {0.40, 0.42, 0.68}, {0.02, 0.02, 0.05}};
const HullPalette kStormBlue{{0.06, 0.11, 0.20}, {0.16, 0.27, 0.44}, {0.44, 0.60, 0.80}, {0.02, 0.03, 0.06}};
const HullPalette kCoilSteel{{0.10, 0.12, 0.18}, {0.26, 0.30, 0.40}, {0.56, 0.62, 0.76}, {0.02, 0.02, 0.04}};
const HullPalette kBlackChrome{{0.03, 0.03, 0.05}, {0.11, 0.11, 0.14}, {0.38, 0.38, 0.44}, {0.42, 0.31, 0.08}};
const HullPalette kDarkEmerald{{0.02, 0.08, 0.05}, {0.05, 0.19, 0.12}, {0.22, 0.46, 0.32}, {0.00, 0.02, 0.01}};
const HullPalette kGold{{0.26, 0.18, 0.04}, {0.56, 0.42, 0.12}, {0.92, 0.80, 0.42}, {0.06, 0.04, 0.01}};
const HullPalette kGraphite{{0.09, 0.09, 0.09}, {0.24, 0.24, 0.25}, {0.52, 0.52, 0.54}, {0.02, 0.02, 0.02}};

}  // namespace

// Hull, armour and trim palettes, then the eye colour.
const Livery kBoss2Livery{&kBlueSteel, &kSeaGreen, &kPaleCyan, {0.30, 0.85, 1.00}};
const Livery kBoss3Livery{&kBottleGreen, &kDarkJade, &kBone, {0.60, 1.00, 0.25}};
const Livery kBoss4Livery{&kCharcoal, &kBossCobalt, &kHazard, {1.00, 0.78, 0.20}};
const Livery kBoss5Livery{&kVerdigris, &kSlateBlue, &kSilver, {0.55, 0.75, 1.00}};
const Livery kBoss6Livery{&kOliveDrab, &kMoss, &kBossBrass, {0.30, 1.00, 0.55}};
const Livery kBoss7Livery{&kIndigo, &kStormBlue, &kCoilSteel, {0.55, 0.90, 1.00}};
const Livery kBoss8Livery{&kBlackChrome, &kDarkEmerald, &kGold, {1.00, 0.15, 0.25}};
const Livery kBoss9Livery{&kGraphite, &kBossTeal, &kBossBrass, {0.85, 0.92, 1.00}};

// Each point maps to (dx + x·sx, dy + y·sy), so y is scaled by sy as well. The first point starts
// a subpath, the rest join it, and the path is closed.
void PolyPath(cairo_t* cr, const std::vector<Pt>& pts, double dx, double dy, double sx, double sy) {
  for (size_t i = 0; i < pts.size(); ++i) {
    const double x = dx + pts[i].x * sx, y = dy + pts[i].y * sy;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Walks the right side forward, then the same points backward with x negated, so the outline runs
// round without crossing. Example with cx = 50, cy = 0 and half (0,−10), (4,0), (0,10): 50,−10 →
// 54,0 → 50,10 → 50,10 → 46,0 → 50,−10.
void MirrorPath(cairo_t* cr, double cx, double cy, const std::vector<Pt>& half, double sx, double sy) {
  for (size_t i = 0; i < half.size(); ++i) {
    const double x = cx + half[i].x * sx, y = cy + half[i].y * sy;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  for (size_t i = half.size(); i-- > 0;) cairo_line_to(cr, cx - half[i].x * sx, cy + half[i].y * sy);
  cairo_close_path(cr);
}

// The gradient runs across the path's device bounding box from top-left to bottom-right. light
// scales all three colours by k = 1 + 0.25·light, which is 0.75 at −1 and 1.25 at +1.
void Plate(cairo_t* cr, const HullPalette& pal, double outline, double light) {
  // Lit in screen space, so a craft turned to any heading still takes its light from the upper left.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  // A copy is kept because every stroke consumes the current path; it is re-appended for both
  // bevel passes and the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  const double k = 1.0 + 0.25 * light;
  SetLinear(cr, x0, y0, x1, y1, {{0.0, Scale(pal.light, k)}, {0.45, Scale(pal.base, k)}, {1.0, Scale(pal.shadow, k)}});
  cairo_fill_preserve(cr);

  // Bevel: a bright edge up-left and a dark edge down-right, both inside the plate.
  cairo_save(cr);
  // Clipped to the plate, a stroke of twice the bevel width shows only its inner half, which is
  // bevel pixels wide.
  cairo_clip(cr);
  // 6% of the shorter side, held between 0.8 and 3 pixels: a 20 × 40 plate gets 1.2, and a 100 ×
  // 100 plate gets 3.
  const double bevel = std::clamp(std::min(x1 - x0, y1 - y0) * 0.06, 0.8, 3.0);
  cairo_set_line_width(cr, bevel * 2);
  // Shifted down-right, the top and left edges fall inside the clip and take the light. The second
  // translate nets an up-left shift of 0.8·bevel for the shadow edge. These are device pixels,
  // because the matrix is the identity.
  cairo_translate(cr, bevel * 0.8, bevel * 0.8);
  cairo_append_path(cr, path);
  SetSource(cr, Mix(pal.light, {1, 1, 1}, 0.3), 0.55);
  cairo_stroke(cr);
  cairo_translate(cr, -bevel * 1.6, -bevel * 1.6);
  cairo_append_path(cr, path);
  SetSource(cr, pal.shadow, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);

  // The outline goes last and is centred on the edge, so it covers the bevel's rim and half of it
  // lies outside the plate.
  if (outline > 0) {
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, pal.outline);
    cairo_stroke(cr);
  }
  // Leaves no current path, so the next part starts fresh.
  cairo_new_path(cr);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

void Seam(cairo_t* cr, double x0, double y0, double x1, double y1, const HullPalette& pal, double width) {
  cairo_save(cr);
  cairo_set_line_width(cr, width);
  cairo_move_to(cr, x0 + 0.6, y0 + 0.6);
  cairo_line_to(cr, x1 + 0.6, y1 + 0.6);
  SetSource(cr, pal.light, 0.45);
  cairo_stroke(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetSource(cr, Scale(pal.shadow, 0.6), 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The ellipse path is built under a scaled matrix and survives the restore, because cairo keeps
// paths in device space. The gradient and stroke width then use the unscaled matrix, so the rim is
// even. The gradient's inner centre sits 0.3·ry below the centre.
void Cockpit(cairo_t* cr, double x, double y, double rx, double ry, Rgb glow) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRadial(cr, x, y + ry * 0.3, 0, x, y, std::max(rx, ry),
            {{0.0, Mix(glow, {1, 1, 1}, 0.4)}, {0.45, glow}, {1.0, Scale(glow, 0.25)}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, std::max(0.8, std::min(rx, ry) * 0.25));
  SetSource(cr, {0.04, 0.04, 0.07});
  cairo_stroke(cr);
  // The glint sits up-left, where the light comes from.
  cairo_save(cr);
  cairo_translate(cr, x - rx * 0.35, y - ry * 0.4);
  cairo_scale(cr, rx * 0.35, ry * 0.25);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, {1, 1, 1}, 0.75);
  cairo_fill(cr);
}

// An additive glow 2.2 times r, then a pale solid dot of 0.6·r drawn on top with the current
// operator.
void Lamp(cairo_t* cr, double x, double y, double r, Rgb color) {
  Glow(cr, x, y, r * 2.2, Mix(color, {1, 1, 1}, 0.3), color, 0.8);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  SetSource(cr, Mix(color, {1, 1, 1}, 0.6));
  cairo_fill(cr);
}

// The flame is drawn first so the bell covers its root. The outer glow is centred 0.45·length out
// with half-length 0.6·length. For length 20 it spans from 3 pixels behind the bell to 21 pixels
// out.
void Engine(cairo_t* cr, double x, double y, double w, double angle, double length, Rgb flame) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  if (length > 0) {
    GlowEllipse(cr, x + ca * length * 0.45, y + sa * length * 0.45, length * 0.6, w * 0.5, angle,
                Mix(flame, {1, 1, 1}, 0.5), flame, 0.9);
    GlowEllipse(cr, x + ca * length * 0.2, y + sa * length * 0.2, length * 0.3, w * 0.28, angle, {1, 1, 1}, flame, 1.0);
  }
  // The bell: a dark ring with a hot throat.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // Along the axis the bell runs from −0.35w to 0.1w; the strip from 0 to 0.12w is the hot throat.
  cairo_rectangle(cr, -w * 0.35, -w * 0.5, w * 0.45, w);
  SetSource(cr, {0.16, 0.16, 0.18});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.8);
  SetSource(cr, {0.03, 0.03, 0.04});
  cairo_stroke(cr);
  cairo_rectangle(cr, 0.0, -w * 0.36, w * 0.12, w * 0.72);
  SetSource(cr, Mix(flame, {1, 1, 1}, 0.5));
  cairo_fill(cr);
  cairo_restore(cr);
}

void Barrel(cairo_t* cr, double x, double y, double len, double width, double angle, const HullPalette& pal) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_rectangle(cr, 0, -width / 2, len, width);
  SetLinear(cr, 0, -width / 2, 0, width / 2, {{0.0, pal.light}, {0.5, pal.base}, {1.0, pal.shadow}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 0.9);
  SetSource(cr, pal.outline);
  cairo_stroke(cr);
  // A muzzle block 1.3 times the barrel's width at the far end, with no outline.
  cairo_rectangle(cr, len - width * 0.6, -width * 0.65, width * 0.6, width * 1.3);
  SetSource(cr, pal.shadow);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
