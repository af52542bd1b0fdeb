/*
 * ShowGameOver draws the prompt and pauses the stage once, when energy drops below 1.
 * TestContinueKey acts only while the prompt and pause flags are both 1 and Y is the key, and then
 * restores play.
 */
#include "player/continue_prompt.h"
#include "engine/draw/blit.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "platform/keys.h"
#include "player/ship.h"

namespace {
constexpr int kPromptX = 300, kPromptY = 250;
constexpr int kPromptWidth = 200, kPromptHeight = 100;
}  // namespace

void ShowGameOver() {
  // The prompt flag makes this run once per game over, not every paused frame.
  if (gEnergy >= 1 || gContinuePrompt != 0) return;
  zoDraw::BltKeyed(kPromptX, kPromptY, gImgContinu1, 0, 0, kPromptWidth, kPromptHeight);
  gContinuePrompt = 1;
  gPaused = 1;
  gPlayerAlive = 0;
  gPlayerVX = gPlayerVY = 0.0f;
}

void TestContinueKey(int32_t bombs) {
  if (gContinuePrompt != 1 || gPaused != 1 || gKey != static_cast<uint32_t>(vk::Letter('Y'))) return;
  gPaused = 0;
  gContinuePrompt = 0;
  gBombs = bombs;
  gEnergy = kContinueEnergy;
  gScore = 0;
  gPlayerRespawning = 1;
  gPlayerAlive = 1;
}
