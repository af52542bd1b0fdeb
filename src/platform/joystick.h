// Game pads, read on demand: pads 0 and 1, each with an x and a y axis and up to 32 buttons. Nothing is polled
// in the background; every reading asks the pad afresh.
#pragma once
#include <cstdint>

namespace plat {

constexpr int kPadCount = 2;
// Positions run from 0 (left, or up) to kPadAxisMax (right, or down); a stick at rest reads about the middle.
constexpr int kPadAxisMax = 65535;
constexpr int kPadAxisMiddle = kPadAxisMax / 2;
// With the dead zone, a position less than this far from the middle reads as the middle.
constexpr int kPadDeadZone = 3000;
constexpr int kPadMaxButtons = 32;

struct PadReading {
  int x = kPadAxisMiddle;
  int y = kPadAxisMiddle;
  uint32_t buttons = 0;  // button n (counted from 1) is bit n - 1
};

// Looks for pads afresh, so that a pad plugged in since the last look is found.
void RescanPads();

// The pad's position and buttons now. False, with reading unchanged, when the pad is absent, has been unplugged
// or is not pad 0 or 1. A pad plugged in again answers again.
bool ReadPad(int pad, bool deadZone, PadReading& reading);

}  // namespace plat
