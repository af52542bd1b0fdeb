// What the player hears: the runner plays the first stage and writes the device's mix, and the mix is measured.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "data_files.h"
#include "support/audio_figures.h"

using namespace assets_test;

namespace {

// The script's stretches, in seconds of the mix: the stage's music alone, then fire held through the waves
// and the boss's entry, then the boss's defeat.
constexpr double kMusicFrom = 1.2, kMusicTo = 19.9;
constexpr double kFireFrom = 20.1, kFireTo = 33.2;

Wave RecordMix(const std::string& script) {
  char path[] = "/tmp/zantorex-mix-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  close(fd);
  const std::string command = ProgramDir() + "/zantorex-runner --script " + script + " --wav " + path + " > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string why;
  auto wave = ReadWave(ReadBytes(path), why);
  std::remove(path);
  EXPECT_TRUE(wave) << why;
  return wave.value_or(Wave{});
}

audio_figures::Figures Stretch(const Wave& w, double from, double to) {
  const auto begin = static_cast<size_t>(from * w.sampleRate) * 2, end = static_cast<size_t>(to * w.sampleRate) * 2;
  return audio_figures::Measure(std::span(w.samples).subspan(begin, end - begin), 2, w.sampleRate);
}

}  // namespace

// Before the songs and effects were mastered this stage with fire held clamped 0.08 % of its samples at full
// scale (a boss's defeat 0.3 %), its music sat at -22 dBFS with half its power below 250 Hz, a centroid of
// 590 Hz and -0.9 % of DC offset (its first seconds at -22 dBFS), and firing covered it, 9 dB louder.
TEST(Mix, FirstStageWithFireHeldThroughTheBossDefeat) {
  const Wave w = RecordMix(ZANTOREX_TEST_DATA "/mix/fire_through_defeat.script");
  ASSERT_EQ(w.channels, 2);
  ASSERT_EQ(w.sampleRate, 44100);
  ASSERT_GE(w.samples.size(), size_t{59 * 44100 * 2});  // the run's whole minute

  const audio_figures::Figures whole = audio_figures::Measure(w.samples, 2, w.sampleRate);
  EXPECT_EQ(whole.fullScale, 0);
  EXPECT_LT(whole.peak, 1.0);

  const audio_figures::Figures music = Stretch(w, kMusicFrom, kMusicTo);
  for (double t = kMusicFrom; t + 1.0 <= kMusicTo; t += 1.0) EXPECT_GE(Stretch(w, t, t + 1.0).rmsDb, -20.0) << t;
  EXPECT_LT(std::fabs(music.dc), 0.001);
  EXPECT_LT(music.ShareBelow(250), 0.45);
  EXPECT_GT(music.ShareAbove(1000), 0.25);
  EXPECT_GT(music.centroidHz, 800);

  // The music is still heard under the shots and the enemies' explosions.
  EXPECT_LT(Stretch(w, kFireFrom, kFireTo).rmsDb - music.rmsDb, 6.0);
}
