// Offline playback of a song through fluidsynth, for listening checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kRenderRate = 44100;

// Interleaved stereo 16-bit samples of one pass through the MIDI file, plus `tailSeconds` of release.
std::vector<int16_t> RenderSong(const std::string& midiPath, const std::string& soundFont, double tailSeconds);

}  // namespace assetgen
