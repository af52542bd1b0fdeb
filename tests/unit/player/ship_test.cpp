// The ship: keys that act from their second frame, steering and the clamp, banking through the seven cells,
// mouse control, death with its debris rings and energy loss, the respawn, survives-hits, the continue prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "game/backdrop_records.h"
#include "platform/keys.h"
#include "player/debris.h"
#include "stages/backdrops.h"
#include "support/player_fixture.h"

namespace {

using ShipTest = PlayerTest;

TEST_F(ShipTest, AKeyActsFromItsSecondFrameAndOnlyWhileHeld) {
  Key(vk::kLeft, true);
  MovePlayer();
  EXPECT_EQ(gPlayerKeys[kKeyLeft], 1);
  EXPECT_FLOAT_EQ(gPlayerX, 370.0f);
  MovePlayer();
  EXPECT_EQ(gPlayerKeys[kKeyLeft], 3);
  EXPECT_FLOAT_EQ(gPlayerX, 370.0f - kShipSpeedMode1 * kFrame);
  Key(vk::kLeft, false);
  const float x = gPlayerX;
  MovePlayer();
  EXPECT_EQ(gPlayerKeys[kKeyLeft], 2);
  EXPECT_FLOAT_EQ(gPlayerX, x);
}

TEST_F(ShipTest, KeysReadNothingDuringATransitionOrAfterTheTimeIsOver) {
  Key(vk::kUp, true);
  gWipeCounter = 5;
  Frames(3, MovePlayer);
  EXPECT_FLOAT_EQ(gPlayerY, 520.0f);
  gWipeCounter = 0;
  gPlayTimeOver = 1;
  Frames(3, MovePlayer);
  EXPECT_FLOAT_EQ(gPlayerY, 520.0f);
  gPlayTimeOver = 0;
  Frames(2, MovePlayer);  // the key still held reads pressed first, then held
  EXPECT_FLOAT_EQ(gPlayerY, 520.0f - kShipSpeedMode1 * kFrame);
}

TEST_F(ShipTest, SpeedModesAndTheClampToTheShipsArea) {
  struct Case {
    uint32_t mode;
    float distance;  // after 10 held frames
  };
  for (const Case c : {Case{1, 10 * kShipSpeedMode1 * kFrame}, Case{2, 10 * kShipSpeedMode2 * kFrame}, Case{0, 0}}) {
    SetUp();
    gSpeedMode = c.mode;
    Key(vk::kRight, true);
    Frames(11, MovePlayer);
    EXPECT_NEAR(gPlayerX, 370.0f + c.distance, 1e-3) << "mode " << c.mode;
    Key(vk::kRight, false);
  }
  SetUp();
  Key(vk::kLeft, true);
  Key(vk::kUp, true);
  Frames(400, MovePlayer);
  EXPECT_EQ(gPlayerX, kShipLeft);
  EXPECT_EQ(gPlayerY, kShipTop);
  // Right wins over Left and Down over Up.
  Key(vk::kRight, true);
  Key(vk::kDown, true);
  Frames(400, MovePlayer);
  EXPECT_EQ(gPlayerX, kShipRight);
  EXPECT_EQ(gPlayerY, kShipBottom);
}

TEST_F(ShipTest, BankingRunsToItsExtremeAndRollsBackToLevelWhenTheShipStandsStill) {
  std::vector<int32_t> cells;
  const auto frame = [&] {
    MovePlayer();
    cells.push_back(gPlayerBankFrame);
  };
  Key(vk::kLeft, true);
  for (int i = 0; i < 6; ++i) frame();
  Key(vk::kLeft, false);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(cells, (std::vector<int32_t>{3, 3, 4, 5, 6, 6, 6, 5, 4, 3, 3}));
  EXPECT_EQ(gPlayerBankDir, 0);

  cells.clear();
  Key(vk::kRight, true);
  for (int i = 0; i < 2; ++i) frame();
  Key(vk::kRight, false);  // a bank once started runs on while the ship still moves
  Key(vk::kUp, true);
  for (int i = 0; i < 4; ++i) frame();
  Key(vk::kUp, false);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(cells, (std::vector<int32_t>{3, 3, 2, 1, 0, 0, 0, 1, 2, 3, 3}));
}

TEST_F(ShipTest, BankingSlidesTheWideStripsSidewaysAndSceneSevensBackdropDrifts) {
  struct Case {
    StripRecord* list;
    float shift;  // while Left is held
  };
  const Case cases[] = {{gStripsScene7, 50}, {gStripsWideA, 55}, {gStripsBback6s, 60}, {gStripsWideB, 65}};
  const auto shifts = [&](float direction) {
    for (const Case& c : cases) {
      for (const int i : {0, kStripCount / 2, kStripCount - 1}) {
        EXPECT_FLOAT_EQ(c.list[i].shift, direction * c.shift) << "strip " << i;
      }
    }
    EXPECT_FLOAT_EQ(gStripsBback1s[0].shift, 0.0f);  // a narrow list is never slid
  };
  LayStripLists();
  Key(vk::kLeft, true);
  Frames(2, MovePlayer);
  shifts(+1.0f);
  DrawBackdropScene7();  // drifts by its shift, once, and clears it
  for (const int i : {0, kStripCount - 1}) {
    EXPECT_FLOAT_EQ(gStripsScene7[i].x, 80.0f + 50.0f * kFrame);
    EXPECT_FLOAT_EQ(gStripsScene7[i].shift, 0.0f);
  }
  Key(vk::kRight, true);  // with both held, Right is read last
  Frames(2, MovePlayer);
  shifts(-1.0f);
  Key(vk::kLeft, false);
  Key(vk::kRight, false);
  LayStripLists();
}

TEST_F(ShipTest, UnderMouseControlTheShipHangsUnderThePointer) {
  gMouseControl = 1;
  gKeyboardControl = 0;
  gMouseX = 400;
  gMouseY = 300;
  DrawPlayer();
  EXPECT_EQ(gPlayerX, 370.0f);
  EXPECT_EQ(gPlayerY, 270.0f);
  // The keys still move it, and the clamp applies, until the next draw puts it back.
  gMouseX = 0;
  gMouseY = 0;
  DrawPlayer();
  MovePlayer();
  EXPECT_EQ(gPlayerX, kShipLeft);
  EXPECT_EQ(gPlayerY, kShipTop);
}

// A hit: 50 frames of debris, 16 energy at the 40th, then 249 frames of respawn with the pieces cleared.
TEST_F(ShipTest, AHitExplodesTheShipForFiftyFramesAndRespawnsItAfter249More) {
  gSideShots = 1;
  gPowerUpCount = 2;
  gPlayerAlive = 0;
  for (int frame = 1; frame <= kDeathFrames; ++frame) {
    DrawPlayer();
    EXPECT_EQ(gEnergy, frame < 40 ? 999 : 999 - kDeathEnergy) << frame;
    EXPECT_EQ(gPlayerAlive, frame < kDeathFrames ? 0u : 1u) << frame;
    EXPECT_EQ(gPlayerDebris[0].life, frame);
  }
  EXPECT_EQ(gPlayerRespawning, 1u);
  EXPECT_EQ(gSideShots, 0u);
  EXPECT_EQ(gPowerUpCount, 0);
  // Each ring was launched from the ship in its frame: the last ring is still in flight.
  EXPECT_EQ(gPlayerDebris[64].launched, 1u);
  EXPECT_EQ(gPlayerDebris[64].speed, 280.0f);

  for (int frame = 1; frame < kRespawnFrames; ++frame) DrawPlayer();
  EXPECT_EQ(gPlayerRespawning, 1u);
  EXPECT_EQ(gPlayerDebris[64].launched, 1u);  // the pieces rest where they stopped
  DrawPlayer();
  EXPECT_EQ(gPlayerRespawning, 0u);
  EXPECT_EQ(gRespawnTimer, 0);
  for (const DebrisPiece& piece : gPlayerDebris) {
    EXPECT_EQ(piece.x, -500.0f);
    EXPECT_EQ(piece.y, 2550.0f);
    EXPECT_EQ(piece.launched + piece.column + piece.row + piece.timer + piece.life, 0u);
  }
}

TEST_F(ShipTest, TheRingsFaceTheTopLeftCornerAndTurnInSixteenSteps) {
  gPlayerAlive = 0;
  DrawPlayer();
  const float base = std::atan(-500.0f / -350.0f) + std::numbers::pi_v<float>;
  EXPECT_FLOAT_EQ(gPlayerDebris[0].angle, base);
  EXPECT_NEAR(gPlayerDebris[4].angle - base, std::numbers::pi_v<float> / 2, 1e-5);
  EXPECT_LT(std::cos(gPlayerDebris[0].angle), 0.0f);
  EXPECT_LT(std::sin(gPlayerDebris[0].angle), 0.0f);
  EXPECT_EQ(gPlayerDebris[16].launched, 0u);  // the second ring waits for frame 10
}

TEST_F(ShipTest, APieceLeavesTheScreenOnlyPastItsEdges) {
  struct Case {
    float x, y;
    bool flies;
  };
  for (const Case c : {Case{800.0f, 300.0f, true}, Case{800.5f, 300.0f, false}, Case{300.0f, 600.0f, true},
                       Case{300.0f, 600.5f, false}, Case{-60.0f, 300.0f, true}, Case{300.0f, -60.5f, false}}) {
    ClearPlayerDebris();
    gPlayerDebris[0] = {c.x, c.y, 0.0f, 0.0f, 1, 0, 0, 0, 0};
    MovePlayerDebris();
    EXPECT_EQ(gPlayerDebris[0].launched, c.flies ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(gPlayerDebris[0].x, c.flies ? c.x : -500.0f);
  }
}

TEST_F(ShipTest, AHitDuringTheRespawnIsUndone) {
  gPlayerRespawning = 1;
  gPlayerAlive = 0;
  DrawPlayer();
  EXPECT_EQ(gPlayerAlive, 1u);
  EXPECT_EQ(gPlayerDebris[0].life, 0);
  EXPECT_EQ(gEnergy, 999);
}

TEST_F(ShipTest, TheShipThatSurvivesHitsStaysNotAliveAndLosesNothing) {
  gInvincible = 1;
  gPlayerAlive = 0;
  Frames(100, DrawPlayer);
  EXPECT_EQ(gPlayerAlive, 0u);
  EXPECT_EQ(gPlayerRespawning, 0u);
  EXPECT_EQ(gEnergy, 999);
  EXPECT_EQ(gPlayerDebris[0].life, 0);
}

TEST_F(ShipTest, EnergyBelowOneRaisesThePromptAndYContinues) {
  gEnergy = 10;
  gPlayerAlive = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    DrawPlayer();
    ShowGameOver();
    EXPECT_EQ(gContinuePrompt, frame < 40 ? 0u : 1u) << frame;
  }
  EXPECT_EQ(gEnergy, -6);
  EXPECT_EQ(gPaused, 1u);
  EXPECT_EQ(gPlayerAlive, 0u);

  gScore = 12345;
  gHiScore = 20000;
  gKey = vk::Letter('N');
  TestContinueKey(kContinueBombs);
  EXPECT_EQ(gPaused, 1u);
  gKey = vk::Letter('Y');
  TestContinueKey(kLastStageContinueBombs);
  EXPECT_EQ(gPaused, 0u);
  EXPECT_EQ(gContinuePrompt, 0u);
  EXPECT_EQ(gEnergy, 111);
  EXPECT_EQ(gBombs, 3);
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gHiScore, 20000);
  EXPECT_EQ(gPlayerAlive, 1u);
  EXPECT_EQ(gPlayerRespawning, 1u);
}

TEST_F(ShipTest, YDoesNothingWhileTheGameIsMerelyPaused) {
  gPaused = 1;
  gKey = vk::Letter('Y');
  TestContinueKey(kContinueBombs);
  EXPECT_EQ(gPaused, 1u);
  EXPECT_EQ(gEnergy, 999);
}

}  // namespace
