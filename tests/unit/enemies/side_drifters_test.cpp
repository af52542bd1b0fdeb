// The side drifters: the spawn at one point per kind, the strict kill box and the parking at x 355, the markers
// that the B kinds share with the A kinds, the explosions (the wrecks that drift on, Szak22B's that stops, the
// debris of the B kinds) and an explosion cut off at the edge; the slanting streams and the five-way spreads.
#include "enemies/side_drifters.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

using Slot = EnemySlot<LoopSpareExplosion>;

struct DrifterCase {
  const char* name;
  void (*spawn)(int);
  void (*move)(int);
  void (*draw)(int);
  void (*hit)(int);
  Slot* slots;
  int count;
  LockMarker* markers;
  float x, y;  // the spawn point
  int vxBase, vxRange, vyBase, vyRange;
  float side;  // +1 drifts right, -1 left
  bool wreckStops;
  bool debris;  // the blended explosion shows debris
};

// clang-format off
const DrifterCase kDrifters[] = {
    {"Szak21A", SpawnSzak21A, MoveSzak21A, DrawSzak21A, HitSzak21A, gSzak21A, 3, gSzak21ALock, 90, -90, 60, 70, 70, 70, 1, false, false},
    {"Szak21B", SpawnSzak21B, MoveSzak21B, DrawSzak21B, HitSzak21B, gSzak21B, 2, gSzak21ALock, 90, 60, 70, 80, 80, 80, 1, false, true},
    {"Szak22A", SpawnSzak22A, MoveSzak22A, DrawSzak22A, HitSzak22A, gSzak22A, 3, gSzak22ALock, 620, -90, 60, 70, 70, 70, -1, false, false},
    {"Szak22B", SpawnSzak22B, MoveSzak22B, DrawSzak22B, HitSzak22B, gSzak22B, 2, gSzak22ALock, 620, 60, 70, 80, 80, 80, -1, true, true},
};
// clang-format on

class SideDriftersTest : public EnemyTest {};

TEST_F(SideDriftersTest, EveryFreeSlotLeavesOnePointWithItsOwnSpeedsAndItsMarkerAtRest) {
  for (const DrifterCase& k : kDrifters) {
    ResetObjectsA();
    k.slots[0].spare = 7;
    k.markers[0].locked = 1;
    SeedRand(5);
    int r[6];
    for (int& n : r) n = Rand();
    SeedRand(5);
    k.spawn(0);
    for (int i = 0; i < k.count; ++i) {
      const Slot& s = k.slots[i];
      EXPECT_EQ(s.alive, 1) << k.name;
      EXPECT_EQ(s.x, k.x) << k.name;
      EXPECT_EQ(s.y, k.y) << k.name;
      EXPECT_EQ(s.vx, static_cast<float>(k.vxBase + r[2 * i] % k.vxRange)) << k.name << " slot " << i;
      EXPECT_EQ(s.vy, static_cast<float>(k.vyBase + r[2 * i + 1] % k.vyRange)) << k.name << " slot " << i;
      EXPECT_EQ(k.markers[i].x, 290) << k.name;
      EXPECT_EQ(k.markers[i].y, 0) << k.name;
      EXPECT_EQ(k.markers[i].locked, 0u) << k.name;
    }
    EXPECT_EQ(k.slots[0].spare, 0) << k.name;
    // The spawn point lies on the kill box's edge and stays inside; a live slot is left alone.
    k.move(0);
    EXPECT_EQ(k.slots[0].alive, 1) << k.name;
    k.slots[1].x = 400.0f;
    const uint64_t draws = RandDrawCount();
    k.spawn(0);
    EXPECT_EQ(k.slots[1].x, 400.0f) << k.name;
    EXPECT_EQ(RandDrawCount(), draws) << k.name;
  }
}

TEST_F(SideDriftersTest, TheKillBoxIsStrictAndParksAtX355) {
  struct Case {
    float x, y;
    bool freed;
  } const cases[] = {{90, 300, false},      {89.99f, 300, true},  {620, 300, false}, {620.01f, 300, true},
                     {300, -90, false},     {300, -90.01f, true}, {300, 600, false}, {300, 600.01f, true},
                     {kParkX, kParkY, true}};  // parked by the end of an explosion: moved on to x 355
  for (const DrifterCase& k : kDrifters) {
    for (const Case& c : cases) {
      ResetObjectsA();
      Slot& s = k.slots[1];
      s.alive = 1;
      s.x = c.x;
      s.y = c.y;
      k.move(0);
      EXPECT_EQ(s.alive, c.freed ? 0 : 1) << k.name << " " << c.x << "," << c.y;
      if (c.freed) {
        EXPECT_EQ(s.x, 355.0f) << k.name;
        EXPECT_EQ(s.y, kParkY) << k.name;
      }
    }
  }
}

TEST_F(SideDriftersTest, SlotsDriftDiagonallyAcrossTheFieldAndLeaveBySideOrBottom) {
  // Szak21A at its fastest sideways and slowest downward speed leaves at the right in the upper half; at the
  // other extreme it leaves at the bottom.
  struct Case {
    float vx, vy;
    bool byTheSide;
  } const cases[] = {{129, 70, true}, {60, 139, false}};
  for (const Case& c : cases) {
    ResetObjectsA();
    SpawnSzak21A(0);
    gSzak21A[0].vx = c.vx;
    gSzak21A[0].vy = c.vy;
    float lastX = 0, lastY = 0;
    while (gSzak21A[0].alive != 0) {
      lastX = gSzak21A[0].x;
      lastY = gSzak21A[0].y;
      MoveSzak21A(0);
    }
    EXPECT_EQ(lastX > 615.0f, c.byTheSide) << c.vx;
    EXPECT_EQ(lastY < 300.0f, c.byTheSide) << c.vx;
    EXPECT_EQ(lastY > 595.0f, !c.byTheSide) << c.vx;
  }
  // Szak22B drifts left.
  SpawnSzak22B(0);
  gSzak22B[0].vx = 60.0f;
  gSzak22B[0].vy = 60.0f;
  MoveSzak22B(0);
  EXPECT_FLOAT_EQ(gSzak22B[0].x, 619.0f);
  EXPECT_FLOAT_EQ(gSzak22B[0].y, 61.0f);
}

TEST_F(SideDriftersTest, LockedMarkersFollowTheirSlotAndTheBKindsMoveTheAKindsMarkers) {
  gImgRock1 = MakeFilled(60, 60, 0x07E0);
  gImgSzak21 = MakeFilled(90, 90, 0x001F);
  for (const DrifterCase& k : kDrifters) {
    ResetObjectsA();
    k.spawn(0);
    Slot& s = k.slots[1];
    s.x = 300.6f;
    s.y = 200.3f;
    k.markers[1].locked = 1;
    zoDraw::Clear(0);
    k.draw(0);
    EXPECT_EQ(k.markers[1].x, 315) << k.name;
    EXPECT_EQ(k.markers[1].y, 215) << k.name;
    EXPECT_EQ(Back(320, 220), 0x07E0) << k.name;  // the sight
    // Freed with the marker inside the marker box: it stays, locked; outside it: at (370, 0), unlocked.
    s.y = 601.0f;
    k.move(0);
    EXPECT_EQ(k.markers[1].locked, 1u) << k.name;
    s.alive = 1;
    s.y = 601.0f;
    k.markers[1].y = 601;
    k.move(0);
    EXPECT_EQ(k.markers[1].locked, 0u) << k.name;
    EXPECT_EQ(k.markers[1].x, 370) << k.name;
    EXPECT_EQ(k.markers[1].y, 0) << k.name;
    // The end of an explosion puts it back at rest.
    s.alive = 1;
    s.x = s.y = 300.0f;
    k.markers[1].locked = 1;
    k.hit(1);
    for (int frame = 0; frame < 16; ++frame) k.draw(0);
    EXPECT_EQ(s.alive, 0) << k.name;
    EXPECT_EQ(k.markers[1].locked, 0u) << k.name;
    EXPECT_EQ(k.markers[1].x, 290) << k.name;
  }
}

// Pixels of a grey field under the pieces tell the blits apart.
constexpr uint16_t kGrey = 0x4208, kPiece = 0x2104, kAdded = 0x630C;

TEST_F(SideDriftersTest, ExplosionsLastSixteenFramesTheWrecksDriftOnButSzak22BsAndOnlyTheBKindsScatterDebris) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  gImgZbak6b = MakeFilled(320, 40, kPiece);
  for (const DrifterCase& k : kDrifters) {
    for (int blend : {1, 0}) {
      gBlendEffects = static_cast<uint32_t>(blend);
      ResetObjectsA();
      k.spawn(0);
      Slot& s = k.slots[0];
      s.x = s.y = 300.0f;
      s.vx = s.vy = 30.0f;
      k.hit(0);
      s.explosionFrame = 7;  // the core alone at (340, 340), debris beside it at (395, 320)
      zoDraw::Clear(kGrey);
      k.draw(0);
      EXPECT_EQ(Back(340, 340), blend == 1 ? kAdded : kPiece) << k.name;
      EXPECT_EQ(Back(395, 320) != kGrey, blend == 1 && k.debris) << k.name << " blend " << blend;
      EXPECT_EQ(s.vx, k.wreckStops ? 0.0f : 30.0f) << k.name;
      s.explosionFrame = s.loopCount = 0;
      int frames = 0;
      while (s.alive != 0 && frames < 50) {
        k.draw(0);
        ++frames;
      }
      EXPECT_EQ(frames, 16) << k.name;
      EXPECT_EQ(s.x, kParkX) << k.name;
    }
  }
}

TEST_F(SideDriftersTest, AnExplosionCutOffAtTheEdgeKeepsItsMarkAndTheNextOneLastsOneLoop) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  SpawnSzak21A(0);
  gSzak21A[0].x = 300.0f;
  gSzak21A[0].y = 580.0f;
  gSzak21A[0].vy = 60.0f;
  HitSzak21A(0);
  int frames = 0;
  while (gSzak21A[0].alive != 0) {  // into the second loop before it passes y 600
    DrawSzak21A(0);
    gSzak21A[0].y += 1.0f;
    MoveSzak21A(0);
    ++frames;
  }
  EXPECT_GT(frames, 8);
  EXPECT_EQ(gSzak21A[0].hit, 1);
  EXPECT_EQ(gSzak21A[0].x, 355.0f);
  zoDraw::Clear(0);
  DrawSzak21A(0);  // nothing more of it
  EXPECT_EQ(LitPixels(), 0);
  SpawnSzak21A(0);
  EXPECT_EQ(gSzak21A[0].hit, 0);
  EXPECT_EQ(gSzak21A[0].loopCount, 1);
  HitSzak21A(0);
  frames = 0;
  while (gSzak21A[0].alive != 0) {
    DrawSzak21A(0);
    ++frames;
  }
  EXPECT_EQ(frames, 8);
}

TEST_F(SideDriftersTest, TheStreamsStringOutOnA45DegreeLineAndOnlyTheBottomOrTheBombEndsThem) {
  gSzak21B[1].x = 300.0f;
  gSzak21B[1].y = 100.0f;
  gSzak22A[2].x = 500.0f;
  gSzak22A[2].y = 100.0f;
  FireSzak21BShotA(0, 0);
  FireSzak22AShotA(0, 0);
  MoveSzak21BShotA(0, 0);
  MoveSzak22AShotA(0, 0);
  for (int j = 0; j < 5; ++j) {
    const float step = (140.0f + 20.0f * j) / 60.0f;
    EXPECT_FLOAT_EQ(gSzak21BShotA[1][j].x, 350.0f + step) << j;
    EXPECT_FLOAT_EQ(gSzak21BShotA[1][j].y, 150.0f + step) << j;
    EXPECT_FLOAT_EQ(gSzak22AShotA[2][j].x, 510.0f - step) << j;
    EXPECT_FLOAT_EQ(gSzak22AShotA[2][j].y, 150.0f + step) << j;
  }
  // Far off the field sideways it flies on; below the field or under the bomb it goes.
  gSzak21BShotA[1][0].x = 900.0f;
  gSzak21BShotA[1][1].y = 600.5f;
  MoveSzak21BShotA(0, 0);
  EXPECT_EQ(gSzak21BShotA[1][0].active, 1);
  EXPECT_EQ(gSzak21BShotA[1][1].active, 0);
  gBombBurstActive = 1;
  MoveSzak21BShotA(0, 0);
  EXPECT_EQ(gSzak21BShotA[1][0].active, 0);
  gBombBurstActive = 0;
  struct Case {
    float dx, dy;
    bool hits;
  } const box[] = {{0, 10, true}, {30, 30, true}, {-0.5f, 20, false}, {10, 9.5f, false}};
  for (const Case& c : box) {
    EXPECT_EQ(StrikesShip(gSzak22BShotA[0][3], c.dx, c.dy, [] { MoveSzak22BShotA(0, 0); }), c.hits)
        << c.dx << "," << c.dy;
  }
}

TEST_F(SideDriftersTest, TheFiveWaySpreadLeavesItsMuzzlesAndTheLastLaneHasTheTallerShipBox) {
  struct Case {
    const char* group;
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* bullet;  // of slot 1
    float ox, oy, dxPerFrame;
    float boxTop;
  } const cases[] = {
      {"Szak21AShotB", FireSzak21AShotB, MoveSzak21AShotB, &gSzak21AShotB[1], 37, 40, 0, 24},
      {"Szak21AShotC", FireSzak21AShotC, MoveSzak21AShotC, &gSzak21AShotC[1], 37, 44, -20, 24},
      {"Szak21AShotD", FireSzak21AShotD, MoveSzak21AShotD, &gSzak21AShotD[1], 37, 44, 20, 24},
      {"Szak21AShotE", FireSzak21AShotE, MoveSzak21AShotE, &gSzak21AShotE[1], 37, 30, -40, 24},
      {"Szak21AShotF", FireSzak21AShotF, MoveSzak21AShotF, &gSzak21AShotF[1], 42, 30, 40, 20},
      {"Szak22BShotF", FireSzak22BShotF, MoveSzak22BShotF, &gSzak22BShotF[1], 42, 30, 40, 20},
  };
  gSzak21A[1].x = gSzak22B[1].x = 300.0f;
  gSzak21A[1].y = gSzak22B[1].y = 100.0f;
  for (const Case& c : cases) {
    c.fire(0);
    EXPECT_EQ(c.bullet->x, 300.0f + c.ox) << c.group;
    EXPECT_EQ(c.bullet->y, 100.0f + c.oy) << c.group;
    c.move(0);
    EXPECT_FLOAT_EQ(c.bullet->x, 300.0f + c.ox + c.dxPerFrame / 60.0f) << c.group;
    EXPECT_FLOAT_EQ(c.bullet->y, 100.0f + c.oy + 130.0f / 60.0f) << c.group;
    gBombBurstActive = 1;  // no bomb clear
    c.move(0);
    EXPECT_EQ(c.bullet->active, 1) << c.group;
    gBombBurstActive = 0;
    EXPECT_TRUE(StrikesShip(*c.bullet, 14, c.boxTop, [&] { c.move(0); })) << c.group;
    EXPECT_FALSE(StrikesShip(*c.bullet, 14, c.boxTop - 0.5f, [&] { c.move(0); })) << c.group;
  }
}

}  // namespace
