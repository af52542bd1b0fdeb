// Word-wrapped text in a rectangle. A line breaks at a line feed (or CR, or CR LF), or before a word that would
// pass the right edge; a break falls after a run of spaces or next to a double-byte character, so Japanese
// text wraps between any two characters. A word wider than the rectangle stays whole and is cut at its edge.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/draw/pixel_format.h"
#include "engine/text/glyph_run.h"
#include "engine/text/shift_jis.h"
#include "engine/text/text.h"

namespace zoDraw {
namespace {

struct Line {
  size_t begin = 0, end = 0;  // the bytes drawn
  int width = 0;
  size_t next = 0;  // where the next line starts
};

bool IsSpace(const char* text, size_t i) { return text[i] == ' '; }

size_t SkipSpaces(const char* text, size_t length, size_t i) {
  while (i < length && IsSpace(text, i)) ++i;
  return i;
}

Line NextLine(plat::FontHandle font, const char* text, size_t length, size_t start, int maxWidth) {
  Line line{start, length, 0, length};
  Line lastBreak;
  bool haveBreak = false;
  int width = 0;
  size_t i = start;
  while (i < length) {
    if (text[i] == '\n' || text[i] == '\r') {
      size_t next = i + 1;
      if (text[i] == '\r' && next < length && text[next] == '\n') ++next;
      return {start, i, width, next};
    }
    const SjisChar c = NextSjisChar(text, length, i);
    const bool space = IsSpace(text, i);
    if (i > start && ((space && !IsSpace(text, i - 1)) || (c.bytes == 2 && !space))) {
      lastBreak = {start, i, width, space ? SkipSpaces(text, length, i) : i};
      haveBreak = true;
    }
    const int advance = plat::GetGlyph(font, c.code).advance;
    if (!space && i > start && width + advance > maxWidth && haveBreak) return lastBreak;
    width += advance;
    i += c.bytes;
    if (c.bytes == 2 && i < length) {
      lastBreak = {start, i, width, i};
      haveBreak = true;
    }
  }
  line.width = width;
  return line;
}

int HoldInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Lays the text out line by line and calls draw(line, y) for each; returns the height and the widest line.
template <class Draw>
int LayOut(const char* text, int left, int top, int right, int* widest, Draw&& draw) {
  const size_t length = std::strlen(text);
  const int lineHeight = plat::GetFontMetrics(gFont).height;
  int y = top;
  int height = 0;
  *widest = 0;
  for (size_t start = 0; start < length;) {
    const Line line = NextLine(gFont, text, length, start, HoldInt(int64_t{right} - left));
    draw(line, y);
    *widest = std::max(*widest, line.width);
    y += lineHeight;
    height += lineHeight;
    start = line.next;
  }
  return height;
}

}  // namespace

int DrawTextRect(int left, int top, int right, int bottom, const char* text, int alignment) {
  if (gTextDC.view.pixels == nullptr || text == nullptr || alignment < 0 || alignment > 2) return 0;
  RunStyle style;
  style.ink = ColorToPixel(gTextDC.textColor);
  style.opaque = !gTextDC.transparent;
  style.back = ColorToPixel(gTextDC.backColor);
  style.underline = gLogFont.underline != 0;
  const raster::Box clip{left, top, right, bottom};
  int widest = 0;
  return LayOut(text, left, top, right, &widest, [&](const Line& line, int y) {
    if (y >= bottom) return;
    int x = left;
    if (alignment == 1) x = HoldInt(left + (int64_t{right} - left - line.width) / 2);
    if (alignment == 2) x = HoldInt(int64_t{right} - line.width);
    DrawRun(gTextDC.view, clip, gFont, x, y, text + line.begin, line.end - line.begin, style);
  });
}

int MeasureTextRect(int left, int top, int right, int bottom, const char* text) {
  gTextRect = {left, top, right, bottom};
  if (text == nullptr) return 0;
  int widest = 0;
  const int height = LayOut(text, left, top, right, &widest, [](const Line&, int) {});
  gTextRect.right = left + widest;
  gTextRect.bottom = top + height;
  return height;
}

}  // namespace zoDraw
