// What every family draws with: whole pixels for any position a record can reach, and a strip cell for
// any frame a reset can leave.
#include "enemies/families/family_common.h"

#include <cmath>
#include <limits>

#include "game/whole_pixels.h"
#include "unit/enemies/families/family_fixture.h"

namespace {

TEST(FamilyCommon, PositionsBecomeWholePixelsAndFarOnesHoldAtTheLimit) {
  struct Case {
    float v;
    int32_t want;
  };
  // Parked records drift on for as long as a stage lasts; whatever x they reach truncates without overflow.
  const Case cases[] = {{123.9f, 123},
                        {-123.9f, -123},
                        {-500.0f, -500},
                        {5.0e9f, 1000000000},
                        {-5.0e9f, -1000000000},
                        {std::numeric_limits<float>::infinity(), 1000000000},
                        {std::numeric_limits<float>::quiet_NaN(), -1000000000}};
  for (const Case& c : cases) EXPECT_EQ(WholePixel(c.v), c.want) << c.v;
}

TEST(FamilyCommon, AFrameBeyondTheStripNamesACellInsideIt) {
  struct Case {
    int32_t frame, cells, want;
  };
  const Case cases[] = {{0, 7, 0}, {6, 7, 6}, {7, 7, 0}, {9, 7, 2}, {23, 24, 23}, {-1, 24, 23}};
  for (const Case& c : cases) EXPECT_EQ(CellOfFrame(c.frame, c.cells), c.want) << c.frame << "/" << c.cells;
}

using FamilyCommonDrawTest = FamilyDrawTest;

TEST_F(FamilyCommonDrawTest, ARecordDriftedFarBeyondTheFieldDrawsNothing) {
  gFixturePicture = MakeFilled(20, 20, 0x7FFF);
  const Sprite sprite = {&gFixturePicture, 20, 20, 24, SpriteBlit::Additive};
  int32_t frame = 3;
  for (float x : {-5.0e9f, 5.0e9f, std::numeric_limits<float>::infinity()}) DrawSprite(sprite, x, 300.0f, frame);
  for (int px = kFieldLeft; px < kFieldRight; px += 20) EXPECT_EQ(Back(px, 305), 0) << px;
  EXPECT_EQ(frame, 6);  // the animation ran all the same
}

}  // namespace
