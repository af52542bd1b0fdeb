// The sprite blits and the scaled blits.
#include "engine/draw/blit.h"

#include <cstring>

#include "engine/draw/clip.h"
#include "engine/draw/row_kernels.h"
#include "engine/draw/surface.h"

namespace {

// Keyed leaves out source pixels equal to the source's colorKey; Opaque copies every pixel.
enum class Keying { Keyed, Opaque };

// The rectangle must already lie inside both surfaces; Blit checks that with InsideSurfaces before
// calling.
void CopyRect(Surface& dst, const Surface& src, const BlitRect& b, Keying keying) {
  const int w = static_cast<int>(b.Width());
  const int h = static_cast<int>(b.Height());
  const int x = static_cast<int>(b.x), y = static_cast<int>(b.y);
  const int left = static_cast<int>(b.left), top = static_cast<int>(b.top);
  if (&dst == &src) {
    // A blit within one surface: copy through rows in an order that reads each row before it is written.
    const bool upward = y > top;
    for (int n = 0; n < h; ++n) {
      const int j = upward ? h - 1 - n : n;
      uint16_t* d = dst.Row(y + j) + x;
      const uint16_t* s = src.Row(top + j) + left;
      if (keying == Keying::Opaque) {
        // memmove, as source and destination of one row may overlap.
        std::memmove(d, s, static_cast<size_t>(w) * sizeof(uint16_t));
      } else if (x <= left) {
        for (int i = 0; i < w; ++i) d[i] = s[i] != src.colorKey ? s[i] : d[i];
      } else {
        for (int i = w - 1; i >= 0; --i) d[i] = s[i] != src.colorKey ? s[i] : d[i];
      }
    }
    return;
  }
  for (int j = 0; j < h; ++j) {
    uint16_t* d = dst.Row(y + j) + x;
    const uint16_t* s = src.Row(top + j) + left;
    if (keying == Keying::Opaque) {
      std::memcpy(d, s, static_cast<size_t>(w) * sizeof(uint16_t));
    } else {
      zoDraw::KeyedRow(d, s, w, src.colorKey);
    }
  }
}

void Blit(Surface* dst, int x, int y, int handle, int left, int top, int right, int bottom, Keying keying) {
  BlitRect b{x, y, left, top, right, bottom};
  // The clip comes before any surface lookup; a blit that then reaches past either surface is
  // refused whole.
  if (!ClipToClipRect(b)) return;
  const Surface* src = zoDraw::ObjectSurface(handle);
  if (!src || !dst || dst->pixels.empty()) return;
  if (!InsideSurfaces(b, *src, *dst)) return;
  CopyRect(*dst, *src, b, keying);
}

// Nearest-pixel stretch of the source rectangle onto (x, y)-(x + width, y + height) of dst, which must lie
// inside both surfaces.
void Stretch(Surface& dst, int x, int y, int width, int height, const Surface& src, int left, int top, int right,
             int bottom, Keying keying) {
  // Nearest pixel by integer division in 64 bits: a source height of 10 stretched to 20 has rows 0
  // and 1 read source row 0 and row 19 read row 9.
  const int64_t sw = right - left, sh = bottom - top;
  for (int j = 0; j < height; ++j) {
    const uint16_t* s = src.Row(static_cast<int>(top + j * sh / height)) + left;
    uint16_t* d = dst.Row(y + j) + x;
    for (int i = 0; i < width; ++i) {
      const uint16_t p = s[i * sw / width];
      if (keying == Keying::Opaque || p != src.colorKey) d[i] = p;
    }
  }
}

bool SourceInside(const Surface& src, int left, int top, int right, int bottom) {
  // An empty or inverted source rectangle is refused.
  return left >= 0 && top >= 0 && right > left && bottom > top && right <= src.width && bottom <= src.height;
}

void Scaled(int x, int y, int handle, int left, int top, int right, int bottom, int width, int height, Keying keying) {
  const Surface* src = zoDraw::ObjectSurface(handle);
  if (!src || gBackBuffer.pixels.empty() || width <= 0 || height <= 0) return;
  if (!SourceInside(*src, left, top, right, bottom)) return;
  if (gStretchSupported) {
    // This path ignores the clip rectangle and draws nothing unless the whole target lies in the
    // back buffer.
    const bool inside = x >= 0 && y >= 0 && int64_t{x} + width <= gBackBuffer.width &&
                        int64_t{y} + height <= gBackBuffer.height;
    if (inside) Stretch(gBackBuffer, x, y, width, height, *src, left, top, right, bottom, keying);
    return;
  }
  // Through object 0, the scratch surface, cut to its size; then drawn like any sprite.
  Surface* scratch = zoDraw::ObjectSurface(0);
  // Object 0 cannot also be the source, as writing the scratch would change the pixels being read.
  if (!scratch || scratch == src) return;
  // Only the top-left part that fits the scratch is stretched, with the same row and column
  // mapping as at full size.
  const int w = std::min(width, scratch->width), h = std::min(height, scratch->height);
  const int sw = right - left, sh = bottom - top;
  // The part of the stretched picture that fits the scratch surface, from the same source pixels.
  for (int j = 0; j < h; ++j) {
    const uint16_t* s = src->Row(static_cast<int>(top + int64_t{j} * sh / height)) + left;
    uint16_t* d = scratch->Row(j);
    for (int i = 0; i < w; ++i) d[i] = s[int64_t{i} * sw / width];
  }
  // The keyed variant here compares against the scratch surface's colour key, since the scratch is
  // the source of this blit.
  Blit(&gBackBuffer, x, y, 0, 0, 0, width, height, keying);
}

}  // namespace

namespace zoDraw {

void BltKeyed(int x, int y, int handle, int left, int top, int right, int bottom) {
  Blit(&gBackBuffer, x, y, handle, left, top, right, bottom, Keying::Keyed);
}

void BltOpaque(int x, int y, int handle, int left, int top, int right, int bottom) {
  Blit(&gBackBuffer, x, y, handle, left, top, right, bottom, Keying::Opaque);
}

void BltKeyedTo(int dstHandle, int x, int y, int handle, int left, int top, int right, int bottom) {
  Blit(ObjectSurface(dstHandle), x, y, handle, left, top, right, bottom, Keying::Keyed);
}

void BltOpaqueTo(int dstHandle, int x, int y, int handle, int left, int top, int right, int bottom) {
  Blit(ObjectSurface(dstHandle), x, y, handle, left, top, right, bottom, Keying::Opaque);
}

void BltScaled(int x, int y, int handle, int left, int top, int right, int bottom, int width, int height) {
  Scaled(x, y, handle, left, top, right, bottom, width, height, Keying::Keyed);
}

void BltScaledOpaque(int x, int y, int handle, int left, int top, int right, int bottom, int width, int height) {
  Scaled(x, y, handle, left, top, right, bottom, width, height, Keying::Opaque);
}

}  // namespace zoDraw
