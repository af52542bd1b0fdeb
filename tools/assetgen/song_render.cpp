/*
 * Renders the first seconds of a MIDI file to interleaved stereo 16-bit samples with fluidsynth.
 * Settings, synth and player are made in that order, the synth is pulled in blocks for a fixed
 * frame count, and all three are deleted on both the normal and the throwing path.
 */
#include "song_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

std::vector<int16_t> RenderSong(const std::string& midiPath, const std::string& soundFont, double seconds) {
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setnum(settings, "synth.sample-rate", kRenderRate);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setnum(settings, "synth.gain", 0.5);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = nullptr;
  std::vector<int16_t> out;
  try {
    if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED)
      throw std::runtime_error("cannot load " + soundFont);
    player = new_fluid_player(synth);
    if (fluid_player_add(player, midiPath.c_str()) != FLUID_OK) throw std::runtime_error("cannot open " + midiPath);
    fluid_player_play(player);
    constexpr int kBlock = 512;
    int16_t block[kBlock * 2];
    // At 44100 Hz, 1 s gives 86 blocks of 512 frames and a last block of 68 frames.
    for (int left = static_cast<int>(seconds * kRenderRate); left > 0; left -= kBlock) {
      const int n = std::min(left, kBlock);
      // Left goes into the even slots and right into the odd ones, so block holds n interleaved
      // frames.
      fluid_synth_write_s16(synth, n, block, 0, 2, block, 1, 2);
      out.insert(out.end(), block, block + n * 2);
    }
  } catch (...) {
    if (player != nullptr) delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    throw;
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return out;
}

}  // namespace assetgen
