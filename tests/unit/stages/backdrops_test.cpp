// The backdrops: strip speeds by the stage clock, the lists' layout, relay and drift, the picture they give,
// the star streaks' restart and the pieces that no scene calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/blit.h"
#include "engine/random.h"
#include "game/picture_catalogue.h"
#include "game/pool_reset.h"
#include "stages/backdrops.h"
#include "support/shell_fixture.h"

namespace {

class BackdropTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LayStripLists();
    gStageClock = 0.0f;
    gFrameSeconds = 1.0f;
  }
};

// The list with strip 0 at firstY and each further strip a strip height above the one before.
void PlaceList(StripRecord* list, float firstY) {
  for (int i = 0; i < kStripCount; ++i) list[i].y = firstY - 480.0f * static_cast<float>(i);
}

struct StripCase {
  void (*draw)();
  StripRecord* list;
  float clock;
  float speed;  // pixels per second
};

TEST_F(BackdropTest, StripSpeedsFollowTheClockBandsAndAddOnTheirEdges) {
  const StripCase cases[] = {
      {DrawBback1s, gStripsBback1s, -5, 130},        {DrawBback2s, gStripsBback2s, 5000, 100},
      {DrawBback3s, gStripsBback3s, -0.5f, 0},       {DrawBback3s, gStripsBback3s, 0, 140},
      {DrawBback3s, gStripsBback3s, 499.5f, 140},    {DrawBback3s, gStripsBback3s, 500, 290},
      {DrawBback3s, gStripsBback3s, 500.5f, 150},    {DrawBback3s, gStripsBback3s, 1150, 450},
      {DrawBback3s, gStripsBback3s, 9000, 150},      {DrawBback6s, gStripsBback6s, 600, 340},
      {DrawBback6s, gStripsBback6s, 900, 850},       {DrawBackdropScene4, gStripsScene4, 590, 700},
      {DrawBackdropScene7, gStripsScene7, 400, 340}, {DrawWideBackdropA, gStripsWideA, 500, 300},
      {DrawWideBackdropA, gStripsWideA, 620, 3000},  {DrawWideBackdropB, gStripsWideB, 700, 640},
      {DrawWideBackdropB, gStripsWideB, 725, 0},     {DrawWideBackdropB, gStripsWideB, 750, 360},
      {DrawWideBackdropB, gStripsWideB, 1100, 660},
  };
  for (const StripCase& c : cases) {
    LayStripLists();
    gStageClock = c.clock;
    c.draw();
    EXPECT_EQ(c.list[0].y, 120.0f + c.speed) << c.clock;
    EXPECT_EQ(c.list[kStripCount - 1].y, 120.0f - 480.0f * (kStripCount - 1) + c.speed) << c.clock;
  }
}

TEST_F(BackdropTest, ANewGameStacksTheStripsFromRow120Up) {
  for (StripRecord* list : {gStripsBback1s, gStripsBback2s, gStripsBback3s}) {
    EXPECT_EQ(list[0].x, 180.0f);
    EXPECT_EQ(list[0].y, 120.0f);
    EXPECT_EQ(list[1].y, -360.0f);
  }
  for (StripRecord* list : {gStripsBback6s, gStripsScene7, gStripsWideA, gStripsWideB}) EXPECT_EQ(list[7].x, 80.0f);
  EXPECT_EQ(gStripsScene4[0].x, -500.0f);
  DrawBback1s();
  EXPECT_EQ(gStripsBback1s[0].y, 250.0f);
  EXPECT_EQ(gStripsBback1s[1].y, -230.0f);
  DrawBackdropScene4();
  EXPECT_EQ(gStripsScene4[0].x, 180.0f) << "the first frame sets scene 4's column";
}

TEST_F(BackdropTest, TheListStartsOverOnceItsTopStripIsInTheField) {
  const float topToFirst = 480.0f * (kStripCount - 1);
  PlaceList(gStripsBback2s, topToFirst - 99.5f);  // the top strip moves 100 to 0.5
  DrawBback2s();
  EXPECT_EQ(gStripsBback2s[kStripCount - 1].y, -topToFirst);
  EXPECT_EQ(gStripsBback2s[0].y, 0.0f);
  PlaceList(gStripsBback2s, topToFirst - 100.5f);
  gFrameSeconds = 1.0f / 60;
  DrawBback2s();
  EXPECT_LT(gStripsBback2s[kStripCount - 1].y, 0.0f) << "not yet in the field";
}

TEST_F(BackdropTest, TheShipsSidewaysSpeedDriftsTheWideListsWithinTheirLimits) {
  gFrameSeconds = 0.5f;
  for (StripRecord* list : {gStripsScene7, gStripsWideA, gStripsWideB}) {
    std::for_each(list, list + kStripCount, [](StripRecord& s) { s.shift = -60.0f; });
  }
  DrawBackdropScene7();
  DrawWideBackdropA();
  DrawWideBackdropB();
  EXPECT_EQ(gStripsScene7[0].x, 50.0f);
  EXPECT_EQ(gStripsWideA[0].x, 50.0f);
  EXPECT_EQ(gStripsWideB[0].x, 50.0f);
  EXPECT_EQ(gStripsScene7[0].shift, 0.0f);
  // Without the ship's steering the drifting list stays where it went; the others go back to their column.
  DrawWideBackdropA();
  DrawWideBackdropB();
  EXPECT_EQ(gStripsWideA[0].x, 50.0f);
  EXPECT_EQ(gStripsWideB[0].x, 80.0f);
  std::for_each(gStripsWideA, gStripsWideA + kStripCount, [](StripRecord& s) { s.shift = 400.0f; });
  DrawWideBackdropA();
  EXPECT_EQ(gStripsWideA[0].x, 100.0f);
  std::for_each(gStripsScene7, gStripsScene7 + kStripCount, [](StripRecord& s) { s.shift = -500.0f; });
  DrawBackdropScene7();
  EXPECT_EQ(gStripsScene7[0].x, -100.0f);
}

TEST_F(BackdropTest, DrawingOnlyTheStripsInTheFieldGivesThePictureOfDrawingThemAll) {
  // A half-pixel position: the list's row is truncated once, and the strip above meets strip 0 exactly.
  PlaceList(gStripsBback1s, 240.5f);
  gFrameSeconds = 0.0f;
  zoDraw::Clear();
  DrawBback1s();
  const zoDraw::PixelView back = zoDraw::BackBufferView();
  const std::vector<uint16_t> drawn(back.pixels, back.pixels + back.pitch * back.height);
  zoDraw::Clear();
  for (int i = 0; i < kStripCount; ++i) zoDraw::BltKeyed(180, 240 - 480 * i, gImgBback1s, 0, 0, 440, 480);
  EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), back.pixels));
  EXPECT_TRUE(Shows(180, -240, gImgBback1s, 0, 0, 440, 480)) << "the strip above ends in row 239";
}

// Over a long scroll at the game's frames of 17, 17 and 16 ms, through every band of the clock, each row of the
// field shows the row of the picture after the one above it: neighbouring strips meet, with neither a row of
// the cleared field between them nor a row drawn twice.
TEST_F(BackdropTest, TheStripsMeetWithoutASeamOverALongScroll) {
  struct Case {
    const char* name;
    void (*draw)();
    int32_t* picture;
    int width;
  } const cases[] = {{"Bback2s", DrawBback2s, &gImgBback2s, 440},
                     {"Scene7", DrawBackdropScene7, &gImgBackdropScene7, 640},
                     {"Bback3s", DrawBback3s, &gImgBback3s, 440}};
  constexpr int kColumn = 300;  // one column of the field is enough to see the rows, and quick to draw
  constexpr int kFrameMs[] = {17, 17, 16};
  for (const Case& c : cases) {
    // Row r of the picture is the value r + 1, never black.
    *c.picture = zoDraw::CreateObject(c.width, kStripHeight, 1);
    const zoDraw::PixelView picture = zoDraw::ObjectView(*c.picture);
    for (int y = 0; y < kStripHeight; ++y) std::fill_n(picture.Row(y), c.width, static_cast<uint16_t>(y + 1));
    LayStripLists();
    zoDraw::SetClip(kColumn, 0, kColumn + 1, 600);
    gStageClock = 0.0f;
    int seams = 0, firstSeam = -1;
    for (int frame = 0; frame < 12000; ++frame) {
      gFrameSeconds = static_cast<float>(kFrameMs[frame % 3]) / 1000.0f;
      gStageClock += 0.1f;
      zoDraw::Clear();
      c.draw();
      const zoDraw::PixelView back = zoDraw::BackBufferView();
      for (int y = 1; y < 600; ++y) {
        if (back.Row(y)[kColumn] == back.Row(y - 1)[kColumn] % kStripHeight + 1) continue;
        if (seams++ == 0) firstSeam = frame;
        break;
      }
    }
    EXPECT_EQ(seams, 0) << c.name << ": the first in frame " << firstSeam;
  }
}

TEST_F(BackdropTest, AStreakBelowTheFieldRestartsAboveItWithFourRandomNumbers) {
  gFrameSeconds = 0.5f;
  gStarStreaks[0] = {.frame = 2, .x = 300, .y = 595, .vx = 8, .speed = 20};  // to 605: restarts
  gStarStreaks[1] = {.frame = 4, .x = 310, .y = 590, .vx = 0, .speed = 20};  // to exactly 600: stays
  SeedRand(99);
  DrawStarStreaks(30, 200);
  EXPECT_EQ(RandDrawCount(), 4u);
  SeedRand(99);
  const int frame = Rand() % 7, x = Rand() % 640, y = -(Rand() % 50), speed = Rand() % 30 + 200;
  EXPECT_EQ(gStarStreaks[0].frame, frame);
  EXPECT_EQ(gStarStreaks[0].x, static_cast<float>(x));
  EXPECT_EQ(gStarStreaks[0].y, static_cast<float>(y));
  EXPECT_EQ(gStarStreaks[0].speed, static_cast<float>(speed));
  EXPECT_EQ(gStarStreaks[0].vx, 0.0f);
  EXPECT_EQ(gStarStreaks[1].y, 600.0f);
  EXPECT_TRUE(Shows(310, 590, gImgMymy, 139 + 3 * 4, 70, 142 + 3 * 4, 80));
}

TEST_F(BackdropTest, PassingPicturesAndTheParadeTakeTheirSpeedAfterTheFirstMove) {
  gPassingPictureB = {};
  SpawnPassingPictureB();
  EXPECT_EQ(gPassingPictureB.x, 100.0f);
  EXPECT_EQ(gPassingPictureB.y, -300.0f);
  MovePassingPictureB();
  EXPECT_EQ(gPassingPictureB.y, -300.0f);
  gPassingPictureB.y = 10.0f;
  SpawnPassingPictureB();  // already under way: nothing
  MovePassingPictureB();
  EXPECT_EQ(gPassingPictureB.y, 230.0f);
  MovePassingPictureB();
  MovePassingPictureB();
  EXPECT_EQ(gPassingPictureB.active, 0u);
  EXPECT_EQ(gPassingPictureB.x, kParkX);
  EXPECT_EQ(gPassingPictureB.y, kParkY);

  for (ParadeRecord& r : gBossParade) {
    r = {};
    r.x = kParkX;
    r.y = kParkY;
  }
  for (int i = 0; i < 9; ++i) SpawnBossParade();
  EXPECT_EQ(gBossParade[0].active, 0);
  SpawnBossParade();
  EXPECT_EQ(gBossParade[0].active, 1);
  EXPECT_EQ(gBossParade[0].y, -360.0f);
  for (int i = 10; i < 400; ++i) SpawnBossParade();
  EXPECT_EQ(gBossParade[1].active, 1);
  EXPECT_EQ(gBossParade[1].y, -380.0f);
  for (int i = 400; i < 3200; ++i) SpawnBossParade();
  EXPECT_EQ(gBossParade[7].counter, 0) << "the counters go round every 3200 calls";
  MoveBossParade();
  MoveBossParade();
  EXPECT_EQ(gBossParade[0].y, -360.0f + 178.0f);
}

}  // namespace
