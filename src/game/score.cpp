#include "game/score.h"

#include <algorithm>

int32_t gScore = 0, gHiScore = 0, gEnergy = 0, gBombs = 0;
int32_t gGameMode = 0, gGameSubMode = 0;

namespace {
void CapScore() {
  if (gScore > kScoreCap) gScore = kScoreCap;
  if (gScore > gHiScore) gHiScore = gScore;
}
}  // namespace

void AddScore(int32_t points) {
  const bool counts = (gGameMode == 1 || gGameMode == 2) && (gGameSubMode == 0 || gGameSubMode == 1);
  if (counts) {
    AddScoreDirect(points);
  } else {
    CapScore();
  }
}

void AddScoreDirect(int32_t points) {
  // Summed wide so that no score the game can hold overflows before the cap.
  const int64_t sum = static_cast<int64_t>(gScore) + points;
  gScore = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, kScoreCap));
  CapScore();
}
