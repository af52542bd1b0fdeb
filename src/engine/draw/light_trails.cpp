// The glow: trails of light from every pixel of a picture, added to the back buffer.
#include <algorithm>

#include "engine/draw/clip.h"
#include "engine/draw/colour_filter.h"
#include "engine/draw/tables.h"

int32_t gLightTrailNoisePosition = 0;

namespace {

constexpr int kTrailSteps = 31;

// The light of one step: adds its levels to a back-buffer pixel, each held at 31.
struct Light {
  const uint16_t* add[3];  // gAddTable rows of the three levels
  void Onto(uint16_t& pixel) const {
    const uint8_t* d = gPixelToRgb5[pixel];
    pixel = static_cast<uint16_t>(add[0][d[0]] | add[1][d[1]] | add[2][d[2]]);
  }
};

// Where the trails may go: the clip rectangle, inside the back buffer.
struct TrailBounds {
  int left, top, right, bottom;
};

void SendTrails(int px, int py, int levels[3], int directions, const TrailBounds& bounds) {
  for (int k = 0; k < kTrailSteps; ++k) {
    for (int c = 0; c < 3; ++c) levels[c] -= levels[c] > 0 ? 1 : 0;
    if (levels[0] == 0 && levels[1] == 0 && levels[2] == 0) return;
    const Light light{{gAddTable[0][0][levels[0]], gAddTable[1][0][levels[1]], gAddTable[2][0][levels[2]]}};
    const int leftX = px - k, rightX = px + k;
    const bool leftIn = leftX >= bounds.left, rightIn = rightX < bounds.right;
    // One row up, one row down and the pixel's own row, each with its left, straight and right trail.
    auto row = [&](int y, int leftFlag, int straightFlag, int rightFlag) {
      uint16_t* line = gBackBuffer.Row(y);
      if ((directions & leftFlag) && leftIn) light.Onto(line[leftX]);
      if (directions & straightFlag) light.Onto(line[px]);
      if ((directions & rightFlag) && rightIn) light.Onto(line[rightX]);
    };
    if (py - (k + 1) >= bounds.top) row(py - (k + 1), zoDraw::kTrailUpLeft, zoDraw::kTrailUp, zoDraw::kTrailUpRight);
    if (py + k + 1 < bounds.bottom) {
      row(py + k + 1, zoDraw::kTrailDownLeft, zoDraw::kTrailDown, zoDraw::kTrailDownRight);
    }
    row(py, zoDraw::kTrailLeft, 0, zoDraw::kTrailRight);
  }
}

}  // namespace

namespace zoDraw {

int BltLightTrails(int x, int y, int redShift, int greenShift, int blueShift, int directions, int drawSource,
                   int handle, int left, int top, int right, int bottom) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  if (!blit.draw) return blit.result;
  const int shifts[3] = {std::clamp(redShift, 0, 31), std::clamp(greenShift, 0, 31), std::clamp(blueShift, 0, 31)};
  const TrailBounds bounds{std::max(gClipLeft, 0), std::max(gClipTop, 0), std::min(gClipRight, gBackBuffer.width),
                           std::min(gClipBottom, gBackBuffer.height)};
  for (int j = 0; j < blit.height; ++j) {
    const uint16_t* s = blit.SrcRow(j);
    for (int i = 0; i < blit.width; ++i) {
      const uint16_t p = s[i];
      if (p == 0) continue;
      if (drawSource) blit.DstRow(j)[i] = p;
      const int noise = gNoiseTable[gLightTrailNoisePosition];
      gLightTrailNoisePosition = gLightTrailNoisePosition + 1 < kNoiseEntries ? gLightTrailNoisePosition + 1 : 0;
      int levels[3];
      for (int c = 0; c < 3; ++c) levels[c] = std::max((gPixelToRgb5[p][c] >> shifts[c]) - noise, 0);
      SendTrails(blit.x + i, blit.y + j, levels, directions, bounds);
    }
  }
  return 1;
}

}  // namespace zoDraw
