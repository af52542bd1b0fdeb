#include "engine/draw/init_modules.h"

#include "engine/sound/sound.h"
#include "engine/system.h"

// The display is up: sound, the sound objects, MIDI, the system services, text and the joystick start here,
// in that order. Text and the joystick join when they are in.
void InitEngineModules() {
  zoSound::Init();
  zoSound::ResetObjects();
  zoSound::InitMidi();
  zoSystem::Init();
}
