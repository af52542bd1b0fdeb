/*
 * Helpers the text boxes share. Colours near black are lifted out of the colour key, a character
 * is drawn shadow first and then stroke-doubled, and the end of every box rearms the typewriter
 * and the copy.
 */
#include "engine/text/text_box_parts.h"

#include "engine/draw/pixel_format.h"
#include "engine/text/glyph_run.h"

namespace zoDraw {
namespace {

constexpr uint32_t kLowestLevel = 16;
constexpr uint32_t kLiftedColor = 0x101010;

uint32_t Lift(uint32_t color) {
  // Every channel must be below 16: 0x0A0F05 becomes 0x101010, while 0x000020 stays as it is.
  const bool dark = (color & 0xFF) < kLowestLevel && ((color >> 8) & 0xFF) < kLowestLevel &&
                    ((color >> 16) & 0xFF) < kLowestLevel;
  return dark ? kLiftedColor : color;
}

}  // namespace

void LiftDarkColors() {
  gTextColor = Lift(gTextColor);
  gTextBackColor = Lift(gTextBackColor);
}

void DrawBoxChar(const PixelView& view, int x, int y, const char* bytes, int count, int style, int shadowOffset) {
  const raster::Box clip = raster::Bounds(view);
  const bool right = (style & kStyleBoldRight) != 0, down = (style & kStyleBoldDown) != 0;
  RunStyle ink;
  // The shadow goes first so the character's passes overdraw it; every pass clips to the whole
  // view, not to the engine's clip rectangle.
  if (style & kStyleShadow) {
    ink.ink = ColorToPixel(gTextBackColor);
    DrawRun(view, clip, gFont, x + shadowOffset + (right ? 1 : 0), y + shadowOffset + (down ? 1 : 0), bytes, count,
            ink);
  }
  ink.ink = ColorToPixel(gTextColor);
  DrawRun(view, clip, gFont, x, y, bytes, count, ink);
  if (right) DrawRun(view, clip, gFont, x + 1, y, bytes, count, ink);
  if (right && down) DrawRun(view, clip, gFont, x + 1, y + 1, bytes, count, ink);
  if (down) DrawRun(view, clip, gFont, x, y + 1, bytes, count, ink);
}

void FinishTextBox() {
  gTextRevealed = 0;
  gTextRevealTimer = 0;
  gTextBoxCopy = 1;
}

}  // namespace zoDraw
