#include "engine/draw/init_modules.h"

#include "engine/system.h"

// The display is up: sound, the sound objects, MIDI, the system services, text and the joystick start here,
// in that order. Until the sound, MIDI, text and joystick modules are in, the system services start alone.
void InitEngineModules() { zoSystem::Init(); }
