/*
 * Checks the beam family on one slot fired by the fixture owner at (200, 50), so the beam stands
 * at (236, 255). It covers which strip cell each spawn-and-draw frame shows, how the slot's
 * starting frame shifts that five-frame cycle, and the inclusive box around the beam in which a
 * spawn kills the ship.
 */
#include "enemies/families/beam_shot.h"

#include <vector>

#include "unit/enemies/families/family_fixture.h"

namespace {

BeamSlot gBeam;

constexpr BeamShotRow kBeam = {
    .record = &gBeam,
    .shooter = kFixtureShooter,
    .muzzle = {36.0f, 205.0f},
    .box = {-60.0f, 30.0f, -220.0f, 30.0f},
    .sprite = {&gFixturePicture, 90, 400, 4, SpriteBlit::Additive},
};

class BeamShotTest : public FamilyDrawTest {
 protected:
  void SetUp() override {
    FamilyDrawTest::SetUp();
    // Four cells of 90 by 400, cell k filled with k + 1.
    gFixturePicture = MakePicture(360, 400, [](int x, int) { return static_cast<uint16_t>(x / 90 + 1); });
    // Every case restarts from this slot, and its first field is the frame counter that the reset
    // cases change.
    gBeam = BeamSlot{0, -500.0f, 2550.0f, 0};
  }
  // What one frame shows at the beam's middle after the schedule's spawn and the scene's draw.
  static int Frame() {
    zoDraw::ClearRect(0, 0, 800, 600);
    SpawnBeamShot(kBeam);
    DrawBeamShot(kBeam);
    // Reads the fill value of the cell drawn there, 1 to 4, or 0 when nothing was drawn that
    // frame.
    return Back(280, 400);
  }
};

TEST_F(BeamShotTest, ASpawnEveryFrameShowsFourFramesInFiveAndTestsTheShipOnlyWhenItFires) {
  gPlayerX = 240.0f;  // inside the box of a beam at (236, 255)
  gPlayerY = 300.0f;
  std::vector<int> shown, hits;
  for (int frame = 0; frame < 10; ++frame) {
    // Revived each frame so hits records only the kill made by that frame's spawn.
    gPlayerAlive = 1;
    shown.push_back(Frame());
    hits.push_back(gPlayerAlive == 0 ? 1 : 0);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0}));
  EXPECT_EQ(hits, (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(BeamShotTest, AResetFrameDecidesHowMuchOfTheFirstBeamShows) {
  struct Case {
    int32_t frame;
    std::vector<int> shown;
  };
  // A start of 2 begins two cells in, while a start of 7 shows a blank frame first and then
  // restarts at cell one.
  const Case cases[] = {{0, {1, 2, 3, 4, 0}}, {2, {3, 4, 0, 1, 2}}, {7, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    gBeam = BeamSlot{c.frame, -500.0f, 2550.0f, 0};
    std::vector<int> shown;
    for (int frame = 0; frame < 5; ++frame) shown.push_back(Frame());
    EXPECT_EQ(shown, c.shown) << c.frame;
  }
}

TEST_F(BeamShotTest, TheBoxAroundTheBeamsUpperPart) {
  struct Case {
    float dx, dy;
    bool hit;
  };
  // The ship sits at the beam minus (dx, dy), so the box runs from -60 to 30 in x and -220 to 30
  // in y, both ends included, and a pixel past an edge misses.
  const Case cases[] = {{-60, -220, true}, {30, 30, true}, {-61, 0, false}, {0, -221, false}, {31, 0, false}};
  for (const Case& c : cases) {
    gBeam = BeamSlot{0, -500.0f, 2550.0f, 0};
    gPlayerX = 236.0f - c.dx;
    gPlayerY = 255.0f - c.dy;
    gPlayerAlive = 1;
    SpawnBeamShot(kBeam);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
  }
}

}  // namespace
