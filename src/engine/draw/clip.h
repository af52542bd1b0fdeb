// The clip rule that every blit taking a destination point shares, and the fitting of a clipped blit to the
// two surfaces it touches.
#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/draw/surface.h"

// A blit: the destination point (x, y) receives the top-left corner of the source rectangle; right and bottom
// are exclusive. Wide integers, so no argument of the game can overflow the arithmetic.
struct BlitRect {
  int64_t x, y, left, top, right, bottom;
  int64_t Width() const { return right - left; }
  int64_t Height() const { return bottom - top; }
};

// Cuts the destination to the clip rectangle and the source by the same amounts on the same sides. False when
// the rectangle has turned negative: nothing is drawn and no surface is looked at (the parked objects of the
// game end here after a few comparisons). An empty but not negative rectangle passes.
inline bool ClipToClipRect(BlitRect& b) {
  if (b.x + b.Width() > gClipRight) b.right = gClipRight - b.x + b.left;
  if (b.y + b.Height() > gClipBottom) b.bottom = gClipBottom - b.y + b.top;
  if (b.x < gClipLeft) {
    b.left += gClipLeft - b.x;
    b.x = gClipLeft;
  }
  if (b.y < gClipTop) {
    b.top += gClipTop - b.y;
    b.y = gClipTop;
  }
  return b.right >= b.left && b.bottom >= b.top;
}

// Whether the blit reads only inside the source and writes only inside the destination. The blitter refuses
// a whole blit that does not.
inline bool InsideSurfaces(const BlitRect& b, const Surface& src, const Surface& dst) {
  return b.left >= 0 && b.top >= 0 && b.right <= src.width && b.bottom <= src.height && b.x >= 0 && b.y >= 0 &&
         b.x + b.Width() <= dst.width && b.y + b.Height() <= dst.height;
}

// Cuts the blit further to the part that lies inside both surfaces (the software blits draw that part).
// False when nothing is left.
inline bool FitInsideSurfaces(BlitRect& b, const Surface& src, const Surface& dst) {
  // A negative edge moves up to 0, and its partner on the other surface by as much.
  auto atLeastZero = [](int64_t& edge, int64_t& partner) {
    if (edge >= 0) return;
    partner -= edge;
    edge = 0;
  };
  atLeastZero(b.left, b.x);
  atLeastZero(b.top, b.y);
  atLeastZero(b.x, b.left);
  atLeastZero(b.y, b.top);
  b.right = std::min<int64_t>({b.right, src.width, b.left + dst.width - b.x});
  b.bottom = std::min<int64_t>({b.bottom, src.height, b.top + dst.height - b.y});
  return b.right > b.left && b.bottom > b.top;
}

// A software blit ready to draw: the source surface and the rectangle cut to the clip and to both surfaces.
struct SoftwareBlit {
  int result = 1;  // what the blit returns: 1 done (also with nothing to draw), 0 no picture or back buffer
  bool draw = false;
  const Surface* src = nullptr;
  int x = 0, y = 0, left = 0, top = 0, width = 0, height = 0;

  const uint16_t* SrcRow(int j) const { return src->Row(top + j) + left; }
  uint16_t* DstRow(int j) const { return gBackBuffer.Row(y + j) + x; }
};

inline SoftwareBlit PrepareSoftwareBlit(int x, int y, int handle, int left, int top, int right, int bottom) {
  SoftwareBlit blit;
  BlitRect b{x, y, left, top, right, bottom};
  if (!ClipToClipRect(b)) return blit;
  blit.src = zoDraw::ObjectSurface(handle);
  if (!blit.src || gBackBuffer.pixels.empty()) {
    blit.result = 0;
    return blit;
  }
  if (!FitInsideSurfaces(b, *blit.src, gBackBuffer)) return blit;
  blit.draw = true;
  blit.x = static_cast<int>(b.x);
  blit.y = static_cast<int>(b.y);
  blit.left = static_cast<int>(b.left);
  blit.top = static_cast<int>(b.top);
  blit.width = static_cast<int>(b.Width());
  blit.height = static_cast<int>(b.Height());
  return blit;
}

// Runs a row kernel (dst, src, width) over every row of a software blit.
template <class RowKernel>
int RunSoftwareBlit(int x, int y, int handle, int left, int top, int right, int bottom, RowKernel&& kernel) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  if (!blit.draw) return blit.result;
  for (int j = 0; j < blit.height; ++j) kernel(blit.DstRow(j), blit.SrcRow(j), blit.width);
  return 1;
}
