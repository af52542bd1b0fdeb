#include "game/score_panel.h"

#include <cstdio>

#include "engine/draw/blit.h"
#include "game/picture_catalogue.h"
#include "game/score.h"

char gPanelText[32];

namespace {

// Digit d of a sheet is the cell (left + pitch d, top) of width by height pixels.
struct DigitSheet {
  const int32_t* picture;
  int left, pitch, top, width, height;
};
constexpr DigitSheet kLargeDigits{&gImgSuji09, 0, 20, 0, 20, 25};
constexpr DigitSheet kSmallDigits{&gImgMymy, 8, 7, 70, 7, 10};

struct PanelNumber {
  const DigitSheet* sheet;
  int digits;  // zero-padded to this many; a longer number shows its leading digits
  int x, y, spacing;
};
constexpr PanelNumber kScore{&kLargeDigits, 9, 180, 0, 20};
constexpr PanelNumber kHiScore{&kSmallDigits, 9, 380, 6, 10};
constexpr PanelNumber kEnergy{&kSmallDigits, 3, 520, 6, 10};
constexpr PanelNumber kBombs{&kSmallDigits, 2, 600, 6, 10};

// The two labels on the small-digits sheet, each just left of its number.
struct PanelLabel {
  int left, x;
};
constexpr PanelLabel kBombsLabel{170, 570};
constexpr PanelLabel kEnergyLabel{200, 490};
constexpr int kLabelWidth = 24, kLabelTop = 70, kLabelHeight = 10, kLabelY = 6;

void DrawNumber(const PanelNumber& n, int32_t value) {
  std::snprintf(gPanelText, sizeof(gPanelText), "%0*d", n.digits, value);
  const DigitSheet& s = *n.sheet;
  for (int i = 0; i < n.digits; ++i) {
    const int d = gPanelText[i] - '0';
    // Only a negative number has a character other than a digit; it has no cell on the sheet.
    if (d < 0 || d > 9) continue;
    const int left = s.left + s.pitch * d;
    zoDraw::BltKeyed(n.x + n.spacing * i, n.y, *s.picture, left, s.top, left + s.width, s.top + s.height);
  }
}

void DrawLabel(const PanelLabel& label) {
  zoDraw::BltKeyed(label.x, kLabelY, gImgMymy, label.left, kLabelTop, label.left + kLabelWidth,
                   kLabelTop + kLabelHeight);
}

}  // namespace

void DrawScorePanel() {
  DrawNumber(kScore, gScore);
  DrawNumber(kHiScore, gHiScore);
  if (gEnergy >= 0) DrawNumber(kEnergy, gEnergy);
  if (gBombs >= 0) DrawNumber(kBombs, gBombs);
  DrawLabel(kBombsLabel);
  DrawLabel(kEnergyLabel);
}
