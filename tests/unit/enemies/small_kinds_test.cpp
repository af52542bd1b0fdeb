// The small kinds: spawn, flight, kill box and parking, the explosion (its length, its pictures in both blend
// settings, the wreck), the risers' lock-on markers, the descender's jet flame and the spinners' turn.
#include <cmath>

#include "enemies/small_kinds.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

struct SlotRef {
  float *x, *y, *vx, *vy;
  int32_t *loopCount, *explosionFrame, *noCollision, *alive, *hit;
};
template <auto& Pool>
SlotRef Ref(int i) {
  auto& s = Pool[i];
  return {&s.x, &s.y, &s.vx, &s.vy, &s.loopCount, &s.explosionFrame, &s.noCollision, &s.alive, &s.hit};
}

struct KindCase {
  const char* name;
  void (*spawn)(int);
  void (*move)(int);
  void (*draw)(int);
  void (*hit)(int);
  SlotRef (*slot)(int);
  int slots;
  int cells;         // explosion cells per loop
  bool keepsMoving;  // the wreck flies on
  float parkX;       // where the move parks a slot that leaves
};

// clang-format off
const KindCase kKinds[] = {
    {"Szak10", SpawnSzak10, MoveSzak10, DrawSzak10, HitSzak10, Ref<gSzak10>, 3, 10, false, -500},
    {"Szak3",  SpawnSzak3,  MoveSzak3,  DrawSzak3,  HitSzak3,  Ref<gSzak3>,  3, 8,  true,  360},
    {"Szak4",  SpawnSzak4,  MoveSzak4,  DrawSzak4,  HitSzak4,  Ref<gSzak4>,  3, 8,  true,  350},
    {"Szak1A", SpawnSzak1A, MoveSzak1A, DrawSzak1A, HitSzak1A, Ref<gSzak1A>, 4, 8,  false, -500},
    {"Szak1B", SpawnSzak1B, MoveSzak1B, DrawSzak1B, HitSzak1B, Ref<gSzak1B>, 4, 8,  false, -500},
    {"Szak6A", SpawnSzak6A, MoveSzak6A, DrawSzak6A, HitSzak6A, Ref<gSzak6A>, 3, 8,  false, -500},
    {"Szak6B", SpawnSzak6B, MoveSzak6B, DrawSzak6B, HitSzak6B, Ref<gSzak6B>, 3, 8,  false, -500},
    {"Szak6C", SpawnSzak6C, MoveSzak6C, DrawSzak6C, HitSzak6C, Ref<gSzak6C>, 3, 8,  false, -500},
    {"Szak9",  SpawnSzak9,  MoveSzak9,  DrawSzak9,  HitSzak9,  Ref<gSzak9>,  3, 8,  false, -500},
};
// clang-format on

class SmallKindsTest : public EnemyTest {
 protected:
  // Spawns the kind and puts slot 1 at (300, 300), standing still.
  static SlotRef PlaceSlot1(const KindCase& k) {
    k.spawn(0);
    SlotRef s = k.slot(1);
    *s.x = 300.0f;
    *s.y = 300.0f;
    *s.vx = *s.vy = 0.0f;
    return s;
  }
};

TEST_F(SmallKindsTest, SpawnFillsEveryFreeSlotInOneCallAndLeavesLiveOnes) {
  for (const KindCase& k : kKinds) {
    *k.slot(1).alive = 1;
    *k.slot(1).x = 123.0f;
    *k.slot(0).hit = 1;
    *k.slot(0).explosionFrame = 4;
    k.spawn(0);
    for (int i = 0; i < k.slots; ++i) EXPECT_EQ(*k.slot(i).alive, 1) << k.name << " slot " << i;
    EXPECT_EQ(*k.slot(1).x, 123.0f) << k.name;
    EXPECT_EQ(*k.slot(0).hit, 0) << k.name;
    EXPECT_EQ(*k.slot(0).explosionFrame, 0) << k.name;
    const uint64_t draws = RandDrawCount();
    k.spawn(0);  // every slot alive: nothing happens
    EXPECT_EQ(RandDrawCount(), draws) << k.name;
  }
}

TEST_F(SmallKindsTest, SpawnDrawsXThenVxThenVySlotBySlot) {
  SeedRand(11);
  int r[8];
  for (int& n : r) n = Rand();
  SeedRand(11);
  gSzak10[0].vx = 5.0f;
  SpawnSzak10(0);  // x and vy only: the descender's vx is not written
  EXPECT_EQ(gSzak10[0].x, static_cast<float>(210 + r[0] % 310));
  EXPECT_EQ(gSzak10[0].y, -80.0f);
  EXPECT_EQ(gSzak10[0].vy, static_cast<float>(70 + r[1] % 60));
  EXPECT_EQ(gSzak10[0].vx, 5.0f);
  EXPECT_EQ(gSzak10[1].x, static_cast<float>(210 + r[2] % 310));

  SeedRand(11);
  SpawnSzak3(0);  // rises from y 480 with vx 0
  EXPECT_EQ(gSzak3[0].x, static_cast<float>(180 + r[0] % 360));
  EXPECT_EQ(gSzak3[0].y, 480.0f);
  EXPECT_EQ(gSzak3[0].vx, 0.0f);
  EXPECT_EQ(gSzak3[0].vy, static_cast<float>(-(120 + r[1] % 100)));

  SeedRand(11);
  SpawnSzak1A(0);  // four divers on one point, apart only by their speeds
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(gSzak1A[i].x, 220.0f);
    EXPECT_EQ(gSzak1A[i].y, -60.0f);
    EXPECT_EQ(gSzak1A[i].vx, static_cast<float>(r[2 * i] % 10));
    EXPECT_EQ(gSzak1A[i].vy, static_cast<float>(60 + r[2 * i + 1] % 180));
  }
}

TEST_F(SmallKindsTest, FlightIntegratesTheKindsSpeedsAndTheSpinnersSteerToTheShip) {
  struct Case {
    const KindCase* kind;
    float vx, shipX;
    float x, vxAfter;  // after one move from (300, 300) with vy 60
  } const cases[] = {
      {&kKinds[0], 30, 0, 300, 30},           // Szak10 falls straight
      {&kKinds[3], 6, 0, 300.1f, 6},          // Szak1A drifts right
      {&kKinds[4], 6, 0, 299.9f, 6},          // Szak1B drifts left
      {&kKinds[7], 6, 0, 300, 6},             // Szak6C ignores vx
      {&kKinds[8], 6, 0, 300, 6},             // Szak9 too
      {&kKinds[5], 6, 250, 300.1f, -50},      // Szak6A turns toward a ship on its left
      {&kKinds[5], -50, 400, 299.1667f, 50},  // ...and on its right
      {&kKinds[6], 6, 250, 300.1f, -55},      // Szak6B at 55
      {&kKinds[5], 6, 300.1f, 300.1f, 6},     // level with the ship: vx is kept
  };
  for (const Case& c : cases) {
    SlotRef s = PlaceSlot1(*c.kind);
    *s.vx = c.vx;
    *s.vy = 60.0f;
    gPlayerX = c.shipX;
    c.kind->move(0);
    EXPECT_NEAR(*s.x, c.x, 0.0001f) << c.kind->name;
    EXPECT_FLOAT_EQ(*s.y, 301.0f) << c.kind->name;
    EXPECT_EQ(*s.vx, c.vxAfter) << c.kind->name;
  }
}

TEST_F(SmallKindsTest, KillBoxIsStrictAndParksWhereTheKindSays) {
  // Szak9 waits above the field after the reset; the kill box leaves it there.
  MoveSzak9(0);
  EXPECT_EQ(gSzak9[0].y, kParkAboveY);
  struct Case {
    const KindCase* kind;
    float x, y;
    bool freed;
  } const cases[] = {
      {&kKinds[0], 300, 600.0f, false},  {&kKinds[0], 300, 600.0001f, true}, {&kKinds[8], 300, 600.0001f, true},
      {&kKinds[1], 100.0f, 300, false},  {&kKinds[1], 99.99f, 300, true},    {&kKinds[1], 620.01f, 300, true},
      {&kKinds[1], 300, -100.0f, false}, {&kKinds[1], 300, -100.01f, true},  {&kKinds[2], 80.0f, 300, false},
      {&kKinds[2], 79.99f, 300, true},   {&kKinds[2], 300, -120.01f, true},  {&kKinds[2], 300, 600.01f, true},
  };
  for (const Case& c : cases) {
    SlotRef s = PlaceSlot1(*c.kind);
    *s.x = c.x;
    *s.y = c.y;
    c.kind->move(0);
    EXPECT_EQ(*s.alive, c.freed ? 0 : 1) << c.kind->name << " " << c.x << "," << c.y;
    if (c.freed) {
      EXPECT_EQ(*s.x, c.kind->parkX) << c.kind->name;
      EXPECT_EQ(*s.y, kParkY) << c.kind->name;
    }
  }
}

TEST_F(SmallKindsTest, ExplosionRunsTwoLoopsThenFreesAndParksTheSlot) {
  for (int blend : {0, 1, 2}) {
    gBlendEffects = static_cast<uint32_t>(blend);
    for (const KindCase& k : kKinds) {
      SlotRef s = PlaceSlot1(k);
      *s.vy = -10.0f;
      *s.noCollision = 1;
      k.hit(1);
      int frames = 0;
      while (*s.alive != 0 && frames < 100) {
        k.draw(0);
        ++frames;
        if (frames == 3) k.hit(1);  // struck again: changes nothing
        if (frames == 1) {
          EXPECT_EQ(*s.vy, k.keepsMoving ? -10.0f : 0.0f) << k.name;
        }
      }
      EXPECT_EQ(frames, 2 * k.cells) << k.name << " blend " << blend;
      EXPECT_EQ(*s.hit, 0) << k.name;
      EXPECT_EQ(*s.noCollision, 0) << k.name;
      EXPECT_EQ(*s.loopCount, 0) << k.name;
      EXPECT_EQ(*s.explosionFrame, 0) << k.name;
      EXPECT_EQ(*s.x, kParkX) << k.name;
      EXPECT_EQ(*s.y, kParkY) << k.name;
    }
  }
}

// Pixels of a grey field under the pieces tell the blits apart: keyed shows the piece, additive adds it and
// translucent averages it with the grey.
constexpr uint16_t kGrey = 0x4208, kPiece = 0x2104;
constexpr uint16_t kKeyed = kPiece, kAdded = 0x630C, kHalf = 0x3186;

TEST_F(SmallKindsTest, DescenderBurstsIntoFivePiecesOneOfThemHalfBlended) {
  gImgZbak3b = MakeFilled(800, 80, kPiece);
  // At cell 9 every piece has a pixel of its own: the corner piece, then the four flying pieces.
  const struct {
    int x, y;
    uint16_t blended;
  } probes[] = {{360, 360, kAdded}, {270, 270, kHalf}, {450, 400, kAdded}, {270, 450, kAdded}, {400, 270, kAdded}};
  for (int blend : {1, 0}) {
    gBlendEffects = static_cast<uint32_t>(blend);
    SlotRef s = PlaceSlot1(kKinds[0]);
    *s.hit = 1;
    *s.explosionFrame = 9;
    zoDraw::Clear(kGrey);
    DrawSzak10(0);
    for (const auto& p : probes) EXPECT_EQ(Back(p.x, p.y), blend == 1 ? p.blended : kKeyed) << p.x << "," << p.y;
  }
}

TEST_F(SmallKindsTest, CoreAndDebrisInTheBlendedSetTheCoreAloneInThePlainSet) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  gImgZbak6b = MakeFilled(320, 40, kPiece);
  struct Case {
    const KindCase* kind;
    uint16_t blendedCore;
    bool blendedDebris, plainDebris;
  } const cases[] = {
      {&kKinds[1], kAdded, false, false}, {&kKinds[3], kAdded, false, false}, {&kKinds[5], kAdded, true, true},
      {&kKinds[6], kAdded, true, true},   {&kKinds[7], kHalf, true, false},   {&kKinds[8], kHalf, true, false},
  };
  for (const Case& c : cases) {
    for (int blend : {1, 0}) {
      gBlendEffects = static_cast<uint32_t>(blend);
      SlotRef s = PlaceSlot1(*c.kind);
      *s.hit = 1;
      *s.explosionFrame = 7;
      zoDraw::Clear(kGrey);
      c.kind->draw(0);
      int debris = 0;  // piece pixels outside the core's 80 by 80
      for (int y = 200; y < 420; ++y) {
        for (int x = 200; x < 460; ++x) {
          if (x >= 300 && x < 380 && y >= 300 && y < 380) continue;
          debris += Back(x, y) != kGrey ? 1 : 0;
        }
      }
      EXPECT_EQ(Back(340, 335), blend == 1 ? c.blendedCore : kKeyed) << c.kind->name;  // under no debris
      EXPECT_EQ(debris > 0, blend == 1 ? c.blendedDebris : c.plainDebris) << c.kind->name << " blend " << blend;
    }
  }
}

TEST_F(SmallKindsTest, RisersMarkersFollowWhileLockedAndComeBackWhenTheSlotIsFreed) {
  gImgRock1 = MakeFilled(60, 60, 0x07E0);
  // After the object reset the markers lie at (-500, 500); the first move, which parks the free slots again,
  // brings them back into the marker box.
  EXPECT_EQ(gSzak3Lock[0].x, -500);
  MoveSzak3(0);
  EXPECT_EQ(gSzak3Lock[0].x, 370);
  EXPECT_EQ(gSzak3Lock[0].y, 500);
  SpawnSzak3(0);
  EXPECT_EQ(gSzak3Lock[2].x, 290);
  EXPECT_EQ(gSzak3Lock[2].y, 500);
  gSzak3[1].x = 300.7f;
  gSzak3[1].y = 200.2f;
  gSzak3Lock[1].locked = 1;
  DrawSzak3(0);
  EXPECT_EQ(gSzak3Lock[1].x, 310);
  EXPECT_EQ(gSzak3Lock[1].y, 220);
  EXPECT_EQ(Back(315, 225), 0x07E0);  // the sight over the sprite
  // Freed by the kill box with the marker still inside the marker box: it stays, locked.
  gSzak3[1].y = -101.0f;
  MoveSzak3(0);
  EXPECT_EQ(gSzak3Lock[1].locked, 1u);
  EXPECT_EQ(gSzak3Lock[1].x, 310);
  // ...and outside it: unlocked at (370, 500).
  gSzak3Lock[1].y = -71;
  MoveSzak3(0);
  EXPECT_EQ(gSzak3Lock[1].locked, 0u);
  EXPECT_EQ(gSzak3Lock[1].x, 370);
  EXPECT_EQ(gSzak3Lock[1].y, 500);
  // The end of an explosion unlocks it at (290, 0) for Szak4.
  SpawnSzak4(0);
  gSzak4Lock[0].locked = 1;
  gSzak4[0].hit = 1;
  for (int frame = 0; frame < 16; ++frame) DrawSzak4(0);
  EXPECT_EQ(gSzak4[0].alive, 0);
  EXPECT_EQ(gSzak4Lock[0].locked, 0u);
  EXPECT_EQ(gSzak4Lock[0].x, 290);
  EXPECT_EQ(gSzak4Lock[0].y, 0);
}

TEST_F(SmallKindsTest, ARiserFreedWhileExplodingKeepsItsMarkAndNextExplodesForOneLoop) {
  SpawnSzak3(0);
  gSzak3[0].y = 0.0f;
  HitSzak3(0);
  for (int frame = 0; frame < 10; ++frame) {  // into the second loop, rising at its own speed
    DrawSzak3(0);
    MoveSzak3(0);
    gSzak3[0].y -= 10.0f;
  }
  EXPECT_EQ(gSzak3[0].alive, 0);
  EXPECT_EQ(gSzak3[0].hit, 1);
  EXPECT_EQ(gSzak3[0].x, 360.0f);
  const int32_t frameAt = gSzak3[0].explosionFrame;
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  zoDraw::Clear(0);
  DrawSzak3(0);  // neither the explosion nor the sprite of a slot no longer alive
  EXPECT_EQ(gSzak3[0].explosionFrame, frameAt);
  EXPECT_EQ(LitPixels(), 0);
  SpawnSzak3(0);
  EXPECT_EQ(gSzak3[0].hit, 0);
  EXPECT_EQ(gSzak3[0].loopCount, 1);
  gSzak3[0].y = 300.0f;
  HitSzak3(0);
  int frames = 0;
  while (gSzak3[0].alive != 0) {
    DrawSzak3(0);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
}

TEST_F(SmallKindsTest, JetFlameCyclesTwentyCellsEvenWhileParkedAndTheSpawnRestartsIt) {
  gImgSzak10 = MakeFilled(70, 80, 0x001F);
  gImgZfire1 = MakePicture(400, 70, [](int x, int) { return static_cast<uint16_t>(0x0800 * (x / 20 + 1)); });
  for (int frame = 0; frame < 25; ++frame) DrawSzak10(0);
  EXPECT_EQ(gSzak10[0].flameFrame, 5);
  SpawnSzak10(0);
  EXPECT_EQ(gSzak10[0].flameFrame, 0);
  gSzak10[0].x = 300.0f;
  gSzak10[0].y = 200.0f;
  gSzak10[0].flameFrame = 19;
  DrawSzak10(0);
  EXPECT_EQ(gSzak10[0].flameFrame, 0);
  EXPECT_EQ(Back(300, 200), 0x001F);
  EXPECT_EQ(Back(330, 150), 0x0800 * 20);  // cell 19 above the nose
}

// Each group fires from the slot its record is bound to, at the group's muzzle; slot 1 stands at (300, 100).
TEST_F(SmallKindsTest, EveryGroupFiresFromItsOwnSlotsMuzzle) {
  struct Case {
    const char* group;
    void (*fire)();
    const float* x;  // record, link or bullet of slot 1
    const float* y;
    float ox, oy;
  } const cases[] = {
      {"Szak10ShotA", [] { FireSzak10ShotA(0); }, &gSzak10ShotA[1][6].x, &gSzak10ShotA[1][6].y, 20, 20},
      {"Szak10ShotB", [] { FireSzak10ShotB(0); }, &gSzak10ShotB[1][0].x, &gSzak10ShotB[1][0].y, 20, 20},
      {"Szak10ShotC", [] { FireSzak10ShotC(0, 0); }, &gSzak10ShotC[1][4].x, &gSzak10ShotC[1][4].y, 27, 66},
      {"Szak9ShotA", [] { FireSzak9ShotA(0, 0); }, &gSzak9ShotA[1][2].x, &gSzak9ShotA[1][2].y, 32, 54},
      {"Szak9ShotB", [] { FireSzak9ShotB(0); }, &gSzak9ShotB[1].x, &gSzak9ShotB[1].y, 22, 50},
      {"Szak9ShotC", [] { FireSzak9ShotC(0); }, &gSzak9ShotC[1].x, &gSzak9ShotC[1].y, 22, 50},
      {"Szak9ShotD", [] { FireSzak9ShotD(0); }, &gSzak9ShotD[1].x, &gSzak9ShotD[1].y, 22, 50},
      {"Szak1AShotA", [] { FireSzak1AShotA(0); }, &gSzak1AShotA[1].x, &gSzak1AShotA[1].y, 15, 50},
      {"Szak1BShotA", [] { FireSzak1BShotA(0); }, &gSzak1BShotA[1].x, &gSzak1BShotA[1].y, 15, 50},
      {"Szak6AShotA", [] { FireSzak6AShotA(0); }, &gSzak6AShotA[1].x, &gSzak6AShotA[1].y, 25, 50},
      {"Szak6BShotA", [] { FireSzak6BShotA(0); }, &gSzak6BShotA[1].x, &gSzak6BShotA[1].y, 25, 50},
      {"Szak6CShotA", [] { FireSzak6CShotA(0); }, &gSzak6CShotA[1].x, &gSzak6CShotA[1].y, 25, 50},
  };
  for (const KindCase& k : kKinds) {
    *k.slot(1).x = 300.0f;
    *k.slot(1).y = 100.0f;
  }
  for (const Case& c : cases) {
    c.fire();
    EXPECT_EQ(*c.x, 300.0f + c.ox) << c.group;
    EXPECT_EQ(*c.y, 100.0f + c.oy) << c.group;
  }
}

TEST_F(SmallKindsTest, SpinnersTurnSevenDegreesPerDrawAndStartAgainAtZero) {
  gSzak6A[2].angle = 350;
  DrawSzak6A(0);
  EXPECT_EQ(gSzak6A[2].angle, 357);
  DrawSzak6A(0);
  EXPECT_EQ(gSzak6A[2].angle, 0);
  gSzak6C[0].angle = 14;
  SpawnSzak6C(0);  // the spawn leaves the angle
  EXPECT_EQ(gSzak6C[0].angle, 14);
}

}  // namespace
