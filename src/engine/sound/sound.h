// zoSound: sound effects and MIDI music.
#pragma once
#include <cstdint>
#include <string>

extern uint32_t gMidiOpen;
extern std::string gMidiStatus;

namespace zoSound {
void Release();
void Beep();
int StopMidi();
void OnMidiNotify();
// The sequencer's mode, as a word: "stopped", "playing" or "not ready".
std::string QueryMidiMode();
}  // namespace zoSound
