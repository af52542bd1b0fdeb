// The text box and the typewriter that reveals it.
#include "engine/text/text_box.h"

#include <cstring>

#include "engine/system.h"
#include "engine/text/shift_jis.h"
#include "engine/text/text_box_parts.h"
#include "engine/text/text_font.h"
#include "engine/text/text_layers.h"

TextRect gTextBoxes[kTextBoxRects];
int32_t gTextBoxCount = 0;
// 1 copies a finished box onto the back buffer at once; PrepareTextBox clears it and FinishTextBox
// sets it again.
uint32_t gTextBoxCopy = 1;
int32_t gTextRevealed = 0;
float gTextRevealTimer = 0;

namespace zoDraw {
namespace {

// A character's box: its advance and the cell, each grown by the pixels the style adds.
void Measure(const SjisChar& c, int style, int* width, int* height) {
  *width = c.lineFeed ? 0 : plat::GetGlyph(gFont, c.code).advance;
  *height = c.lineFeed ? 0 : plat::GetFontMetrics(gFont).height;
  // With the shadow and both stroke bits, a 12-by-16 cell becomes 14 by 18; a line feed stays 0 by
  // 0 whatever the style.
  if (style & kStyleShadow) {
    ++*width;
    ++*height;
  }
  if (style & kStyleBoldRight) ++*width;
  if (style & kStyleBoldDown) ++*height;
}

}  // namespace

int DrawTextBox(int left, int top, int right, int bottom, const char* text, int style) {
  // Reopens a font from the same description and draws on the freshly cleared font layer, so
  // nothing of an earlier box shows through.
  EndText();
  ClearTextObject(kFontLayerObject);
  gFont = OpenLogFont();
  gTextDC = TakeDC(FontLayer());
  gTextDC.transparent = true;

  int penX = left, penY = top;
  // Style 0x104 at height 16 gives 20 pixels; a taller character raises it for the rest of the box
  // and never lowers it.
  int lineHeight = (style & 0xFF) + gTextHeight;
  LiftDarkColors();
  TextRect& bounds = gTextBoxes[0];
  bounds = {left, top, left, top};
  gTextBoxCount = 1;
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  for (size_t i = 0; i < length && gTextBoxCount < kTextBoxRects;) {
    const SjisChar c = NextSjisChar(text, length, i);
    int width = 0, height = 0;
    Measure(c, style, &width, &height);
    gTextBoxes[gTextBoxCount++] = {penX, penY, penX + width, penY + height};
    penX += width;
    if (height > lineHeight) lineHeight = height;
    if (penX <= right && !c.lineFeed) {
      DrawBoxChar(gTextDC.view, penX - width, penY, text + i, c.bytes, style, 1);
      if (penX + width > bounds.right) bounds.right = penX + width;
      if (penY + height > bounds.bottom) bounds.bottom = penY + height;
      i += c.bytes;
      continue;
    }
    // A line feed or a character past the right edge keeps no rectangle; a character that is not
    // hanging is not advanced, so it is tried again at the start of the next line.
    --gTextBoxCount;
    const bool hanging = !c.lineFeed && IsHangingChar(text + i, c.bytes);
    if (hanging) DrawBoxChar(gTextDC.view, penX - width, penY, text + i, c.bytes, style, 1);
    if (c.lineFeed || hanging) {
      i += c.bytes;
    } else if (penX - width == left) {
      break;  // too wide for an empty line: it would fail on every line down to the bottom
    }
    penX = left;
    penY += lineHeight;
    // 64-bit so the sum cannot overflow; with top 0, bottom 100 and lines of 20, rows start at 0,
    // 20, 40 and 60.
    if (int64_t{penY} + lineHeight >= bottom) break;
  }

  gTextDC = TextDC{};
  if (gTextBoxCopy) CopyLayerToBack(bounds);
  gFont = OpenLogFont();
  // The open text goes on drawing on the back buffer, but gTextDC now holds TakeDC's default
  // colours.
  gTextDC = TakeDC(BackBufferView());
  FinishTextBox();
  return 1;
}

int PrepareTextBox(int left, int top, int right, int bottom, const char* text, int style) {
  gTextBoxCopy = 0;
  return DrawTextBox(left, top, right, bottom, text, style);
}

int TypeText(float seconds) {
  if (seconds == 0 || gTextRevealed > gTextBoxCount) {
    CopyLayerToBack(gTextBoxes[0]);
    gTextRevealed = gTextBoxCount + 1;
  } else {
    // Character k is copied once gTextRevealed passes k, so the first one shows after two
    // intervals; the whole bounds are copied once all are out.
    for (int k = 1; k < gTextRevealed && k < gTextBoxCount; ++k) CopyLayerToBack(gTextBoxes[k]);
  }
  if (gTextRevealed > gTextBoxCount) return 1;
  gTextRevealTimer += gFrameSeconds;
  if (gTextRevealTimer >= seconds) {
    ++gTextRevealed;
    gTextRevealTimer = 0;
  }
  return 0;
}

}  // namespace zoDraw
