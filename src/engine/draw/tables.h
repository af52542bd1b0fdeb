// The lookup tables of the software blits, filled once when the display is set up and only read afterwards.
// Levels are 5-bit (0 to 31); c is the channel (0 red, 1 green, 2 blue). The blend tables hold their results
// already shifted into the channel (<< gRgb5Shifts[c]), so three entries ORed together make a pixel.
#pragma once
#include <cstdint>

constexpr int kLevels = 32;
constexpr int kMaxLevel = 31;
constexpr int kSineEntries = 450;  // one turn and a quarter more, so the cosine of a is entry a + 90
constexpr int kSineUnit = 360;     // entries are sines times this
constexpr int kNoiseEntries = 10000;

// A pixel's red, green and blue levels.
extern uint8_t gPixelToRgb5[65536][3];
// [c][L][a][b] = (max(0, a - L) + max(0, b - (31 - L))) << shift: a fades out as b fades in.
extern uint16_t gCrossFadeTable[3][kLevels][kLevels][kLevels];
// [c][L][a][b] = min(31, max(0, a - L) + b) << shift: the saturating sum, the source darkened by L first.
extern uint16_t gAddTable[3][kLevels][kLevels][kLevels];
// [c][a][b] = max(0, a - b) << shift.
extern uint16_t gSubTable[3][kLevels][kLevels];
// [sum of three levels] = the sum / 3.
extern uint16_t gThirdTable[3 * kMaxLevel + 1];
extern uint8_t gNoiseTable[kNoiseEntries];
// Entry i: sin(i degrees) * 360, truncated toward zero (entry 30 is 179, as the double sine of 30 degrees lies
// just below one half).
extern int32_t gSinTable[kSineEntries];

// True when every pixel's level of channel c is (pixel >> gRgb5Shifts[c]) & 31, as in the 565 and 555 formats:
// the blend kernels then work on whole rows with shifts instead of table reads, with the same results.
extern bool gLevelsAtShifts;

namespace zoDraw {
void BuildSineTable();
// Fills the level tables for the current pixel format; the noise table draws its numbers from Rand().
void BuildLevelTables();
// Back to zero: the level tables exist only on a 16-bit display.
void ClearLevelTables();
}  // namespace zoDraw
