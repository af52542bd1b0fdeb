// The two sound effects: plain PCM that the game's reader takes, shaped for how the game replays them.
#include <gtest/gtest.h>

#include <cmath>

#include "data_files.h"

using namespace assets_test;

namespace {

Wave OpenWave(const char* name) {
  std::string why;
  const auto w = ReadWave(ReadBytes(ProgramDir() + "/SOUND/" + name), why);
  if (!w) ADD_FAILURE() << name << ": " << why;
  return w.value_or(Wave{});
}

double Rms(const Wave& w, double from, double to) {
  const auto a = static_cast<size_t>(from * w.sampleRate), b = static_cast<size_t>(to * w.sampleRate);
  double sum = 0;
  size_t n = 0;
  for (size_t i = a; i < b && i < w.samples.size(); ++i, ++n) sum += double(w.samples[i]) * w.samples[i];
  return n == 0 ? 0.0 : std::sqrt(sum / n) / 32768.0;
}

double Seconds(const Wave& w) { return static_cast<double>(w.samples.size()) / w.sampleRate; }

double Peak(const Wave& w) {
  int peak = 0;
  for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak / 32768.0;
}

double Mean(const Wave& w, double from, double to) {
  const auto a = static_cast<size_t>(from * w.sampleRate), b = static_cast<size_t>(to * w.sampleRate);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += w.samples[i] / 32768.0;
  return sum / static_cast<double>(b - a);
}

double Db(double ratio) { return 20.0 * std::log10(ratio); }

}  // namespace

TEST(Sounds, BothAreCanonicalMonoPcm) {
  for (const char* name : {"SHOT.WAV", "BOM.WAV"}) {
    const auto bytes = ReadBytes(ProgramDir() + "/SOUND/" + name);
    ASSERT_GE(bytes.size(), 44u) << name;
    // The fallback reader expects the format at byte 20 and the data size at byte 40.
    EXPECT_EQ(bytes[20], 1) << name;
    EXPECT_EQ(bytes[36], 'd') << name;
    const Wave w = OpenWave(name);
    EXPECT_EQ(w.channels, 1) << name;
    EXPECT_EQ(w.bitsPerSample, 16) << name;
    EXPECT_EQ(bytes.size(), 44 + w.samples.size() * 2) << name;
  }
}

TEST(Sounds, ShotSaysItAllInItsFirst30Ms) {
  const Wave w = OpenWave("SHOT.WAV");
  EXPECT_LE(Seconds(w), 0.15);
  EXPECT_GT(Rms(w, 0.0, 0.03), 0.25 * Peak(w));  // a tone, not a lone click
  EXPECT_GT(Rms(w, 0.0, 0.03), 3 * Rms(w, 0.06, 0.15));
}

TEST(Sounds, ExplosionOpensWithASteadyRoarAndRingsOut) {
  const Wave w = OpenWave("BOM.WAV");
  EXPECT_GE(Seconds(w), 0.5);
  EXPECT_LE(Seconds(w), 1.5);
  // Restarted every frame, only its first 12 or 23 ms is heard (the device takes a restart at its next block):
  // that opening holds one level from its first sample, so the restarts neither gap nor beat, and it has no
  // mean of its own to pile up into a DC offset.
  const double opening = Rms(w, 0.0, 0.04);
  EXPECT_GT(opening, 0.4 * Peak(w));
  for (double t = 0.0; t < 0.04; t += 0.004) {
    EXPECT_LT(std::fabs(Db(Rms(w, t, t + 0.004) / opening)), 3.0) << t;
  }
  for (double cut : {512.0 / 44100, 1024.0 / 44100}) EXPECT_LT(std::fabs(Mean(w, 0.0, cut)), 0.002 * Peak(w)) << cut;
  EXPECT_LT(std::fabs(Mean(w, 0.0, Seconds(w))), 0.002 * Peak(w));  // nor has the whole
  EXPECT_GT(Rms(w, 0.3, 0.5), 0.05 * Peak(w));
  EXPECT_LT(Rms(w, Seconds(w) - 0.05, Seconds(w)), 0.1 * Peak(w));
}

// The device adds both effects and the music and clamps the sum. Fire held through an explosion puts the two
// effects on top of each other, so their peaks together leave the music its loudest moments: the songs' test
// holds every song's loudest ten-thousandth of samples under kMusicLoud.
TEST(Sounds, EffectsLeaveTheMusicRoomUnderFullScale) {
  EXPECT_LT(Peak(OpenWave("SHOT.WAV")) + Peak(OpenWave("BOM.WAV")) + kMusicLoud, 1.0);
}
