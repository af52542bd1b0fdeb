#include <cmath>

#include "draw_fixture.h"
#include "engine/draw/row_effects.h"

namespace {

// One recorded row (or tile) blit.
struct Call {
  bool opaque;
  int x, y, left, top, right, bottom;
  bool operator==(const Call&) const = default;
};
std::vector<Call> gCalls;

void RecordKeyed(int x, int y, int, int left, int top, int right, int bottom) {
  gCalls.push_back({false, x, y, left, top, right, bottom});
}
void RecordOpaque(int x, int y, int, int left, int top, int right, int bottom) {
  gCalls.push_back({true, x, y, left, top, right, bottom});
}

// A row blit of source row r at (x, y), of columns 0 to 8.
Call Row(int x, int y, int r, bool opaque = false) { return {opaque, x, y, 0, r, 8, r + 1}; }

class RowEffects : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    picture_ = MakeFilled(8, 40, 0x1234);
    gRowBlitKeyed = RecordKeyed;
    gRowBlitOpaque = RecordOpaque;
    gRowEffectState = RowEffectState{};
    gCalls.clear();
    gFrameSeconds = 0.0f;
  }
  void TearDown() override {
    gRowBlitKeyed = zoDraw::BltKeyed;
    gRowBlitOpaque = zoDraw::BltOpaque;
    DrawTest::TearDown();
  }
  // The x of each recorded call, less x0.
  static std::vector<int> Offsets(int x0) {
    std::vector<int> out;
    for (const Call& c : gCalls) out.push_back(c.x - x0);
    return out;
  }
  int picture_ = 0;
};

TEST_F(RowEffects, WaveRowsAndTheirOffsets) {
  zoDraw::BltWave(200, 50, 0, 0, 0.0f, picture_, 0, 3, 8, 7, 0);
  EXPECT_EQ(gCalls, (std::vector<Call>{Row(200, 50, 3), Row(200, 51, 4), Row(200, 52, 5), Row(200, 53, 6)}));

  // Divisor 4: rows 0 to 3 share cos(0) * 100, rows 4 to 7 cos(1 degree) * 100 = 99.98.
  gCalls.clear();
  zoDraw::BltWave(200, 50, 100, 4, 0.0f, picture_, 0, 0, 8, 8, 0);
  EXPECT_EQ(Offsets(200), (std::vector<int>{100, 100, 100, 100, 99, 99, 99, 99}));

  // Alternating: the sign flips every row and, after an odd number of rows, starts the next call flipped.
  gCalls.clear();
  zoDraw::BltWave(200, 50, 10, 1000, 0.0f, picture_, 0, 0, 8, 3, 1);
  zoDraw::BltWave(200, 50, 10, 1000, 0.0f, picture_, 0, 0, 8, 2, 1);
  EXPECT_EQ(Offsets(200), (std::vector<int>{10, -10, 10, -10, 10}));
  EXPECT_EQ(gRowEffectState.waveSign, -1);

  // The phase advances by the speed after drawing and wraps once at 360.
  gFrameSeconds = 1.0f;
  zoDraw::BltWave(200, 50, 100, 1000, 350.0f, picture_, 0, 0, 8, 1, 0);
  EXPECT_EQ(gRowEffectState.wavePhase, 350.0f);
  zoDraw::BltWave(200, 50, 100, 1000, 20.0f, picture_, 0, 0, 8, 1, 0);
  EXPECT_EQ(gRowEffectState.wavePhase, 10.0f);
  gCalls.clear();
  zoDraw::BltWave(200, 50, 100, 1000, 80.0f, picture_, 0, 0, 8, 1, 0);
  EXPECT_EQ(Offsets(200), std::vector<int>{static_cast<int>(std::cos(10 * gTwoPi / 360) * 100)});
  EXPECT_EQ(gRowEffectState.wavePhase, 90.0f);
}

TEST_F(RowEffects, TilesCoverTheScreenAndScroll) {
  const int tile = MakeFilled(64, 48, 0x1111);
  zoDraw::TileScroll(-40.0f, 30.0f, tile, 0, 0, 64, 48);
  ASSERT_EQ(gCalls.size(), 14u * 14u);  // 600 / 48 + 2 rows of 800 / 64 + 2
  EXPECT_EQ(gCalls[0], (Call{false, 0, 0, 0, 0, 64, 48}));
  EXPECT_EQ(gCalls[15], (Call{false, 64, 48, 0, 0, 64, 48}));
  // Offsets stay between -size and 0.
  gFrameSeconds = 1.0f;
  zoDraw::TileScroll(-40.0f, 30.0f, tile, 0, 0, 64, 48);
  EXPECT_EQ(gRowEffectState.tileOffsetX, -40.0f);
  EXPECT_EQ(gRowEffectState.tileOffsetY, -18.0f);
  gCalls.clear();
  zoDraw::TileScroll(-40.0f, 30.0f, tile, 0, 0, 64, 48);
  EXPECT_EQ(gCalls[0].x, -40);
  EXPECT_EQ(gCalls[0].y, -18);
  EXPECT_EQ(gRowEffectState.tileOffsetX, -16.0f);  // -80 + 64
  EXPECT_EQ(gRowEffectState.tileOffsetY, -36.0f);
}

TEST_F(RowEffects, WaveScrollWrapsTheRowsAround) {
  // A scroll speed of -1.5 rows a second for one second: an offset of 1.5.
  gFrameSeconds = 1.0f;
  zoDraw::BltWaveScroll(200, 50, 0, 0, 0.0f, -1.5f, picture_, 0, 10, 8, 20);
  EXPECT_EQ(gRowEffectState.waveScrollOffset, 1.5f);
  gCalls.clear();
  gFrameSeconds = 0.0f;
  zoDraw::BltWaveScroll(200, 50, 0, 0, 0.0f, 0.0f, picture_, 0, 10, 8, 20);
  std::vector<Call> expected;
  for (int k = 0; k < 10; ++k) expected.push_back(Row(200, 50 + k, k < 9 ? 11 + k : 10));
  EXPECT_EQ(gCalls, expected);
  // Positive speeds move the content down: the offset falls and wraps below 0.
  gFrameSeconds = 1.0f;
  zoDraw::BltWaveScroll(200, 50, 0, 0, 0.0f, 2.0f, picture_, 0, 10, 8, 20);
  EXPECT_EQ(gRowEffectState.waveScrollOffset, 9.5f);
}

TEST_F(RowEffects, WaveBandTilesItsLines) {
  const int tile = MakeFilled(100, 4, 0x1111);
  zoDraw::TileWaveBand(10, 16, 0, 0, 0.0f, 0.0f, tile, 0, 0, 100, 4);
  ASSERT_EQ(gCalls.size(), 6u * 10u);  // six lines of 800 / 100 + 2 tiles
  for (size_t n = 0; n < gCalls.size(); ++n) {
    const int line = static_cast<int>(n / 10), i = static_cast<int>(n % 10);
    ASSERT_EQ(gCalls[n], (Call{false, 100 * i, 10 + line, 0, line % 4, 100, line % 4 + 1})) << n;
  }
  // With an amplitude each line moves by its wave offset less the amplitude, so it never starts right of 0.
  gCalls.clear();
  zoDraw::TileWaveBand(10, 11, 20, 0, 0.0f, 0.0f, tile, 0, 0, 100, 4);
  EXPECT_EQ(gCalls[0].x, 0);
  EXPECT_EQ(gCalls[1].x, 100);
}

TEST_F(RowEffects, RowBlocksSkipAndJitter) {
  zoDraw::BltRowBlocks(200, 50, 4, picture_, 0, 0, 8, 10);
  std::vector<Call> expected;
  for (int k = 0; k < 12; ++k) expected.push_back(Row(200, 50 + k, k / 4 * 4));
  EXPECT_EQ(gCalls, expected);

  gCalls.clear();
  zoDraw::BltRowSkip(200, 50, 2, picture_, 0, 0, 8, 10);
  EXPECT_EQ(gCalls, (std::vector<Call>{Row(200, 52, 2), Row(200, 54, 4), Row(200, 56, 6), Row(200, 58, 8)}));

  // Random gaps of 1 to 3 rows, never the top row, from the game's generator.
  gCalls.clear();
  SeedRand(7);
  zoDraw::BltRowSkip(200, 50, -3, picture_, 0, 5, 8, 40);
  SeedRand(7);
  expected.clear();
  for (int r = 5 + Rand() % 3 + 1; r < 40; r += Rand() % 3 + 1) expected.push_back(Row(200, 50 + r - 5, r));
  EXPECT_EQ(gCalls, expected);
  gCalls.clear();
  zoDraw::BltRowSkip(200, 50, 0, picture_, 0, 0, 8, 10);
  EXPECT_TRUE(gCalls.empty());

  zoDraw::BltRowJitter(200, 50, 0, picture_, 0, 0, 8, 10);
  EXPECT_EQ(gCalls, (std::vector<Call>{{false, 200, 50, 0, 0, 8, 10}}));
  gCalls.clear();
  SeedRand(9);
  zoDraw::BltRowJitter(200, 50, 3, picture_, 0, 0, 8, 10);
  SeedRand(9);
  ASSERT_EQ(gCalls.size(), 10u);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(gCalls[r], Row(200 + Rand() % 6 - 3, 50 + r, r));
}

TEST_F(RowEffects, DrumOfTenRows) {
  zoDraw::BltDrum(200, 50, 0, 0.0f, picture_, 0, 0, 8, 10);
  std::vector<Call> expected;
  for (int k = 0; k <= 10; ++k) expected.push_back(Row(200, 50 + k, 0, true));
  const struct { int row, from, to; } spans[] = {{6, 1, 2}, {7, 3, 5}, {8, 6, 8}, {9, 9, 10}};
  for (const auto& s : spans) {
    for (int k = s.from; k <= s.to; ++k) expected.push_back(Row(200, 50 + k, s.row, true));
  }
  EXPECT_EQ(gCalls, expected);
  // It turns by the speed; reversed, the other way, wrapping at the height.
  gFrameSeconds = 0.5f;
  zoDraw::BltDrum(200, 50, 0, 4.0f, picture_, 0, 0, 8, 10);
  EXPECT_EQ(gRowEffectState.drumPhase, 8.0f);
  zoDraw::BltDrum(200, 50, 1, 6.0f, picture_, 0, 0, 8, 10);
  EXPECT_EQ(gRowEffectState.drumPhase, 1.0f);
}

// Drawn for real: each row lands where the recorded calls say.
TEST_F(RowEffects, RowsReachTheBackBuffer) {
  gRowBlitKeyed = zoDraw::BltKeyed;
  const int striped = MakePicture(8, 10, [](int, int y) { return static_cast<uint16_t>(y + 1); });
  zoDraw::Clear();
  zoDraw::BltRowBlocks(300, 100, 4, striped, 0, 0, 8, 10);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(Back(303, 100 + k), k / 4 * 4 + 1) << k;
  EXPECT_EQ(Back(303, 112), 0);
}

}  // namespace
