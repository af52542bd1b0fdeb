// The frame clock and the frame gate that paces the game at 60 frames per second.
#include <algorithm>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "platform/clock.h"

int64_t gFrameRate = 0, gCounterFrequency = 0, gTicksPerFrame = 0, gCounterBase = 0, gCounterNow = 0;
uint32_t gHasPerfCounter = 0, gPreferTimeGetTime = 0, gFrameLimiter = 0, gLastGateTime = 0, gLastFrameTime = 0;
float gFrameSeconds = 0;

uint32_t NowMs() { return plat::Millis(); }

// Start-up order matters: two pi, then the start time, then the clock object.
double gTwoPi = 2 * 3.141592653589793;
uint32_t gStartTime = NowMs();
zoSystem gSystem;

// The millisecond timer is already fine-grained here, so there is no resolution to raise or restore.
zoSystem::zoSystem() {
  SetFrameRate(60);
  SetFrameLimiter(1);
}

zoSystem::~zoSystem() = default;

void RestartFrameClock() {
  gStartTime = NowMs();
  zoSystem::SetFrameRate(60);
  zoSystem::SetFrameLimiter(1);
}

int zoSystem::SetFrameRate(int32_t fps) {
  gFrameRate = static_cast<int64_t>(static_cast<uint32_t>(fps));
  gPreferTimeGetTime = 1;
  // The high-resolution counter always exists here.
  gHasPerfCounter = 1;
  gCounterFrequency = plat::CounterFrequency();
  gTicksPerFrame = gFrameRate == 0 ? 0 : gCounterFrequency / gFrameRate;
  gCounterNow = plat::Counter();
  gCounterBase = gCounterNow;
  gLastGateTime = NowMs();
  return 1;
}

void zoSystem::SetFrameLimiter(int on) {
  gFrameLimiter = static_cast<uint32_t>(on);
  zoDraw::SetVSync(on == 0 ? 1 : 0);
}

int zoSystem::FrameGate() {
  gCounterNow = plat::Counter();
  int64_t elapsed = gCounterNow - gCounterBase;
  if (elapsed < 0) {
    gCounterBase = gCounterNow;
    elapsed = 0;
  }
  if (gFrameLimiter && elapsed < gTicksPerFrame) return 0;
  gCounterBase = gCounterNow;
  const uint32_t ms = NowMs();
  gFrameSeconds = std::min(static_cast<float>(ms - gLastGateTime) / 1000.0f, kMaxFrameSeconds);
  gLastGateTime = NowMs();
  return 1;
}

int64_t zoSystem::NextGateTicks() {
  if (!gFrameLimiter) return plat::Counter();
  return gCounterBase + gTicksPerFrame;
}
