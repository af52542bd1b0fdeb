// The waves of five: the tick's cycle of 501 calls and its releases, the dive along one 45-degree line, the
// wrecks (Szak21C's flies on and may be cut off at the edge, Szak22C's stops) and the five-way spreads.
#include <vector>

#include "enemies/wave_kinds.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

using Slot = EnemySlot<WaveWords>;

class WaveKindsTest : public EnemyTest {
 protected:
  // The calls of n ticks on which each ship was released (its slot went from free to alive). A released ship is
  // freed again at once, so that every release shows.
  static std::vector<std::vector<int>> Releases(void (*tick)(int), Slot* slots, int calls) {
    std::vector<std::vector<int>> at(5);
    for (int call = 1; call <= calls; ++call) {
      tick(0);
      for (int i = 0; i < 5; ++i) {
        if (slots[i].alive == 0) continue;
        at[i].push_back(call);
        slots[i].alive = 0;
      }
    }
    return at;
  }
};

TEST_F(WaveKindsTest, TheTickReleasesShipIOnCall100TimesIPlusOneOfEachCycleOf501) {
  struct Case {
    void (*tick)(int);
    Slot* slots;
  } const cases[] = {{TickSzak21C, gSzak21C}, {TickSzak22C, gSzak22C}};
  for (const Case& c : cases) {
    for (Slot* s = c.slots; s != c.slots + 5; ++s) s->spawnTimer = 0;
    const auto at = Releases(c.tick, c.slots, 1200);
    EXPECT_EQ(at[0], (std::vector<int>{100, 601, 1102}));
    EXPECT_EQ(at[1], (std::vector<int>{200, 701}));
    EXPECT_EQ(at[4], (std::vector<int>{500, 1001}));
    EXPECT_EQ(c.slots[4].spawnTimer, 1200 - 1002);
  }
  // A ship still flying at its call waits for the next cycle; the timers run on regardless.
  for (Slot& s : gSzak21C) s.spawnTimer = 99;
  gSzak21C[0].alive = 1;
  gSzak21C[0].x = 123.0f;
  TickSzak21C(0);
  EXPECT_EQ(gSzak21C[0].x, 123.0f);
  EXPECT_EQ(gSzak21C[0].spawnTimer, 100);
}

TEST_F(WaveKindsTest, AShipDivesAt200OnEachAxisAndLeavesAtTheFarSideNearTheBottom) {
  struct Case {
    void (*spawn)(int);
    void (*move)(int);
    Slot* slots;
    float x, vx;
  } const cases[] = {{SpawnSzak21C, MoveSzak21C, gSzak21C, 90, 200}, {SpawnSzak22C, MoveSzak22C, gSzak22C, 620, -200}};
  for (const Case& c : cases) {
    Slot& s = c.slots[3];
    s.spare1 = 5;
    s.loopCount = 1;
    c.spawn(3);
    EXPECT_EQ(s.alive, 1);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, 20.0f);
    EXPECT_EQ(s.vx, c.vx);
    EXPECT_EQ(s.vy, 200.0f);
    EXPECT_EQ(s.spare1, 0);
    EXPECT_EQ(s.loopCount, 1);  // left for the next explosion
    EXPECT_EQ(c.slots[2].alive, 0);
    int frames = 0;
    float lastY = 0;
    while (s.alive != 0) {
      lastY = s.y;
      c.move(0);
      ++frames;
    }
    EXPECT_EQ(frames, 160);  // 2.65 seconds
    EXPECT_NEAR(lastY, 550.0f, 4.0f);
    EXPECT_EQ(s.x, kParkX);
  }
}

constexpr uint16_t kPiece = 0x2104;

TEST_F(WaveKindsTest, Szak21CsWreckFliesOnAndSzak22CsStops) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  SpawnSzak22C(0);
  HitSzak22C(0);
  DrawSzak22C(0);
  EXPECT_EQ(gSzak22C[0].vx, 0.0f);
  EXPECT_EQ(gSzak22C[0].vy, 0.0f);
  // Szak21C hit low on its line passes y 600 in its explosion: parked, hit kept, nothing more drawn.
  SpawnSzak21C(0);
  gSzak21C[0].x = 300.0f;
  gSzak21C[0].y = 560.0f;
  HitSzak21C(0);
  int frames = 0;
  while (gSzak21C[0].alive != 0) {
    MoveSzak21C(0);
    DrawSzak21C(0);
    ++frames;
  }
  EXPECT_EQ(frames, 13);  // 40 pixels at 200 a second
  EXPECT_EQ(gSzak21C[0].hit, 1);
  EXPECT_EQ(gSzak21C[0].x, kParkX);
  zoDraw::Clear(0);
  DrawSzak21C(0);
  EXPECT_EQ(LitPixels(), 0);
  SpawnSzak21C(0);
  EXPECT_EQ(gSzak21C[0].hit, 0);
  EXPECT_EQ(gSzak21C[0].loopCount, 1);
}

TEST_F(WaveKindsTest, EachShipFiresAFiveWaySpreadFromItsOwnMuzzlesEvenWhenParked) {
  struct Case {
    void (*fire)(int);
    void (*move)(int);
    BulletSlot32* bullet;  // of ship 2
    float ox, oy, dxPerFrame;
  } const cases[] = {
      {FireSzak21CShotA, MoveSzak21CShotA, &gSzak21CShotA[2], 37, 40, 0},
      {FireSzak21CShotB, MoveSzak21CShotB, &gSzak21CShotB[2], 37, 44, -20},
      {FireSzak21CShotC, MoveSzak21CShotC, &gSzak21CShotC[2], 37, 44, 20},
      {FireSzak21CShotD, MoveSzak21CShotD, &gSzak21CShotD[2], 37, 30, -40},
      {FireSzak22CShotE, MoveSzak22CShotE, &gSzak22CShotE[2], 42, 30, 40},
  };
  gSzak21C[2].x = gSzak22C[2].x = 300.0f;
  gSzak21C[2].y = gSzak22C[2].y = 100.0f;
  for (const Case& c : cases) {
    c.fire(0);
    EXPECT_EQ(c.bullet->x, 300.0f + c.ox);
    EXPECT_EQ(c.bullet->y, 100.0f + c.oy);
    c.move(0);
    EXPECT_FLOAT_EQ(c.bullet->x, 300.0f + c.ox + c.dxPerFrame / 60.0f);
  }
  // From a parked ship: born far below the field, gone on the next move.
  FireSzak21CShotA(0);
  EXPECT_EQ(gSzak21CShotA[0].y, kParkY + 40.0f);
  MoveSzak21CShotA(0);
  EXPECT_EQ(gSzak21CShotA[0].active, 0);
}

}  // namespace
