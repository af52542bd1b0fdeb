/*
 * Lays out the given pictures on one fixed-width PNG for review, packing them left to right in
 * rows and starting a new row when the next one would overrun the sheet. Layout runs first so the
 * sheet's height is known before the surface is made. Each picture is then drawn scaled, with its
 * key pixels in slate, and labelled with its name. Failure to write the file throws.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr int kSheetWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;

struct Placed {
  const SheetItem* item;
  int x, y, w, h;
};
}  // namespace

void WriteContactSheet(const std::string& path, const std::vector<SheetItem>& items, double scale) {
  // Shelf packing in the given order, so families stay together.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, shelf = 0;
  for (const SheetItem& it : items) {
    // Each slot is at least 60 pixels wide, and its height includes the label strip below the
    // picture.
    const int w = std::max(60, static_cast<int>(it.width * scale));
    const int h = static_cast<int>(it.height * scale) + kLabelHeight;
    // Wraps to a new row when the item would pass the right margin, unless it is already first in
    // its row. An item wider than the sheet therefore sits alone rather than looping forever. For
    // example, x = 1700 and w = 100 give 1810 > 1800, so it wraps.
    if (x + w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    // Stores the scaled picture size, not the slot width, so the label goes just below the picture
    // itself.
    placed.push_back({&it, x, y, static_cast<int>(it.width * scale), static_cast<int>(it.height * scale)});
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  const int height = y + shelf + kGap;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.13, 0.16);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  for (const Placed& p : placed) {
    const SheetItem& it = *p.item;
    cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_RGB24, it.width, it.height);
    cairo_surface_flush(pic);
    unsigned char* data = cairo_image_surface_get_data(pic);
    const int stride = cairo_image_surface_get_stride(pic);
    for (int py = 0; py < it.height; ++py) {
      auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
      for (int px = 0; px < it.width; ++px) {
        const uint8_t* s = &it.rgb[(static_cast<size_t>(py) * it.width + px) * 3];
        // Only pure black is the key. It is shown as slate so transparent areas stand apart from
        // dark painted ones.
        const bool key = (s[0] | s[1] | s[2]) == 0;
        row[px] = key ? 0x00262A34u : (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
      }
    }
    cairo_surface_mark_dirty(pic);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, pic, 0, 0);
    // Nearest filtering keeps each source pixel a hard square when enlarged.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pic);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
    // The text baseline is 11 pixels below the picture, inside the 14-pixel label strip.
    cairo_move_to(cr, p.x, p.y + p.h + 11);
    cairo_show_text(cr, it.name.c_str());
  }
  cairo_destroy(cr);
  // The sheet is freed before any throw, so a failed write leaks nothing.
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
