// Stand-in until the sound engine lands.
#include "engine/sound/sound.h"

uint32_t gMidiOpen = 0;
std::string gMidiStatus;

namespace zoSound {
void Release() {}
void Beep() {}
int StopMidi() { return 1; }
void OnMidiNotify() {}
std::string QueryMidiMode() { return "stopped"; }
}  // namespace zoSound
