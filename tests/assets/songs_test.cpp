// The eight songs: Standard MIDI Files that loop in time and make sound through the synthesiser.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "data_files.h"
#include "support/audio_figures.h"

using namespace assets_test;

namespace {

constexpr const char* kSongs[] = {"ZTM1", "ZTM2", "ZTM3", "ZTM4", "ZTM5", "ZTM6", "KRWN3", "ZTX"};
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

std::string SongPath(const char* name) { return ProgramDir() + "/MIDI/" + name + ".MID"; }

// The song played offline as the game's synthesiser plays it (its gain and polyphony), as 16-bit stereo.
constexpr int kRate = 22050;  // enough to hear its brightness
std::vector<int16_t> Render(const std::string& path, int seconds) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  fluid_settings_setint(settings, "synth.polyphony", 64);
  fluid_synth_t* synth = new_fluid_synth(settings);
  std::vector<int16_t> pcm;
  if (fluid_synth_sfload(synth, kSoundFont, 1) != FLUID_FAILED) {
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, path.c_str());
    fluid_player_play(player);
    std::vector<float> block(2 * kRate);
    for (int s = 0; s < seconds; ++s) {
      fluid_synth_write_float(synth, kRate, block.data(), 0, 2, block.data(), 1, 2);
      for (float x : block)
        pcm.push_back(static_cast<int16_t>(std::lrint(std::clamp(x * 32768.0f, -32768.0f, 32767.0f))));
    }
    delete_fluid_player(player);
  }
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return pcm;
}

double SecondRms(const std::vector<int16_t>& pcm, size_t second) {
  const size_t from = second * 2 * kRate;
  double sum = 0;
  for (size_t i = from; i < from + 2 * kRate; ++i) sum += (pcm[i] / 32768.0) * (pcm[i] / 32768.0);
  return std::sqrt(sum / (2 * kRate));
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

// Played through the synthesiser each song sounds from its first second to its last (the game loops it, and a
// silent end would be a gap), and is mastered for play: loud enough to be heard under the shots (before, the
// songs sat at -20 to -24 dBFS), bright rather than boomy (they had half their power or more below 250 Hz and
// centroids of 520 to 840 Hz), centred (up to -0.8 % of full scale of DC offset, from soundfont samples that
// carry one) and with its loudest moments under kMusicLoud, so that the effects fit on top.
TEST(Songs, PlayToTheirLastBarLoudBrightAndCentred) {
  for (const char* name : kSongs) {
    SCOPED_TRACE(name);
    std::string why;
    const auto m = ReadMidi(ReadBytes(SongPath(name)), why);
    ASSERT_TRUE(m) << why;
    const double seconds = static_cast<double>(m->trackEnds[0]) / m->division * m->usPerQuarter / 1e6;
    const std::vector<int16_t> pcm = Render(SongPath(name), static_cast<int>(seconds));
    ASSERT_EQ(pcm.size(), static_cast<size_t>(seconds) * 2 * kRate);
    EXPECT_GT(SecondRms(pcm, 0), 0.004);
    EXPECT_GT(SecondRms(pcm, static_cast<size_t>(seconds) - 1), 0.004);

    const audio_figures::Figures f = audio_figures::Measure(pcm, 2, kRate);
    EXPECT_GE(f.rmsDb, -20.5);
    EXPECT_LT(f.loud, kMusicLoud);
    EXPECT_LT(std::fabs(f.dc), 0.001);
    EXPECT_LT(f.ShareBelow(250), 0.45);
    EXPECT_GT(f.ShareAbove(1000), 0.2);
    EXPECT_GT(f.centroidHz, 750);
  }
}
