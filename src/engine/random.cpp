/*
 * Each draw advances the 32-bit state by multiply and add, wrapping modulo 2^32, and returns bits
 * 16 to 30; seeding also resets the draw count.
 */
#include "engine/random.h"

#include "platform/clock.h"

namespace {
uint32_t gRandState = 1;
uint64_t gRandDraws = 0;
}  // namespace

int Rand() {
  ++gRandDraws;
  gRandState = gRandState * 214013u + 2531011u;
  return static_cast<int>((gRandState >> 16) & kRandMax);
}

void SeedRand(uint32_t seed) {
  gRandState = seed;
  gRandDraws = 0;
}

uint64_t RandDrawCount() { return gRandDraws; }

void SeedRandFromClock() { SeedRand(static_cast<uint32_t>(plat::WallSeconds())); }
