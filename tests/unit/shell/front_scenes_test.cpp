// The title, the start menu and the speed select, one frame at a time.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/draw/present.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "shell/front_scenes.h"
#include "shell/scenes.h"
#include "support/shell_fixture.h"

namespace {

class FrontSceneTest : public ShellTest {
 protected:
  static bool TitleShown() { return Shows(180, 60, gImgTitlec, 0, 0, 440, 480); }
  // Runs the scene's frame, with its entry work when entering.
  static void Frame(void (*scene)(), bool entering = false, uint32_t key = 0) {
    gSceneChanged = entering ? 1 : 0;
    gKey = key;
    scene();
  }
  // The defaults that every title entry puts back, whatever the menu set.
  static void ExpectTitleOptions() {
    EXPECT_EQ(gSimpleBackdrop, 0u);
    EXPECT_EQ(gMouseControl, 0u);
    EXPECT_EQ(gKeyboardControl, 1u);
    EXPECT_EQ(gBlendEffects, 1u);
    EXPECT_EQ(gInvincible, 0u);
  }
};

// Entering resets the counter to 1. Frames 2 to kTitlePictureFrames show the picture. The next
// frame draws nothing and sets the counter to 0, and the frame after that shows the picture again.
TEST_F(FrontSceneTest, TheTitlePictureIsMissingInOneFrameOf461) {
  gTitleFrame = 300;
  Frame(SceneTitle, true);
  EXPECT_EQ(gTitleFrame, 1) << "entering starts the count again";
  for (int frame = 2; frame <= kTitlePictureFrames; ++frame) {
    Frame(SceneTitle);
    ASSERT_TRUE(TitleShown()) << frame;
  }
  Frame(SceneTitle);
  EXPECT_FALSE(AnythingIn(0, 0, 800, 600)) << "frame 461 is empty";
  EXPECT_EQ(gTitleFrame, 0);
  Frame(SceneTitle);
  EXPECT_TRUE(TitleShown());
  EXPECT_EQ(gScene, Scene::Title);
}

// Starting from options that differ from the defaults, Enter resets them along with speed, score,
// energy, bombs and modes, but keeps the high score. It then moves to the menu with a 26-step wipe
// of kind 3 and turns vsync on.
TEST_F(FrontSceneTest, EnterOnTheTitleSetsUpANewGameWithTheDefaultOptionsAndLeadsToTheMenu) {
  gMouseControl = 1;
  gKeyboardControl = 0;
  gInvincible = 1;
  gSimpleBackdrop = 1;
  gSpeedMode = 2;
  gScore = 4321;
  gHiScore = 9000;
  gGameMode = 0;
  gGameSubMode = 5;
  const uint32_t ms = plat::Millis();
  Frame(SceneTitle, true, vk::kEnter);
  EXPECT_GE(plat::Millis() - ms, kFrontSceneRestMs) << "the scene rests after its frame";
  ExpectTitleOptions();
  EXPECT_EQ(gSpeedMode, 0u);
  EXPECT_EQ(gScore, 0);
  EXPECT_EQ(gHiScore, 9000);
  EXPECT_EQ(gEnergy, 999);
  EXPECT_EQ(gBombs, 5);
  EXPECT_EQ(gGameMode, 1);
  EXPECT_EQ(gGameSubMode, 0);
  EXPECT_EQ(gScene, Scene::Menu);
  EXPECT_EQ(gWipeKind, 3);
  EXPECT_EQ(gWipeSteps, 26);
  EXPECT_EQ(gKey, 0u) << "cleared, so a held Enter starts the game once";
  EXPECT_TRUE(plat::headless::VSyncOn());
}

// M turns the mouse on and the keyboard off, and K does the reverse. O only ever sets
// invincibility: pressed twice it stays 1. Space sets the simple backdrop. Enter changes nothing
// and is not used up. SceneMenu never sets gScene here, so it stays at the fixture's Title.
TEST_F(FrontSceneTest, MenuKeysSetOptionsThatOnlyTheTitleTakesBack) {
  struct Step {
    uint32_t key;
    uint32_t mouse, keyboard, invincible, simple;
  };
  const Step steps[] = {
      {static_cast<uint32_t>(vk::Letter('M')), 1, 0, 0, 0},
      {static_cast<uint32_t>(vk::Letter('K')), 0, 1, 0, 0},
      {static_cast<uint32_t>(vk::Letter('O')), 0, 1, 1, 0},
      {static_cast<uint32_t>(vk::Letter('O')), 0, 1, 1, 0},
      {vk::kSpace, 0, 1, 1, 1},
      {static_cast<uint32_t>(vk::Letter('M')), 1, 0, 1, 1},
      {vk::kEnter, 1, 0, 1, 1},
  };
  gSpeedMode = 2;
  Frame(SceneMenu, true);
  // Entering the menu sets the speed mode to 1, even when it was 2.
  EXPECT_EQ(gSpeedMode, 1u) << "whatever the speed select chose";
  EXPECT_TRUE(Shows(180, 60, gImgLevel1, 0, 0, 440, 480));
  for (const Step& s : steps) {
    Frame(SceneMenu, false, s.key);
    EXPECT_EQ(gMouseControl, s.mouse) << s.key;
    EXPECT_EQ(gKeyboardControl, s.keyboard) << s.key;
    EXPECT_EQ(gInvincible, s.invincible) << s.key;
    EXPECT_EQ(gSimpleBackdrop, s.simple) << s.key;
    EXPECT_EQ(gKey, s.key == vk::kEnter ? s.key : 0u) << "an option key is used up";
    EXPECT_EQ(gScene, Scene::Title) << "only F1 and F2 leave";
  }
  // A title entry undoes every menu option.
  Frame(SceneTitle, true);
  ExpectTitleOptions();
}

// F1 sets difficulty 1 and F2 sets difficulty 3. Both go to stage 1 with a 26-step wipe, reset the
// score and energy, and leave the key in gKey.
TEST_F(FrontSceneTest, F1AndF2StartTheFirstStageAtTheirDifficulty) {
  for (const auto& [key, difficulty] : {std::pair{vk::Function(1), 1}, {vk::Function(2), 3}}) {
    gScene = Scene::Menu;
    gScore = 77;
    gEnergy = 3;
    Frame(SceneMenu, false, static_cast<uint32_t>(key));
    EXPECT_EQ(gDifficulty, difficulty);
    EXPECT_EQ(gScene, Scene::Stage1);
    EXPECT_EQ(gWipeSteps, 26);
    EXPECT_EQ(gScore, 0);
    EXPECT_EQ(gEnergy, 999);
    EXPECT_EQ(gKey, static_cast<uint32_t>(key)) << "F1 and F2 keep the key";
  }
}

// 400 menu entries must keep the ship on handle 12 with its file name, and must not claim any
// record past the loaded pictures.
TEST_F(FrontSceneTest, EveryVisitOfTheMenuReloadsTheShipIntoItsOwnRecord) {
  for (int visit = 0; visit < 400; ++visit) Frame(SceneMenu, true);
  EXPECT_EQ(gImgMyme1, 12);
  EXPECT_NE(zoDraw::ObjectSurface(gImgMyme1), nullptr);
  EXPECT_EQ(gObjects[gImgMyme1].name, "IMAGE/MYME1.BMP");
  // The first free record lies after the 4 leading handles, the catalogue, and the pictures loaded
  // after it.
  for (int handle = 4 + kPictureTotal + static_cast<int>(std::size(kPicturesAfterCatalogue)); handle < kObjectCount;
       ++handle) {
    ASSERT_TRUE(gObjects[handle].name.empty()) << "record " << handle << " was taken";
  }
  EXPECT_TRUE(plat::headless::Boxes().empty());
}

// F5 picks speed mode 1 and F6 mode 2. Both lead to the menu with a kind 1 wipe and keep the key.
// Enter leaves the scene where it is.
TEST_F(FrontSceneTest, TheSpeedSelectPicksTheModeAndLeadsToTheMenu) {
  for (const auto& [key, mode] : {std::pair{vk::Function(5), 1u}, {vk::Function(6), 2u}}) {
    gScene = Scene::SpeedSelect;
    gSpeedMode = 0;
    Frame(SceneSpeedSelect, false, static_cast<uint32_t>(key));
    EXPECT_TRUE(Shows(180, 60, gImgLevel0, 0, 0, 440, 480));
    EXPECT_EQ(gSpeedMode, mode);
    EXPECT_EQ(gScene, Scene::Menu);
    EXPECT_EQ(gWipeKind, 1);
    EXPECT_EQ(gKey, static_cast<uint32_t>(key));
  }
  gScene = Scene::SpeedSelect;
  Frame(SceneSpeedSelect, false, vk::kEnter);
  EXPECT_EQ(gScene, Scene::SpeedSelect);
}

}  // namespace
