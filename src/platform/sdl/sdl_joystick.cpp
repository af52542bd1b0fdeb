// Pads through SDL's joystick interface: the first two joysticks SDL knows, their first two axes and buttons.
#include <SDL.h>

#include <algorithm>

#include "platform/detail.h"
#include "platform/joystick.h"

namespace plat::detail::sdl {
namespace {

SDL_Joystick* gPads[kPadCount] = {nullptr, nullptr};

// The joystick subsystem is opened on first use, apart from the window's video and events. The pads are read
// whether or not the window has the focus, as the game's pads always were.
bool JoysticksUp() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK)) return true;
  // Everything opened before (if SDL was shut down since) went with it.
  std::fill(std::begin(gPads), std::end(gPads), nullptr);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

void Close(int pad) {
  if (gPads[pad]) SDL_JoystickClose(gPads[pad]);
  gPads[pad] = nullptr;
}

void Open(int pad) {
  Close(pad);
  if (pad < SDL_NumJoysticks()) gPads[pad] = SDL_JoystickOpen(pad);
}

// SDL's axis value (-32768 .. 32767) as a pad position (0 .. 65535).
int Position(SDL_Joystick* joystick, int axis) {
  if (axis >= SDL_JoystickNumAxes(joystick)) return kPadAxisMiddle;
  return SDL_JoystickGetAxis(joystick, axis) - SDL_JOYSTICK_AXIS_MIN;
}

}  // namespace

void RescanPads() {
  if (!JoysticksUp()) return;
  SDL_JoystickUpdate();
  for (int pad = 0; pad < kPadCount; ++pad) Open(pad);
}

bool ReadPad(int pad, PadReading& reading) {
  if (!JoysticksUp()) return false;
  SDL_JoystickUpdate();
  if (!gPads[pad] || !SDL_JoystickGetAttached(gPads[pad])) Open(pad);
  SDL_Joystick* joystick = gPads[pad];
  if (!joystick || !SDL_JoystickGetAttached(joystick)) return false;
  reading.x = Position(joystick, 0);
  reading.y = Position(joystick, 1);
  reading.buttons = 0;
  const int buttons = std::min(SDL_JoystickNumButtons(joystick), kPadMaxButtons);
  for (int b = 0; b < buttons; ++b) {
    if (SDL_JoystickGetButton(joystick, b)) reading.buttons |= uint32_t{1} << b;
  }
  return true;
}

}  // namespace plat::detail::sdl
