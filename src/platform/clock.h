// One time source behind every time reading of the game.
// Real runs read the monotonic clock; headless runs read a virtual clock that only moves when told to
// (SleepMs, SleepUntil, WaitEventUntil, or the test hooks in headless.h), so waits finish at once.
#pragma once
#include <cstdint>

namespace plat {

// Milliseconds since an arbitrary origin; wraps at 2^32 like any 32-bit millisecond clock.
uint32_t Millis();

// High-resolution ticks of the same source as Millis; never goes backwards.
int64_t Counter();

// Ticks of Counter per second.
int64_t CounterFrequency();

// Blocks for at least ms milliseconds (virtual clock: advances it by ms).
void SleepMs(uint32_t ms);

// Returns once Counter() >= ticks: sleeps to a quarter of a millisecond before, then spins for a precise deadline.
// Virtual clock: jumps straight to ticks when it lies ahead.
void SleepUntil(int64_t ticks);

// Seconds since the Unix epoch of the wall clock (virtual clock: a fixed value tests may set).
int64_t WallSeconds();

}  // namespace plat
