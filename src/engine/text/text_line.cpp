// Text lines: TextOut in the open text, and the engine's one-call plain line.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/draw/pixel_format.h"
#include "engine/text/glyph_run.h"
#include "engine/text/text.h"

namespace zoDraw {
namespace {

// The plain line: 12-pixel Gothic, white on dark blue (COLORREF 0x800000 is blue 128).
constexpr int kLineFace = 1;
constexpr int kLineHeight = 12;
constexpr uint32_t kLineText = 0xFFFFFF;
constexpr uint32_t kLineBack = 0x800000;
constexpr size_t kLineBuffer = 256;

}  // namespace

int TextOut(int x, int y, const char* text) {
  if (gTextDC.view.pixels == nullptr || text == nullptr) return 0;
  RunStyle style;
  style.ink = ColorToPixel(gTextDC.textColor);
  style.opaque = !gTextDC.transparent;
  style.back = ColorToPixel(gTextDC.backColor);
  style.underline = gLogFont.underline != 0;
  DrawRun(gTextDC.view, raster::Bounds(gTextDC.view), gFont, x, y, text, std::strlen(text), style);
  return 1;
}

int DrawTextLine(int x, int y, const char* text) {
  BeginText(kLineFace, kLineHeight, 0, 0, 0, 0);
  SetTextColors(kLineText, kLineBack, 0);
  TextOut(x, y, text);
  EndText();
  return 1;
}

int PrintTextLine(int x, int y, const char* format, ...) {
  char line[kLineBuffer];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof(line), format, args);
  va_end(args);
  return DrawTextLine(x, y, line);
}

}  // namespace zoDraw
