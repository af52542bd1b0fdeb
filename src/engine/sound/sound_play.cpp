// Playing, stopping and pausing the duplicates of a sound object.
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "platform/audio.h"

namespace zoSound {
namespace {

constexpr int kNextInTurn = -1;
constexpr int kWithEcho = -2;

bool DuplicateExists(const SoundObject& object, int buffer) {
  return buffer >= 0 && static_cast<uint32_t>(buffer) < object.mixCount;
}

// Stop, rewind, start: a stream is rewound to the start of its data and always loops.
void Start(int handle, int buffer, bool loop) {
  const SoundObject& object = gSoundObjects[handle];
  const int id = object.buffers[buffer];
  plat::StopVoice(id);
  plat::SetVoicePosition(id, 0);
  if (object.stream.dataSize != 0) {
    ResetStream(handle);
    plat::StartVoice(id, true);
  } else {
    plat::StartVoice(id, loop);
  }
}

void StartEcho(int handle, bool loop) {
  ResetFrequency(handle, kNextInTurn);
  ResetPan(handle, kNextInTurn);
  ResetVolume(handle, kNextInTurn);
  SoundObject& object = gSoundObjects[handle];
  object.echo = 1;
  object.echoTimer = 0.0f;
  object.echoLoop = loop ? 1 : 0;
  object.echoPan = static_cast<float>(object.pan[object.nextBuffer]);
  object.echoPanDirection = Rand() % 2 == 0 ? -1 : 1;
}

void PlayAs(int handle, int buffer, bool loop) {
  if (!gSoundAvailable) return;
  SoundObject* object = Object(handle);
  if (!object) return;
  if (buffer >= 0) {
    if (!DuplicateExists(*object, buffer)) return;
    Start(handle, buffer, loop);
  } else {
    if (object->echo >= 0 && buffer == kWithEcho) StartEcho(handle, loop);
    Start(handle, static_cast<int>(object->nextBuffer), loop);
    object->nextBuffer = (object->nextBuffer + 1) % object->mixCount;
  }
  object->looping = loop ? 1 : 0;
}

// The buffer rule of stop and pause: one duplicate, or every one for a negative buffer.
template <typename Each>
void ForChosen(SoundObject& object, int buffer, Each each) {
  if (buffer >= 0) {
    if (DuplicateExists(object, buffer)) each(object, static_cast<uint32_t>(buffer));
    return;
  }
  for (uint32_t j = 0; j < object.mixCount; ++j) each(object, j);
}

void StopDuplicate(SoundObject& object, uint32_t j) {
  plat::StopVoice(object.buffers[j]);
  plat::SetVoicePosition(object.buffers[j], 0);
}

void PauseDuplicate(SoundObject& object, uint32_t j) {
  const int id = object.buffers[j];
  if (plat::VoicePlaying(id)) {
    object.pausePosition[j] = static_cast<uint32_t>(plat::VoicePosition(id));
    plat::StopVoice(id);
  } else {
    plat::SetVoicePosition(id, object.pausePosition[j]);
    // A stream's buffer is a ring: it resumes looping however it was started.
    plat::StartVoice(id, object.looping != 0 || object.stream.dataSize != 0);
  }
}

}  // namespace

void Play(int handle, int buffer) { PlayAs(handle, buffer, false); }

void PlayLoop(int handle, int buffer) { PlayAs(handle, buffer, true); }

void Stop(int handle, int buffer) {
  SoundObject* object = gSoundAvailable ? Object(handle) : nullptr;
  if (!object) return;
  if (buffer < 0 && object->echo >= 0) object->echo = 0;  // this ends a running echo
  ForChosen(*object, buffer, StopDuplicate);
}

void Pause(int handle, int buffer) {
  SoundObject* object = gSoundAvailable ? Object(handle) : nullptr;
  if (object) ForChosen(*object, buffer, PauseDuplicate);
}

uint32_t GetPosition(int handle) {
  const SoundObject* object = gSoundAvailable ? Object(handle) : nullptr;
  return object ? static_cast<uint32_t>(plat::VoicePosition(object->buffers[0])) : 0;
}

}  // namespace zoSound
