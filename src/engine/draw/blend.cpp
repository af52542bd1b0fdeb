// The 50 % blend and the level blends.
#include "engine/draw/blend.h"

#include "engine/draw/blend_levels.h"
#include "engine/draw/clip.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/row_kernels.h"
#include "engine/draw/tables.h"

namespace {

// Runs a blend of two pixels' levels over every non-zero source pixel of a software blit.
template <class LevelBlend>
int RunLevelBlend(int x, int y, int handle, int left, int top, int right, int bottom, LevelBlend blend) {
  // A source pixel of 0 is skipped, so it acts as the transparent key. Both pixels are turned into
  // three channel levels through gPixelToRgb5, and the blend returns the finished 16-bit pixel.
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, [&](uint16_t* d, const uint16_t* s, int w) {
    for (int i = 0; i < w; ++i) {
      if (s[i] != 0) d[i] = blend(gPixelToRgb5[s[i]], gPixelToRgb5[d[i]]);
    }
  });
}

// Each channel's table supplies that channel's share of the result, and OR-ing the three builds
// the pixel. The darken level of a channel selects how far the fade has gone for it.
uint16_t CrossFade(const int darken[3], const uint8_t* s, const uint8_t* d) {
  return static_cast<uint16_t>(gCrossFadeTable[0][darken[0]][s[0]][d[0]] | gCrossFadeTable[1][darken[1]][s[1]][d[1]] |
                               gCrossFadeTable[2][darken[2]][s[2]][d[2]]);
}

}  // namespace

namespace zoDraw {

int BltTranslucent(int x, int y, int handle, int left, int top, int right, int bottom) {
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, TranslucentRow);
}

int BltAdditive(int x, int y, int handle, int left, int top, int right, int bottom) {
  return RunSoftwareBlit(x, y, handle, left, top, right, bottom, AdditiveRow);
}

int BltAdditiveLevel(int x, int y, float strength, int handle, int left, int top, int right, int bottom) {
  // The strength is mapped by ClampWeight to a darken of 31 down to 0. For example, strength 1
  // gives 0, strength 0 gives 31, and 0.5 gives 31 - 15.5 = 15.5, which truncates to 15.
  const int darken = static_cast<int>(31.0f - ClampWeight(strength) * 31.0f);
  return RunLevelBlend(x, y, handle, left, top, right, bottom, [darken](const uint8_t* s, const uint8_t* d) {
    return static_cast<uint16_t>(gAddTable[0][darken][s[0]][d[0]] | gAddTable[1][darken][s[1]][d[1]] |
                                 gAddTable[2][darken][s[2]][d[2]]);
  });
}

int BltSubtractive(int x, int y, int handle, int left, int top, int right, int bottom) {
  return RunLevelBlend(x, y, handle, left, top, right, bottom, [](const uint8_t* s, const uint8_t* d) {
    return static_cast<uint16_t>(gSubTable[0][d[0]][s[0]] | gSubTable[1][d[1]][s[0]] | gSubTable[2][d[2]][s[0]]);
  });
}

int BltCrossFade(int x, int y, int level, int handle, int left, int top, int right, int bottom) {
  // The same level is used for all three channels.
  return BltCrossFadeRGB(x, y, level, level, level, handle, left, top, right, bottom);
}

int BltCrossFadeRGB(int x, int y, int redLevel, int greenLevel, int blueLevel, int handle, int left, int top, int right,
                    int bottom) {
  // A level is turned into how far below kMaxLevel it lies, so the full level gives darken 0.
  const int darken[3] = {kMaxLevel - ClampLevel(redLevel), kMaxLevel - ClampLevel(greenLevel),
                         kMaxLevel - ClampLevel(blueLevel)};
  return RunLevelBlend(x, y, handle, left, top, right, bottom,
                       [&darken](const uint8_t* s, const uint8_t* d) { return CrossFade(darken, s, d); });
}

int BltCrossFadeGradient(int x, int y, int redLevel, int greenLevel, int blueLevel, int vertical, uint16_t start,
                         int step, int handle, int left, int top, int right, int bottom) {
  const SoftwareBlit blit = PrepareSoftwareBlit(x, y, handle, left, top, right, bottom);
  // When the clipped area is empty, the result from the preparation step is returned unchanged.
  if (!blit.draw) return blit.result;
  const int first[3] = {kMaxLevel - ClampLevel(redLevel), kMaxLevel - ClampLevel(greenLevel),
                        kMaxLevel - ClampLevel(blueLevel)};
  int darken[3] = {first[0], first[1], first[2]};
  GradientCounter counter{start, step};
  auto moveOn = [&darken]() {
    // Each step lowers every channel's darken by 1, stopping at 0, so darken 1 stays 0 after two
    // steps.
    for (int& l : darken) l -= l > 0 ? 1 : 0;
  };
  for (int j = 0; j < blit.height; ++j) {
    // A vertical gradient advances once per row and carries darken from row to row. A horizontal
    // one resets the counter and darken at each row start, so every row repeats the same
    // left-to-right ramp.
    if (vertical) {
      if (counter.Advance(j)) moveOn();
    } else {
      counter.counter = 0;
      for (int c = 0; c < 3; ++c) darken[c] = first[c];
    }
    const uint16_t* s = blit.SrcRow(j);
    uint16_t* d = blit.DstRow(j);
    for (int i = 0; i < blit.width; ++i) {
      if (!vertical && counter.Advance(i)) moveOn();
      if (s[i] != 0) d[i] = CrossFade(darken, gPixelToRgb5[s[i]], gPixelToRgb5[d[i]]);
    }
  }
  // Returns 1 whenever the clipped area was drawn.
  return 1;
}

}  // namespace zoDraw
