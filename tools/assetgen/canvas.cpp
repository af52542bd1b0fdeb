#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace assetgen {

namespace {
// Keyed sprites lose edge pixels below this coverage: a hard edge, as the colour-key blit draws
// it, with no dark fringe of near-transparent pixels.
constexpr int kKeyedCoverage = 110;
// Light pictures drop their faintest glow: on black it adds nothing worth seeing, and the keyed
// blit would show it as a dark rim.
constexpr int kGlowFloor = 22;
// The darkest visible colour: one blue step above the key.
constexpr uint8_t kLiftBlue = 8;

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

Rgb Scale(Rgb c, double k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k)}; }

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void SetSource(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {
void UseGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.c.r, s.c.g, s.c.b, s.alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);  // the context keeps its own reference
}
}  // namespace

void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  UseGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void SetRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops) {
  UseGradient(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

uint32_t PackArgb(Rgb c, double alpha) {
  const auto ch = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return (ch(alpha) << 24) | (ch(c.r * alpha) << 16) | (ch(c.g * alpha) << 8) | ch(c.b * alpha);
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

uint32_t* Canvas::Row(int y) {
  auto* base = cairo_image_surface_get_data(surface_);
  return reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

void Canvas::Flush() { cairo_surface_flush(surface_); }
void Canvas::MarkDirty() { cairo_surface_mark_dirty(surface_); }

void Canvas::EachCell(int cw, int ch, int count, int perRow, const std::function<void(cairo_t*, int index)>& paint) {
  for (int i = 0; i < count; ++i) {
    cairo_save(cr_);
    cairo_translate(cr_, (i % perRow) * cw, (i / perRow) * ch);
    cairo_rectangle(cr_, 0, 0, cw, ch);
    cairo_clip(cr_);
    paint(cr_, i);
    cairo_restore(cr_);
  }
}

std::vector<uint8_t> Canvas::Finished(Finish finish) {
  Flush();
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 3, 0);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = Row(y);
    uint8_t* dst = out.data() + static_cast<size_t>(y) * width_ * 3;
    for (int x = 0; x < width_; ++x, dst += 3) {
      const uint32_t p = row[x];
      const int a = static_cast<int>(p >> 24);
      // Premultiplied colour is the colour laid over black.
      int r = static_cast<int>((p >> 16) & 0xFF), g = static_cast<int>((p >> 8) & 0xFF), b = static_cast<int>(p & 0xFF);
      if (finish == Finish::Keyed && a < kKeyedCoverage) continue;
      if (finish == Finish::Glow && std::max({r, g, b}) < kGlowFloor) continue;
      if (FadesToKey(r, g, b)) {
        if (finish == Finish::Glow || (r | g | b | a) == 0) continue;
        r = 0;
        g = 0;
        b = kLiftBlue;
      }
      dst[0] = static_cast<uint8_t>(r);
      dst[1] = static_cast<uint8_t>(g);
      dst[2] = static_cast<uint8_t>(b);
    }
  }
  return out;
}

}  // namespace assetgen
