// The weighted blends: each full-width channel mixed in floating point.
#include "engine/draw/blend.h"
#include "engine/draw/blend_levels.h"
#include "engine/draw/clip.h"
#include "engine/draw/pixel_format.h"

namespace {

// Source weights w and destination weights k (= 1 - w, as a 32-bit float) per channel.
struct Weights {
  float source[3];
  float destination[3];
};

Weights WeightsOf(float red, float green, float blue) {
  Weights weights{{ClampWeight(red), ClampWeight(green), ClampWeight(blue)}, {}};
  for (int c = 0; c < 3; ++c) weights.destination[c] = 1.0f - weights.source[c];
  return weights;
}

// Each channel is cut out at full width by the global shift and maximum, mixed in float and
// truncated on conversion: source 31 and destination 0 at weight 0.5 give 15.5, stored as 15.
uint16_t Mix(uint16_t s, uint16_t d, const Weights& weights) {
  const uint32_t maxima[3] = {gRedMax, gGreenMax, gBlueMax};
  const int shifts[3] = {gRedShift, gGreenShift, gBlueShift};
  uint32_t pixel = 0;
  for (int c = 0; c < 3; ++c) {
    const float sc = static_cast<float>((s >> shifts[c]) & maxima[c]);
    const float dc = static_cast<float>((d >> shifts[c]) & maxima[c]);
    const float mixed = sc * weights.source[c] + dc * weights.destination[c];
    pixel |= static_cast<uint32_t>(mixed) << shifts[c];
  }
  return static_cast<uint16_t>(pixel);
}

}  // namespace

namespace zoDraw {

int BltAlpha(int x, int y, float weight, int handle, int left, int top, int right, int bottom) {
  return BltAlphaRGB(x, y, weight, weight, weight, handle, left, top, right, bottom);
}

int BltAlphaRGB(int x, int y, float redWeight, float greenWeight, float blueWeight, int handle, int left, int top,
                int right, int bottom) {
  const Weights weights = WeightsOf(redWeight, greenWeight, blueWeight);
  // Runs once per row of the fitted blit; a zero source pixel keeps the destination.
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [&weights](uint16_t* d, const uint16_t* s, int w) {
    for (int i = 0; i < w; ++i) {
      if (s[i] != 0) d[i] = Mix(s[i], d[i], weights);
    }
  });
}

int BltAlphaGradient(int x, int y, float redWeight, float greenWeight, float blueWeight, int vertical, uint16_t start,
                     int step, int handle, int left, int top, int right, int bottom) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  if (!blit.draw) return blit.result;
  // Here the source's share is always taken as 1 - the destination's.
  Weights first = WeightsOf(redWeight, greenWeight, blueWeight);
  for (int c = 0; c < 3; ++c) first.source[c] = 1.0f - first.destination[c];
  Weights weights = first;
  // With start 10 and step 4 the counter first moves the blend on at index 14, then at 18, 22 and
  // so on.
  GradientCounter counter{start, step};
  // The destination's share falls by 1/32 a step, down to nothing.
  auto moveOn = [&weights]() {
    for (int c = 0; c < 3; ++c) {
      float& k = weights.destination[c];
      // From a destination share of 1 it reaches 0 after 32 steps, and the source's share then
      // stays at 1.
      k -= 0.03125f;
      if (k < 0.0f) k = 0.0f;
      weights.source[c] = 1.0f - k;
    }
  };
  for (int j = 0; j < blit.height; ++j) {
    // Vertical: the rows step and every pixel of a row shares the weights. Otherwise the counter
    // and weights start over on each row, so every row carries the same gradient.
    if (vertical) {
      if (counter.Advance(j)) moveOn();
    } else {
      counter.counter = 0;
      weights = first;
    }
    const uint16_t* s = blit.SrcRow(j);
    uint16_t* d = blit.DstRow(j);
    for (int i = 0; i < blit.width; ++i) {
      if (!vertical && counter.Advance(i)) moveOn();
      if (s[i] != 0) d[i] = Mix(s[i], d[i], weights);
    }
  }
  return 1;
}

}  // namespace zoDraw
