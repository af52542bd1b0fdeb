// Aimed bullets: each shooter slot sends one bullet at where the ship is, at a speed drawn for each bullet; the
// heading is fixed at the fire and the picture turns with it.
#include <cmath>

#include "enemies/families/aimed_shot.h"
#include "enemies/small_kinds.h"
#include "game/picture_catalogue.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

BulletSlot60 gAimedBullet[1];
int32_t gAimedStrip;
// The formations' form: aimed 22 into the ship, gone 16 past the left or top edge or beyond x 620, drawn from an
// animated strip of 24 cells.
// clang-format off
constexpr BulletGroup<BulletSlot60> kFormationGroup = {
    PoolOf(gAimedBullet), RecordOf<gTestShooter>(), {42, 50}, {&gAimedStrip, {0, 0, 16, 16}}, {14, 30, 24, 30},
    {16, 620}, true};
// clang-format on
constexpr AimedShotRow<BulletSlot60> kFormationForm = {kFormationGroup, 22.0f, {210, 100}, AimedDraw::Animated, 24};

class AimedShotTest : public EnemyTest {
 protected:
  // Diver slot 2 with its muzzle at (400, 300).
  static void PlaceDiver() {
    gSzak1A[2].x = 385.0f;
    gSzak1A[2].y = 250.0f;
  }
};

TEST_F(AimedShotTest, FireAimsAtTheShipInEveryQuadrantAndFliesTowardIt) {
  struct Case {
    float shipX, shipY;  // the aim point is 15 further right and down
    float angle;
  } const cases[] = {
      {485, 385, kPi / 4.0f},         // down and right
      {285, 385, 3.0f * kPi / 4.0f},  // down and left
      {285, 185, 5.0f * kPi / 4.0f},  // up and left
      {485, 185, -kPi / 4.0f},        // up and right
      {385, 485, kPi / 2.0f},         // straight below
      {385, 185, 3.0f * kPi / 2.0f},  // straight above
      {385, 285, 3.0f * kPi / 2.0f},  // on the muzzle itself: up
  };
  for (const Case& c : cases) {
    gSzak1AShotA[2] = {};
    PlaceDiver();
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    gPlayerAlive = 0;  // the bullets fly through the ship here
    FireSzak1AShotA(0);
    const BulletSlot60& b = gSzak1AShotA[2];
    EXPECT_FLOAT_EQ(b.angle, c.angle) << c.shipX << "," << c.shipY;
    EXPECT_FLOAT_EQ(b.x0, 400.0f);
    EXPECT_FLOAT_EQ(b.dx, c.shipX + 15.0f - 400.0f);
    const float before = std::hypot(c.shipX + 15.0f - b.x, c.shipY + 15.0f - b.y);
    MoveSzak1AShotA(0);
    if (before > 0.0f) {
      EXPECT_LT(std::hypot(c.shipX + 15.0f - b.x, c.shipY + 15.0f - b.y), before);
    }
  }
}

TEST_F(AimedShotTest, SpeedIsDrawnPerBulletAndTheHeadingNeverChanges) {
  PlaceDiver();
  SeedRand(9);
  const int r = Rand();
  SeedRand(9);
  gSzak1A[3] = gSzak1A[2];
  FireSzak1AShotA(0);
  EXPECT_FLOAT_EQ(gSzak1AShotA[0].speed, static_cast<float>(100 + r % 100));
  EXPECT_EQ(RandDrawCount(), 4u);  // one number for each of the four bullets
  const float angle = gSzak1AShotA[2].angle;
  gPlayerX = 200.0f;
  for (int frame = 0; frame < 30; ++frame) MoveSzak1AShotA(0);
  EXPECT_EQ(gSzak1AShotA[2].angle, angle);
  FireSzak1AShotA(0);                   // in flight: not fired again
  EXPECT_EQ(RandDrawCount(), 4u + 2u);  // only the two bullets fired from parked divers, removed at once, refire
}

TEST_F(AimedShotTest, RemovedStrictlyOutsideItsAreaOrByTheBomb) {
  struct Case {
    float x, y;
    bool bomb;
    bool removed;
  } const cases[] = {
      {-30.0f, 300, false, false}, {-30.01f, 300, false, true}, {800.0f, 300, false, false},
      {800.01f, 300, false, true}, {300, -30.0f, false, false}, {300, -30.01f, false, true},
      {300, 600.0f, false, false}, {300, 600.01f, false, true}, {700, 300, false, false},
      {300, 300, true, true},
  };
  for (const Case& c : cases) {
    BulletSlot56& b = gSzak6BShotA[1];
    b = {};
    b.x = c.x;
    b.y = c.y;
    b.active = 1;  // in flight, standing still
    gBombBurstActive = c.bomb ? 1 : 0;
    MoveSzak6BShotA(0);
    EXPECT_EQ(b.active, c.removed ? 0 : 1) << c.x << "," << c.y;
    EXPECT_EQ(b.x, c.removed ? kParkX : c.x);
  }
}

TEST_F(AimedShotTest, ShipBoxOfTheSmallKindsAndOfTheFormations) {
  struct Case {
    bool formation;
    float dx, dy;
    bool hits;
  } const cases[] = {
      {false, 0, 10, true}, {false, 30, 30, true}, {false, -0.01f, 20, false}, {false, 10, 9.99f, false},
      {true, 14, 24, true}, {true, 30, 30, true},  {true, 13.99f, 25, false},  {true, 20, 23.99f, false},
  };
  for (const Case& c : cases) {
    const bool struck = c.formation ? StrikesShip(gAimedBullet[0], c.dx, c.dy, [] { MoveAimedShot(kFormationForm); })
                                    : StrikesShip(gSzak1AShotA[0], c.dx, c.dy, [] { MoveSzak1AShotA(0); });
    EXPECT_EQ(struck, c.hits) << c.formation << " " << c.dx << "," << c.dy;
  }
}

TEST_F(AimedShotTest, RotatedDrawTurnsWithTheHeadingAndTheStripCycles) {
  EXPECT_EQ(AimedDrawDegrees(kPi / 2.0f), 180);
  EXPECT_EQ(AimedDrawDegrees(3.0f * kPi / 2.0f), 0);
  // Blue with a red mark at the top.
  gImgVall302 = MakePicture(
      30, 30, [](int x, int y) { return y < 5 && x >= 10 && x < 20 ? uint16_t{0xF800} : uint16_t{0x001F}; });
  gSzak6AShotA[0] = {};
  gSzak6AShotA[0].x = 300.0f;
  gSzak6AShotA[0].y = 300.0f;
  gSzak6AShotA[0].angle = kPi / 2.0f;  // straight down: the picture's top edge is drawn at the bottom
  gSzak6AShotA[0].active = 1;
  DrawSzak6AShotA(0);
  EXPECT_EQ(Back(315, 328), 0xF800);
  EXPECT_EQ(Back(315, 301), 0x001F);

  gAimedStrip = MakePicture(16 * 24, 16, [](int x, int) { return static_cast<uint16_t>(x / 16 + 1); });
  gAimedBullet[0] = {};
  gAimedBullet[0].x = 300.0f;
  gAimedBullet[0].y = 200.0f;
  gAimedBullet[0].active = 1;
  gAimedBullet[0].frame = 23;
  zoDraw::Clear(0);
  DrawAimedShot(kFormationForm);
  EXPECT_EQ(Back(305, 205), 24);
  EXPECT_EQ(gAimedBullet[0].frame, 0);
  gAimedBullet[0].frame = 30;  // past the strip's end: drawn from a wrapped cell
  zoDraw::Clear(0);
  DrawAimedShot(kFormationForm);
  EXPECT_EQ(Back(305, 205), 7);
}

}  // namespace
