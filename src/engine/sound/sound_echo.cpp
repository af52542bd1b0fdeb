// The echo: after a play with buffer -2, the per-frame driver plays the next duplicates in turn, interval ms
// apart, each one step dB quieter than the one before, optionally wandering between left and right.
#include <algorithm>
#include <limits>

#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/system.h"

namespace zoSound {
namespace {

constexpr int kNextDuplicateOnly = -2;
constexpr int kNoNewEcho = -3;
// The sweep stays within this many hundreds of pan units either side.
constexpr float kSweepLimit = 30.0f;

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void Sweep(SoundObject& object, int handle, int sweep) {
  object.echoPan += static_cast<float>(object.echoPanDirection) * gFrameSeconds * 100.0f * static_cast<float>(sweep);
  if (object.echoPan < -kSweepLimit) {
    object.echoPan = -kSweepLimit;
    object.echoPanDirection = -object.echoPanDirection;
  } else if (object.echoPan > kSweepLimit) {
    object.echoPan = kSweepLimit;
    object.echoPanDirection = -object.echoPanDirection;
  }
  SetPan(handle, static_cast<int>(object.echoPan), kNextDuplicateOnly);
}

void RunEcho(int handle, int interval, int count, int step, const int* sweep) {
  if (!gSoundAvailable || count < 1) return;
  SoundObject* object = Object(handle);
  if (!object || object->echo < 1) return;
  object->echoTimer += gFrameSeconds * 1000.0f;
  if (object->echoTimer < static_cast<float>(interval)) return;
  object->echoTimer = 0.0f;
  if (sweep) Sweep(*object, handle, *sweep);
  SetVolume(handle, ClampToInt(-static_cast<int64_t>(object->echo) * step), kNextDuplicateOnly);
  if (object->echoLoop) {
    PlayLoop(handle, kNoNewEcho);
  } else {
    Play(handle, kNoNewEcho);
  }
  object->echo += 1;
  if (object->echo > count) object->echo = 0;
}

}  // namespace

void UpdateEcho(int handle, int interval, int count, int step) { RunEcho(handle, interval, count, step, nullptr); }

void UpdateEchoSweep(int handle, int interval, int count, int step, int sweep) {
  RunEcho(handle, interval, count, step, &sweep);
}

}  // namespace zoSound
