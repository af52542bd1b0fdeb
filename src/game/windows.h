// The windows the stages test every frame, each on its own, so that overlapping windows act in the same frame.
// Waves and the boss's presence are open on the stage clock, the power-up capsule's windows and the time-out are
// closed on it, and the boss's attacks are inclusive on its attack counter or on its energy.
#pragma once
#include <cstdint>

// from < clock < to: a wave's window, and the boss's.
struct OpenClockWindow {
  float from, to;
  constexpr bool Holds(float clock) const { return from < clock && clock < to; }
};

// from <= clock <= to: the power-up capsule's windows.
struct ClosedClockWindow {
  float from, to;
  constexpr bool Holds(float clock) const { return from <= clock && clock <= to; }
};

// from <= counter <= to: a boss attack's window on the boss's attack counter.
struct CounterWindow {
  int32_t from, to;
  constexpr bool Holds(int32_t counter) const { return from <= counter && counter <= to; }
};

// from <= energy <= to: a boss attack's window on the boss's energy.
struct EnergyWindow {
  float from, to;
  constexpr bool Holds(float energy) const { return from <= energy && energy <= to; }
};
