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
  EXPECT_GT(Rms(w, 0.0, 0.03), 0.15);
  EXPECT_GT(Rms(w, 0.0, 0.03), 3 * Rms(w, 0.06, 0.15));
}

TEST(Sounds, ExplosionStartsDenseAndRingsOut) {
  const Wave w = OpenWave("BOM.WAV");
  EXPECT_GE(Seconds(w), 0.5);
  EXPECT_LE(Seconds(w), 1.5);
  // Restarted every frame only its first 17 ms is heard: it must be loud all through them.
  for (double t = 0.002; t < 0.017; t += 0.005) EXPECT_GT(Rms(w, t, t + 0.005), 0.15) << t;
  EXPECT_GT(Rms(w, 0.3, 0.5), 0.01);
  EXPECT_LT(Rms(w, Seconds(w) - 0.05, Seconds(w)), 0.02);
}
