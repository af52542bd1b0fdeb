// The title, menu, continue and ending pictures: the game's name, the words each scene needs,
// and a little of the game's world behind them. All drawn over black (the key).
#include <algorithm>
#include <cmath>
#include <string_view>

#include "glow.h"
#include "lettering.h"
#include "painters.h"
#include "palette.h"
#include "player_art.h"
#include "random_field.h"

namespace assetgen {

namespace {

void Stars(Canvas& c, uint64_t seed, int count) {
  cairo_t* cr = c.Cr();
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Positions are floored to whole pixels, so each 1 x 1 rectangle covers exactly one pixel.
    const double x = std::floor(rng.Range(0, c.Width())), y = std::floor(rng.Range(0, c.Height()));
    const double b = rng.Range(0.35, 1.0);
    const Rgb col = Mix(Rgb{0.7, 0.8, 1.0}, Rgb{1.0, 0.9, 0.75}, rng.Range(0, 1));
    cairo_rectangle(cr, x, y, 1, 1);
    SetSource(cr, Scale(col, b));
    cairo_fill(cr);
    // b is uniform in [0.35, 1), so about 0.07 / 0.65, roughly 11 percent of the stars, get a
    // glint.
    if (b > 0.93) Glint(cr, x + 0.5, y + 0.5, 6, col);
  }
}

struct PlanetLook {
  Rgb dark, light, rim;
  double sunX, sunY;  // direction the light comes from (screen space, unit-ish)
};

// A lit sphere with cloud bands and an atmosphere rim, pixel by pixel.
void Planet(Canvas& c, double cx, double cy, double r, const PlanetLook& look, uint64_t seed) {
  // Periods stay 0, so the band noise does not wrap.
  const NoiseField bands{seed};
  // Pixels are written straight into the rows between Flush and MarkDirty.
  c.Flush();
  const double sunZ = 0.45;
  // Dividing by the sun vector's length makes lit the cosine between the surface normal and the
  // light.
  const double norm = std::sqrt(look.sunX * look.sunX + look.sunY * look.sunY + sunZ * sunZ);
  for (int y = 0; y < c.Height(); ++y) {
    uint32_t* row = c.Row(y);
    for (int x = 0; x < c.Width(); ++x) {
      const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
      const double d2 = dx * dx + dy * dy;
      // The atmosphere reaches 6 pixels past the surface whatever the radius; for r = 400, rim =
      // 1.015.
      const double rim = 1.0 + 6.0 / r;
      // Pixels beyond the rim keep whatever was drawn before, such as stars.
      if (d2 > rim * rim) continue;
      Rgb col;
      double alpha = 1.0;
      if (d2 <= 1.0) {
        const double dz = std::sqrt(1.0 - d2);
        const double lit = std::clamp((dx * look.sunX + dy * look.sunY + dz * sunZ) / norm, 0.0, 1.0);
        // dy is scaled three times harder than dx, so the cloud bands run mostly across.
        const double n = bands.Fbm(dx * 3.0 + dy * 0.8, dy * 9.0, 5);
        // Stretches the noise contrast: n = 0.5 stays 0.5, n below about 0.14 is fully dark, and n
        // above about 0.86 is fully light.
        col = Mix(look.dark, look.light, std::clamp(n * 1.4 - 0.2, 0.0, 1.0));
        // The 0.12 keeps the night side faintly visible.
        col = Scale(col, 0.12 + 1.1 * lit);
        // Atmosphere thickens toward the limb.
        col = Mix(col, look.rim, std::pow(1.0 - dz, 3.0) * (0.3 + lit));
      } else {
        // t runs from 0 at the surface to 1 at the outer edge of the rim.
        const double t = (std::sqrt(d2) - 1.0) / (rim - 1.0);
        // The +0.3 lets the rim glow a little on the side away from the light.
        const double lit = std::clamp((dx * look.sunX + dy * look.sunY) / norm + 0.3, 0.0, 1.0);
        alpha = (1.0 - t) * lit;
        col = look.rim;
      }
      // Faint rim pixels are skipped; the rest overwrite the row with the colour scaled by its
      // alpha.
      if (alpha > 0.02) row[x] = PackArgb(Scale(col, alpha));
    }
  }
  c.MarkDirty();
}

// The big italic lettering of the title, the ending and the mission panel.
LetterStyle Display(double height) {
  // The outline and glow scale with the letter height.
  return {.height = height,
          .weight = 0.2,
          .slant = 0.18,
          .spacing = 0.22,
          .bottom = {0.95, 0.45, 0.1},
          .outline = {0.08, 0.02, 0.0},
          .outlineWidth = height * 0.05,
          .glow = {1.0, 0.4, 0.1},
          .glowRadius = height * 0.08};
}

// The game's name on the title and the menus: the display lettering with its sharp corners drawn to points.
void Wordmark(cairo_t* cr, double cx, double y, double height) {
  LetterStyle s = Display(height);
  s.pointedCorners = true;
  DrawTextCentred(cr, "ZANTOREX", cx, y, s);
}

LetterStyle Words(double height, Rgb top = {1, 1, 1}, Rgb bottom = {0.55, 0.8, 1.0}) {
  // The outline never drops below 1 pixel: at height 11 it would be 0.88.
  return {.height = height,
          .weight = 0.17,
          .spacing = 0.4,
          .top = top,
          .bottom = bottom,
          .outline = {0.0, 0.02, 0.1},
          .outlineWidth = std::max(1.0, height * 0.08)};
}

// A framed panel that hides whatever is under it, so text reads over the game.
void Panel(cairo_t* cr, double x, double y, double w, double h, Rgb edge) {
  // The top-left and bottom-right corners are cut by 12 percent of the shorter side; a 196 x 96
  // panel loses 11.52 pixels at each cut.
  const double cut = std::min(w, h) * 0.12;
  cairo_move_to(cr, x + cut, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + h - cut);
  cairo_line_to(cr, x + w - cut, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_line_to(cr, x, y + cut);
  cairo_close_path(cr);
  SetLinear(cr, 0, y, 0, y + h, {{0.0, {0.06, 0.10, 0.24}}, {1.0, {0.02, 0.03, 0.10}}});
  // fill_preserve keeps the path so the same outline can be stroked in the edge colour.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  SetSource(cr, edge);
  cairo_stroke(cr);
}

// A key cap with its name, then what it does.
void KeyLine(cairo_t* cr, std::string_view key, std::string_view action, double x, double y) {
  const LetterStyle keyStyle = Words(11, {0.1, 0.05, 0.0}, {0.2, 0.08, 0.0});
  // The cap gets 6 pixels of padding on each side, which the key text drawn at x + 6 relies on.
  const double capW = TextWidth(key, keyStyle) + 12;
  cairo_rectangle(cr, x, y - 4, capW, 19);
  SetLinear(cr, 0, y - 4, 0, y + 15, {{0.0, {1.0, 0.8, 0.4}}, {1.0, {0.9, 0.45, 0.1}}});
  cairo_fill(cr);
  LetterStyle k = keyStyle;
  // The key name is drawn without an outline so it stays crisp on the orange cap.
  k.outlineWidth = 0;
  DrawText(cr, key, x + 6, y, k);
  // Actions start at a fixed x + 80, so they line up whatever the key's width.
  DrawText(cr, action, x + 80, y, Words(11));
}

void DrawFighterAt(cairo_t* cr, double cx, double top, double scale, double bank) {
  cairo_save(cr);
  // DrawFighter works in a 60-wide box, so shifting left by 30 * scale centres it on cx.
  cairo_translate(cr, cx - 30 * scale, top);
  cairo_scale(cr, scale, scale);
  DrawFighter(cr, bank);
  cairo_restore(cr);
}

void Title(Canvas& c) {
  cairo_t* cr = c.Cr();
  Stars(c, SeedOf("TITLEC stars"), 160);
  // The planet's top is at y 300, so its upper cap rises behind the fighter.
  Planet(c, 220, 700, 400, {{0.05, 0.12, 0.3}, {0.2, 0.45, 0.65}, {0.5, 0.85, 1.0}, -0.5, -0.8},
         SeedOf("TITLEC planet"));
  GlowEllipse(cr, 220, 300, 200, 40, 0, {0.5, 0.8, 1.0}, {0.1, 0.3, 0.7}, 0.25);
  // At scale 1.7 the 60 x 70 fighter box becomes 102 x 119.
  DrawFighterAt(cr, 220, 220, 1.7, 0.0);
  Wordmark(cr, 220, 62, 56);
  cairo_move_to(cr, 60, 138);
  cairo_line_to(cr, 380, 138);
  cairo_set_line_width(cr, 2);
  SetSource(cr, kOrange);
  cairo_stroke(cr);
  DrawTextCentred(cr, "PRESS ENTER", 220, 440, Words(14, {1, 1, 1}, {1.0, 0.75, 0.3}));
}

void Menu(Canvas& c, bool speed) {
  cairo_t* cr = c.Cr();
  Stars(c, SeedOf(speed ? "LEVEL0 stars" : "LEVEL1 stars"), 110);
  // Both menus use the same planet seed, so they show the same planet over different stars.
  Planet(c, 420, 40, 120, {{0.25, 0.08, 0.1}, {0.7, 0.4, 0.25}, {1.0, 0.6, 0.4}, -0.7, 0.5}, SeedOf("LEVEL planet"));
  Wordmark(cr, 220, 40, 30);
  DrawTextCentred(cr, speed ? "SPEED SELECT" : "MISSION SETUP", 220, 100, Words(16, {1, 1, 1}, kCyan));
  // The speed menu needs only two key lines, so its panel is 120 tall instead of 290.
  Panel(cr, 30, 140, 380, speed ? 120 : 290, kCyan);
  if (speed) {
    KeyLine(cr, "F5", "NORMAL SPEED", 50, 175);
    KeyLine(cr, "F6", "HIGH SPEED", 50, 215);
    return;
  }
  KeyLine(cr, "F1", "START - NORMAL", 50, 165);
  KeyLine(cr, "F2", "START - HARD", 50, 200);
  KeyLine(cr, "M", "MOUSE CONTROL", 50, 255);
  KeyLine(cr, "K", "KEYBOARD CONTROL", 50, 290);
  KeyLine(cr, "SPACE", "SIMPLE BACKDROP", 50, 325);
  KeyLine(cr, "O", "NO DAMAGE", 50, 360);
  DrawTextCentred(cr, "ARROWS MOVE   C V FIRE", 220, 450, Words(10, {0.8, 0.9, 1.0}, {0.5, 0.7, 1.0}));
}

void Continue(Canvas& c) {
  cairo_t* cr = c.Cr();
  Panel(cr, 2, 2, 196, 96, kOrange);
  DrawTextCentred(cr, "CONTINUE?", 100, 20, Words(20, {1, 1, 1}, {1.0, 0.7, 0.3}));
  DrawTextCentred(cr, "PRESS Y", 100, 62, Words(13));
}

void MissionComplete(Canvas& c) {
  cairo_t* cr = c.Cr();
  Panel(cr, 2, 2, 296, 96, kCyan);
  LetterStyle big = Display(22);
  big.spacing = 0.25;
  big.slant = 0.1;
  DrawTextCentred(cr, "MISSION", 150, 16, big);
  DrawTextCentred(cr, "COMPLETE", 150, 48, big);
  GlowEllipse(cr, 150, 90, 110, 4, 0, kCyan, {0.1, 0.3, 0.8}, 0.6);
}

void Ending(Canvas& c) {
  cairo_t* cr = c.Cr();
  Stars(c, SeedOf("ZTCG1 stars"), 140);
  // The light comes from above and slightly right, matching the sunrise glow drawn at the planet's
  // top limb.
  Planet(c, 180, 640, 330, {{0.05, 0.15, 0.25}, {0.25, 0.5, 0.5}, {1.0, 0.8, 0.5}, 0.2, -1.0}, SeedOf("ZTCG1 planet"));
  // Sunrise over the limb.
  Glow(cr, 180, 312, 120, {1.0, 0.95, 0.8}, {1.0, 0.5, 0.2}, 0.9);
  Glint(cr, 180, 312, 150, {1.0, 0.8, 0.5});
  // A negative bank tilts the fighter to the left.
  DrawFighterAt(cr, 230, 180, 0.9, -0.35);
  DrawTextCentred(cr, "THE END", 180, 50, Display(36));
  DrawTextCentred(cr, "THANK YOU FOR PLAYING", 180, 440, Words(11));
}

}  // namespace

// Variants 0 to 4 pick a scene; any other value, negative ones included, draws the
// mission-complete panel.
void PaintScreen(Canvas& c, int variant) {
  switch (variant) {
    case 0: Title(c); break;
    case 1: Ending(c); break;
    case 2: Menu(c, true); break;
    case 3: Menu(c, false); break;
    case 4: Continue(c); break;
    default: MissionComplete(c); break;
  }
}

}  // namespace assetgen
