// The MIDI file reader: whatever it accepts is a song the sequencer can walk.
#include <cstdint>

#include "platform/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plat::MidiSong song;
  if (!plat::ParseMidiFile({data, size}, 44100, song)) return 0;
  int64_t last = 0;
  for (const plat::MidiEvent& e : song.events) {
    if (e.frame < last || e.frame > song.endFrame) __builtin_trap();
    if (e.bytes[0] == 0xF0 && e.sysexOffset + uint64_t{e.sysexLength} > song.sysex.size()) __builtin_trap();
    if (e.bytes[0] != 0xF0 && (e.bytes[0] < 0x80 || e.length < 2 || e.length > 3)) __builtin_trap();
    last = e.frame;
  }
  return 0;
}
