// The colour fills. None is clipped to the clip rectangle.
#include <algorithm>
#include <cstring>

#include "engine/draw/blit.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/surface.h"

namespace {

void Fill(Surface* target, int64_t left, int64_t top, int64_t right, int64_t bottom, uint16_t pixel) {
  if (!target || target->pixels.empty()) return;
  if (left < 0 || top < 0 || right > target->width || bottom > target->height) return;
  if (right <= left || bottom <= top) return;
  // A pixel of two equal bytes (black above all: every clear) is a byte fill, whole rows at once where the fill
  // spans them; the library's fill is many times faster than a loop of 16-bit stores in every kind of build.
  if ((pixel >> 8) == (pixel & 0xFF)) {
    const auto byte = static_cast<unsigned char>(pixel & 0xFF);
    if (left == 0 && right == target->width) {
      std::memset(target->Row(static_cast<int>(top)), byte, static_cast<size_t>((bottom - top) * right) * 2);
      return;
    }
    for (int64_t y = top; y < bottom; ++y) {
      std::memset(target->Row(static_cast<int>(y)) + left, byte, static_cast<size_t>(right - left) * 2);
    }
    return;
  }
  for (int64_t y = top; y < bottom; ++y) {
    uint16_t* row = target->Row(static_cast<int>(y));
    std::fill(row + left, row + right, pixel);
  }
}

void FillBack(int64_t left, int64_t top, int64_t right, int64_t bottom, uint16_t pixel) {
  Fill(&gBackBuffer, left, top, right, bottom, pixel);
}

}  // namespace

namespace zoDraw {

void Clear(uint16_t pixel) { Fill(&gBackBuffer, 0, 0, gBackBuffer.width, gBackBuffer.height, pixel); }

void ClearObject(int handle) {
  if (!ObjectSurface(handle)) return;
  const SurfaceRecord& record = gObjects[handle];
  Fill(record.surface.get(), 0, 0, record.width, record.height, 0);
}

void ClearRect(int left, int top, int right, int bottom) { FillBack(left, top, right, bottom, 0); }

void FrameRect(int left, int top, int right, int bottom) {
  FillBack(left, top, right, int64_t{top} + 1, 0);
  FillBack(left, int64_t{bottom} - 1, right, bottom, 0);
  FillBack(left, top, int64_t{left} + 1, bottom, 0);
  FillBack(int64_t{right} - 1, top, right, bottom, 0);
}

void ClearWhite() { Clear(static_cast<uint16_t>(gWhitePixel)); }

void FillRectWhite(int left, int top, int right, int bottom) {
  FillBack(left, top, right, bottom, static_cast<uint16_t>(gWhitePixel));
}

void FillRect(int left, int top, int right, int bottom, uint16_t pixel) { FillBack(left, top, right, bottom, pixel); }

}  // namespace zoDraw
