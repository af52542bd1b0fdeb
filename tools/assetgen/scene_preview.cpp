/*
 * Four 800 x 600 review frames are built from the generated pictures and tiled two by two into one
 * PNG. Frame keeps a black RGB buffer. Draw copies a rectangle of a named picture into it, clipped
 * to the screen rows and to play-field columns 180 to 619. WriteScenePreview fills each frame in
 * order: backdrop, then Action, then Panel. Each later draw covers the earlier ones, so the score
 * panel ends on top. Paint then copies each buffer into its quarter of the sheet.
 */
#include "scene_preview.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "random_field.h"

namespace assetgen {

namespace {

constexpr int kW = 800, kH = 600;

// Keyed and Opaque copy pixels, Additive adds with saturation, and Half averages with what is
// there. Every mode except Opaque skips key pixels.
enum class Blit { Keyed, Opaque, Additive, Half };

class Frame {
 public:
  // pics_ is only a reference, so the pictures vector must outlive the Frame. px_ holds 3 bytes
  // per pixel and starts black.
  explicit Frame(const std::vector<SheetItem>& pics) : pics_(pics), px_(static_cast<size_t>(kW) * kH * 3, 0) {}

  // Source rectangle (sx, sy, w, h) of picture `name` drawn at (x, y), clipped to the play field.
  void Draw(const char* name, int x, int y, Blit mode, int sx = 0, int sy = 0, int w = -1, int h = -1) {
    const SheetItem& p = Find(name);
    // A negative w or h means the whole picture from (sx, sy).
    if (w < 0) w = p.width;
    if (h < 0) h = p.height;
    for (int j = 0; j < h; ++j) {
      const int dy = y + j;
      if (dy < 0 || dy >= kH) continue;
      for (int i = 0; i < w; ++i) {
        const int dx = x + i;
        // Only columns 180 to 619 are ever written; anything drawn outside the play field is
        // dropped.
        if (dx < 180 || dx >= 620) continue;
        const uint8_t* s = &p.rgb[(static_cast<size_t>(sy + j) * p.width + sx + i) * 3];
        // A source pixel counts as key when red < 8, green < 4 and blue < 8, so near-black pixels
        // count as well as pure black.
        const bool key = (s[0] >> 3) == 0 && (s[1] >> 2) == 0 && (s[2] >> 3) == 0;
        if (key && mode != Blit::Opaque) continue;
        uint8_t* d = &px_[(static_cast<size_t>(dy) * kW + dx) * 3];
        for (int c = 0; c < 3; ++c) {
          switch (mode) {
            case Blit::Keyed:
            case Blit::Opaque: d[c] = s[c]; break;
            // The sum is capped at 255: 200 + 100 gives 255.
            case Blit::Additive: d[c] = static_cast<uint8_t>(std::min(255, d[c] + s[c])); break;
            // Integer average, rounded down: (100 + 51) / 2 gives 75.
            case Blit::Half: d[c] = static_cast<uint8_t>((d[c] + s[c]) / 2); break;
          }
        }
      }
    }
  }

  void Paint(cairo_t* cr, int ox, int oy) const {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
    // Cairo must be flushed before its pixel data is written directly and marked dirty afterwards.
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kH; ++y) {
      // Rows are found by the surface stride, which may be wider than kW * 4 bytes.
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = 0; x < kW; ++x) {
        const uint8_t* p = &px_[(static_cast<size_t>(y) * kW + x) * 3];
        // In RGB24 each pixel is a native 32-bit word 0x00RRGGBB.
        row[x] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
      }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, ox, oy);
    cairo_paint(cr);
    cairo_surface_destroy(s);
  }

 private:
  const SheetItem& Find(const char* name) const {
    for (const SheetItem& p : pics_) {
      // The first picture with a matching name wins.
      if (p.name == name) return p;
    }
    throw std::runtime_error(std::string("preview needs ") + name);
  }
  const std::vector<SheetItem>& pics_;
  std::vector<uint8_t> px_;
};

void Streaks(Frame& f, uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 100; ++i) {
    // One of seven 3 x 10 cells taken from row 70 of MYMY; cell 6 starts at x 139 + 18 = 157.
    const int cell = rng.Int(0, 7);
    // x stops at 616, so the 3-pixel streak ends before column 620.
    f.Draw("MYMY", rng.Int(180, 617), rng.Int(0, 600), Blit::Keyed, 139 + 3 * cell, 70, 3, 10);
  }
}

void Panel(Frame& f) {
  const char* score = "001234500";
  // Score digits are 20 x 25 cells of SUJI09 at x 20 * digit.
  for (int i = 0; i < 9; ++i) f.Draw("SUJI09", 180 + 20 * i, 0, Blit::Keyed, 20 * (score[i] - '0'), 0, 20, 25);
  const char* hi = "005000000";
  // Small digits are 7 x 10 cells of MYMY starting at x 8; digit 5 is at 8 + 35 = 43.
  for (int i = 0; i < 9; ++i) f.Draw("MYMY", 380 + 10 * i, 6, Blit::Keyed, 8 + 7 * (hi[i] - '0'), 70, 7, 10);
  f.Draw("MYMY", 490, 6, Blit::Keyed, 200, 70, 24, 10);
  for (int i = 0; i < 3; ++i) f.Draw("MYMY", 520 + 10 * i, 6, Blit::Keyed, 8 + 7 * ("100"[i] - '0'), 70, 7, 10);
  f.Draw("MYMY", 570, 6, Blit::Keyed, 170, 70, 24, 10);
  for (int i = 0; i < 2; ++i) f.Draw("MYMY", 600 + 10 * i, 6, Blit::Keyed, 8 + 7 * ("03"[i] - '0'), 70, 7, 10);
}

// The fight drawn over every backdrop: the ship and its shots, a wave of enemies, their bullets.
void Action(Frame& f, int variant) {
  // The seed depends on the variant, so each frame scatters its bullets differently but the same
  // way on every run.
  Rng rng(SeedOf("preview") + static_cast<uint64_t>(variant));
  const char* enemies[] = {"SZAK1", "SZAK9", "SZAK12", "SZAK13"};
  // The enemy list is rotated by the variant, so each frame shows the same four enemies in a
  // different order.
  for (int i = 0; i < 4; ++i) f.Draw(enemies[(i + variant) % 4], 210 + i * 95, 90 + (i % 2) * 50, Blit::Keyed);
  if (variant == 1) f.Draw("SZAK51", 300, 20, Blit::Keyed);
  if (variant == 2) f.Draw("BOSS41", 180, -20, Blit::Keyed);
  if (variant == 3) f.Draw("SZAK6", 480, 200, Blit::Keyed);
  // Cell 3 of an 80-pixel-wide strip, at x 240.
  f.Draw("ZBAK2B", 420, 150, Blit::Additive, 80 * 3, 0, 80, 80);
  f.Draw("ZBAK3B", 250, 230, Blit::Half, 80 * 4, 0, 80, 80);
  for (int i = 0; i < 24; ++i) {
    // i % 24 is just i for these 24 draws, so each bullet takes its own 20-pixel cell.
    f.Draw("VAL20241", 200 + rng.Int(0, 400), 180 + rng.Int(0, 300), Blit::Additive, 20 * (i % 24), 0, 20, 20);
  }
  for (int i = 0; i < 8; ++i) f.Draw("VAL13", 200 + rng.Int(0, 400), 200 + rng.Int(0, 300), Blit::Keyed);
  for (int i = 0; i < 6; ++i) f.Draw("VALL302", 200 + rng.Int(0, 400), 200 + rng.Int(0, 300), Blit::Additive);
  f.Draw("VAL405", 330, 300, Blit::Additive, 120, 0, 40, 40);
  f.Draw("MYME1", 370, 470, Blit::Keyed, 60 * 2, 0, 60, 70);
  f.Draw("FLHST", 365, 455, Blit::Additive);
  for (int k = 1; k < 5; ++k)
    f.Draw(variant % 2 ? "FLW1_3" : "SFLH1", variant % 2 ? 340 : 370, 470 - 38 - 60 * k, Blit::Additive);
  f.Draw("SPOWER1", 520, 380, Blit::Additive);
}

}  // namespace

void WriteScenePreview(const std::string& path, const std::vector<SheetItem>& pictures) {
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW * 2, kH * 2);
  cairo_t* cr = cairo_create(sheet);
  for (int v = 0; v < 4; ++v) {
    // A new Frame for each variant, so every frame starts black.
    Frame f(pictures);
    switch (v) {
      case 0:
        Streaks(f, 1);
        // The same backdrop is drawn twice, 480 pixels apart, to cover the full 600-pixel height.
        f.Draw("BBACK1S", 180, 120 - 480, Blit::Keyed);
        f.Draw("BBACK1S", 180, 120, Blit::Keyed);
        break;
      case 1:
        f.Draw("BBACK2S", 180, -300, Blit::Opaque);
        f.Draw("BBACK2S", 180, 180, Blit::Opaque);
        break;
      case 2:
        // Drawn from x 80; the part left of column 180 is clipped away.
        f.Draw("BBACK6S", 80, -200, Blit::Keyed);
        f.Draw("BBACK6S", 80, 280, Blit::Keyed);
        Streaks(f, 2);
        break;
      default:
        f.Draw("BBACK3S", 180, -100, Blit::Keyed);
        f.Draw("BBACK3S", 180, 380, Blit::Keyed);
        f.Draw("BBACK1S", 180, 0, Blit::Keyed);
        f.Draw("BBACK1S", 180, 480, Blit::Keyed);
        break;
    }
    Action(f, v);
    Panel(f);
    // Variant v goes to column v % 2 and row v / 2: v = 3 lands at (800, 600).
    f.Paint(cr, (v % 2) * kW, (v / 2) * kH);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
  cairo_surface_destroy(sheet);
  // The surface is destroyed before the throw, so a failed write leaks nothing.
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
