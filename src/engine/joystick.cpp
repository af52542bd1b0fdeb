// zoSystem's pads: directions against the centres read at set-up, the ramped axes, button edge states and gauges.
#include "engine/joystick.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/draw/present.h"
#include "engine/system.h"

plat::PadReading gJoyInfo;
uint32_t gJoyCentreX[kJoyPads] = {0, 0}, gJoyCentreY[kJoyPads] = {0, 0};
JoyPadState gJoyPads[kJoyPads];

namespace {

// The readings: with the dead zone for positions, without it for the plain direction and the buttons.
enum class Reading { Position, Direction, Buttons };

bool ValidPad(int pad) { return pad >= 0 && pad < kJoyPads; }
bool ValidButton(int button) { return button >= 1 && button <= kJoyButtons; }

// Reads the pad into gJoyInfo; false when it does not answer.
bool Read(int pad, Reading kind) {
  if (!ValidPad(pad)) return false;
  return plat::ReadPad(pad, kind == Reading::Position, gJoyInfo);
}

bool Held(int button) {
  return button >= 1 && button <= plat::kPadMaxButtons && ((gJoyInfo.buttons >> (button - 1)) & 1) != 0;
}

void Put(int* out, int value) {
  if (out) *out = value;
}

// -1 at or below half the centre, +1 at or above one and a half times it, else 0 (integer halves).
int AxisDirection(int position, uint32_t centre) {
  const int64_t half = centre / 2;
  if (position <= half) return -1;
  if (position >= int64_t{centre} + half) return 1;
  return 0;
}

// The key edge state's rule; nothing counts while a transition, the overlay or key capture runs.
uint32_t NextEdgeState(uint32_t state, bool held) {
  if (held) {
    state = state == 0 ? 1 : 3;
  } else {
    state = (state == 1 || state == 3) ? 2 : 0;
  }
  if (gWipeCounter != 0 || gTileOverlay != 0 || gKeyCapture != 0) state = 0;
  return state;
}

// The values stay in their ranges whatever the speeds, negative ones too.
void Ramp(float& value, int direction, float speed) {
  const float step = speed * gFrameSeconds;
  if (direction != 0) {
    value += static_cast<float>(direction) * step;
  } else if (value > 0.0f) {
    value = std::max(value - step, 0.0f);
  } else if (value < 0.0f) {
    value = std::min(value + step, 0.0f);
  }
  value = std::clamp(value, -kJoyAxisLimit, kJoyAxisLimit);
}

float Fill(float gauge, bool held, float rate) {
  return held ? std::clamp(gauge + rate * gFrameSeconds, 0.0f, kJoyGaugeFull) : 0.0f;
}

// Reads the pad's buttons once and puts value(b) for each of buttons 1 to 4 (b from 0); a pad that does not
// answer gives 0 for all four and changes nothing.
template <class Value>
void EachButton(int pad, std::initializer_list<int*> out, Value value) {
  const bool answered = Read(pad, Reading::Buttons);
  int b = 0;
  for (int* o : out) Put(o, answered ? value(b++) : 0);
}

// A speed that is not a number would make every later value one.
float FiniteOrZero(float speed) { return std::isfinite(speed) ? speed : 0.0f; }

}  // namespace

void zoSystem::InitJoystick() {
  plat::RescanPads();
  ReadJoystickCentres();
  for (JoyPadState& pad : gJoyPads) pad = {};
}

void zoSystem::ReadJoystickCentres() {
  for (int pad = 0; pad < kJoyPads; ++pad) {
    const bool answered = Read(pad, Reading::Position);
    gJoyCentreX[pad] = answered ? static_cast<uint32_t>(gJoyInfo.x) : 0;
    gJoyCentreY[pad] = answered ? static_cast<uint32_t>(gJoyInfo.y) : 0;
  }
}

void zoSystem::ResetJoystick() {
  for (JoyPadState& pad : gJoyPads) {
    pad.axisX = pad.axisY = 0.0f;
    std::fill(std::begin(pad.holdGauge), std::end(pad.holdGauge), 0.0f);
  }
}

void zoSystem::SetJoystickSpeeds(int pad, float axisSpeed, float gaugeRate) {
  if (!ValidPad(pad)) return;
  gJoyPads[pad].axisSpeed = FiniteOrZero(axisSpeed);
  gJoyPads[pad].gaugeRate = FiniteOrZero(gaugeRate);
}

void zoSystem::GetJoystickCentre(int pad, int* x, int* y) {
  Put(x, ValidPad(pad) ? static_cast<int>(gJoyCentreX[pad]) : 0);
  Put(y, ValidPad(pad) ? static_cast<int>(gJoyCentreY[pad]) : 0);
}

void zoSystem::GetJoyPosition(int pad, int* x, int* y) {
  const bool answered = Read(pad, Reading::Position);
  Put(x, answered ? gJoyInfo.x : 0);
  Put(y, answered ? gJoyInfo.y : 0);
}

void zoSystem::GetJoyDirection(int pad, int* dx, int* dy) {
  const bool answered = Read(pad, Reading::Direction);
  Put(dx, answered ? AxisDirection(gJoyInfo.x, gJoyCentreX[pad]) : 0);
  Put(dy, answered ? AxisDirection(gJoyInfo.y, gJoyCentreY[pad]) : 0);
}

int zoSystem::GetJoyPadKey(int pad) {
  if (!Read(pad, Reading::Position)) return kJoyPadKeyCentre;
  // The numeric keypad's layout: 7 8 9 on top, 1 2 3 at the bottom.
  return kJoyPadKeyCentre + AxisDirection(gJoyInfo.x, gJoyCentreX[pad]) -
         3 * AxisDirection(gJoyInfo.y, gJoyCentreY[pad]);
}

void zoSystem::GetJoyAnalog(int pad, int* x, int* y) {
  if (!Read(pad, Reading::Position)) {
    Put(x, 0);
    Put(y, 0);
    return;
  }
  JoyPadState& state = gJoyPads[pad];
  Ramp(state.axisX, AxisDirection(gJoyInfo.x, gJoyCentreX[pad]), state.axisSpeed);
  Ramp(state.axisY, AxisDirection(gJoyInfo.y, gJoyCentreY[pad]), state.axisSpeed);
  Put(x, static_cast<int>(state.axisX));
  Put(y, static_cast<int>(state.axisY));
}

int zoSystem::IsJoyButtonDown(int pad, int button) { return Read(pad, Reading::Buttons) && Held(button) ? 1 : 0; }

void zoSystem::GetJoyButtons(int pad, int* b1, int* b2, int* b3, int* b4) {
  EachButton(pad, {b1, b2, b3, b4}, [](int b) { return Held(b + 1) ? 1 : 0; });
}

int zoSystem::GetJoyButtonState(int pad, int button) {
  if (!ValidButton(button) || !Read(pad, Reading::Buttons)) return 0;
  uint32_t& state = gJoyPads[pad].buttonState[button - 1];
  state = NextEdgeState(state, Held(button));
  return static_cast<int>(state);
}

void zoSystem::GetJoyButtonStates(int pad, int* s1, int* s2, int* s3, int* s4) {
  EachButton(pad, {s1, s2, s3, s4}, [pad](int b) {
    uint32_t& state = gJoyPads[pad].buttonState[b];
    state = NextEdgeState(state, Held(b + 1));
    return static_cast<int>(state);
  });
}

int zoSystem::GetJoyButtonGauge(int pad, int button) {
  if (!ValidPad(pad) || !ValidButton(button)) return 0;
  JoyPadState& state = gJoyPads[pad];
  float& gauge = state.holdGauge[button - 1];
  gauge = Fill(gauge, IsJoyButtonDown(pad, button) != 0, state.gaugeRate);
  return static_cast<int>(gauge);
}

void zoSystem::GetJoyButtonGauges(int pad, int* g1, int* g2, int* g3, int* g4) {
  EachButton(pad, {g1, g2, g3, g4}, [pad](int b) {
    JoyPadState& state = gJoyPads[pad];
    state.holdGauge[b] = Fill(state.holdGauge[b], Held(b + 1), state.gaugeRate);
    return static_cast<int>(state.holdGauge[b]);
  });
}
