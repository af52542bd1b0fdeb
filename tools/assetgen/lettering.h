// The game's own lettering: a stroke font of straight, chamfered strokes (our look, and no font
// files to depend on), drawn with an outline, a gradient and an optional glow.
#pragma once
#include <string_view>

#include "canvas.h"

namespace assetgen {

struct LetterStyle {
  double height = 12;     // cap height in pixels
  double weight = 0.18;   // stroke width as a share of the height
  double slant = 0.0;     // horizontal shear (positive leans right)
  double spacing = 0.35;  // gap between letters as a share of the height
  Rgb top{1, 1, 1};       // fill gradient, top to bottom
  Rgb bottom{0.6, 0.7, 0.9};
  Rgb outline{0.02, 0.03, 0.08};
  double outlineWidth = 2.0;  // pixels added around the stroke (0 = none)
  Rgb glow{0, 0, 0};
  double glowRadius = 0.0;  // 0 = no glow
  // Corners sharper than a right angle (N, M, V, Z, 4, 7) drawn out to their points, as the wordmark wants
  // them; otherwise they are cut square across, so that no corner pokes past the cap height or the baseline.
  bool pointedCorners = false;
};

// Width in pixels of `text` set in `style` (without outline).
double TextWidth(std::string_view text, const LetterStyle& style);
// Draws `text` with its top-left corner at (x, y).
void DrawText(cairo_t* cr, std::string_view text, double x, double y, const LetterStyle& style);
// Centred on x.
void DrawTextCentred(cairo_t* cr, std::string_view text, double cx, double y, const LetterStyle& style);

}  // namespace assetgen
