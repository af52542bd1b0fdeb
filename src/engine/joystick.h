// The joystick state behind zoSystem's pad functions (declared in system.h): the centres read at set-up and,
// per pad, the ramped axis values, the button edge states and the hold gauges. Each function that advances a
// value (the ramp, an edge state, a gauge) is meant to be read once per frame.
#pragma once
#include <cstdint>

#include "platform/joystick.h"

constexpr int kJoyPads = plat::kPadCount;
constexpr int kJoyButtons = 4;  // buttons 1 to 4 keep edge states and gauges
// The ramped axis values run from -kJoyAxisLimit to kJoyAxisLimit; the gauges fill up to kJoyGaugeFull.
constexpr float kJoyAxisLimit = 100.0f;
constexpr float kJoyGaugeFull = 100.0f;
// GetJoyPadKey's answer for a centred pad or one that does not answer (the keypad's middle digit).
constexpr int kJoyPadKeyCentre = 5;

struct JoyPadState {
  float axisX = 0.0f, axisY = 0.0f;  // ramped axis values
  float axisSpeed = 0.0f;            // units per second
  float holdGauge[kJoyButtons] = {};
  float gaugeRate = 0.0f;                  // units per second
  uint32_t buttonState[kJoyButtons] = {};  // 0 up, 1 pressed, 3 held, 2 released
};

// The last reading of any pad.
extern plat::PadReading gJoyInfo;
// Each pad's position at set-up, taken as its stick's centre; 0 for a pad that did not answer.
extern uint32_t gJoyCentreX[kJoyPads], gJoyCentreY[kJoyPads];
extern JoyPadState gJoyPads[kJoyPads];
