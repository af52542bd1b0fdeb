#include "enemies/families/aimed_line_shot.h"

#include <algorithm>
#include <iterator>

#include "unit/enemies/families/family_fixture.h"

namespace {

BulletSlot60 gLine[4];
BulletSlot60 gRows[3][5];
struct FixtureShip {
  float x, y;
};
FixtureShip gShips[3];

// A line of four from the fixture owner at (+30, +50), decided record by record, parked, with the bomb clear.
constexpr AimedLineShotRow kEachRecord = {
    .records = LinesOf<gLine>(),
    .shooter = kFixtureShooter,
    .firstSlot = 0,
    .muzzle = {30.0f, 50.0f},
    .speeds = {120.0f, 160.0f, 200.0f, 240.0f},
    .aim = 22.0f,
    .turn = 0.0f,
    .swerve = Swerve::None,
    .end = LineEnd::EachRecord,
    .area = {20.0f, 620.0f},
    .bombClear = true,
    .freed = Freed::Parked,
    .box = {10.0f, 30.0f, 20.0f, 30.0f},
    .draw = LineDraw::Strip,
    .sprite = {&gFixturePicture, 20, 20, 7, SpriteBlit::Additive},
};

constexpr AimedLineShotRow With(AimedLineShotRow row, LineEnd end, Freed freed, bool bombClear) {
  row.end = end;
  row.freed = freed;
  row.bombClear = bombClear;
  return row;
}
// The boss line of the later stages: decided by record 0, left where it is freed, no bomb clear.
constexpr AimedLineShotRow kBossLine = With(kEachRecord, LineEnd::WithRecordZero, Freed::LeftInPlace, false);

class AimedLineShotTest : public PoolsTest<gLine, gRows> {
 protected:
  static float Along(const BulletSlot60& r) { return std::hypot(r.x - r.x0, r.y - r.y0); }
};

TEST_F(AimedLineShotTest, ALineLeavesOneMuzzleTogetherAndStretchesWithItsLadder) {
  FireAimedLineShot(kEachRecord);
  for (const BulletSlot60& r : gLine) {
    EXPECT_EQ(r.active, 1);
    EXPECT_FLOAT_EQ(r.x, 230.0f);
    EXPECT_FLOAT_EQ(r.y, 100.0f);
    EXPECT_FLOAT_EQ(r.angle, gLine[0].angle);
  }
  Repeat(30, [] { MoveAimedLineShot(kEachRecord); });
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(Along(gLine[j]), kEachRecord.speeds[j] * 0.5f, 0.05f) << j;
  // All four still lie on the line from the muzzle towards the aim point.
  const float aimX = gPlayerX + 22.0f - 230.0f, aimY = gPlayerY + 22.0f - 100.0f;
  for (const BulletSlot60& r : gLine) EXPECT_NEAR((r.x - 230.0f) * aimY - (r.y - 100.0f) * aimX, 0.0f, 1.0f);
}

TEST_F(AimedLineShotTest, TheHeadingFollowsTheAimingRuleWithTheTurnAddedFirst) {
  struct Case {
    float shipX, shipY, turn;
    float wantDx, wantDy;  // direction of flight
  };
  const float a = 22.0f;
  const Case cases[] = {
      {230.0f - a, 400.0f, 0.0f, 0.0f, 1.0f},          // straight below the muzzle: down
      {230.0f - a, 100.0f - a, 0.0f, 0.0f, -1.0f},     // level with it: up
      {230.0f - a, 50.0f, 0.0f, 0.0f, -1.0f},          // above it: up
      {100.0f, 100.0f - a, 0.0f, -1.0f, 0.0f},         // to the left: left
      {230.0f - a, 400.0f, Turn(6, 12), 0.0f, -1.0f},  // turned half a circle: straight away from the aim
      {400.0f, 100.0f - a, Turn(3, 12), 0.0f, 1.0f},   // aim to the right, turned a quarter: down
      {100.0f, 100.0f - a, Turn(3, 12), 0.0f, -1.0f},  // aim to the left, the same turn: up (the fan's sense)
  };
  for (const Case& c : cases) {
    ParkAll(gLine);
    gPlayerX = c.shipX;
    gPlayerY = c.shipY;
    AimedLineShotRow row = kEachRecord;
    row.turn = c.turn;
    FireAimedLineShot(row);
    EXPECT_NEAR(std::cos(gLine[0].angle), c.wantDx, 1e-5f) << c.shipX << "," << c.shipY;
    EXPECT_NEAR(std::sin(gLine[0].angle), c.wantDy, 1e-5f) << c.shipX << "," << c.shipY;
  }
}

TEST_F(AimedLineShotTest, EachRecordFormRelaunchesRecordsAloneRecordZeroFormWaitsForTheWholeLine) {
  struct Case {
    LineEnd end;
    Freed freed;
    int relaunched;  // records fired again by a fire call once the fastest has left
  };
  const Case cases[] = {{LineEnd::EachRecord, Freed::Parked, 1},
                        {LineEnd::WithRecordZero, Freed::Parked, 0},
                        {LineEnd::WithRecordZero, Freed::LeftInPlace, 0}};
  for (const Case& c : cases) {
    ParkAll(gLine);
    const AimedLineShotRow row = With(kEachRecord, c.end, c.freed, true);
    FireAimedLineShot(row);
    while (gLine[3].y <= 600.0f && gLine[3].active != 0) MoveAimedLineShot(row);
    const bool gone = gLine[3].active == 0;
    EXPECT_EQ(gone, c.end == LineEnd::EachRecord);
    FireAimedLineShot(row);
    int atMuzzle = 0;
    for (const BulletSlot60& r : gLine) atMuzzle += r.x == 230.0f && r.y == 100.0f ? 1 : 0;
    EXPECT_EQ(atMuzzle, c.relaunched);
    if (c.end == LineEnd::EachRecord) continue;
    // Record 0 leaving frees the whole line at once, parked or where each record stands.
    while (gLine[0].active != 0) MoveAimedLineShot(row);
    for (const BulletSlot60& r : gLine) {
      EXPECT_EQ(r.active, 0);
      EXPECT_EQ(r.y == kParkY, c.freed == Freed::Parked);
    }
  }
}

TEST_F(AimedLineShotTest, RecordZeroOnABoundKeepsItsLineAndOneStepBeyondFreesIt) {
  struct Case {
    float x, y;
    bool kept;
  };
  // Area of the fixture: x + 20 < 0, x > 620, y + 20 < 0 or y > 600 leaves.
  const Case cases[] = {{620.0f, 300.0f, true},   {620.01f, 300.0f, false}, {300.0f, 600.0f, true},
                        {300.0f, 600.01f, false}, {-20.0f, 300.0f, true},   {-20.01f, 300.0f, false},
                        {300.0f, -20.0f, true},   {300.0f, -20.01f, false}};
  for (const Case& c : cases) {
    FireAimedLineShot(kBossLine);
    gLine[0].speed = 0.0f;  // record 0 rests on the spot under test
    gLine[0].x = c.x;
    gLine[0].y = c.y;
    MoveAimedLineShot(kBossLine);
    for (const BulletSlot60& r : gLine) EXPECT_EQ(r.active != 0, c.kept) << c.x << "," << c.y;
    ParkAll(gLine);
  }
}

TEST_F(AimedLineShotTest, TheBombFreesOnlyTheFormsThatHaveItsClear) {
  for (bool bombClear : {true, false}) {
    ParkAll(gLine);
    const AimedLineShotRow row = With(kEachRecord, LineEnd::WithRecordZero, Freed::Parked, bombClear);
    FireAimedLineShot(row);
    gBombBurstActive = 1;
    MoveAimedLineShot(row);
    gBombBurstActive = 0;
    for (const BulletSlot60& r : gLine) EXPECT_EQ(r.active != 0, !bombClear);
  }
}

TEST_F(AimedLineShotTest, TheShipIsTouchedOnTheBoxEdgesAndNotBeyond) {
  struct Case {
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {{10, 20, true},  {30, 30, true},  {20, 25, true}, {9, 20, false},
                        {10, 19, false}, {31, 25, false}, {20, 31, false}};
  for (const Case& c : cases) {
    ParkAll(gLine);
    gLine[1].active = 1;  // a bullet resting at the spot under test
    gLine[1].x = gPlayerX + c.dx;
    gLine[1].y = gPlayerY + c.dy;
    gPlayerAlive = 1;
    MoveAimedLineShot(kEachRecord);
    EXPECT_EQ(gPlayerAlive == 0, c.hit) << c.dx << "," << c.dy;
    EXPECT_EQ(gLine[1].active, 1);  // it flies on
  }
  gPlayerAlive = 0;  // a ship that cannot be hit stays so and is not set again
  MoveAimedLineShot(kEachRecord);
  EXPECT_EQ(gPlayerAlive, 0u);
}

TEST_F(AimedLineShotTest, ASwervingLineBendsOutwardWhileItsTimerRunsAndStaysStraight) {
  struct Case {
    Swerve swerve;
    float side;  // sign of the sideways shift against the plain line
  };
  for (const Case c : {Case{Swerve::Left, -1.0f}, Case{Swerve::Right, 1.0f}}) {
    BulletSlot60 plain[4];
    AimedLineShotRow row = kBossLine;
    row.swerve = c.swerve;
    ParkAll(gLine);
    gPlayerX = 400.0f;
    FireAimedLineShot(row);
    std::copy(std::begin(gLine), std::end(gLine), plain);
    Repeat(20, [&] { MoveAimedLineShot(row); });
    EXPECT_NEAR(SwerveTimer(gLine[0]), 20 * (kSwerveRate * kFixtureFrame), 1e-3f);
    for (int j = 0; j < 4; ++j) {
      const float t = 20 * kFixtureFrame;
      const float plainX = plain[j].x + std::cos(plain[j].angle) * plain[j].speed * t;
      EXPECT_NEAR((gLine[j].x - plainX) * c.side, plain[j].speed * t / 2.0f, 0.05f);
    }
    // Records keep to one line through the muzzle, ordered by speed.
    const float ux = gLine[3].x - 230.0f, uy = gLine[3].y - 100.0f;
    for (const BulletSlot60& r : gLine) EXPECT_NEAR((r.x - 230.0f) * uy - (r.y - 100.0f) * ux, 0.0f, 1.0f);
    // Past the end the timer rests there and the flight is the plain one.
    Repeat(60, [&] { MoveAimedLineShot(row); });
    EXPECT_FLOAT_EQ(SwerveTimer(gLine[0]), kSwerveEnd);
    const float before = gLine[0].x;
    MoveAimedLineShot(row);
    EXPECT_FLOAT_EQ(gLine[0].x, before + std::cos(gLine[0].angle) * gLine[0].speed * kFixtureFrame);
  }
}

TEST_F(AimedLineShotTest, PerSlotLinesFireEachRowFromItsOwnSlot) {
  gShips[0] = {200.0f, 40.0f};
  gShips[1] = {260.0f, 60.0f};
  gShips[2] = {-500.0f, 2550.0f};  // a free slot: its line starts beyond the bottom and is freed at once
  AimedLineShotRow row = With(kEachRecord, LineEnd::WithRecordZero, Freed::Parked, true);
  row.records = LinesOf<gRows>();
  row.shooter = SlotsOf<gShips>();
  row.muzzle = {25.0f, 25.0f};
  row.speeds = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
  row.area = {30.0f, 800.0f};
  FireAimedLineShot(row);
  for (int i = 0; i < 3; ++i) {
    for (const BulletSlot60& r : gRows[i]) {
      EXPECT_FLOAT_EQ(r.x, gShips[i].x + 25.0f);
      EXPECT_FLOAT_EQ(r.y, gShips[i].y + 25.0f);
    }
  }
  MoveAimedLineShot(row);
  EXPECT_EQ(gRows[0][4].active, 1);
  for (const BulletSlot60& r : gRows[2]) EXPECT_EQ(r.active, 0);
}

using AimedLineDrawTest = PoolsDrawTest<gLine>;

TEST_F(AimedLineDrawTest, TheStripWrapsAFrameBeyondItsCellsAndTheTurnedFormCanSkipFreeRecords) {
  // Seven cells, cell k filled with the value k + 1.
  gFixturePicture = MakePicture(140, 20, [](int x, int) { return static_cast<uint16_t>(x / 20 + 1); });
  ParkAll(gLine);
  gLine[0].x = 300.0f;
  gLine[0].y = 200.0f;
  gLine[0].frame = 8;  // a reset's frame beyond the strip
  DrawAimedLineShot(kEachRecord);
  EXPECT_EQ(Back(305, 205), 2);  // cell 1
  EXPECT_EQ(gLine[0].frame, 0);

  // The turned forms: a free record at a visible spot shows only when every record is drawn.
  gFixturePicture = MakeFilled(20, 20, 0x1234);
  for (LineDraw draw : {LineDraw::TurnedLive, LineDraw::TurnedEvery}) {
    zoDraw::ClearRect(0, 0, 800, 600);
    AimedLineShotRow row = kEachRecord;
    row.draw = draw;
    DrawAimedLineShot(row);
    EXPECT_EQ(Back(310, 210) == 0x1234, draw == LineDraw::TurnedEvery);
  }
}

}  // namespace
