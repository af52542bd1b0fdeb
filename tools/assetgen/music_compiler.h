// The song notation (see music/README.md) and its translation to Standard MIDI Files.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

struct NoteEvent {
  int64_t tick;
  int64_t length;  // ticks the key is held
  int key;         // MIDI key number
  int velocity;
};

struct SongTrack {
  std::string name;
  int channel = 0;  // 0-based; 9 is the General MIDI drum channel
  int program = 0;  // 0-based General MIDI program
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  std::vector<NoteEvent> notes;
  int64_t length = 0;  // ticks up to the end of its last note or rest
};

struct Song {
  std::string title;
  double tempo = 120.0;  // quarter notes per minute
  int beatsPerBar = 4;
  int beatUnit = 4;
  std::vector<SongTrack> tracks;
  int64_t length = 0;  // ticks; every track ends here, on a bar line
  int64_t TicksPerBar() const;
  double Seconds() const;
};

constexpr int kTicksPerQuarter = 480;

// Errors carry "line N: what".
struct SongError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Song CompileSong(const std::string& source);
std::vector<uint8_t> EncodeSmf(const Song& song);

}  // namespace assetgen
