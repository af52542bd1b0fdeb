/*
 * Reads a pad through the active backend (scripted pads when headless, SDL otherwise), rejecting
 * indices outside 0 to kPadCount - 1.
 */
#include "platform/joystick.h"

#include <cstdlib>

#include "platform/detail.h"

namespace plat {

void RescanPads() {
  if (detail::Headless()) return;
  detail::sdl::RescanPads();
}

bool ReadPad(int pad, bool deadZone, PadReading& reading) {
  if (pad < 0 || pad >= kPadCount) return false;
  PadReading now;
  const bool answered = detail::Headless() ? detail::headless::ReadPad(pad, now) : detail::sdl::ReadPad(pad, now);
  if (!answered) return false;
  if (deadZone) {
    // Example: x = 33767 lies 1000 from the middle 32767, under 3000, so it reads 32767.
    if (std::abs(now.x - kPadAxisMiddle) < kPadDeadZone) now.x = kPadAxisMiddle;
    if (std::abs(now.y - kPadAxisMiddle) < kPadDeadZone) now.y = kPadAxisMiddle;
  }
  // Written only on success, so a failed read leaves the caller's reading untouched.
  reading = now;
  return true;
}

}  // namespace plat
