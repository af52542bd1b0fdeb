#include "platform/clock.h"

#include <ctime>
#include <thread>

#include "platform/detail.h"
#include "platform/headless.h"

namespace plat {
namespace {

int64_t RealNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool gVirtual = false;
int64_t gVirtualTicks = 0;
uint32_t gMillisOffset = 0;
int64_t gWallSeconds = 946684800;  // 2000-01-01, a fixed wall clock for headless runs
// A function-local origin: the frame clock reads the time during static initialisation.
int64_t RealOrigin() {
  static const int64_t origin = RealNanos();
  return origin;
}

}  // namespace

uint32_t Millis() {
  if (gVirtual) {
    return gMillisOffset + static_cast<uint32_t>(gVirtualTicks / 1000);
  }
  return static_cast<uint32_t>((RealNanos() - RealOrigin()) / 1000000);
}

int64_t Counter() {
  if (gVirtual) return gVirtualTicks;
  return RealNanos() - RealOrigin();
}

int64_t CounterFrequency() { return gVirtual ? headless::kTicksPerSecond : 1000000000; }

void SleepMs(uint32_t ms) {
  if (gVirtual) {
    gVirtualTicks += static_cast<int64_t>(ms) * 1000;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SleepUntil(int64_t ticks) {
  if (gVirtual) {
    if (ticks > gVirtualTicks) gVirtualTicks = ticks;
    return;
  }
  // Sleep while more than a millisecond and a half remains, then spin: sleeps overshoot by up to ~1 ms.
  for (;;) {
    const int64_t left = ticks - Counter();
    if (left <= 0) return;
    if (left > 1500000) {
      std::this_thread::sleep_for(std::chrono::nanoseconds(left - 1000000));
    } else {
      std::this_thread::yield();
    }
  }
}

int64_t WallSeconds() {
  if (gVirtual) return gWallSeconds;
  return static_cast<int64_t>(std::time(nullptr));
}

namespace detail {
void UseVirtualClock(bool on) { gVirtual = on; }
bool VirtualClock() { return gVirtual; }
void VirtualAdvanceTicks(int64_t ticks) {
  if (ticks > 0) gVirtualTicks += ticks;
}
void VirtualReset() {
  gVirtualTicks = 0;
  gMillisOffset = 0;
  gWallSeconds = 946684800;
}
}  // namespace detail

namespace headless {
void SetMillisOffset(uint32_t offset) { gMillisOffset = offset; }
void AdvanceMs(uint32_t ms) { detail::VirtualAdvanceTicks(static_cast<int64_t>(ms) * 1000); }
void AdvanceTicks(int64_t ticks) { detail::VirtualAdvanceTicks(ticks); }
void SetWallSeconds(int64_t seconds) { gWallSeconds = seconds; }
}  // namespace headless

}  // namespace plat
