// The eight songs: Standard MIDI Files that loop in time and make sound through the synthesiser.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cmath>

#include "data_files.h"

using namespace assets_test;

namespace {

constexpr const char* kSongs[] = {"ZTM1", "ZTM2", "ZTM3", "ZTM4", "ZTM5", "ZTM6", "KRWN3", "ZTX"};
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string SongPath(const char* name) { return ProgramDir() + "/MIDI/" + name + ".MID"; }

// Plays the first `seconds` of a song offline and returns the loudness of each second.
std::vector<double> RenderLoudness(const std::string& path, int seconds) {
  constexpr int kRate = 11025;  // enough to hear whether anything plays
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  fluid_synth_t* synth = new_fluid_synth(settings);
  std::vector<double> loudness;
  if (fluid_synth_sfload(synth, kSoundFont, 1) != FLUID_FAILED) {
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path.c_str());
    fluid_player_play(player);
    std::vector<float> left(kRate), right(kRate);
    for (int s = 0; s < seconds; ++s) {
      fluid_synth_write_float(synth, kRate, left.data(), 0, 1, right.data(), 0, 1);
      double sum = 0;
      for (int i = 0; i < kRate; ++i) sum += left[i] * left[i] + right[i] * right[i];
      loudness.push_back(std::sqrt(sum / (2 * kRate)));
    }
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return loudness;
}

}  // namespace

TEST(Songs, ParseAndEndOnABarLine) {
  for (const char* name : kSongs) {
    SCOPED_TRACE(name);
    std::string why;
    const auto m = ReadMidi(ReadBytes(SongPath(name)), why);
    ASSERT_TRUE(m) << why;
    EXPECT_EQ(m->format, 1);
    EXPECT_GT(m->division, 0);
    ASSERT_FALSE(m->trackEnds.empty());
    EXPECT_GT(m->noteOns, 200);
    EXPECT_TRUE(m->usesDrums);
    // The game loops the whole file: every track ends together, on a bar line, so the loop keeps time.
    const int64_t end = m->trackEnds[0];
    for (int64_t e : m->trackEnds) EXPECT_EQ(e, end);
    const int64_t bar = int64_t{m->division} * 4 * m->beatsPerBar / m->beatUnit;
    EXPECT_EQ(end % bar, 0);
    const double seconds = static_cast<double>(end) / m->division * m->usPerQuarter / 1e6;
    if (std::string(name) == "ZTM6") {
      EXPECT_GE(seconds, 45);
      EXPECT_LE(seconds, 90);
    } else {
      EXPECT_GE(seconds, 90);
      EXPECT_LE(seconds, 200);
    }
  }
}

TEST(Songs, SoundThroughTheSynthesiserToTheirLastBar) {
  for (const char* name : kSongs) {
    SCOPED_TRACE(name);
    std::string why;
    const auto m = ReadMidi(ReadBytes(SongPath(name)), why);
    ASSERT_TRUE(m) << why;
    const double seconds = static_cast<double>(m->trackEnds[0]) / m->division * m->usPerQuarter / 1e6;
    const std::vector<double> loudness = RenderLoudness(SongPath(name), static_cast<int>(seconds));
    ASSERT_EQ(loudness.size(), static_cast<size_t>(seconds));
    double loudest = 0;
    for (double l : loudness) loudest = std::max(loudest, l);
    EXPECT_GT(loudest, 0.02) << "silent";
    // The game loops the file: music must run right up to the end, or the loop has a gap.
    EXPECT_GT(loudness.back(), 0.004);
    EXPECT_GT(loudness.front(), 0.004);
  }
}
