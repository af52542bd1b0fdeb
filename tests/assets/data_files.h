// Small readers for the generated data files, so the tests can look inside them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assets_test {

// The music's loudest samples, in full scale: a ten-thousandth of any song's samples may pass it. The songs'
// test holds the songs under it; the effects' test leaves it room under full scale.
inline constexpr double kMusicLoud = 0.6;

// The folder that holds the built program and its IMAGE/, SOUND/ and MIDI/ folders.
std::string ProgramDir();
std::vector<uint8_t> ReadBytes(const std::string& path);

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // top row first, R, G, B
  const uint8_t* Pixel(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};
// Reads an uncompressed 24-bit BMP; nullopt with `why` set when anything is off.
std::optional<Bitmap> ReadBmp24(const std::vector<uint8_t>& file, std::string& why);

struct Wave {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;
};
std::optional<Wave> ReadWave(const std::vector<uint8_t>& file, std::string& why);

struct MidiSummary {
  int format = -1;
  int division = 0;
  int trackCount = 0;
  double usPerQuarter = 500000;
  int beatsPerBar = 4;
  int beatUnit = 4;
  std::vector<int64_t> trackEnds;  // tick of each track's end-of-track event
  int noteOns = 0;
  bool usesDrums = false;
};
std::optional<MidiSummary> ReadMidi(const std::vector<uint8_t>& file, std::string& why);

}  // namespace assets_test
