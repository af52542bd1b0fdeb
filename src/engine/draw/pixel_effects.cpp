// The effects on the back buffer: rising blurs, blurs, enlargements, the mosaic circle and grain.
#include "engine/draw/pixel_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/blit.h"
#include "engine/draw/level_parts.h"
#include "engine/draw/surface.h"
#include "engine/random.h"

namespace {

// A noise position runs through the table and, at its end, starts again somewhere in its first thousand entries.
constexpr int kNoiseRestarts = 1000;

int NextNoisePosition(int position) { return position + 1 < kNoiseEntries ? position + 1 : Rand() % kNoiseRestarts; }

// The rising blurs' state, one per function: its position in the noise table and its pixel counter.
struct RisingBlurState {
  int position = 0;
  int counter = 0;
};
RisingBlurState gBlurUpState, gBlurUpFadeState;
int gAddNoisePosition = 0, gAddNoiseRGBPosition = 0;

struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The rectangle cut to the back buffer, keeping rowsBelow more rows under it inside too. False when nothing is
// left.
bool CutToBackBuffer(int64_t x, int64_t y, int64_t width, int64_t height, int rowsBelow, Area& area) {
  if (x < 0) width += x, x = 0;
  if (y < 0) height += y, y = 0;
  width = std::min<int64_t>(width, gBackBuffer.width - x);
  height = std::min<int64_t>(height, gBackBuffer.height - rowsBelow - y);
  if (width <= 0 || height <= 0) return false;
  area = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)};
  return true;
}

int FadeOf(int flag) { return flag ? -1 : 0; }

uint16_t MeanOfFour(uint16_t left, uint16_t right, uint16_t up, uint16_t down, const LevelParts& parts) {
  const uint8_t* a = gPixelToRgb5[left];
  const uint8_t* b = gPixelToRgb5[right];
  const uint8_t* c = gPixelToRgb5[up];
  const uint8_t* d = gPixelToRgb5[down];
  return parts.Pixel((a[0] + b[0] + c[0] + d[0]) >> 2, (a[1] + b[1] + c[1] + d[1]) >> 2,
                     (a[2] + b[2] + c[2] + d[2]) >> 2);
}

int RisingBlur(RisingBlurState& state, const LevelParts& parts, int x, int y, int width, int height) {
  if (gBackBuffer.pixels.empty()) return 0;
  Area a;
  if (!CutToBackBuffer(x, y, width, height, 1, a)) return 1;
  for (int r = 1; r < a.height - 1; ++r) {
    // Row r + 1 of the area moves up into row r; the row below it is read as this call has not yet changed it.
    uint16_t* up = gBackBuffer.Row(a.y + r) + a.x;
    const uint16_t* here = gBackBuffer.Row(a.y + r + 1) + a.x;
    const uint16_t* down = gBackBuffer.Row(a.y + r + 2) + a.x;
    for (int c = 1; c < a.width - 1; ++c) {
      if (++state.counter < gNoiseTable[state.position]) {
        up[c] = MeanOfFour(here[c - 1], here[c + 1], up[c], down[c], parts);
      } else {
        up[c] = here[c];
        state.counter = 0;
        state.position = NextNoisePosition(state.position);
      }
    }
  }
  return 1;
}

int InPlaceBlur(const LevelParts& parts, int x, int y, int width, int height) {
  if (gBackBuffer.pixels.empty()) return 0;
  Area a;
  if (!CutToBackBuffer(x, y, width, height, 0, a)) return 1;
  for (int r = 1; r < a.height - 1; ++r) {
    const uint16_t* up = gBackBuffer.Row(a.y + r - 1) + a.x;
    uint16_t* here = gBackBuffer.Row(a.y + r) + a.x;
    const uint16_t* down = gBackBuffer.Row(a.y + r + 1) + a.x;
    for (int c = 1; c < a.width - 1; ++c) here[c] = MeanOfFour(here[c - 1], here[c + 1], up[c], down[c], parts);
  }
  return 1;
}

// Enlarges by factor f into object 0 and draws it back. In the sparse modes each block gets only its top-left
// `kept` by `kept` pixels.
int Zoom(int f, int x, int y, int width, int height, int mode) {
  Surface* work = zoDraw::ObjectSurface(0);
  if (!work || work->pixels.empty() || gBackBuffer.pixels.empty()) return 0;
  Area a;
  if (!CutToBackBuffer(x, y, std::min(width, work->width / f), std::min(height, work->height / f), 0, a)) return 1;
  const int kept = mode == 0 ? f : f / 2;
  for (int r = 0; r < a.height; ++r) {
    const uint16_t* src = gBackBuffer.Row(a.y + r) + a.x;
    uint16_t* first = work->Row(f * r);
    for (int c = 0; c < a.width; ++c) std::fill_n(first + f * c, kept, src[c]);
    for (int k = 1; k < kept; ++k) {
      uint16_t* row = work->Row(f * r + k);
      if (kept == f) {
        std::memcpy(row, first, sizeof(uint16_t) * static_cast<size_t>(f) * a.width);
      } else {
        for (int c = 0; c < a.width; ++c) std::copy_n(first + f * c, kept, row + f * c);
      }
    }
  }
  zoDraw::BltOpaque(a.x, a.y, 0, 0, 0, f * a.width, f * a.height);
  return 1;
}

// The largest m with m * m < d (d > 0).
int64_t LargestBelowSquare(int64_t d) {
  auto m = static_cast<int64_t>(std::sqrt(static_cast<double>(d)));
  while (m > 0 && m * m >= d) --m;
  while ((m + 1) * (m + 1) < d) ++m;
  return m;
}

int Noise(int& position, const int flags[3], int shift, int x, int y, int width, int height) {
  if (gBackBuffer.pixels.empty()) return 0;
  Area a;
  if (!CutToBackBuffer(x, y, width, height, 0, a)) return 1;
  // One set of parts for each noise value: the value shifted into 16 bits, added to the chosen levels.
  LevelParts parts[3];
  for (int q = 0; q < 3; ++q) {
    const int added = shift >= 16 ? 0 : static_cast<uint16_t>(q << std::max(shift, 0));
    const int add[3] = {flags[0] ? added : 0, flags[1] ? added : 0, flags[2] ? added : 0};
    parts[q] = LevelParts::Shifted(add);
  }
  for (int r = 0; r < a.height; ++r) {
    uint16_t* row = gBackBuffer.Row(a.y + r) + a.x;
    for (int c = 0; c < a.width; ++c) {
      const LevelParts& noise = parts[gNoiseTable[position]];
      position = NextNoisePosition(position);
      row[c] = noise.Pixel(gPixelToRgb5[row[c]]);
    }
  }
  return 1;
}

}  // namespace

namespace zoDraw {

int BlurUp(int x, int y, int width, int height) {
  return RisingBlur(gBlurUpState, LevelParts::Unchanged(), x, y, width, height);
}

int BlurUpFade(int red, int green, int blue, int x, int y, int width, int height) {
  const int fade[3] = {FadeOf(red), FadeOf(green), FadeOf(blue)};
  return RisingBlur(gBlurUpFadeState, LevelParts::Shifted(fade), x, y, width, height);
}

int Blur(int x, int y, int width, int height) { return InPlaceBlur(LevelParts::Unchanged(), x, y, width, height); }

int BlurFade(int red, int green, int blue, int x, int y, int width, int height) {
  const int fade[3] = {FadeOf(red), FadeOf(green), FadeOf(blue)};
  return InPlaceBlur(LevelParts::Shifted(fade), x, y, width, height);
}

int Zoom2x(int x, int y, int width, int height, int mode) { return Zoom(2, x, y, width, height, mode); }

int Zoom4x(int x, int y, int width, int height, int mode) { return Zoom(4, x, y, width, height, mode); }

int MosaicCircle(int centreX, int centreY, int radius, int blockSize) {
  if (gBackBuffer.pixels.empty()) return 0;
  if (blockSize < 1 || radius < 1) return 1;
  const int64_t cx = centreX, cy = centreY, r = radius, n = blockSize;
  const int64_t screenW = gBackBuffer.width, screenH = gBackBuffer.height;
  // The box around the centre, cut to the screen; blocks are laid from its top-left corner.
  const int64_t left = cx - r < 0 ? -cx : -r;
  const int64_t top = cy - r < 0 ? -cy : -r;
  const int64_t right = cx + r >= screenW ? screenW - cx : r;
  const int64_t bottom = cy + r >= screenH ? screenH - cy : r;
  for (int64_t by = top; by < bottom; by += n) {
    const uint16_t* corners = gBackBuffer.Row(static_cast<int>(cy + by));
    const int64_t lastDy = std::min(by + n, screenH - cy);
    for (int64_t dy = by; dy < lastDy; ++dy) {
      const int64_t room = r * r - dy * dy;
      if (room <= 0) continue;
      // The pixels of this row inside the circle: trunc(sqrt(dx^2 + dy^2)) < r, that is dx^2 < r^2 - dy^2.
      const int64_t span = LargestBelowSquare(room);
      uint16_t* row = gBackBuffer.Row(static_cast<int>(cy + dy));
      const int64_t firstBx = left + std::max<int64_t>(0, (-span - left) / n * n);
      for (int64_t bx = firstBx; bx < right && bx <= span; bx += n) {
        const int64_t from = std::max(bx, -span);
        const int64_t to = std::min({bx + n, screenW - cx, span + 1});
        if (from < to) std::fill(row + cx + from, row + cx + to, corners[cx + bx]);
      }
    }
  }
  return 1;
}

int AddNoise(int shift, int x, int y, int width, int height) {
  constexpr int kAll[3] = {1, 1, 1};
  return Noise(gAddNoisePosition, kAll, shift, x, y, width, height);
}

int AddNoiseRGB(int red, int green, int blue, int shift, int x, int y, int width, int height) {
  const int flags[3] = {red, green, blue};
  return Noise(gAddNoiseRGBPosition, flags, shift, x, y, width, height);
}

}  // namespace zoDraw
