// Scripted pads: each pad is absent until a test or the runner sets its position and buttons.
#include "platform/detail.h"
#include "platform/headless.h"
#include "platform/joystick.h"

namespace plat {
namespace {
struct ScriptedPad {
  bool plugged = false;
  PadReading reading;
};
ScriptedPad gScriptedPads[kPadCount];
}  // namespace

namespace detail::headless {
bool ReadPad(int pad, PadReading& reading) {
  if (!gScriptedPads[pad].plugged) return false;
  reading = gScriptedPads[pad].reading;
  return true;
}
void ResetPads() {
  for (ScriptedPad& pad : gScriptedPads) pad = {};
}
}  // namespace detail::headless

namespace headless {
void SetPad(int pad, const PadReading& reading) {
  if (pad < 0 || pad >= kPadCount) return;
  gScriptedPads[pad] = {true, reading};
}
void UnplugPad(int pad) {
  if (pad < 0 || pad >= kPadCount) return;
  gScriptedPads[pad] = {};
}
}  // namespace headless
}  // namespace plat
