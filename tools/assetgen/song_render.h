// Offline playback of a song through fluidsynth, for listening checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kRenderRate = 44100;

// Interleaved stereo 16-bit samples of the first `seconds` of the MIDI file (one pass when
// `seconds` is the song's length; the player's own end report comes seconds late, so it is not used).
std::vector<int16_t> RenderSong(const std::string& midiPath, const std::string& soundFont, double seconds);

}  // namespace assetgen
