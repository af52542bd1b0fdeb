// The ending: what each stretch of its clock shows, and its one way out.
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/sound/sound.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "platform/keys.h"
#include "player/ship.h"
#include "shell/ending.h"
#include "shell/scenes.h"
#include "support/shell_fixture.h"

namespace {

// Puts the game in the ending with the ship alive and level at 370,400. The stage frame is 5,
// unlike the 0 that the entering test uses.
class EndingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    gScene = Scene::Ending;
    gStageFrame = 5;
    gScore = 0;
    gPlayerX = 370.0f;
    gPlayerY = 400.0f;
    gPlayerBankFrame = 3;
    gPlayerBankDir = 0;
    gPlayerAlive = 1;
    gPlayerRespawning = 0;
  }
  // One frame with the clock standing at `clock`.
  static void FrameAt(float clock, uint32_t key = 0) {
    // A frame length of 0 keeps the clock at `clock` for the whole frame.
    gFrameSeconds = 0.0f;
    gStageClock = clock;
    gKey = key;
    SceneEnding();
  }
  // Each helper reports whether the given source rectangle of one picture was drawn at the given
  // screen spot.
  static bool FirstPicture() { return Shows(250, 100, gImgMygoodn, 0, 0, 300, 100); }
  static bool SecondPicture() { return Shows(220, 60, gImgZtcg1, 0, 0, 360, 480); }
  static bool ScoreDigits() { return Shows(180, 0, gImgSuji09, 0, 0, 20, 25); }
  static bool Ship() { return Shows(370, 400, gImgMyme1, 180, 0, 240, 70); }
  // Lines 2 to 7, below the first picture.
  static bool Credits() { return AnythingIn(280, 200, 620, 320); }
};

TEST_F(EndingTest, EachStretchOfTheClockShowsItsPart) {
  struct Case {
    float clock;
    bool first, credits, shipAndScore, second;
  };
  // The first picture shows up to 300 and the credits from 301. The ship and score last until 600,
  // and the second picture shows from 600 on. At 300.5 only the ship and score show; at exactly
  // 600 the score and the second picture show together.
  const Case cases[] = {
      {0, true, false, true, false},       {300, true, false, true, false},   {300.5f, false, false, true, false},
      {301, false, true, true, false},     {450, false, true, true, false},   {600, false, false, true, true},
      {600.5f, false, false, false, true}, {1000, false, false, false, true},
  };
  for (const Case& c : cases) {
    FrameAt(c.clock);
    EXPECT_EQ(FirstPicture(), c.first) << c.clock;
    EXPECT_EQ(ScoreDigits(), c.shipAndScore) << c.clock;
    if (!c.second) {
      EXPECT_EQ(Ship(), c.shipAndScore) << c.clock;
    }
    EXPECT_EQ(SecondPicture(), c.second) << c.clock;
    // The second picture lies over the credits' rows.
    if (!c.second) {
      EXPECT_EQ(Credits(), c.credits) << c.clock;
    }
    EXPECT_EQ(gScene, Scene::Ending) << "at 1000 the ending still runs";
  }
}

// On entry the old clock of 800 is dropped: with a 0.5 s frame the clock reads 9. Entry also sets
// the label height to 30, moves the stage frame to 1 and opens the song.
TEST_F(EndingTest, EnteringStartsTheClockAndTheSong) {
  gStageFrame = 0;
  gStageClock = 800;
  gSceneChanged = 1;
  gFrameSeconds = 0.5f;
  SceneEnding();
  EXPECT_EQ(gStageClock, 9.0f);
  EXPECT_EQ(gOverLabelHeight, 30.0f);
  EXPECT_EQ(gStageFrame, 1);
  EXPECT_EQ(gMidiOpen, 1u);
}

// Three ways out: the clock just past 1000, or Space early or late. Each goes to the title with a
// 60-step wipe of kind 3, resets the score to 0 and energy to 999, keeps the high score and the
// key, and closes the song.
TEST_F(EndingTest, TheClockPastItsEndOrSpaceLeadsToTheTitleWithANewGame) {
  struct Case {
    float clock;
    uint32_t key;
  };
  for (const Case c : {Case{1000.5f, 0}, {0, vk::kSpace}, {1200, vk::kSpace}}) {
    gScene = Scene::Ending;
    gScore = 5000;
    gHiScore = 6000;
    gEnergy = 12;
    FrameAt(c.clock, c.key);
    EXPECT_EQ(gScene, Scene::Title) << c.clock;
    EXPECT_EQ(gWipeSteps, 60);
    EXPECT_EQ(gWipeKind, 3);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gHiScore, 6000);
    EXPECT_EQ(gEnergy, 999);
    EXPECT_EQ(gKey, c.key) << "Space stays";
    EXPECT_EQ(gMidiOpen, 0u);
  }
}

}  // namespace
