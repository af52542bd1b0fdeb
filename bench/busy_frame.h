// What the busy-frame benchmarks of the enemy kinds share: a patterned picture for every handle they draw with,
// and pools spread over the field with a third of their slots exploding.
#pragma once
#include <cstddef>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "enemies/visitors.h"
#include "engine/draw/draw.h"
#include "engine/system.h"
#include "game/kind.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/ship_state.h"
#include "platform/platform.h"

inline void OpenBenchScreen() {
  if (zoDraw::DisplayBitsPerPixel() != 0) return;
  plat::Init(plat::Backend::Headless);
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(180, 0, 620, 600);
}

// A w by h picture with a quarter of its pixels keyed out.
inline int Picture(int w, int h) {
  const int handle = zoDraw::CreateObject(w, h, 1);
  const zoDraw::PixelView view = zoDraw::ObjectView(handle);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) view.Row(y)[x] = ((x + y) & 3) ? static_cast<uint16_t>(0x2104 + x) : 0;
  }
  return handle;
}

// Every slot alive somewhere on the field, every third one struck; n counts slots across pools.
template <typename Slot>
void Scatter(Slot& s, int& n) {
  s.x = static_cast<float>(200 + (n * 61) % 360);
  s.y = static_cast<float>(40 + (n * 43) % 400);
  s.alive = 1;
  s.hit = n % 3 == 0 ? 1 : 0;
  ++n;
}
template <typename Slot, std::size_t N>
void Scatter(Slot (&pool)[N], int& n) {
  for (Slot& s : pool) Scatter(s, n);
}

// The kinds from first to last as visitors on fresh pools, the ship in its place; each benchmarked frame spreads
// the slots of their pools again and runs one frame of every visitor.
template <typename... Pools>
void RunBusyFrames(benchmark::State& state, Kind first, Kind last, Pools&... pools) {
  ResetObjectsA();
  ResetObjectsB();
  gFrameSeconds = 1.0f / 60.0f;
  gBlendEffects = 1;
  gPlayerX = 370.0f;
  gPlayerY = 520.0f;
  for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) AddVisitor(static_cast<Kind>(k), -1);
  for (auto _ : state) {
    int n = 0;
    (Scatter(pools, n), ...);
    RunVisitors();
    benchmark::ClobberMemory();
  }
  ClearVisitors();
}
