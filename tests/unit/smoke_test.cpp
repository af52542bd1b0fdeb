/*
 * Checks that seeding with 1 yields a fixed, known random sequence.
 */
#include <gtest/gtest.h>

#include "engine/random.h"

TEST(Random, ClassicSequence) {
  SeedRand(1);
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
}
