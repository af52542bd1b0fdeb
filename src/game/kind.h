// The 44 ordinary enemy kinds, in the one order in which the player's weapons test them and every list of
// kinds is kept.
#pragma once
#include <cstdint>

// clang-format off
enum class Kind : uint8_t {
  Szak10, Szak3, Szak4, Szak1A, Szak1B, Szak6A, Szak6B, Szak6C, Szak9, Szak6D, Szak6E,
  Szak12, Szak13A, Szak13B, Szak52A, Szak52B, Szak21A, Szak21B, Szak21C, Szak22A, Szak22B, Szak22C,
  Szak30A, Szak31A, Szak32A, Szak33A, Szak30B, Szak31B, Szak32B, Szak33B, Szak40A, Szak41A, Szak40B, Szak41B,
  Szak50A, Szak51, Szak52C, Szak53A, Szak53B, Szak50B, Szak50C, Szak54A, Szak54B, Szak60,
  Count
};
// clang-format on

constexpr int kKindCount = static_cast<int>(Kind::Count);
static_assert(kKindCount == 44);

constexpr const char* kKindNames[kKindCount] = {
    "Szak10",  "Szak3",   "Szak4",   "Szak1A",  "Szak1B",  "Szak6A",  "Szak6B",  "Szak6C",  "Szak9",
    "Szak6D",  "Szak6E",  "Szak12",  "Szak13A", "Szak13B", "Szak52A", "Szak52B", "Szak21A", "Szak21B",
    "Szak21C", "Szak22A", "Szak22B", "Szak22C", "Szak30A", "Szak31A", "Szak32A", "Szak33A", "Szak30B",
    "Szak31B", "Szak32B", "Szak33B", "Szak40A", "Szak41A", "Szak40B", "Szak41B", "Szak50A", "Szak51",
    "Szak52C", "Szak53A", "Szak53B", "Szak50B", "Szak50C", "Szak54A", "Szak54B", "Szak60",
};
