#include "platform/clock.h"

#include <sys/prctl.h>

#include <cerrno>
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

namespace {

// The frame gate never makes up a late frame, and a sleep to the deadline itself wakes late by the scheduler's
// delay: we sleep to a quarter of a millisecond before it and spin the rest. Of the ways tried (a short sleep
// then yielding for the last millisecond and a half, sleeping to the deadline, and margins of 0.1, 0.25 and
// 0.5 ms), this one kept the most frames for the least processor time.
constexpr int64_t kWakeMargin = 250000;  // nanoseconds

}  // namespace

void SleepUntil(int64_t ticks) {
  if (gVirtual) {
    if (ticks > gVirtualTicks) gVirtualTicks = ticks;
    return;
  }
  // Our own timer slack of a nanosecond: the kernel's default lets every sleep run 50 microseconds long.
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
  (void)slackSet;
  const int64_t wake = ticks - kWakeMargin;
  if (wake > Counter()) {
    const int64_t at = RealOrigin() + wake;
    const timespec ts{static_cast<time_t>(at / 1000000000), static_cast<long>(at % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
  }
  while (Counter() < ticks) {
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
