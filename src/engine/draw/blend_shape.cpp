// The blends that look beyond one pixel: edge smoothing, the mirroring copy and the blended rectangle.
#include <algorithm>

#include "engine/draw/blend.h"
#include "engine/draw/clip.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/tables.h"

namespace zoDraw {

// Each non-zero source pixel's three gPixelToRgb5 entries are summed with those of the destination
// under every side neighbour (left, right, above, below) whose source pixel is 0, and the averages
// are written back. Neighbours outside the fitted rectangle are never looked at, so a pixel on its
// border only sees neighbours inside it.
int BltSmoothEdges(int x, int y, int handle, int left, int top, int right, int bottom) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  if (!blit.draw) return blit.result;
  const int w = blit.width, h = blit.height;
  for (int j = 0; j < h; ++j) {
    const uint16_t* s = blit.SrcRow(j);
    uint16_t* d = blit.DstRow(j);
    for (int i = 0; i < w; ++i) {
      if (s[i] == 0) continue;
      int sum[3] = {gPixelToRgb5[s[i]][0], gPixelToRgb5[s[i]][1], gPixelToRgb5[s[i]][2]};
      int count = 1;
      // Beside a transparent neighbour the background shows; it is never drawn over by this blit.
      auto take = [&](const uint16_t* srcPixel, const uint16_t* dstPixel) {
        if (*srcPixel != 0) return;
        for (int c = 0; c < 3; ++c) sum[c] += gPixelToRgb5[*dstPixel][c];
        ++count;
      };
      if (i > 0) take(s + i - 1, d + i - 1);
      if (i < w - 1) take(s + i + 1, d + i + 1);
      if (j > 0) take(blit.SrcRow(j - 1) + i, blit.DstRow(j - 1) + i);
      if (j < h - 1) take(blit.SrcRow(j + 1) + i, blit.DstRow(j + 1) + i);
      // No transparent neighbour: the pixel lies inside the shape and is copied unchanged.
      if (count == 1) {
        d[i] = s[i];
        continue;
      }
      uint32_t pixel = 0;
      // Each average truncates: a level of 20 beside backgrounds of 10 and 11 gives (20 + 10 + 11)
      // / 3 = 13, then goes back into place by gRgb5Shifts.
      for (int c = 0; c < 3; ++c) pixel |= static_cast<uint32_t>(sum[c] / count) << gRgb5Shifts[c];
      d[i] = static_cast<uint16_t>(pixel);
    }
  }
  return 1;
}

// The clip only takes destination pixels away; it never changes which source pixel lands on one that is left.
int BltFlip(int x, int y, int mode, int handle, int left, int top, int right, int bottom) {
  // The clip only fixes the destination window; each source pixel is worked out again from the
  // unclipped left, top, right and bottom.
  BlitRect clipped{x, y, left, top, right, bottom};
  if (!ClipToClipRect(clipped)) return 1;
  const Surface* src = ObjectSurface(handle);
  if (!src || gBackBuffer.pixels.empty()) return 0;
  // An unknown mode draws nothing yet still returns 1.
  if (mode < 0 || mode > 3) return 1;
  const bool mirrorX = mode & 1, mirrorY = mode & 2;
  // Destination window: the clipped rectangle, inside the back buffer.
  const int64_t x0 = std::max<int64_t>(clipped.x, 0), y0 = std::max<int64_t>(clipped.y, 0);
  const int64_t x1 = std::min<int64_t>(clipped.x + clipped.Width(), gBackBuffer.width);
  const int64_t y1 = std::min<int64_t>(clipped.y + clipped.Height(), gBackBuffer.height);
  for (int64_t dy = y0; dy < y1; ++dy) {
    const int64_t j = dy - y;
    // Rows count from the original y: with top 10 and bottom 20, the first destination row takes
    // source row 19 when mirrored and row 10 when not.
    const int64_t sy = mirrorY ? bottom - 1 - j : top + j;
    // A source row or column outside the picture is skipped alone; the blit is not refused.
    if (sy < 0 || sy >= src->height) continue;
    const uint16_t* s = src->Row(static_cast<int>(sy));
    uint16_t* d = gBackBuffer.Row(static_cast<int>(dy));
    for (int64_t dx = x0; dx < x1; ++dx) {
      const int64_t i = dx - x;
      const int64_t sx = mirrorX ? right - 1 - i : left + i;
      if (sx < 0 || sx >= src->width) continue;
      // Only pixel value 0 is left out; the picture's colour key plays no part.
      if (s[sx] != 0) d[dx] = s[sx];
    }
  }
  return 1;
}

int BlendRect(int left, int top, int right, int bottom, uint16_t colour) {
  right = std::min(right, gClipRight);
  bottom = std::min(bottom, gClipBottom);
  left = std::max(left, gClipLeft);
  top = std::max(top, gClipTop);
  // An inverted rectangle returns 1 before the back buffer is looked at; equal edges pass and draw
  // nothing.
  if (right < left || bottom < top) return 1;
  if (gBackBuffer.pixels.empty()) return 0;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, gBackBuffer.width);
  bottom = std::min(bottom, gBackBuffer.height);
  // The shift and mask halve every channel of a pixel in one step, and the colour's half is taken
  // once for the whole rectangle.
  const uint16_t mask = static_cast<uint16_t>(gHalfMask);
  const uint16_t half = static_cast<uint16_t>((colour >> 1) & mask);
  for (int y = top; y < bottom; ++y) {
    uint16_t* d = gBackBuffer.Row(y);
    for (int x = left; x < right; ++x) d[x] = static_cast<uint16_t>(((d[x] >> 1) & mask) + half);
  }
  return 1;
}

}  // namespace zoDraw
