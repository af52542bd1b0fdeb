/*
 * Tests the WAVE reader and the check that decides which formats the mixer can play. ParseWave
 * takes a whole file's bytes and fills a format record and the sample data, returning 0 on success
 * and 1 on failure. Expected records come from the same recipe that built the file, so each test
 * changes only the recipe fields it is about. DecodeWaveFormat reads a format record back into
 * fields, and ToPcmFormat accepts or refuses those fields.
 */
#include <gtest/gtest.h>

#include "engine/sound/wave_file.h"
#include "engine/sound/wave_format.h"
#include "sound_files.h"

using soundtest::MakeWave;
using soundtest::WaveRecipe;

TEST(WaveFile, APcmFileGivesAn18ByteFormatRecordAndItsData) {
  WaveRecipe recipe;
  recipe.data = {1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> format, data;
  ASSERT_EQ(zoSound::ParseWave(MakeWave(recipe), format, data), 0);
  EXPECT_EQ(format, soundtest::FormatRecord(recipe));
  EXPECT_EQ(data, recipe.data);
}

TEST(WaveFile, AFormatOtherThanPcmIsReadWithTheExtraBytesItsCountAnnounces) {
  WaveRecipe recipe;
  recipe.tag = 2;
  recipe.extra = {0xAA, 0xBB, 0xCC};
  recipe.data = {9, 9};
  std::vector<uint8_t> format, data;
  ASSERT_EQ(zoSound::ParseWave(MakeWave(recipe), format, data), 0);
  // 21 bytes is the 18-byte record plus the three extra bytes the count announces.
  ASSERT_EQ(format.size(), 21u);
  EXPECT_EQ(format, soundtest::FormatRecord(recipe));
  zoSound::WaveFormat decoded;
  ASSERT_TRUE(zoSound::DecodeWaveFormat(format, decoded));
  EXPECT_EQ(decoded.extraSize, 3);
}

TEST(WaveFile, ChunksBeforeTheFormatAndOddSizedChunksAreSkipped) {
  WaveRecipe recipe;
  recipe.data = {7, 8};
  std::vector<uint8_t> file = MakeWave(recipe);
  // A three-byte chunk (padded to four) in front of "fmt ".
  const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // Offset 12 is just past "RIFF", its length and "WAVE", so the new chunk comes before "fmt ".
  file.insert(file.begin() + 12, list.begin(), list.end());
  // The RIFF length at byte 4 grows by the 12 inserted bytes so the outer chunk still spans the
  // whole file.
  file[4] = static_cast<uint8_t>(file[4] + list.size());
  std::vector<uint8_t> format, data;
  ASSERT_EQ(zoSound::ParseWave(file, format, data), 0);
  EXPECT_EQ(data, recipe.data);
}

TEST(WaveFile, FilesThatDoNotReadFailWithEmptyOutputs) {
  WaveRecipe pcm;
  pcm.data = {1, 2, 3, 4};
  const std::vector<uint8_t> good = MakeWave(pcm);
  // Each bad file is the good one with a single byte changed, so exactly one check fails.
  auto changed = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> f = good;
    f[at] = value;
    return f;
  };
  WaveRecipe noData = pcm;
  noData.withData = false;
  WaveRecipe noCount;  // a non-PCM format chunk of only 16 bytes has no room for its extra count
  noCount.tag = 3;
  std::vector<uint8_t> noCountFile = MakeWave(noCount);
  noCountFile[16] = 16;  // the format chunk claims 16 bytes; the count and the data chunk follow as garbage
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
  };
  // The offsets are 0 for "RIFF", 8 for "WAVE", 12 for "fmt " and 16 for its size; "data cut
  // short" drops the last sample byte.
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not RIFF", changed(0, 'X')},
      {"not WAVE", changed(8, 'X')},
      {"no format chunk", changed(12, 'X')},
      {"format chunk under 16 bytes", changed(16, 14)},
      {"no data chunk", MakeWave(noData)},
      {"data cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"extra count missing", noCountFile},
  };
  for (const Case& c : cases) {
    // The outputs start non-empty, so the test can show that a failure clears them.
    std::vector<uint8_t> format = {1}, data = {1};
    EXPECT_EQ(zoSound::ParseWave(c.file, format, data), 1) << c.what;
    EXPECT_TRUE(format.empty() && data.empty()) << c.what;
  }
}

TEST(WaveFile, OnlyPcmTheMixerPlaysBecomesAPcmFormat) {
  struct Case {
    const char* what;
    zoSound::WaveFormat format;
    bool playable;
  };
  // The last row fails on alignment alone, because two channels of 16 bits need 4 bytes a frame,
  // not 2.
  const std::vector<Case> cases = {
      {"16-bit mono", {1, 1, 22050, 44100, 2, 16, 0}, true},
      {"8-bit stereo", {1, 2, 11025, 22050, 2, 8, 0}, true},
      {"float", {3, 1, 22050, 88200, 4, 32, 0}, false},
      {"24-bit", {1, 1, 22050, 66150, 3, 24, 0}, false},
      {"three channels", {1, 3, 22050, 132300, 6, 16, 0}, false},
      {"rate 0", {1, 1, 0, 0, 2, 16, 0}, false},
      {"absurd rate", {1, 1, 1000000, 2000000, 2, 16, 0}, false},
      {"block alignment that does not fit", {1, 2, 22050, 88200, 2, 16, 0}, false},
  };
  for (const Case& c : cases) {
    plat::PcmFormat pcm;
    EXPECT_EQ(zoSound::ToPcmFormat(c.format, pcm), c.playable) << c.what;
  }
}
