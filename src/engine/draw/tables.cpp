/*
 * Builds the lookup tables that the software blits read. The pixel-to-level table comes first,
 * from the current format's channel maxima and shifts. The per-channel cross-fade, additive and
 * subtractive tables, the divide-by-three table and the noise follow, and last comes the test of
 * whether levels sit at plain shifts. BuildLevelTables reads the pixel format's values, so they
 * must be set before it runs. ClearLevelTables zeroes every level table and turns the shift
 * shortcut off; the sine table is built separately and left alone.
 */
#include "engine/draw/tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/draw/pixel_format.h"
#include "engine/random.h"

uint8_t gPixelToRgb5[65536][3];
uint16_t gCrossFadeTable[3][kLevels][kLevels][kLevels];
uint16_t gAddTable[3][kLevels][kLevels][kLevels];
uint16_t gSubTable[3][kLevels][kLevels];
uint16_t gThirdTable[3 * kMaxLevel + 1];
uint8_t gNoiseTable[kNoiseEntries];
int32_t gSinTable[kSineEntries];
bool gLevelsAtShifts = false;

namespace {

void BuildPixelToRgb5() {
  std::memset(gPixelToRgb5, 0, sizeof(gPixelToRgb5));
  const uint32_t counts[3] = {gRedMax + 1, gGreenMax + 1, gBlueMax + 1};
  // A 64-value (6-bit) channel is halved to five bits, so green 63 becomes 31; other channels keep
  // their values.
  auto level = [](uint32_t value, uint32_t count) { return static_cast<uint8_t>(count == 64 ? value >> 1 : value); };
  for (uint32_t r = 0; r < counts[0]; ++r) {
    for (uint32_t g = 0; g < counts[1]; ++g) {
      for (uint32_t b = 0; b < counts[2]; ++b) {
        // Blue is taken at bit 0, as in every format the display offers.
        const uint32_t index = (r << gRedShift) + (g << gGreenShift) + b;
        // Skips indexes that fall outside the 16-bit table.
        if (index >= 65536) continue;
        gPixelToRgb5[index][0] = level(r, counts[0]);
        gPixelToRgb5[index][1] = level(g, counts[1]);
        gPixelToRgb5[index][2] = level(b, counts[2]);
      }
    }
  }
}

bool LevelsAtShifts() {
  for (uint32_t p = 0; p < 65536; ++p) {
    if (p & ~gWhitePixel) continue;  // no pixel of the format has bits outside the channels
    for (int c = 0; c < 3; ++c) {
      // In 565, pixel 0x07E0 (green 63) gives (0x07E0 >> 6) & 31 = 31, which matches the table's
      // 63 >> 1.
      if (gPixelToRgb5[p][c] != ((p >> gRgb5Shifts[c]) & kMaxLevel)) return false;
    }
  }
  return true;
}

}  // namespace

namespace zoDraw {

void BuildSineTable() {
  for (int i = 0; i < kSineEntries; ++i) {
    // Degrees to radians; entries 360 to 449 repeat the sines of 0 to 89 degrees.
    const double angle = 2 * 3.141592653589793 * i / 360.0;
    gSinTable[i] = static_cast<int32_t>(std::sin(angle) * kSineUnit);
  }
}

void BuildLevelTables() {
  BuildPixelToRgb5();
  for (int c = 0; c < 3; ++c) {
    const int shift = gRgb5Shifts[c];
    for (int l = 0; l < kLevels; ++l) {
      for (int a = 0; a < kLevels; ++a) {
        for (int b = 0; b < kLevels; ++b) {
          // With l = 10, a = 20, b = 25: fade = 10 + max(0, 25 - 21) = 14, and sum = min(31, 10 +
          // 25) = 31.
          const int fade = std::max(0, a - l) + std::max(0, b - (kMaxLevel - l));
          const int sum = std::min(kMaxLevel, std::max(0, a - l) + b);
          gCrossFadeTable[c][l][a][b] = static_cast<uint16_t>(fade << shift);
          gAddTable[c][l][a][b] = static_cast<uint16_t>(sum << shift);
        }
      }
    }
    for (int a = 0; a < kLevels; ++a) {
      for (int b = 0; b < kLevels; ++b) gSubTable[c][a][b] = static_cast<uint16_t>(std::max(0, a - b) << shift);
    }
  }
  // A sum of 92 (31 + 31 + 30) gives 30.
  for (int sum = 0; sum <= 3 * kMaxLevel; ++sum) gThirdTable[sum] = static_cast<uint16_t>(sum / 3);
  // Each noise entry is 0, 1 or 2.
  for (uint8_t& noise : gNoiseTable) noise = static_cast<uint8_t>(Rand() % 3);
  // Must follow BuildPixelToRgb5, since the test reads the table it filled.
  gLevelsAtShifts = LevelsAtShifts();
}

void ClearLevelTables() {
  std::memset(gPixelToRgb5, 0, sizeof(gPixelToRgb5));
  std::memset(gCrossFadeTable, 0, sizeof(gCrossFadeTable));
  std::memset(gAddTable, 0, sizeof(gAddTable));
  std::memset(gSubTable, 0, sizeof(gSubTable));
  std::memset(gThirdTable, 0, sizeof(gThirdTable));
  std::memset(gNoiseTable, 0, sizeof(gNoiseTable));
  gLevelsAtShifts = false;
}

}  // namespace zoDraw
