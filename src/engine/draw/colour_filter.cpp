// The colour-filter blits: channel masks, brightness, darkening, the block blur and grey.
#include "engine/draw/colour_filter.h"

#include <algorithm>

#include "engine/draw/blend_levels.h"
#include "engine/draw/clip.h"
#include "engine/draw/level_parts.h"
#include "platform/window.h"

namespace {

// Channel values up to 6 bits wide (every format the display offers) are scaled through a table.
constexpr uint32_t kTabledChannelValues = 64;

// Each full-width channel scaled by its factor, truncated toward zero.
struct ChannelScale {
  // Bit position of each channel in a pixel, in red, green, blue order, copied from the display's
  // pixel format.
  uint16_t shift[3];
  // Largest value of each channel, which is also the mask applied after shifting.
  uint32_t max[3];
  float factor[3];
  // Each channel's scaled value already shifted into place. Only entries up to the smaller of max
  // and 63 are filled.
  uint16_t part[3][kTabledChannelValues];
  // False when any channel has 64 or more values. Pixel then computes every part rather than
  // reading the table.
  bool tabled;

  // The factors are held by ClampWeight. The table is built once per call, so each pixel costs
  // three reads.
  explicit ChannelScale(const float factors[3])
      : shift{gRedShift, gGreenShift, gBlueShift}, max{gRedMax, gGreenMax, gBlueMax}, part{} {
    tabled = true;
    for (int c = 0; c < 3; ++c) {
      factor[c] = ClampWeight(factors[c]);
      if (max[c] >= kTabledChannelValues) tabled = false;
      for (uint32_t v = 0; v <= std::min(max[c], kTabledChannelValues - 1); ++v) part[c][v] = Part(c, v);
    }
  }
  uint16_t Part(int c, uint32_t value) const {
    // Scales, truncates toward zero, then shifts back. Example: value 31 with factor 0.5 gives
    // 15.5, truncated to 15.
    return static_cast<uint16_t>(static_cast<uint32_t>(static_cast<float>(value) * factor[c]) << shift[c]);
  }
  uint16_t Pixel(uint16_t p) const {
    // Splits the pixel into its three channel values.
    const uint32_t v0 = (p >> shift[0]) & max[0], v1 = (p >> shift[1]) & max[1], v2 = (p >> shift[2]) & max[2];
    if (tabled) return static_cast<uint16_t>(part[0][v0] | part[1][v1] | part[2][v2]);
    return static_cast<uint16_t>(Part(0, v0) | Part(1, v1) | Part(2, v2));
  }
};

int Brightness(int x, int y, const float factors[3], int handle, int left, int top, int right, int bottom) {
  const ChannelScale scale(factors);
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [&scale](uint16_t* d, const uint16_t* s, int w) {
    for (int i = 0; i < w; ++i) {
      // A source pixel of 0 is not drawn, so the destination shows through.
      if (s[i] != 0) d[i] = scale.Pixel(s[i]);
    }
  });
}

// Draws every non-zero source pixel through the level parts.
int ThroughLevels(const LevelParts& parts, int x, int y, int handle, int left, int top, int right, int bottom) {
  // Each source pixel is turned into 5-bit levels by gPixelToRgb5, then rebuilt from the changed
  // parts.
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [&parts](uint16_t* d, const uint16_t* s, int w) {
    for (int i = 0; i < w; ++i) {
      if (s[i] != 0) d[i] = parts.Pixel(gPixelToRgb5[s[i]]);
    }
  });
}

// The block of a pixel at index i of n in a span of size: [i, i + n), moved back to end at the span's end.
void BlockSpan(int i, int n, int size, int& from, int& to) {
  // Example: i 8, n 3, size 10 gives 11 > 10, so the block is [7, 10). This needs n ≤ size, which
  // BltBlur ensures by clamping.
  from = i + n > size ? size - n : i;
  to = from + n;
}

}  // namespace

namespace zoDraw {

int BltChannelMask(int x, int y, int red, int green, int blue, int handle, int left, int top, int right, int bottom) {
  // The OR of the masks of the kept channels. With none kept, the mask is 0.
  const auto mask = static_cast<uint16_t>((red ? gChannelMasks[0] : 0) | (green ? gChannelMasks[1] : 0) |
                                          (blue ? gChannelMasks[2] : 0));
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [mask](uint16_t* d, const uint16_t* s, int w) {
    // A zero source keeps the destination. Any other source is masked, and can become 0 (black).
    for (int i = 0; i < w; ++i) d[i] = s[i] != 0 ? static_cast<uint16_t>(s[i] & mask) : d[i];
  });
}

int BltBrightness(int x, int y, float factor, int handle, int left, int top, int right, int bottom) {
  const float factors[3] = {factor, factor, factor};
  return Brightness(x, y, factors, handle, left, top, right, bottom);
}

int BltBrightnessRGB(int x, int y, float redFactor, float greenFactor, float blueFactor, int handle, int left, int top,
                     int right, int bottom) {
  const float factors[3] = {redFactor, greenFactor, blueFactor};
  return Brightness(x, y, factors, handle, left, top, right, bottom);
}

int BltDarken(int x, int y, int level, int handle, int left, int top, int right, int bottom) {
  return BltDarkenRGB(x, y, level, level, level, handle, left, top, right, bottom);
}

int BltDarkenRGB(int x, int y, int redLevel, int greenLevel, int blueLevel, int handle, int left, int top, int right,
                 int bottom) {
  // Each change is level − 31, which is never above 0. Example: level 20 gives −11, so level 25
  // becomes 14 and level 5 becomes 0.
  const int lower[3] = {ClampLevel(redLevel) - kMaxLevel, ClampLevel(greenLevel) - kMaxLevel,
                        ClampLevel(blueLevel) - kMaxLevel};
  return ThroughLevels(LevelParts::Shifted(lower), x, y, handle, left, top, right, bottom);
}

int BltBlur(int x, int y, int n, int handle, int left, int top, int right, int bottom) {
  // Returns 1 without drawing anything.
  if (n < 1) return 1;
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  // The running totals have room for one frame width, so a wider clipped rectangle is not drawn.
  if (!blit.draw || blit.width > plat::kFrameWidth) return blit.result;
  const int w = blit.width, h = blit.height;
  // The block is clamped to the clipped rectangle, so BlockSpan always fits it inside.
  const int nx = std::min(n, w), ny = std::min(n, h);
  // The block's pixel count, which divides each sum to give the mean.
  const uint32_t cells = static_cast<uint32_t>(nx) * static_cast<uint32_t>(ny);
  const LevelParts parts = LevelParts::Unchanged();
  // Per row: the levels of each column summed over the block's rows, then as running totals along the row, so a
  // block's sum is the difference of two totals.
  static uint32_t totals[3][plat::kFrameWidth + 1];
  for (int j = 0; j < h; ++j) {
    int rowFrom, rowTo;
    BlockSpan(j, ny, h, rowFrom, rowTo);
    for (int c = 0; c < 3; ++c) totals[c][0] = 0;
    for (int i = 0; i < w; ++i) {
      uint32_t column[3] = {0, 0, 0};
      // Zero pixels still count here as their gPixelToRgb5 levels, even though they are never
      // drawn.
      for (int k = rowFrom; k < rowTo; ++k) {
        const uint8_t* levels = gPixelToRgb5[blit.SrcRow(k)[i]];
        for (int c = 0; c < 3; ++c) column[c] += levels[c];
      }
      for (int c = 0; c < 3; ++c) totals[c][i + 1] = totals[c][i] + column[c];
    }
    const uint16_t* s = blit.SrcRow(j);
    uint16_t* d = blit.DstRow(j);
    for (int i = 0; i < w; ++i) {
      if (s[i] == 0) continue;
      int from, to;
      BlockSpan(i, nx, w, from, to);
      // Block sum over the difference of two totals, truncated. Example: a 2×2 block with red
      // levels 31, 31, 0, 0 gives 62 / 4 = 15.
      d[i] = parts.Pixel(static_cast<int>((totals[0][to] - totals[0][from]) / cells),
                         static_cast<int>((totals[1][to] - totals[1][from]) / cells),
                         static_cast<int>((totals[2][to] - totals[2][from]) / cells));
    }
  }
  return 1;
}

int BltGrey(int x, int y, int handle, int left, int top, int right, int bottom) {
  // One grey pixel for each possible sum of three levels, 0..93.
  uint16_t grey[3 * kMaxLevel + 1];
  for (int sum = 0; sum <= 3 * kMaxLevel; ++sum) {
    // gThirdTable maps the sum to the grey level, which is written at all three channel positions.
    const int g = gThirdTable[sum];
    grey[sum] = static_cast<uint16_t>((g << gRgb5Shifts[0]) | (g << gRgb5Shifts[1]) | (g << gRgb5Shifts[2]));
  }
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [&grey](uint16_t* d, const uint16_t* s, int w) {
    for (int i = 0; i < w; ++i) {
      if (s[i] == 0) continue;
      const uint8_t* levels = gPixelToRgb5[s[i]];
      d[i] = grey[levels[0] + levels[1] + levels[2]];
    }
  });
}

}  // namespace zoDraw
