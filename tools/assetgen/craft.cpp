#include "craft.h"

#include <cmath>

#include "glow.h"

namespace assetgen {

namespace {

// Each anchor of a part, and its mirror image when the part is mirrored and off the axis.
template <typename F>
void EachAnchor(const CraftPart& p, F draw) {
  for (const Pt& pt : p.pts) {
    draw(pt);
    if (p.mirror && std::fabs(pt.x) > 0.01) draw(Pt{-pt.x, pt.y});
  }
}

void Disc(cairo_t* cr, Pt c, double r, const HullPalette& pal) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
  Plate(cr, pal, 1.0);
}

void Vent(cairo_t* cr, Pt c, double w, double h, Rgb glow) {
  cairo_rectangle(cr, c.x - w / 2, c.y - h / 2, w, h);
  SetSource(cr, {0.06, 0.05, 0.05});
  cairo_fill(cr);
  const int slats = std::max(2, static_cast<int>(h / 3));
  for (int i = 0; i < slats; ++i) {
    const double y = c.y - h / 2 + (i + 0.5) * h / slats;
    cairo_rectangle(cr, c.x - w / 2 + 1, y - 0.6, w - 2, 1.2);
    SetSource(cr, glow, 0.9);
    cairo_fill(cr);
  }
  GlowEllipse(cr, c.x, c.y, w * 0.7, h * 0.7, 0, glow, Scale(glow, 0.6), 0.35);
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
        for (double s : {-1.0, 1.0}) Barrel(cr, c.x + s * p.a * 0.35, c.y, p.b, p.a * 0.32, -M_PI / 2, *p.pal);
        Disc(cr, c, p.a, *p.pal);
        Lamp(cr, c.x, c.y, p.a * 0.3, p.glow);
      });
      break;
    case PartKind::Disc: EachAnchor(p, [&](Pt c) { Disc(cr, c, p.a, *p.pal); }); break;
    case PartKind::Vent: EachAnchor(p, [&](Pt c) { Vent(cr, c, p.a, p.b, p.glow); }); break;
  }
}

}  // namespace

void PaintCraft(cairo_t* cr, const Craft& craft, double cx, double cy, double heading, double scale, double roll) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, heading + M_PI / 2);
  cairo_scale(cr, scale * std::cos(roll * 0.9), scale);
  for (const CraftPart& p : craft) Part(cr, p);
  cairo_restore(cr);
}

}  // namespace assetgen
