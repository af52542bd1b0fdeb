// The game's one random generator. Everything random draws from it, in game order, so a seed and a
// script of inputs replay a game exactly. It is the classic 15-bit linear congruential generator.
#pragma once
#include <cstdint>

constexpr int kRandMax = 0x7FFF;

// Next number, 0 to kRandMax.
int Rand();

// Starts the sequence again from seed.
void SeedRand(uint32_t seed);

// How many numbers have been drawn since the last SeedRand (for tests that pin draw counts).
uint64_t RandDrawCount();

// Seeds from the wall clock in seconds, as the game does at start-up and before every stage; headless runs
// pin the wall clock, and with it the seed.
void SeedRandFromClock();
