// A picture being painted: a Cairo ARGB surface plus the finishing step that turns it into the
// 24-bit pixels the game loads, where pure black is the transparent key.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace assetgen {

// How the painted surface becomes file pixels.
enum class Finish {
  Keyed,   // sprites over the game: weak coverage becomes the key, everything kept stays visible
  Glow,    // light on black for additive and half blends: whatever would fade to nothing is the key
  Opaque,  // copied whole; black stays black
};

struct Rgb {
  double r, g, b;
};

// A colour scaled by a factor (kept in 0..1 per channel).
Rgb Scale(Rgb c, double k);
Rgb Mix(Rgb a, Rgb b, double t);
void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);

// A colour stop of a gradient: offset 0..1, colour, opacity.
struct Stop {
  double at;
  Rgb c;
  double alpha = 1.0;
};
// Make a gradient the context's source (in the current user space).
void SetLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void SetRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops);

// One pixel as the canvas stores it: premultiplied ARGB of a colour at a coverage.
uint32_t PackArgb(Rgb c, double alpha = 1.0);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }

  // Direct pixel work (premultiplied ARGB, one uint32 per pixel). Call Flush before and MarkDirty
  // after touching pixels while Cairo is also drawing.
  uint32_t* Row(int y);
  void Flush();
  void MarkDirty();

  // Paints each of `count` cells of size cw x ch laid left to right (wrapping to the next row of cells
  // after `perRow`), with the origin moved to the cell's corner and drawing clipped to it.
  void EachCell(int cw, int ch, int count, int perRow, const std::function<void(cairo_t*, int index)>& paint);

  // The finished 24-bit pixels, top row first, 3 bytes per pixel in R, G, B order.
  std::vector<uint8_t> Finished(Finish finish);

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// True when an 8-bit colour turns into the 16-bit key 0 (all channels below one 5-6-5 step).
constexpr bool FadesToKey(int r, int g, int b) { return (r >> 3) == 0 && (g >> 2) == 0 && (b >> 3) == 0; }

}  // namespace assetgen
