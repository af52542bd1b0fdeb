/*
 * Tests AddScore. Points count only in modes 1/0, 2/1 and 1/1. In every mode the total stops at
 * 999999999 and the high score follows the score, but a high score above the score stays.
 */
#include <gtest/gtest.h>

#include "game/score.h"

namespace {

TEST(AddScore, CountsOnlyInTheModesOfPlayButAlwaysCapsAndRaisesTheHighScore) {
  struct Case {
    int32_t mode, subMode;
    bool counts;
  };
  for (const Case c : {Case{1, 0, true}, {2, 1, true}, {1, 1, true}, {0, 0, false}, {3, 0, false}, {1, 2, false}}) {
    gGameMode = c.mode;
    gGameSubMode = c.subMode;
    gScore = 100;
    gHiScore = 50;
    AddScore(300);
    EXPECT_EQ(gScore, c.counts ? 400 : 100) << c.mode << c.subMode;
    EXPECT_EQ(gHiScore, gScore);
  }
  gGameMode = 1;
  gGameSubMode = 0;
  // Adding 300 to the cap minus 200 would overshoot by 100, so the score stops at the cap and the
  // high score follows it.
  gScore = kScoreCap - 200;
  gHiScore = 500;
  AddScore(300);
  EXPECT_EQ(gScore, 999999999);
  EXPECT_EQ(gHiScore, 999999999);
  gHiScore = 2000;
  gScore = 10;
  AddScore(20);
  EXPECT_EQ(gHiScore, 2000);
}

}  // namespace
