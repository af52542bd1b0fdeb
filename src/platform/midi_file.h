// Standard MIDI files (formats 0, 1 and 2) read into one list of timed events for the music service.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace plat {

struct MidiEvent {
  int64_t frame = 0;         // when it plays, in frames of the output rate from the song's start
  uint8_t bytes[3] = {};     // a channel message: status and up to two data bytes; 0xF0 for a system exclusive
  uint8_t length = 0;        // bytes of the channel message used
  uint32_t sysexOffset = 0;  // system exclusive: its body (without F0) in MidiSong::sysex
  uint32_t sysexLength = 0;
};

struct MidiSong {
  std::vector<MidiEvent> events;  // in play order
  std::vector<uint8_t> sysex;
  int64_t endFrame = 0;   // the song's last event: the latest end of track of all its tracks
  bool cutShort = false;  // the file ends before its header's tracks or its last track's length
};

// Files larger than this are refused rather than read.
constexpr size_t kMaxMidiFileBytes = 16u << 20;

// Reads a MIDI file's bytes for the given output rate. False, with song emptied, when they are not a
// playable song: no header, no track, a division of 0, a status byte a file may not hold, or a song longer
// than a day. Tracks that stop short end where their bytes end; a file that ends before the tracks its header
// counts, or inside its last track, is read as far as it goes and marked cut short.
bool ParseMidiFile(std::span<const uint8_t> bytes, int rate, MidiSong& song);

}  // namespace plat
