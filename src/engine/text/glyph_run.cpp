/*
 * Measures and draws Shift-JIS runs by decoding each character with NextSjisChar and asking the
 * platform for its glyph. RunWidth sums the glyphs' advances. DrawRun fills an optional background
 * cell, stamps each glyph's ink mask along a pen that moves in 1/64-pixel steps, then draws an
 * optional underline. Fonts whose direction is exactly (1, 0) use axis-aligned boxes, and any
 * other direction uses parallelograms from FillAlong. All drawing is cut to the clip intersected
 * with the view.
 */
#include "engine/text/glyph_run.h"

#include <algorithm>
#include <cmath>

#include "engine/text/shift_jis.h"

namespace zoDraw {
namespace {

// Copies the glyph's ink mask into the view at (gx, gy): any nonzero mask byte writes ink and a
// zero byte leaves the pixel as it was, so edges are not blended. The mask holds width bytes per
// row, and the source offset skips the rows and columns cut away at the top and left.
void PutGlyph(const PixelView& view, const raster::Box& clip, const plat::Glyph& glyph, int gx, int gy, uint16_t ink) {
  const int x0 = std::max(gx, clip.left), x1 = std::min(gx + glyph.width, clip.right);
  const int y0 = std::max(gy, clip.top), y1 = std::min(gy + glyph.height, clip.bottom);
  if (x0 >= x1 || y0 >= y1) return;
  const int count = x1 - x0;
  for (int y = y0; y < y1; ++y) {
    const uint8_t* src = glyph.ink.data() + static_cast<size_t>(y - gy) * glyph.width + (x0 - gx);
    uint16_t* dst = view.Row(y) + x0;
    for (int i = 0; i < count; ++i) dst[i] = src[i] ? ink : dst[i];
  }
}

// The parallelogram from (x, y) that runs length along the text direction and spans from across to across +
// depth at right angles to it (down the cell).
void FillAlong(const PixelView& view, const raster::Box& clip, const plat::FontMetrics& m, double x, double y,
               double length, double across, double depth, uint16_t pixel) {
  const double dx = m.directionX, dy = m.directionY;  // along
  // The normal is the direction turned a quarter turn; for upright text (1, 0) it is (0, 1),
  // straight down the cell.
  const double nx = -dy, ny = dx;                     // down the cell
  const double sx = x + nx * across, sy = y + ny * across;
  const raster::PointF quad[4] = {{sx, sy},
                                  {sx + dx * length, sy + dy * length},
                                  {sx + dx * length + nx * depth, sy + dy * length + ny * depth},
                                  {sx + nx * depth, sy + ny * depth}};
  raster::ScanPolygon(quad, 4, clip,
                      [&](int row, int from, int to) { std::fill(view.Row(row) + from, view.Row(row) + to, pixel); });
}

}  // namespace

int RunWidth(plat::FontHandle font, const char* text, size_t length) {
  int width = 0;
  for (size_t i = 0; i < length;) {
    const SjisChar c = NextSjisChar(text, length, i);
    width += plat::GetGlyph(font, c.code).advance;
    i += c.bytes;
  }
  return width;
}

void DrawRun(const PixelView& view, const raster::Box& clip, plat::FontHandle font, int x, int y, const char* text,
             size_t length, const RunStyle& style) {
  const raster::Box cut = raster::Intersect(clip, raster::Bounds(view));
  if (cut.Empty() || font < 0) return;
  const plat::FontMetrics m = plat::GetFontMetrics(font);
  // Only an exact (1, 0) direction takes the box paths; any other direction, however slight the
  // turn, goes through polygons.
  const bool upright = m.directionX == 1.0 && m.directionY == 0.0;
  // The width is measured only when a background or an underline needs it.
  const int width = (style.opaque || style.underline) ? RunWidth(font, text, length) : 0;
  if (style.opaque) {
    if (upright) {
      raster::FillBox(view, raster::Intersect(cut, raster::MakeBox(x, y, int64_t{x} + width, int64_t{y} + m.height)),
                      style.back);
    } else {
      FillAlong(view, cut, m, x, y, width, 0, m.height, style.back);
    }
  }
  // The pen runs along the baseline in 1/64 pixels.
  int64_t penX = int64_t{x} * 64, penY = (int64_t{y} + m.ascent) * 64;
  // For a rotated font the baseline starts at the cell corner moved ascent pixels along the normal
  // (-directionY, directionX).
  if (!upright) {
    penX = std::llround((x - m.directionY * m.ascent) * 64);
    penY = std::llround((y + m.directionX * m.ascent) * 64);
  }
  for (size_t i = 0; i < length;) {
    const SjisChar c = NextSjisChar(text, length, i);
    i += c.bytes;
    const plat::Glyph& glyph = plat::GetGlyph(font, c.code);
    // Adding 32 before the shift rounds the 1/64-pixel pen to the nearest pixel with halves up, so
    // a pen of 96 (1.5 pixels) lands on pixel 2.
    const int64_t originX = (penX + 32) >> 6, originY = (penY + 32) >> 6;
    // Glyphs wholly outside the cut are skipped while the origin is still 64-bit, so the int casts
    // below only see positions that touch the cut.
    if (originX + glyph.left < cut.right && originY + glyph.top < cut.bottom &&
        originX + glyph.left + glyph.width > cut.left && originY + glyph.top + glyph.height > cut.top) {
      PutGlyph(view, cut, glyph, static_cast<int>(originX + glyph.left), static_cast<int>(originY + glyph.top),
               style.ink);
    }
    // The pen moves by the glyph's advance vector in 1/64 pixels and is rounded only at each
    // origin, so rounding does not build up along the run.
    penX += glyph.advanceX;
    penY += glyph.advanceY;
  }
  if (style.underline) {
    if (upright) {
      // The underline's top lies underlineOffset below the baseline, which is ascent below y.
      const int64_t top = int64_t{y} + m.ascent + m.underlineOffset;
      raster::FillBox(view,
                      raster::Intersect(cut, raster::MakeBox(x, top, int64_t{x} + width, top + m.underlineThickness)),
                      style.ink);
    } else {
      FillAlong(view, cut, m, x, y, width, m.ascent + m.underlineOffset, m.underlineThickness, style.ink);
    }
  }
}

}  // namespace zoDraw
