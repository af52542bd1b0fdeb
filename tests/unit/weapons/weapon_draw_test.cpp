// What the shards, beams and missiles put on the back buffer: each at its truncated corner, in the speed modes
// its draw variant names.
#include "engine/random.h"
#include "game/object_reset.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "missile_sets.h"
#include "player/bomb_burst.h"
#include "player/homing_beams.h"
#include "player/ship.h"
#include "unit/draw/draw_fixture.h"

namespace {

constexpr uint16_t kSpritePixel = 0x7BEF;

class WeaponDraw : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    ResetObjectsA();
    ResetObjectsB();
    gSpeedMode = 1;
    gPlayerX = 370.0f;
    gPlayerY = 400.0f;
    zoDraw::Clear(0);
  }
};

TEST_F(WeaponDraw, ShardsAtTheirCornerAndParkedOnesNowhere) {
  gImgFbom1 = MakeFilled(80, 80, kSpritePixel);
  DrawBombShards();
  for (int y = 0; y < 600; y += 7) {
    for (int x = kFieldLeft; x < kFieldRight; x += 7) ASSERT_EQ(Back(x, y), 0) << x << "," << y;
  }
  gBombShards[3] = {300, 200, 40, 1, 0.0f};
  DrawBombShards();
  EXPECT_EQ(Back(300, 200), kSpritePixel);
  EXPECT_EQ(Back(379, 279), kSpritePixel);
  EXPECT_EQ(Back(380, 280), 0);
}

TEST_F(WeaponDraw, BeamsOnlyInFlightAndOnlyInSpeedMode1) {
  gImgVex10 = MakeFilled(20, 20, kSpritePixel);
  gHomingBeamsSzak13B[2][9] = {300.7f, 200.2f, 1, 0, 0, 0, 0, 0, 0, 0};
  gHomingBeamsSzak13B[2][10] = {400.0f, 200.0f, 0, 0, 0, 0, 0, 0, 0, 0};
  gSpeedMode = 2;
  DrawBeamOnSzak13B(0);
  EXPECT_EQ(Back(300, 200), 0);
  gSpeedMode = 1;
  DrawBeamOnSzak13B(0);
  EXPECT_NE(Back(300, 200), 0);  // added onto black
  EXPECT_EQ(Back(299, 200), 0);
  EXPECT_EQ(Back(400, 200), 0);
}

bool ShownIn(Mode mode, int speedMode) {
  return mode == Mode::Always || (mode == Mode::One && speedMode == 1) || (mode == Mode::Two && speedMode == 2);
}

// Lit pixels of the back buffer outside the rectangle (left, top)-(right, bottom).
int LitOutside(int left, int top, int right, int bottom) {
  int lit = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (x >= left && x < right && y >= top && y < bottom) continue;
      lit += Back(x, y) != 0 ? 1 : 0;
    }
  }
  return lit;
}

TEST_F(WeaponDraw, MissilesAsSpriteLightningBothOrNeitherBySet) {
  gImgFlz01_l = MakeFilled(20, 60, kSpritePixel);
  for (const MissileSetCase& c : kMissileSetCases) {
    for (int mode : {1, 2}) {
      gSpeedMode = static_cast<uint32_t>(mode);
      zoDraw::Clear(0);
      for (HomingSlot& m : c.missiles) m.active = 0;
      c.missiles[1] = {300.5f, 200.5f, 1, 0, 0, 0, 0, 0, 0, 0};
      c.markers[1] = {450, 100, 1, 0};  // the bolt runs from the ship's nose up to (479, 129), clear of the sprite
      const uint64_t draws = RandDrawCount();
      c.draw(0);
      EXPECT_EQ(Back(300, 200) == kSpritePixel, ShownIn(c.sprite, mode)) << c.name << " sprite, mode " << mode;
      EXPECT_EQ(Back(319, 259) == kSpritePixel, ShownIn(c.sprite, mode)) << c.name << " sprite, mode " << mode;
      // The lightning draws four random numbers for each missile it draws.
      EXPECT_EQ(RandDrawCount() - draws, ShownIn(c.lightning, mode) ? 4u : 0u) << c.name << " lightning, mode " << mode;
      const bool bolt = LitOutside(300, 200, 320, 260) > 0;
      const bool atSight = Back(478, 129) != 0 || Back(479, 130) != 0 || Back(480, 130) != 0;
      EXPECT_EQ(bolt, ShownIn(c.lightning, mode)) << c.name << " lightning, mode " << mode;
      EXPECT_EQ(atSight, ShownIn(c.lightning, mode)) << c.name << " lightning at the sight, mode " << mode;
    }
  }
}

}  // namespace
