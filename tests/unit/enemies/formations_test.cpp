// The five-ship formations: the tick's releases (set A and Szak40A, Szak41A restart a ship's timer on its
// release, set B and Szak40B, Szak41B run on one fixed cycle), the curve's windows, gaps and restart, the firing
// windows and their muzzle ships and conditions, the kill tests and where they park, the strip's cells and the
// spin, the explosions of the three sets, and the spinning kinds' markers with their keep windows.
#include <string>
#include <vector>

#include "enemies/spinning_formations.h"
#include "enemies/swoopers_a.h"
#include "enemies/swoopers_b.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "unit/enemies/enemy_fixture.h"

namespace {

using Ship = EnemySlot<FormationWords>;

struct FormationCase {
  const char* name;
  void (*tick)(int);
  void (*spawn)(int);
  void (*move)(int);
  void (*draw)(int);
  void (*hit)(int);
  Ship* ships;
  float startX, startY;
  bool restartsTimer;
};

// clang-format off
const FormationCase kFormations[] = {
    {"Szak30A", TickSzak30A, SpawnSzak30A, MoveSzak30A, DrawSzak30A, HitSzak30A, gSzak30A, 185, -100, true},
    {"Szak31A", TickSzak31A, SpawnSzak31A, MoveSzak31A, DrawSzak31A, HitSzak31A, gSzak31A, 515, -100, true},
    {"Szak32A", TickSzak32A, SpawnSzak32A, MoveSzak32A, DrawSzak32A, HitSzak32A, gSzak32A, 185, 600, true},
    {"Szak33A", TickSzak33A, SpawnSzak33A, MoveSzak33A, DrawSzak33A, HitSzak33A, gSzak33A, 515, 600, true},
    {"Szak30B", TickSzak30B, SpawnSzak30B, MoveSzak30B, DrawSzak30B, HitSzak30B, gSzak30B, 80, 100, false},
    {"Szak31B", TickSzak31B, SpawnSzak31B, MoveSzak31B, DrawSzak31B, HitSzak31B, gSzak31B, 620, 100, false},
    {"Szak32B", TickSzak32B, SpawnSzak32B, MoveSzak32B, DrawSzak32B, HitSzak32B, gSzak32B, 80, 240, false},
    {"Szak33B", TickSzak33B, SpawnSzak33B, MoveSzak33B, DrawSzak33B, HitSzak33B, gSzak33B, 620, 240, false},
    {"Szak40A", TickSzak40A, SpawnSzak40A, MoveSzak40A, DrawSzak40A, HitSzak40A, gSzak40A, 205, -120, true},
    {"Szak41A", TickSzak41A, SpawnSzak41A, MoveSzak41A, DrawSzak41A, HitSzak41A, gSzak41A, 495, -120, true},
    {"Szak40B", TickSzak40B, SpawnSzak40B, MoveSzak40B, DrawSzak40B, HitSzak40B, gSzak40B, 185, 600, false},
    {"Szak41B", TickSzak41B, SpawnSzak41B, MoveSzak41B, DrawSzak41B, HitSzak41B, gSzak41B, 515, 600, false},
};
// clang-format on
const FormationCase& Kind(const char* name) {
  for (const FormationCase& k : kFormations) {
    if (std::string(k.name) == name) return k;
  }
  return kFormations[0];
}

class FormationsTest : public EnemyTest {
 protected:
  // Ship i put at (x, y) in the phase given, flying, standing still.
  static Ship& Place(const FormationCase& k, int i, float x, float y, float phase) {
    Ship& s = k.ships[i];
    s.alive = 1;
    s.hit = 0;
    s.x = x;
    s.y = y;
    s.vx = s.vy = 0.0f;
    s.phase = phase;
    return s;
  }
};

TEST_F(FormationsTest, TheTickReleasesTheShips30ApartAndOnlySetAAndTheSpinningAKindsRestartATimerOnRelease) {
  for (const FormationCase& k : kFormations) {
    ResetObjectsA();
    std::vector<std::vector<int>> at(5);
    for (int call = 1; call <= 330; ++call) {
      k.tick(0);
      for (int i = 0; i < 5; ++i) {
        if (k.ships[i].alive == 0) continue;
        at[i].push_back(call);
        k.ships[i].alive = 0;  // gone at once, so that every release shows
      }
    }
    if (k.restartsTimer) {
      EXPECT_EQ(at[0], (std::vector<int>{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330})) << k.name;
      EXPECT_EQ(at[2], (std::vector<int>{90, 180, 270})) << k.name;
    } else {
      EXPECT_EQ(at[0], (std::vector<int>{30, 180, 330})) << k.name;
      EXPECT_EQ(at[2], (std::vector<int>{90, 240})) << k.name;
    }
    EXPECT_EQ(at[4], (std::vector<int>{150, 300})) << k.name;
  }
  // A ship still flying at its call is not released and its timer runs on: the next chance is 150 calls on.
  ResetObjectsA();
  gSzak30A[1].alive = 1;
  int released = 0;
  for (int call = 1; call <= 210; ++call) {
    if (call == 61) gSzak30A[1].alive = 0;
    TickSzak30A(0);
    if (call > 61 && gSzak30A[1].alive != 0 && released == 0) released = call;
  }
  EXPECT_EQ(released, 210);
}

TEST_F(FormationsTest, AReleasePutsTheShipAtItsStartStandingStillAtPhase0AndLeavesTheSpinAngle) {
  for (const FormationCase& k : kFormations) {
    ResetObjectsA();
    Ship& s = k.ships[3];
    s.spawnTimer = 77;
    s.spinAngle = 21;
    s.phase = 50.0f;
    s.vx = s.vy = 9.0f;
    s.hit = 1;
    s.explosionFrame = 3;
    k.spawn(3);
    EXPECT_EQ(s.alive, 1) << k.name;
    EXPECT_EQ(s.x, k.startX) << k.name;
    EXPECT_EQ(s.y, k.startY) << k.name;
    EXPECT_EQ(s.vx, 0.0f) << k.name;
    EXPECT_EQ(s.vy, 0.0f) << k.name;
    EXPECT_EQ(s.phase, 0.0f) << k.name;
    EXPECT_EQ(s.hit, 0) << k.name;
    EXPECT_EQ(s.explosionFrame, 0) << k.name;
    EXPECT_EQ(s.spawnTimer, k.restartsTimer ? 0 : 77) << k.name;
    EXPECT_EQ(s.spinAngle, 21) << k.name;
    EXPECT_EQ(k.ships[2].alive, 0) << k.name;
    // The first move goes nowhere: the velocity is the one of the previous move.
    k.move(0);
    EXPECT_EQ(s.x, k.startX) << k.name;
    EXPECT_EQ(s.y, k.startY) << k.name;
  }
}

TEST_F(FormationsTest, EachPhaseWindowSetsTheVelocityTheGapsKeepItAndThePhaseStartsAgainFrom101) {
  struct Case {
    const char* kind;
    float phaseBefore;  // the move adds rate / 60
    float vx, vy;       // after the move
  } const cases[] = {
      {"Szak30A", 5, 0, 220},     {"Szak30A", 15, 110, 220},
      {"Szak30A", 25, 210, 220},  {"Szak30A", 35, 310, 220},
      {"Szak30A", 60, 410, 0},    {"Szak33A", 15, -110, -220},
      {"Szak31B", 25, -220, 210}, {"Szak32B", 60, 0, -410},
      {"Szak41A", 60, -180, 0},   {"Szak40B", 1, 0, -400},
      {"Szak40B", 12, 110, -220}, {"Szak30A", 10.2f, 9, 9},  // phase 10.62: between the windows, the velocity stays
      {"Szak30A", 100.3f, 9, 9},                             // 100.72
  };
  for (const Case& c : cases) {
    const FormationCase& k = Kind(c.kind);
    Ship& s = Place(k, 0, 300, 300, c.phaseBefore);
    s.vx = s.vy = 9.0f;
    k.move(0);
    EXPECT_EQ(s.vx, c.vx) << c.kind << " " << c.phaseBefore;
    EXPECT_EQ(s.vy, c.vy) << c.kind << " " << c.phaseBefore;
  }
  Ship& s = Place(Kind("Szak30A"), 0, 300, 300, 100.7f);
  MoveSzak30A(0);
  EXPECT_EQ(s.phase, 0.0f);  // 101.12 starts again
  // Szak30A's phase runs at 25 a second, Szak40A's at 40, Szak30B's at 30.
  Place(Kind("Szak40A"), 0, 300, 300, 0);
  MoveSzak40A(0);
  EXPECT_FLOAT_EQ(gSzak40A[0].phase, 40.0f / 60.0f);
  Place(Kind("Szak30B"), 0, 300, 300, 0);
  MoveSzak30B(0);
  EXPECT_FLOAT_EQ(gSzak30B[0].phase, 0.5f);
}

TEST_F(FormationsTest, AShipInAFiringWindowFiresTheLineOfItsGroupsMuzzleShipAndOnlyWhileTheConditionHolds) {
  // Ship 3 of Szak30A in the window 11-20: group A leaves ship 0's (40, 50); in 21-30 group B leaves ship 1's.
  Place(Kind("Szak30A"), 0, 200, 100, 50).alive = 0;  // the muzzle ships need not be alive
  Place(Kind("Szak30A"), 1, 250, 150, 50).alive = 0;
  Place(Kind("Szak30A"), 3, 400, 300, 15);
  MoveSzak30A(0);
  EXPECT_EQ(gSzak30AShotA[3].active, 1);
  EXPECT_EQ(gSzak30AShotA[0].x0, 240.0f);
  EXPECT_EQ(gSzak30AShotA[0].y0, 150.0f);
  EXPECT_EQ(gSzak30AShotB[0].active, 0);
  gSzak30A[3].phase = 25;
  MoveSzak30A(0);
  EXPECT_EQ(gSzak30AShotB[4].active, 1);
  EXPECT_EQ(gSzak30AShotB[0].x0, 290.0f);
  // The risers of set A fire only in sub-mode 1, those of set B in mode 2 or sub-mode 1.
  struct Case {
    const char* kind;
    int32_t mode, subMode;
    BulletSlot60* record;
    bool fires;
  } const cases[] = {
      {"Szak32A", 1, 0, &gSzak32AShotA[0], false}, {"Szak32A", 2, 0, &gSzak32AShotA[0], false},
      {"Szak32A", 1, 1, &gSzak32AShotA[0], true},  {"Szak33B", 2, 0, &gSzak33BShotA[0], true},
      {"Szak33B", 1, 0, &gSzak33BShotA[0], false}, {"Szak30B", 1, 0, &gSzak30BShotA[0], true},
  };
  for (const Case& c : cases) {
    ResetObjectsA();
    gGameMode = c.mode;
    gGameSubMode = c.subMode;
    Place(Kind(c.kind), 0, 300, 300, 15);
    Kind(c.kind).move(0);
    EXPECT_EQ(c.record->active, c.fires ? 1 : 0) << c.kind << " mode " << c.mode << "/" << c.subMode;
  }
  gGameMode = 1;
  gGameSubMode = 0;
}

TEST_F(FormationsTest, SetBFiresEveryFreeRecordFromItsOwnShipWhileAnyShipIsInTheWindow) {
  Place(Kind("Szak31B"), 2, 400, 200, 15);
  gSzak31B[4].x = 300.0f;  // free, lying where it was left
  gSzak31B[4].y = 100.0f;
  SeedRand(3);
  const int r0 = Rand();
  SeedRand(3);
  MoveSzak31B(0);
  EXPECT_EQ(gSzak31BShotA[4].active, 1);
  EXPECT_EQ(gSzak31BShotA[4].x0, 342.0f);
  EXPECT_EQ(gSzak31BShotA[4].y0, 150.0f);
  EXPECT_EQ(gSzak31BShotA[0].speed, static_cast<float>(210 + r0 % 100));
  // Ship 0, parked above the field by the reset, was parked below it by its own move just before: its bullet
  // is born far below and gone on the next move, unseen.
  EXPECT_EQ(gSzak31BShotA[0].y0, kParkY + 50.0f);
  MoveSzak31BShotA(0);
  EXPECT_EQ(gSzak31BShotA[0].active, 0);
  EXPECT_EQ(gSzak31BShotA[4].active, 1);
}

TEST_F(FormationsTest, TheKillTestsAreStrictAndParkTheSwoopersAtMinus500AndTheSpinnersAtX340) {
  struct Case {
    const char* kind;
    float x, y;
    bool freed;
  } const cases[] = {
      {"Szak30A", 620, 300, false},     {"Szak30A", 620.01f, 300, true},  {"Szak30A", 100, 600.01f, true},
      {"Szak30A", 0, -400, false},      {"Szak31A", 80, 300, false},      {"Szak31A", 79.99f, 300, true},
      {"Szak32A", 185, 600, false},     {"Szak32A", 300, -400, false},    {"Szak31B", 620, 100, false},
      {"Szak32B", 300, -100, false},    {"Szak32B", 300, -100.01f, true}, {"Szak33B", 79.99f, 300, true},
      {"Szak32B", 300, 700, false},     {"Szak40A", 60, 300, false},      {"Szak40A", 59.99f, 300, true},
      {"Szak40A", 300, -120.01f, true}, {"Szak41B", 515, 600, false},     {"Szak41B", 620.01f, 300, true},
  };
  for (const Case& c : cases) {
    ResetObjectsA();
    const FormationCase& k = Kind(c.kind);
    Ship& s = Place(k, 2, c.x, c.y, 0);
    k.move(0);
    EXPECT_EQ(s.alive, c.freed ? 0 : 1) << c.kind << " " << c.x << "," << c.y;
    if (c.freed) {
      const bool spinner = c.kind[4] == '4';
      EXPECT_EQ(s.x, spinner ? 340.0f : kParkX) << c.kind;
      EXPECT_EQ(s.y, kParkY) << c.kind;
    }
  }
  // Parked above the field by the reset, a spinner is moved below it by its first move.
  ResetObjectsA();
  EXPECT_EQ(gSzak40B[0].y, kParkAboveY);
  MoveSzak40B(0);
  EXPECT_EQ(gSzak40B[0].x, 340.0f);
  EXPECT_EQ(gSzak40B[0].y, kParkY);
}

TEST_F(FormationsTest, TheSwoopersDrawTheCellsOfTheirPhaseSetBTheStripTheOtherWay) {
  // Cell k of the strip has its own colour.
  const auto strip = [] {
    return MakePicture(500, 100, [](int x, int) { return static_cast<uint16_t>(x / 100 + 1); });
  };
  gImgSzak30 = strip();
  struct Case {
    const char* kind;
    float phase;
    uint16_t shown;  // the last cell drawn, plus 1
    bool drawn;
  } const cases[] = {
      {"Szak30A", 0, 1, true},  {"Szak30A", 10, 2, true},  {"Szak30A", 10.5f, 2, true},
      {"Szak30A", 40, 5, true}, {"Szak30A", 100, 5, true}, {"Szak30A", 100.5f, 0, false},
      {"Szak30B", 0, 5, true},  {"Szak30B", 10, 4, true},  {"Szak30B", 55, 1, true},
  };
  for (const Case& c : cases) {
    ResetObjectsA();
    Ship& s = Place(Kind(c.kind), 0, 300, 300, c.phase);
    s.alive = 0;  // drawn whatever alive is
    zoDraw::Clear(0);
    Kind(c.kind).draw(0);
    EXPECT_EQ(Back(350, 350), c.drawn ? c.shown : 0) << c.kind << " " << c.phase;
  }
}

TEST_F(FormationsTest, SpinnersTurnSevenDegreesPerDrawnSpriteParkedOrNotButNotWhileExploding) {
  gSzak40A[1].spinAngle = 350;
  DrawSzak40A(0);  // parked after the reset, drawn and clipped away
  EXPECT_EQ(gSzak40A[1].spinAngle, 357);
  DrawSzak40A(0);
  EXPECT_EQ(gSzak40A[1].spinAngle, 0);
  Place(Kind("Szak40A"), 1, 300, 300, 0);
  HitSzak40A(1);
  DrawSzak40A(0);
  EXPECT_EQ(gSzak40A[1].spinAngle, 0);
  // A hit ship that has left the field takes the sprite's branch again.
  gSzak40A[1].alive = 0;
  DrawSzak40A(0);
  EXPECT_EQ(gSzak40A[1].spinAngle, 7);
  ResetObjectsA();
  EXPECT_EQ(gSzak40A[1].spinAngle, 7);
}

constexpr uint16_t kPiece = 0x2104;

TEST_F(FormationsTest, ExplosionsLastSixteenDrawsAndStopTheWreckUnlessSetBOrTheSpinnersArePlain) {
  gImgZbak2b = MakeFilled(640, 80, kPiece);
  gImgZbak3b = MakeFilled(640, 80, kPiece);
  gImgZbak6b = MakeFilled(320, 40, kPiece);
  struct Case {
    const char* kind;
    int blend;
    bool stops;
  } const cases[] = {{"Szak30A", 1, true},  {"Szak30A", 0, true}, {"Szak30A", 2, true}, {"Szak31B", 1, true},
                     {"Szak31B", 0, false}, {"Szak41A", 1, true}, {"Szak41A", 0, false}};
  for (const Case& c : cases) {
    gBlendEffects = static_cast<uint32_t>(c.blend);
    ResetObjectsA();
    const FormationCase& k = Kind(c.kind);
    Ship& s = Place(k, 2, 300, 300, 5);
    s.vx = s.vy = 20.0f;
    k.hit(2);
    zoDraw::Clear(0);
    k.draw(0);
    EXPECT_EQ(s.vy, c.stops ? 0.0f : 20.0f) << c.kind << " blend " << c.blend;
    EXPECT_EQ(LitPixels() > 0, c.blend != 2) << c.kind << " blend " << c.blend;
    int draws = 1;
    while (s.alive != 0 && draws < 50) {
      k.draw(0);
      ++draws;
    }
    EXPECT_EQ(draws, 16) << c.kind;
    EXPECT_EQ(s.hit, 0) << c.kind;
    EXPECT_EQ(s.x, kParkX) << c.kind;
  }
  // A swooper's explosion plays on after the ship has left the field; a spinner's stops.
  ResetObjectsA();
  Place(Kind("Szak30A"), 0, 300, 300, 5).alive = 0;
  HitSzak30A(0);
  DrawSzak30A(0);
  EXPECT_EQ(gSzak30A[0].explosionFrame, 1);
  Place(Kind("Szak40A"), 0, 300, 300, 5).alive = 0;
  HitSzak40A(0);
  DrawSzak40A(0);
  EXPECT_EQ(gSzak40A[0].explosionFrame, 0);
}

TEST_F(FormationsTest, ASpinnersMarkerFollowsItWhileLockedAndIsKeptInsideAWindowWhoseRightEdgeIsTheKinds) {
  gImgRock1 = MakeFilled(60, 60, 0x07E0);
  SpawnSzak41A(0);
  EXPECT_EQ(gSzak41ALock[0].x, 290);
  EXPECT_EQ(gSzak41ALock[0].y, 0);
  gSzak41A[0].x = 300.5f;
  gSzak41A[0].y = 200.5f;
  gSzak41ALock[0].locked = 1;
  DrawSzak41A(0);
  EXPECT_EQ(gSzak41ALock[0].x, 330);
  EXPECT_EQ(gSzak41ALock[0].y, 230);
  EXPECT_EQ(Back(335, 235), 0x07E0);
  // A marker at x 621 when its ship leaves: kept by all but Szak40A.
  struct Case {
    const char* kind;
    LockMarker* marker;
    bool kept;
  } const cases[] = {{"Szak40A", &gSzak40ALock[0], false},
                     {"Szak41A", &gSzak41ALock[0], true},
                     {"Szak40B", &gSzak40BLock[0], true},
                     {"Szak41B", &gSzak41BLock[0], true}};
  for (const Case& c : cases) {
    Place(Kind(c.kind), 0, 300, 700, 0);
    *c.marker = {621, 300, 1, 0};
    Kind(c.kind).move(0);
    EXPECT_EQ(c.marker->locked, c.kept ? 1u : 0u) << c.kind;
    EXPECT_EQ(c.marker->x, c.kept ? 621 : 370) << c.kind;
  }
}

TEST_F(FormationsTest, TheLinesOfSetAGoRecordByRecordAndUnderTheBombThoseOfTheSpinnersWithRecordZeroAlone) {
  gPlayerX = 300.0f;
  gPlayerY = 500.0f;
  Place(Kind("Szak30A"), 0, 278, 100, 50);
  FireSzak30AShotA(0);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(gSzak30AShotA[j].angle, gSzak30AShotA[0].angle);
  MoveSzak30AShotA(0);
  EXPECT_NEAR(gSzak30AShotA[3].y - gSzak30AShotA[0].y, 120.0f / 60.0f, 0.001f);  // 350 against 230
  gSzak30AShotA[3].y = 601.0f;
  MoveSzak30AShotA(0);
  EXPECT_EQ(gSzak30AShotA[3].active, 0);
  EXPECT_EQ(gSzak30AShotA[0].active, 1);
  gBombBurstActive = 1;
  MoveSzak30AShotA(0);
  EXPECT_EQ(gSzak30AShotA[0].active, 0);

  Place(Kind("Szak40A"), 1, 278, 100, 15);
  FireSzak40AShotB(0);
  MoveSzak40AShotB(0);  // the bomb leaves these
  EXPECT_EQ(gSzak40AShotB[0].active, 1);
  gBombBurstActive = 0;
  gSzak40AShotB[4].y = 601.0f;
  MoveSzak40AShotB(0);
  EXPECT_EQ(gSzak40AShotB[4].active, 1);  // gone from the field, still held until record 0 goes
  FireSzak40AShotB(0);
  EXPECT_NEAR(gSzak40AShotB[4].y, 601.0f + 340.0f / 60.0f, 0.001f);  // flown on, not fired again
  gSzak40AShotB[0].y = 601.0f;
  MoveSzak40AShotB(0);
  for (const BulletSlot60& r : gSzak40AShotB) EXPECT_EQ(r.active, 0);
  EXPECT_TRUE(StrikesShip(gSzak40AShotA[0], 10, 20, [] { MoveSzak40AShotA(0); }));
  EXPECT_FALSE(StrikesShip(gSzak40AShotA[0], 9, 20, [] { MoveSzak40AShotA(0); }));
}

}  // namespace
