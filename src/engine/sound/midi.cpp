// MIDI music: one song at a time on the platform's music service, looped by restarting it from the main
// thread when the service reports its end.
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "platform/audio.h"
#include "platform/music.h"

uint32_t gMidiOpen = 0;
uint32_t gMidiLoop = 1;
uint32_t gMidiFinished = 0;
std::string gMidiStatus;

namespace zoSound {
namespace {

// The mode answer was read into 32 bytes.
constexpr size_t kStatusLimit = 31;

void Restart() {
  plat::music::SeekToStart();
  plat::music::Play();
}

}  // namespace

int InitMidi() {
  gMidiOpen = 0;
  gMidiFinished = 0;
  gMidiLoop = 1;
  // Music plays through the same device as the effects; Init has normally opened it already.
  plat::OpenAudio();
  return 1;
}

void PlayMidi(const std::string& name, int loop) {
  const std::string path = zoSystem::GetAppPath(0) + name;
  if (gMidiOpen) StopMidi();
  // A file that cannot be opened leaves the music silent (the service refuses what follows); the game goes on
  // as if it played.
  plat::music::Open(path);
  Restart();
  gMidiOpen = 1;
  gMidiFinished = 0;
  gMidiLoop = loop ? 1 : 0;
}

void OnMidiNotify() {
  if (gMidiLoop) {
    Restart();
  } else {
    StopMidi();
  }
  gMidiFinished = 1;
}

int StopMidi() {
  if (!gMidiOpen) return 1;
  plat::music::Stop();
  plat::music::Close();
  gMidiOpen = 0;
  return 1;
}

void CloseMidi() {
  plat::music::Stop();
  plat::music::Close();
}

void EndMidiLoop() { gMidiLoop = 0; }

std::string QueryMidiMode() {
  std::string mode = plat::music::Mode();
  if (mode.size() > kStatusLimit) mode.resize(kStatusLimit);
  return mode;
}

}  // namespace zoSound
