/*
 * Paints a craft described as a list of parts in its own coordinates, with x = 0 as the mirror
 * axis. PaintCraft sets the transform for position, heading, scale and roll, then draws the parts
 * in list order, so later parts cover earlier ones. Its layer argument can draw only the
 * light-giving parts, or only the rest, for a separate pass. Repainted copies a craft, swapping
 * palettes and eye colour from one livery to another, so one part list serves several colour
 * schemes.
 */
#include "craft.h"

#include <cmath>
#include <iterator>

#include "glow.h"

namespace assetgen {

namespace {

// Each anchor of a part, and its mirror image when the part is mirrored and off the axis.
template <typename F>
void EachAnchor(const CraftPart& p, F draw) {
  for (const Pt& pt : p.pts) {
    draw(pt);
    // Anchors within 0.01 of the axis are drawn once, so centred parts are not painted twice.
    if (p.mirror && std::fabs(pt.x) > 0.01) draw(Pt{-pt.x, pt.y});
  }
}

void Disc(cairo_t* cr, Pt c, double r, const HullPalette& pal) {
  // A new sub-path keeps the arc from being joined by a line to any current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  Plate(cr, pal, 1.0);
}

void Vent(cairo_t* cr, Pt c, double w, double h, Rgb glow) {
  cairo_rectangle(cr, c.x - w / 2, c.y - h / 2, w, h);
  SetSource(cr, {0.06, 0.05, 0.05});
  cairo_fill(cr);
  // One slat per 3 pixels of height, but never fewer than 2. For example, h = 10 gives 3 slats.
  const int slats = std::max(2, static_cast<int>(h / 3));
  for (int i = 0; i < slats; ++i) {
    const double y = c.y - h / 2 + (i + 0.5) * h / slats;
    cairo_rectangle(cr, c.x - w / 2 + 1, y - 0.6, w - 2, 1.2);
    SetSource(cr, glow, 0.9);
    cairo_fill(cr);
  }
  GlowEllipse(cr, c.x, c.y, w * 0.7, h * 0.7, 0, glow, Scale(glow, 0.6), 0.35);
}

// Windings of metal around a dark rod from `top` to `bottom`, the rod's glow showing between them.
void Coil(cairo_t* cr, Pt top, Pt bottom, double w, int windings, const HullPalette& pal, Rgb glow) {
  const double len = std::hypot(bottom.x - top.x, bottom.y - top.y);
  cairo_save(cr);
  cairo_translate(cr, top.x, top.y);
  // Rotates so local +y runs from top to bottom. If bottom lies straight below top, atan2 gives
  // π/2 and the rotation is 0.
  cairo_rotate(cr, std::atan2(bottom.y - top.y, bottom.x - top.x) - M_PI / 2);
  cairo_rectangle(cr, -w * 0.22, 0, w * 0.44, len);
  SetSource(cr, Scale(pal.shadow, 0.5));
  cairo_fill(cr);
  const double step = len / windings;
  for (int i = 0; i < windings; ++i) {
    // The glow rings sit at the winding boundaries and are drawn before the windings, so the metal
    // covers all but the gaps between them.
    GlowEllipse(cr, 0, (i + 1) * step, w * 0.42, step * 0.3, 0, Mix(glow, {1, 1, 1}, 0.5), glow, 0.9);
  }
  for (int i = 0; i < windings; ++i) {
    const double y = (i + 0.5) * step, h = step * 0.62;
    // Each winding is a capsule whose rounded ends have radius h/2.
    cairo_move_to(cr, -w / 2 + h / 2, y - h / 2);
    cairo_line_to(cr, w / 2 - h / 2, y - h / 2);
    cairo_arc(cr, w / 2 - h / 2, y, h / 2, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, -w / 2 + h / 2, y + h / 2);
    cairo_arc(cr, -w / 2 + h / 2, y, h / 2, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    Plate(cr, pal, 0.8);
  }
  cairo_restore(cr);
}

// A jagged arc: the same zigzag every time, so the picture is the same on every run.
void Bolt(cairo_t* cr, Pt a, Pt b, double w, Rgb glow) {
  // The offsets are fixed, and the end offsets are zero, so the bolt starts exactly at a and ends
  // exactly at b. Eight segments follow from nine points.
  constexpr double kKinks[] = {0, 0.7, -0.5, 0.9, -0.8, 0.35, -0.6, 0.5, 0};
  constexpr int kSegments = std::size(kKinks) - 1;
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // A zero length returns early, since the normal below divides by it.
  if (len <= 0) return;
  const double nx = -dy / len, ny = dx / len;
  const auto path = [&] {
    for (int i = 0; i <= kSegments; ++i) {
      const double t = static_cast<double>(i) / kSegments, k = kKinks[i] * w * 3;
      const double x = a.x + dx * t + nx * k, y = a.y + dy * t + ny * k;
      if (i == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
  };
  cairo_save(cr);
  // Additive drawing lets the three strokes stack into a bright core.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const struct {
    double width, alpha;
    Rgb colour;
  } passes[] = {{w * 4, 0.25, glow}, {w * 1.8, 0.7, glow}, {w * 0.7, 1.0, Mix(glow, {1, 1, 1}, 0.7)}};
  for (const auto& pass : passes) {
    // The zigzag is rebuilt for each pass because stroking clears the path.
    path();
    cairo_set_line_width(cr, pass.width);
    SetSource(cr, pass.colour, pass.alpha);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A plate in warning colours: lit like any plate, then crossed by dark diagonal bands.
void Stripes(cairo_t* cr, const std::vector<Pt>& pts, double sx, double period, const HullPalette& pal) {
  PolyPath(cr, pts, 0, 0, sx);
  // The outline is copied so it can be laid down again for the clip and for the final stroke.
  cairo_path_t* outline = cairo_copy_path(cr);
  Plate(cr, pal, 0.0);
  cairo_save(cr);
  cairo_append_path(cr, outline);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_clip(cr);
  const double h = y1 - y0;
  // Bands start h + period left of the shape, so their slant of sx·h still covers the left corner.
  // A negative sx mirrors the slant.
  for (double x = x0 - h - period; x < x1 + h; x += period) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x + period / 2, y0);
    cairo_line_to(cr, x + period / 2 + sx * h, y1);
    cairo_line_to(cr, x + sx * h, y1);
    cairo_close_path(cr);
  }
  SetSource(cr, Scale(pal.outline, 1.5), 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
  // The outline is stroked after the clip is restored, so the full line width shows.
  cairo_append_path(cr, outline);
  cairo_set_line_width(cr, 1.0);
  SetSource(cr, pal.outline);
  cairo_stroke(cr);
  cairo_path_destroy(outline);
}

void Part(cairo_t* cr, const CraftPart& p) {
  switch (p.kind) {
    case PartKind::Hull:
      MirrorPath(cr, 0, 0, p.pts);
      Plate(cr, *p.pal, 1.2);
      break;
    case PartKind::Plate:
      PolyPath(cr, p.pts);
      Plate(cr, *p.pal, 1.0);
      if (p.mirror) {
        PolyPath(cr, p.pts, 0, 0, -1);
        Plate(cr, *p.pal, 1.0);
      }
      break;
    case PartKind::Seam:
      // Points are taken in pairs, one seam each; an unpaired last point is ignored.
      for (size_t i = 0; i + 1 < p.pts.size(); i += 2) {
        Seam(cr, p.pts[i].x, p.pts[i].y, p.pts[i + 1].x, p.pts[i + 1].y, *p.pal);
        if (p.mirror) Seam(cr, -p.pts[i].x, p.pts[i].y, -p.pts[i + 1].x, p.pts[i + 1].y, *p.pal);
      }
      break;
    case PartKind::Cockpit: EachAnchor(p, [&](Pt c) { Cockpit(cr, c.x, c.y, p.a, p.b, p.glow); }); break;
    case PartKind::Engine: EachAnchor(p, [&](Pt c) { Engine(cr, c.x, c.y, p.a, M_PI / 2, p.b, p.glow); }); break;
    case PartKind::Lamp: EachAnchor(p, [&](Pt c) { Lamp(cr, c.x, c.y, p.a, p.glow); }); break;
    case PartKind::Barrel: EachAnchor(p, [&](Pt c) { Barrel(cr, c.x, c.y, p.a, p.b, -M_PI / 2, *p.pal); }); break;
    case PartKind::Turret:
      EachAnchor(p, [&](Pt c) {
        // The two barrels go first, 0.35·a either side, so the disc covers their bases and the
        // lamp sits on top.
        for (double s : {-1.0, 1.0}) Barrel(cr, c.x + s * p.a * 0.35, c.y, p.b, p.a * 0.32, -M_PI / 2, *p.pal);
        Disc(cr, c, p.a, *p.pal);
        Lamp(cr, c.x, c.y, p.a * 0.3, p.glow);
      });
      break;
    case PartKind::Disc: EachAnchor(p, [&](Pt c) { Disc(cr, c, p.a, *p.pal); }); break;
    case PartKind::Vent: EachAnchor(p, [&](Pt c) { Vent(cr, c, p.a, p.b, p.glow); }); break;
    case PartKind::Coil:
      for (size_t i = 0; i + 1 < p.pts.size(); i += 2) {
        const Pt top = p.pts[i], bottom = p.pts[i + 1];
        // b is truncated to the winding count.
        Coil(cr, top, bottom, p.a, static_cast<int>(p.b), *p.pal, p.glow);
        if (p.mirror && std::fabs(top.x) > 0.01)
          Coil(cr, {-top.x, top.y}, {-bottom.x, bottom.y}, p.a, static_cast<int>(p.b), *p.pal, p.glow);
      }
      break;
    case PartKind::Bolt:
      for (size_t i = 0; i + 1 < p.pts.size(); i += 2) {
        Bolt(cr, p.pts[i], p.pts[i + 1], p.a, p.glow);
        if (p.mirror) Bolt(cr, {-p.pts[i].x, p.pts[i].y}, {-p.pts[i + 1].x, p.pts[i + 1].y}, p.a, p.glow);
      }
      break;
    case PartKind::Stripes:
      Stripes(cr, p.pts, 1, p.a, *p.pal);
      if (p.mirror) Stripes(cr, p.pts, -1, p.a, *p.pal);
      break;
  }
}

// Only cockpits, lamps and bolts count as lights for the layer split.
bool IsLight(PartKind kind) { return kind == PartKind::Cockpit || kind == PartKind::Lamp || kind == PartKind::Bolt; }

}  // namespace

Craft Repainted(const Craft& craft, const Livery& from, const Livery& to) {
  const auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  Craft out = craft;
  for (CraftPart& p : out) {
    // Palettes are matched by pointer, so only parts sharing the livery's exact palette object
    // change. At most one swap happens per part. Glow is matched by value.
    if (p.pal == from.hull)
      p.pal = to.hull;
    else if (p.pal == from.armour)
      p.pal = to.armour;
    else if (p.pal == from.trim)
      p.pal = to.trim;
    if (same(p.glow, from.eye)) p.glow = to.eye;
  }
  return out;
}

void PaintCraft(cairo_t* cr, const Craft& craft, double cx, double cy, double heading, double scale, double roll,
                Layer layer) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The added π/2 points local up (−y) along the heading. For example, heading −π/2 gives no
  // rotation.
  cairo_rotate(cr, heading + M_PI / 2);
  // Roll narrows the craft sideways. Roll 0 keeps full width, roll 0.5 gives cos(0.45) ≈ 0.90, and
  // roll near 1.75 flattens it to nothing.
  cairo_scale(cr, scale * std::cos(roll * 0.9), scale);
  for (const CraftPart& p : craft) {
    // The Lights layer draws only light parts, and any other layer but All draws only the rest.
    if (layer == Layer::All || (layer == Layer::Lights) == IsLight(p.kind)) Part(cr, p);
  }
  cairo_restore(cr);
}

}  // namespace assetgen
