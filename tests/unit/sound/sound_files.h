// Small WAV, pack and MIDI files made by the sound tests themselves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

struct WaveRecipe {
  uint16_t tag = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  int blockAlign = -1;          // -1: channels * bits / 8
  int64_t avgBytesPerSec = -1;  // -1: rate * block alignment
  std::vector<uint8_t> extra;   // extra format bytes (written with their count for a tag other than 1)
  std::vector<uint8_t> data;
  bool withData = true;
};

std::vector<uint8_t> MakeWave(const WaveRecipe& recipe);
// The 18-byte format record of the wave the recipe makes, as packs hold it.
std::vector<uint8_t> FormatRecord(const WaveRecipe& recipe);

// 16-bit mono samples 1, 2, 3, ... (wrapping at 32767), little-endian.
std::vector<uint8_t> Ramp16(size_t frames);

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFile(const std::string& path);

// One pack record as the pack file holds it.
std::vector<uint8_t> PackRecordBytes(uint32_t dataSize, const std::string& name, const std::vector<uint8_t>& format,
                                     const std::vector<uint8_t>& data);

// A format-0 MIDI file: events of one track, each a delta in ticks and its bytes; 480 ticks a quarter note.
struct MidiStep {
  uint32_t delta;
  std::vector<uint8_t> bytes;
};
std::vector<uint8_t> MakeMidi(const std::vector<MidiStep>& steps, uint16_t division = 480);
std::vector<uint8_t> MakeMidiTracks(const std::vector<std::vector<MidiStep>>& tracks, uint16_t division = 480);

// A short song: a piano note on each quarter at 120 beats a minute (500 ms), four notes, end of track on the
// last note-off, so the song lasts exactly two seconds.
std::vector<uint8_t> FourQuarterNotes();

}  // namespace soundtest
