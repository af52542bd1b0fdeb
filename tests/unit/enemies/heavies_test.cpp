// The heavies: the spawn (only while free, its random terms in the order x, vx, vy), the plain heavies' sinking
// and kill box, the phase script of the phased heavies (entry, hover and fire, exit, the gaps, the restart that
// hovers), their fire conditions, Szak60's steps counted in moves, the ring of blasts whatever the blend setting,
// and the wrecks that move and fire on; the bursts, spirals and whips that they fire.
#include <string>

#include "enemies/phased_heavies.h"
#include "enemies/plain_heavies.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

class HeaviesTest : public EnemyTest {
 protected:
  // A phased heavy put at (x, y) in the phase given, flying at its entry speed.
  static HeavySlot52& Place(HeavySlot52& h, float x, float y, float phase) {
    h.alive = 1;
    h.hit = 0;
    h.x = x;
    h.y = y;
    h.vx = 200.0f;
    h.vy = 280.0f;
    h.phase = phase;
    return h;
  }
};

TEST_F(HeaviesTest, APlainHeavySpawnsOnlyWhileFreeAndSinksUntilItLeavesBelowOrLeftOfX100) {
  struct Case {
    void (*spawn)(int);
    void (*move)(int);
    EnemySlot<LoopSpareExplosion>* h;
    int xRange;
    float y;
  } const cases[] = {{SpawnSzak50A, MoveSzak50A, &gSzak50A, 300, -120},
                     {SpawnSzak51, MoveSzak51, &gSzak51, 200, -220},
                     {SpawnSzak52C, MoveSzak52C, &gSzak52C, 240, -160}};
  for (const Case& c : cases) {
    SeedRand(9);
    int r[3];
    for (int& n : r) n = Rand();
    SeedRand(9);
    c.h->spare = 4;
    c.spawn(0);
    EXPECT_EQ(c.h->x, static_cast<float>(180 + r[0] % c.xRange));
    EXPECT_EQ(c.h->y, c.y);
    EXPECT_EQ(c.h->vx, static_cast<float>(47 + r[1] % 50));
    EXPECT_EQ(c.h->vy, static_cast<float>(60 + r[2] % 60));
    EXPECT_EQ(c.h->spare, 0);
    c.h->hit = 1;  // exploding: still alive, left alone
    c.spawn(0);
    EXPECT_EQ(c.h->y, c.y);
    c.h->vy = 60.0f;
    c.move(0);
    EXPECT_EQ(c.h->x, static_cast<float>(180 + r[0] % c.xRange));
    EXPECT_FLOAT_EQ(c.h->y, c.y + 1.0f);
  }
  struct Edge {
    float x, y;
    bool freed;
  } const edges[] = {
      {100, 300, false}, {99.99f, 300, true}, {300, 600, false}, {300, 600.01f, true}, {900, 300, false}};
  for (const Edge& e : edges) {
    gSzak51.alive = 1;
    gSzak51.x = e.x;
    gSzak51.y = e.y;
    gSzak51.vy = 0.0f;
    MoveSzak51(0);
    EXPECT_EQ(gSzak51.alive, e.freed ? 0 : 1) << e.x << "," << e.y;
  }
}

TEST_F(HeaviesTest, APhasedHeavySpawnsAtItsSideWithPhase0AndLeavesItsSpiralCounters) {
  struct Case {
    void (*spawn)(int);
    HeavySlot52* h;
    float x;
    int yBase, yRange;  // y = yBase + r % yRange; a range of 0: no number drawn
  } const cases[] = {{SpawnSzak53A, &gSzak53A, -20, 100, 60}, {SpawnSzak53B, &gSzak53B, 620, 100, 60},
                     {SpawnSzak50B, &gSzak50B, -20, 50, 50},  {SpawnSzak50C, &gSzak50C, 640, 50, 50},
                     {SpawnSzak54A, &gSzak54A, -20, -150, 0}, {SpawnSzak54B, &gSzak54B, 620, -150, 0}};
  for (const Case& c : cases) {
    SeedRand(2);
    const int r = Rand();
    SeedRand(2);
    c.h->phase = 33.0f;
    c.h->spiralCounterA = 17;
    c.spawn(0);
    EXPECT_EQ(c.h->alive, 1);
    EXPECT_EQ(c.h->x, c.x);
    EXPECT_EQ(c.h->y, static_cast<float>(c.yRange > 0 ? c.yBase + r % c.yRange : c.yBase));
    EXPECT_EQ(c.h->vx, 200.0f);
    EXPECT_EQ(c.h->vy, 280.0f);
    EXPECT_EQ(c.h->phase, 0.0f);
    EXPECT_EQ(c.h->spiralCounterA, 17);
  }
  SeedRand(3);
  const int r = Rand();
  SeedRand(3);
  SpawnSzak60(0);
  EXPECT_EQ(gSzak60.x, static_cast<float>(180 + r % 140));
  EXPECT_EQ(gSzak60.y, -300.0f);
  EXPECT_EQ(gSzak60.vx, 80.0f);
}

TEST_F(HeaviesTest, ThePhaseScriptEntersHoversToFireAndLeavesAndNothingMovesBetweenTheWindows) {
  struct Case {
    const char* kind;
    void (*move)(int);
    HeavySlot52* h;
    float phaseBefore;  // the move adds rate / 60: 0.75 at 45 a second, 0.667 at 40
    float dx, dy;       // pixels in the move
    bool fires;
  } const cases[] = {
      {"Szak53A entry", MoveSzak53A, &gSzak53A, 10, 200.0f / 60, 0, false},
      {"Szak53B entry", MoveSzak53B, &gSzak53B, 10, -200.0f / 60, 0, false},
      {"Szak53A gap", MoveSzak53A, &gSzak53A, 49.5f, 0, 0, false},  // 50.25
      {"Szak53A fires", MoveSzak53A, &gSzak53A, 60, 0, 0, true},
      {"Szak53A gap", MoveSzak53A, &gSzak53A, 70.1f, 0, 0, false},  // 70.85
      {"Szak53A exit", MoveSzak53A, &gSzak53A, 80, 250.0f / 60, -280.0f / 60, false},
      {"Szak50C exit", MoveSzak50C, &gSzak50C, 80, -250.0f / 60, -280.0f / 60, false},
      {"Szak54A entry", MoveSzak54A, &gSzak54A, 10, 200.0f / 60, 170.0f / 60, false},
      {"Szak54A fires", MoveSzak54A, &gSzak54A, 40.5f, 0, 0, true},  // 41.17
      {"Szak54B exit", MoveSzak54B, &gSzak54B, 80, -150.0f / 60, 280.0f / 60, false},
  };
  for (const Case& c : cases) {
    ResetObjectsA();
    HeavySlot52& h = Place(*c.h, 300, 200, c.phaseBefore);
    c.move(0);
    EXPECT_NEAR(h.x - 300.0f, c.dx, 0.0001f) << c.kind;
    EXPECT_NEAR(h.y - 200.0f, c.dy, 0.0001f) << c.kind;
    EXPECT_EQ(h.vx, c.fires ? 0.0f : 200.0f) << c.kind;
  }
  // Fired: the burst of Szak53A hangs under the body.
  ResetObjectsA();
  Place(gSzak53A, 300, 200, 60);
  MoveSzak53A(0);
  EXPECT_EQ(gSzak53AShotC[0].active, 1);
  EXPECT_EQ(gSzak53AShotC[2].x, 360.0f);
  EXPECT_EQ(gSzak53AShotC[2].y, 320.0f);
  // From 121 the script starts again with vx 0: a heavy still on the field hovers through the next entry;
  // Szak54A still sinks at 170.
  Place(gSzak53A, 300, 200, 120.5f).vx = 0.0f;
  MoveSzak53A(0);
  EXPECT_EQ(gSzak53A.phase, 0.0f);
  MoveSzak53A(0);
  EXPECT_EQ(gSzak53A.x, 300.0f);
  Place(gSzak54A, 300, 200, 5).vx = 0.0f;
  MoveSzak54A(0);
  EXPECT_EQ(gSzak54A.x, 300.0f);
  EXPECT_FLOAT_EQ(gSzak54A.y, 200.0f + 170.0f / 60.0f);
}

TEST_F(HeaviesTest, TheKillBoxesAreStrictAndSzak50CsReachesToX640) {
  struct Case {
    void (*move)(int);
    HeavySlot52* h;
    float x, y;
    bool freed;
  } const cases[] = {{MoveSzak53A, &gSzak53A, -20, 300, false},   {MoveSzak53A, &gSzak53A, -20.01f, 300, true},
                     {MoveSzak53B, &gSzak53B, 620, 300, false},   {MoveSzak53B, &gSzak53B, 620.01f, 300, true},
                     {MoveSzak50C, &gSzak50C, 640, 300, false},   {MoveSzak50C, &gSzak50C, 640.01f, 300, true},
                     {MoveSzak54B, &gSzak54B, 300, -160, false},  {MoveSzak54B, &gSzak54B, 300, -160.01f, true},
                     {MoveSzak50B, &gSzak50B, 300, 600.01f, true}};
  for (const Case& c : cases) {
    ResetObjectsA();
    HeavySlot52& h = Place(*c.h, c.x, c.y, 55);  // hovering: standing still
    c.move(0);
    EXPECT_EQ(h.alive, c.freed ? 0 : 1) << c.x << "," << c.y;
    if (c.freed) {
      EXPECT_EQ(h.x, kParkX);
    }
  }
}

TEST_F(HeaviesTest, Szak50BsWhipsComeOnlyInMode2OrSubMode1AndItsBurstAlways) {
  struct Case {
    int32_t mode, subMode;
    bool whips;
  } const cases[] = {{1, 0, false}, {2, 0, true}, {1, 1, true}, {0, 0, false}};
  for (const Case& c : cases) {
    ResetObjectsA();
    gGameMode = c.mode;
    gGameSubMode = c.subMode;
    Place(gSzak50B, 300, 200, 55);
    MoveSzak50B(0);
    EXPECT_EQ(gSzak50BShotC[0].active, 1);
    EXPECT_EQ(gSzak50BShotA[0].active, c.whips ? 1 : 0) << c.mode << "/" << c.subMode;
    EXPECT_EQ(gSzak50BShotB[6].active, c.whips ? 1 : 0) << c.mode << "/" << c.subMode;
    if (c.whips) {
      EXPECT_EQ(gSzak50BShotA[0].x, 385.0f);
    }
  }
  gGameMode = 1;
  gGameSubMode = 0;
}

TEST_F(HeaviesTest, Szak60SinksInStepsCountedInMovesFiringBetweenThemAndNeverMovesSideways) {
  SpawnSzak60(0);
  gSzak60.x = 300.0f;
  gSzak60.y = 0.0f;
  struct Span {
    int from, to;     // moves after the spawn
    float dyPerMove;  // at 1/60 s
    bool fires;
  };
  float expectedY = 0.0f;
  int move = 0;
  const auto run = [&](const Span& s) {
    for (; move < s.to; ++move) {
      gSzak60ShotA[0].active = 0;  // a free record, so that each firing move shows
      MoveSzak60(0);
      expectedY += s.dyPerMove;
      EXPECT_NEAR(gSzak60.y, expectedY, 0.001f) << "move " << move + 1;
      EXPECT_EQ(gSzak60ShotA[0].active, s.fires ? 1 : 0) << "move " << move + 1;
    }
  };
  // The first step: moves 1 to 20 sink at 130, 21 to 50 fire, 51 to 60 sink at 60, 61 starts the next step at
  // 8; every step after it: 12 sinking, 30 firing, 10 sinking, one idle.
  for (const Span& s :
       {Span{0, 20, 130.0f / 60, false}, Span{20, 50, 0, true}, Span{50, 60, 1, false}, Span{60, 61, 0, false},
        Span{61, 73, 130.0f / 60, false}, Span{73, 103, 0, true}, Span{103, 113, 1, false}, Span{113, 114, 0, false}}) {
    run(s);
  }
  EXPECT_EQ(gSzak60.stepCounter, 8);
  EXPECT_EQ(gSzak60.x, 300.0f);
  EXPECT_EQ(gSzak60.vx, 0.0f);
}

// Pixels of a grey field under the blasts tell the blits apart.
constexpr uint16_t kGrey = 0x4208, kPiece = 0x2104, kAdded = 0x630C;

TEST_F(HeaviesTest, TheRingOfBlastsIsAdditiveWhateverTheBlendSettingAndTheWreckMovesAndFiresOn) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  gImgZbak3b = MakeFilled(640, 80, kPiece);
  for (int blend : {0, 1, 2}) {
    gBlendEffects = static_cast<uint32_t>(blend);
    ResetObjectsA();
    Place(gSzak53A, 300, 200, 55);
    HitSzak53A();
    zoDraw::Clear(kGrey);
    DrawSzak53A(0);
    EXPECT_EQ(Back(290, 250), kAdded) << blend;  // blast 1 at (X - 25, Y + 35)
    EXPECT_EQ(Back(400, 280), kGrey) << blend;   // between the blasts
    int draws = 1;
    while (gSzak53A.alive != 0 && draws < 50) {
      MoveSzak53A(0);
      DrawSzak53A(0);
      ++draws;
    }
    EXPECT_EQ(draws, 16) << blend;
    EXPECT_EQ(gSzak53AShotC[0].active, 1) << blend;  // fired from the wreck
  }
  // Szak54B's corner blasts lie one pixel further out; Szak60's sixteen are colour-keyed.
  gBlendEffects = 1;
  Place(gSzak54B, 300, 200, 55);
  HitSzak54B();
  zoDraw::Clear(kGrey);
  DrawSzak54B(0);
  EXPECT_EQ(Back(297, 177), kAdded);  // corner blast 5 at (X - 3, Y - 23), not (X - 2, Y - 22)
  EXPECT_EQ(Back(296, 176), kGrey);
  SpawnSzak60(0);
  gSzak60.x = 300.0f;
  gSzak60.y = 100.0f;
  HitSzak60();
  zoDraw::Clear(kGrey);
  DrawSzak60(0);
  EXPECT_EQ(Back(380, 240), kPiece);  // blast 1 of the far ring at (X + 75, Y + 135)
}

TEST_F(HeaviesTest, TheSpiralsTurnFromTheirMuzzlesOnCountersThatNothingResets) {
  Place(gSzak53A, 300, 200, 55);
  gSzak53A.spiralCounterA = 0;
  FireSzak53AShotA(0);
  EXPECT_EQ(gSzak53AShotA[1].active, 0);
  FireSzak53AShotA(0);  // count 2: slot 1, 10 degrees round
  EXPECT_EQ(gSzak53AShotA[1].active, 1);
  EXPECT_EQ(gSzak53AShotA[1].x, 335.0f);
  EXPECT_EQ(gSzak53AShotA[1].y, 300.0f);
  MoveSzak53AShotA(0);  // the minus form leaves leftwards, a little downward
  EXPECT_LT(gSzak53AShotA[1].x, 335.0f);
  EXPECT_GT(gSzak53AShotA[1].y, 300.0f);
  gSzak53B.spiralCounterB = 40;
  ResetObjectsA();
  ResetObjectsB();
  EXPECT_EQ(gSzak53A.spiralCounterA, 2);
  EXPECT_EQ(gSzak53B.spiralCounterB, 40);
}

TEST_F(HeaviesTest, TheFansRingsAndPairsOfSzak51AndSzak52CLeaveTheirMuzzlesOnTheirCounts) {
  gSzak51.x = gSzak52C.x = 300.0f;
  gSzak51.y = gSzak52C.y = 50.0f;
  struct Case {
    const char* group;
    void (*fire)(int);
    int count;     // the call on which the first wave goes
    float* first;  // x of the wave's first record
    int32_t* active;
    float x;
    int32_t* after;  // a record of the wave after it: still free
  } const cases[] = {
      {"Szak51ShotA", FireSzak51ShotA, 40, &gSzak51ShotA[0].x, &gSzak51ShotA[4].active, 405, &gSzak51ShotA[5].active},
      {"Szak51ShotB", FireSzak51ShotB, 20, &gSzak51ShotB[0].x, &gSzak51ShotB[2].active, 325, &gSzak51ShotB[3].active},
      {"Szak51ShotH", FireSzak51ShotH, 60, &gSzak51ShotH[0].x, &gSzak51ShotH[4].active, 522, &gSzak51ShotH[5].active},
      {"Szak51ShotD", FireSzak51ShotD, 10, &gSzak51ShotD[0].x, &gSzak51ShotD[1].active, 360, &gSzak51ShotD[2].active},
      {"Szak52CShotB", FireSzak52CShotB, 10, &gSzak52CShotB[1].x, &gSzak52CShotB[0].active, 420,
       &gSzak52CShotB[2].active},
      {"Szak52CShotD", FireSzak52CShotD, 60, &gSzak52CShotD[0].x, &gSzak52CShotD[11].active, 392,
       &gSzak52CShotD[12].active},
  };
  for (const Case& c : cases) {
    for (int call = 1; call < c.count; ++call) c.fire(0);
    EXPECT_EQ(*c.active, 0) << c.group;
    c.fire(0);
    EXPECT_EQ(*c.active, 1) << c.group;
    EXPECT_EQ(*c.first, c.x) << c.group;
    EXPECT_EQ(*c.after, 0) << c.group;
  }
  // Szak60's burst closes as it falls: its left column drifts right, its right column left.
  SpawnSzak60(0);
  gSzak60.x = 300.0f;
  gSzak60.y = 0.0f;
  FireSzak60ShotA(0);
  MoveSzak60ShotA(0);
  EXPECT_LT(gSzak60ShotA[0].x, 540.0f);
  EXPECT_GT(gSzak60ShotA[5].x, 340.0f);
}

}  // namespace
