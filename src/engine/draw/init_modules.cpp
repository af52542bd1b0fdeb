#include "engine/draw/init_modules.h"

#include "engine/sound/sound.h"
#include "engine/system.h"
#include "engine/text/text.h"

// The display is up: sound, the sound objects, MIDI, the system services, text and the joystick start here,
// in that order. The joystick joins when it is in.
void InitEngineModules() {
  zoSound::Init();
  zoSound::ResetObjects();
  zoSound::InitMidi();
  zoSystem::Init();
  zoDraw::InitText();
}
