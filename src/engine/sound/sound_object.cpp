// The table of sound objects, loading a WAV file into one, and freeing it again.
#include "engine/sound/sound_object.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/sound/sound.h"
#include "engine/sound/wave_format.h"
#include "engine/system.h"
#include "platform/audio.h"

zoSound::SoundObject gSoundObjects[zoSound::kObjectCount];
uint32_t gSoundAvailable = 0;
uint32_t gSoundReloading = 0;
int32_t gSoundSlot = 0;

namespace zoSound {
namespace {

constexpr const char* kLoadObject = "zoSound::LoadObject";

int64_t Magnitude(int mix) { return std::llabs(static_cast<int64_t>(mix)); }

}  // namespace

SoundObject* Object(int handle) {
  if (handle < 0 || handle >= kObjectCount || !gSoundObjects[handle].loaded) return nullptr;
  return &gSoundObjects[handle];
}

int TakeSlot(const char* label) {
  if (gSoundReloading) return gSoundSlot;
  for (int slot = 0; slot < kObjectCount; ++slot) {
    if (!gSoundObjects[slot].loaded) {
      gSoundSlot = slot;
      return slot;
    }
  }
  zoSystem::ShowError(label, kTooManyObjects);
  return -1;
}

bool MixCountAllowed(int mix, const char* label) {
  if (Magnitude(mix) <= kMaxMix) return true;
  zoSystem::ShowError(label, kTooManyMixes);
  return false;
}

void ReleaseDuplicates(SoundObject& object) {
  for (int& id : object.buffers) {
    plat::ReleaseVoice(id);
    id = -1;
  }
}

void ApplySettings(const SoundObject& object, int duplicate) {
  const int id = object.buffers[duplicate];
  plat::SetVoiceFrequency(id, static_cast<int>(object.frequency[duplicate]));
  plat::SetVoiceLevels(id, object.volume[duplicate], object.pan[duplicate]);
}

namespace {

// The mix count and echo state, then one duplicate per mix holding a copy of the data, with the frequency,
// volume and pan of a first load or of the object's settings while reloading. False after the error box
// under label when the format is nothing the mixer can play.
bool MakeDuplicates(int slot, int mix, std::span<const uint8_t> format, std::span<const uint8_t> data,
                    const char* label, const std::string& name) {
  SoundObject& object = gSoundObjects[slot];
  // A mix count of 0 would leave the object without a sound: it gets one duplicate, as 1 does.
  object.mixCount = static_cast<uint32_t>(std::max<int64_t>(1, Magnitude(mix)));
  object.echo = mix > 1 ? 0 : -1;
  if (!gSoundReloading) object.nextBuffer = 0;

  WaveFormat wave;
  plat::PcmFormat pcm;
  const bool playable = DecodeWaveFormat(format, wave) && ToPcmFormat(wave, pcm);
  ReleaseDuplicates(object);
  for (uint32_t j = 0; j < object.mixCount; ++j) {
    const int id = playable ? plat::CreateVoice(pcm, data.data(), data.size()) : -1;
    if (id < 0) {
      ReleaseDuplicates(object);
      zoSystem::ShowLoadError(label, kNoSoundBuffer, name);
      return false;
    }
    object.buffers[j] = id;
    if (gSoundReloading) {
      ApplySettings(object, static_cast<int>(j));
    } else {
      object.frequency[j] = static_cast<uint32_t>(pcm.rate);
      object.defaultFrequency = static_cast<uint32_t>(pcm.rate);
      object.volume[j] = 0;
      object.pan[j] = 0;
    }
  }
  return true;
}

}  // namespace

bool StoreName(int slot, const std::string& name, const char* label, const char* message) {
  if (gSoundReloading) return true;
  if (name.size() > kNameLimit) {
    zoSystem::ShowError(label, message);
    return false;
  }
  gSoundObjects[slot].name = name;
  return true;
}

int FillObject(int slot, int mix, std::span<const uint8_t> format, std::span<const uint8_t> data,
               const std::string& name, uint32_t fromPack, const char* label, const char* nameMessage) {
  if (!MakeDuplicates(slot, mix, format, data, label, name)) return -1;
  SoundObject& object = gSoundObjects[slot];
  object.loaded = 1;
  object.fromPack = fromPack;
  object.stream.dataSize = 0;
  if (!StoreName(slot, name, label, nameMessage)) return -1;
  return slot;
}

std::string Capitals(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

void ResetObjects() {
  for (SoundObject& object : gSoundObjects) {
    ReleaseDuplicates(object);
    object = SoundObject{};
  }
}

int LoadObject(const std::string& name, int mix) {
  if (!gSoundAvailable) return -1;
  if (!MixCountAllowed(mix, kLoadObject)) return -1;
  const int slot = TakeSlot(kLoadObject);
  if (slot < 0) return -1;
  std::vector<uint8_t> format;
  std::vector<uint8_t> data;
  const std::string path = zoSystem::GetAppPath(0) + name;
  if (ReadWave(path, format, data) != 0) {
    // Where the program's own WAVE resources would be looked up there are none: the file was the only chance.
    zoSystem::ShowLoadError(kLoadObject, kNoWaveResource, path);
    return -1;
  }
  return FillObject(slot, mix, format, data, name, 0, kLoadObject, kNameTooLong);
}

void ReleaseObject(int handle) {
  if (!gSoundAvailable) return;
  SoundObject* object = Object(handle);
  if (!object) return;
  ReleaseDuplicates(*object);
  *object = SoundObject{};
}

}  // namespace zoSound
