// The smooth text box: each line is drawn at double size into the strip and reduced 2:1 into the font layer,
// every output pixel mixed with the back buffer beneath it, so the edges blend with the picture.
#include <algorithm>
#include <cstring>

#include "engine/draw/pixel_format.h"
#include "engine/text/shift_jis.h"
#include "engine/text/text_box.h"
#include "engine/text/text_box_parts.h"
#include "engine/text/text_font.h"
#include "engine/text/text_layers.h"

namespace zoDraw {
namespace {

constexpr int kTopLevel = 31;  // five-bit levels
constexpr int kBlendWeight = 8;

int OpenSmoothText(int height, uint8_t charSet) {
  DescribeFont(height * 2, 0, kNormalWeight, 0, 0, charSet);
  gFont = OpenLogFont();
  gTextDC = TakeDC(FontStrip());
  return 1;
}

void ReopenStrip() {
  gFont = OpenLogFont();
  gTextDC = TakeDC(FontStrip());
  gTextDC.transparent = true;
}

// A character's box at double size: its advance and the cell raised to even numbers, then grown by the style.
void Measure(const SjisChar& c, int style, int* width, int* height) {
  *width = c.lineFeed ? 0 : plat::GetGlyph(gFont, c.code).advance;
  *height = c.lineFeed ? 0 : plat::GetFontMetrics(gFont).height;
  *width += *width & 1;
  *height += *height & 1;
  if (style & kStyleShadow) {
    *width += 2;
    *height += 2;
  }
  if (style & kStyleBoldRight) ++*width;
  if (style & kStyleBoldDown) ++*height;
}

struct SmoothLayout {
  int left, bottom;
  int lineX, lineY;
  int stripX = 0;
  int stripHeight = 0;
};

// Reduces the strip into the font layer at the line's place, its height cut at the box's bottom edge.
void FlushStrip(SmoothLayout& s) {
  gTextDC = TextDC{};
  int height = s.stripHeight;
  const int64_t over = int64_t{s.lineY} + height / 2 - s.bottom;
  if (over > 0) height -= static_cast<int>(2 * over);
  TextRect& bounds = gTextBoxes[0];
  bounds.right = std::max(bounds.right, s.lineX + s.stripX / 2);
  bounds.bottom = std::max(bounds.bottom, s.lineY + height / 2);
  ReduceTextStrip(s.lineX, s.lineY, 0, 0, s.stripX, height);
  ClearTextObject(kFontStripObject);
  ReopenStrip();
}

}  // namespace

int BeginSmoothText(int face, int height) {
  SetFaceByNumber(face);
  return OpenSmoothText(height, kShiftJisCharSet);
}

int BeginSmoothTextFace(const char* faceName, int height) {
  const uint8_t charSet = SetFaceByName(faceName);
  return OpenSmoothText(height, charSet);
}

void EndSmoothText() { EndText(); }

int DrawSmoothTextBox(int left, int top, int right, int bottom, const char* text, int style) {
  ClearTextObject(kFontLayerObject);
  EndSmoothText();
  ClearTextObject(kFontStripObject);
  ReopenStrip();

  const int baseHeight = (style & 0xFF) + gTextHeight;
  SmoothLayout s{left, bottom, left, top, 0, baseHeight};
  LiftDarkColors();
  gTextBoxes[0] = {left, top, left, top};
  gTextBoxCount = 1;
  const size_t length = text != nullptr ? std::strlen(text) : 0;
  size_t i = 0;
  while (i < length && gTextBoxCount < kTextBoxRects) {
    const SjisChar c = NextSjisChar(text, length, i);
    if (!c.lineFeed) DrawBoxChar(gTextDC.view, s.stripX, 0, text + i, c.bytes, style, 2);
    int width = 0, height = 0;
    Measure(c, style, &width, &height);
    const int x = s.lineX + s.stripX / 2;
    gTextBoxes[gTextBoxCount++] = {x, s.lineY, x + width / 2, s.lineY + height / 2};
    s.stripX += width;
    s.stripHeight = std::max(s.stripHeight, height);
    const bool reachedRight = s.lineX + s.stripX / 2 >= right;
    if (!reachedRight && s.stripX < gScreenWidth && !c.lineFeed) {
      i += c.bytes;
      continue;
    }
    --gTextBoxCount;
    const bool hanging = !c.lineFeed && IsHangingChar(text + i, c.bytes);
    if (c.lineFeed || hanging) {
      i += c.bytes;
    } else {
      s.stripX -= width;
      // Alone on an empty line, or alone in a strip as wide as the screen, it can never be laid out.
      if (s.stripX == 0 && (s.lineX == left || !reachedRight)) break;
    }
    FlushStrip(s);
    s.lineX += s.stripX / 2;
    if (s.lineX + width / 2 >= right || c.lineFeed) {
      s.lineX = left;
      s.lineY += s.stripHeight / 2;
    }
    s.stripX = 0;
    s.stripHeight = baseHeight;
    if (s.lineY >= bottom) break;
  }
  if (s.stripX > 0) FlushStrip(s);

  if (gTextBoxCopy) CopyLayerToBack(gTextBoxes[0]);
  FinishTextBox();
  return 1;
}

int PrepareSmoothTextBox(int left, int top, int right, int bottom, const char* text, int style) {
  gTextBoxCopy = 0;
  return DrawSmoothTextBox(left, top, right, bottom, text, style);
}

int ReduceTextStrip(int x, int y, int sl, int st, int sr, int sb) {
  int width = (sr - sl) / 2, height = (sb - st) / 2;
  const raster::Box clip = ClipBox();
  if (x < clip.left) {
    const int d = clip.left - x;
    x = clip.left;
    width -= d;
    sl += 2 * d;
  }
  if (y < clip.top) {
    const int d = clip.top - y;
    y = clip.top;
    height -= d;
    st += 2 * d;
  }
  width = std::min(width, clip.right - x);
  height = std::min(height, clip.bottom - y);
  const PixelView strip = FontStrip(), layer = FontLayer(), back = BackBufferView();
  if (width < 0 || height < 0) return 1;
  if (strip.pixels == nullptr || layer.pixels == nullptr || back.pixels == nullptr) return 0;
  // The source must lie on the strip and the output on the layer, whatever the clip rectangle says.
  if (sl < 0 || st < 0) {
    const int dx = sl < 0 ? (1 - sl) / 2 : 0, dy = st < 0 ? (1 - st) / 2 : 0;
    x += dx;
    sl += 2 * dx;
    width -= dx;
    y += dy;
    st += 2 * dy;
    height -= dy;
  }
  width = std::min({width, (strip.width - sl) / 2, layer.width - x, back.width - x});
  height = std::min({height, (strip.height - st) / 2, layer.height - y, back.height - y});
  // Five-bit levels, taken from and put back at the top of each channel.
  const int rs = gRgb5Shifts[0], gs = gRgb5Shifts[1], bs = gRgb5Shifts[2];
  for (int v = 0; v < height; ++v) {
    uint16_t* out = layer.Row(y + v) + x;
    const uint16_t* under = back.Row(y + v) + x;
    const int cy = st + 2 * v;
    const int rowFirst = v == 0 ? 0 : -1;
    for (int u = 0; u < width; ++u) {
      const int cx = sl + 2 * u;
      const int colFirst = u == 0 ? 0 : -1;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = rowFirst; dy <= 1; ++dy) {
        const uint16_t* row = strip.Row(cy + dy) + cx;
        for (int dx = colFirst; dx <= 1; ++dx) {
          const uint16_t p = row[dx];
          if (p == 0) continue;
          ++n;
          r += (p >> rs) & kTopLevel;
          g += (p >> gs) & kTopLevel;
          b += (p >> bs) & kTopLevel;
        }
      }
      if (n == 0) continue;
      r += kTopLevel;
      g += kTopLevel;
      b += kTopLevel;
      if (n < kBlendWeight) {
        const uint16_t p = under[u];
        r += (kBlendWeight - n) * ((p >> rs) & kTopLevel);
        g += (kBlendWeight - n) * ((p >> gs) & kTopLevel);
        b += (kBlendWeight - n) * ((p >> bs) & kTopLevel);
      }
      r = std::min(r / kBlendWeight, kTopLevel);
      g = std::min(g / kBlendWeight, kTopLevel);
      b = std::min(b / kBlendWeight, kTopLevel);
      out[u] = static_cast<uint16_t>((r << rs) | (g << gs) | (b << bs));
    }
  }
  return 1;
}

}  // namespace zoDraw
