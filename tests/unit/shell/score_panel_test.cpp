// The score panel draws each number digit by digit from its sheet; the tests read the digits back off the back
// buffer.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/surface.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "game/score_panel.h"
#include "support/shell_fixture.h"

namespace {

class ScorePanelTest : public ShellTest {
 protected:
  // The large digits in the nine cells of the score, '-' where none of them shows.
  static std::string ScoreShown() {
    std::string shown;
    for (int i = 0; i < 9; ++i) shown += DigitAt(180 + 20 * i, 0, gImgSuji09, 0, 20, 0, 20, 25);
    return shown;
  }
  // The small digits of `count` cells from x, 10 pixels apart.
  static std::string SmallShown(int x, int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) shown += DigitAt(x + 10 * i, 6, gImgMymy, 8, 7, 70, 7, 10);
    return shown;
  }
  static char DigitAt(int x, int y, int sheet, int left, int pitch, int top, int w, int h) {
    for (int d = 0; d <= 9; ++d) {
      if (ShowsAlone(x, y, sheet, left + pitch * d, top, left + pitch * d + w, top + h))
        return static_cast<char>('0' + d);
    }
    return '-';
  }
  static void Draw() {
    zoDraw::Clear();
    DrawScorePanel();
  }
};

TEST_F(ScorePanelTest, EveryNumberIsZeroPaddedInItsCells) {
  gScore = 123;
  gHiScore = 500;
  gEnergy = 999;
  gBombs = 5;
  Draw();
  EXPECT_EQ(ScoreShown(), "000000123");
  EXPECT_EQ(SmallShown(380, 9), "000000500");
  EXPECT_EQ(SmallShown(520, 3), "999");
  EXPECT_EQ(SmallShown(600, 2), "05");
  EXPECT_TRUE(Shows(570, 6, gImgMymy, 170, 70, 194, 80)) << "bombs label";
  EXPECT_TRUE(Shows(490, 6, gImgMymy, 200, 70, 224, 80)) << "energy label";
}

TEST_F(ScorePanelTest, LongNumbersShowTheirLeadingDigitsAndNegativeOnesNothing) {
  struct Case {
    int32_t energy, bombs;
    const char* energyShown;
    const char* bombsShown;
  };
  for (const Case c : {Case{1000, 100, "100", "10"}, {-1, -1, "---", "--"}, {0, 0, "000", "00"}}) {
    gScore = kScoreCap;
    gEnergy = c.energy;
    gBombs = c.bombs;
    Draw();
    EXPECT_EQ(ScoreShown(), "999999999");
    EXPECT_EQ(SmallShown(520, 3), c.energyShown) << c.energy;
    EXPECT_EQ(SmallShown(600, 2), c.bombsShown) << c.bombs;
  }
}

}  // namespace
