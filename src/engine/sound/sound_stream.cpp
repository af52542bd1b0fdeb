// Streams: a long sound of the pack played from a four-second ring buffer that is refilled from the pack
// while it plays, looping back to a loop point at the end of its data.
#include "engine/sound/sound_stream.h"

#include <cstdio>
#include <vector>

#include "engine/sound/pack_reader.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/sound/wave_format.h"
#include "engine/system.h"
#include "platform/audio.h"

namespace zoSound {
namespace {

constexpr const char* kLoadStream = "zoSound::LoadStream";
constexpr const char* kStreaming = "zoSound::Streaming";
constexpr const char* kResetStream = "zoSound::ResetStream";

// The bytes of one refill; sized when a stream is loaded, so that refills during play allocate nothing.
std::vector<uint8_t> gStreamBytes;

std::FILE* OpenPack(const std::string& path) { return path.empty() ? nullptr : std::fopen(path.c_str(), "rb"); }

// Rewinds the refill state and reads the first half of the buffer's worth from the data's start.
bool ReadFirstHalf(std::FILE* file, SoundStream& s) {
  if (!ReadPackBytes(file, s.dataStart, gStreamBytes.data(), s.halfSize)) return false;
  s.fillStart = 0;
  s.fillNext = s.halfSize;
  s.nextRead = s.dataStart + s.halfSize;
  s.dataRead = s.halfSize;
  s.wrapMark = -1;
  s.lastPlayPos = 0;
  s.endCountdown = 0;
  return true;
}

// Refills one stream whose refill is due; false after the error box when the pack cannot be read.
bool Refill(int handle, SoundStream& s, int id, uint32_t play) {
  std::FILE* file = OpenPack(s.packPath);
  if (!file) {
    zoSystem::ShowError(kStreaming, kNoPackFile);
    return false;
  }
  const uint32_t n = RefillAmount(s.dataSize, s.dataRead, s.halfSize, s.blockAlign);
  const bool read = ReadPackBytes(file, s.nextRead, gStreamBytes.data(), n);
  std::fclose(file);
  if (!read) {
    zoSystem::ShowError(kStreaming, kCannotStream);
    return false;
  }
  s.nextRead += n;
  s.dataRead += n;
  if (s.dataRead >= s.dataSize) {
    s.nextRead = s.loopStart;
    s.dataRead = static_cast<uint32_t>(s.loopStart - s.dataStart);
    if (!gSoundObjects[handle].looping) s.endCountdown = 2;
  }
  if (s.endCountdown == 1) {
    plat::SilenceVoice(id, s.fillNext, n);
  } else {
    plat::WriteVoice(id, s.fillNext, gStreamBytes.data(), n);
  }
  s.wrapMark = s.fillNext < s.fillStart ? static_cast<int32_t>(play) : -1;
  s.fillStart = s.fillNext >= s.bufferSize ? s.fillNext - s.bufferSize : s.fillNext;
  s.fillNext += n;
  if (s.fillNext >= s.bufferSize) s.fillNext -= s.bufferSize;
  return true;
}

}  // namespace

bool RefillDue(uint32_t play, uint32_t fillStart, int32_t wrapMark, uint32_t lastPlayPos) {
  if (wrapMark < 0) return !(lastPlayPos <= play && play < fillStart);
  const auto mark = static_cast<uint32_t>(wrapMark);
  if (fillStart < mark) return fillStart <= play && play < mark;
  return play >= fillStart;
}

uint32_t RefillAmount(uint32_t dataSize, uint32_t dataRead, uint32_t halfSize, uint32_t blockAlign) {
  const uint32_t rest = dataRead < dataSize ? dataSize - dataRead : 0;
  if (rest < halfSize) return rest;
  // The tail is read in two parts of similar size; each part keeps to whole frames.
  if (rest - halfSize < halfSize) {
    const uint32_t half = rest / 2;
    return blockAlign > 0 ? half - half % blockAlign : half;
  }
  return halfSize;
}

int LoadStream(const std::string& name, uint32_t loopOffset) {
  if (!gSoundAvailable) return -1;
  const int slot = TakeSlot(kLoadStream);
  if (slot < 0) return -1;
  SoundObject& object = gSoundObjects[slot];
  SoundStream& s = object.stream;
  s.packPath = gSoundPackPath;
  std::FILE* file = OpenPack(s.packPath);
  if (!file) {
    zoSystem::ShowError(kLoadStream, kNoPackFile);
    return -1;
  }
  PackRecord record;
  std::vector<uint8_t> formatBytes;
  if (!FindPackRecord(file, Capitals(name), record) || !ReadPackFormat(file, record, formatBytes)) {
    std::fclose(file);
    zoSystem::ShowLoadError(kLoadStream, kCannotReadWave, s.packPath + " : " + Capitals(name));
    return -1;
  }
  // The stream arithmetic counts in bytes per second and whole frames: the format must say both truly.
  WaveFormat format;
  plat::PcmFormat pcm;
  const bool playable = DecodeWaveFormat(formatBytes, format) && ToPcmFormat(format, pcm) &&
                        format.avgBytesPerSec == format.samplesPerSec * format.blockAlign;
  if (!playable) {
    std::fclose(file);
    zoSystem::ShowError(kLoadStream, kNoSoundBuffer);
    return -1;
  }
  const uint32_t dataSize = record.dataSize - record.dataSize % format.blockAlign;
  if (dataSize / format.avgBytesPerSec < kStreamMinimumSeconds) {
    std::fclose(file);
    return LoadPack(name, 1);
  }
  // The passes after the first start at the loop point, which must lie inside the data, on a whole frame.
  const uint32_t loop = loopOffset - loopOffset % format.blockAlign;
  if (loop >= dataSize) {
    std::fclose(file);
    zoSystem::ShowError(kLoadStream, kNoSoundBuffer);
    return -1;
  }
  s.bufferSize = kStreamBufferSeconds * format.avgBytesPerSec;
  s.halfSize = s.bufferSize / 2;
  s.blockAlign = format.blockAlign;
  s.dataStart = record.DataOffset();
  s.loopStart = s.dataStart + loop;
  if (gStreamBytes.size() < s.halfSize) gStreamBytes.resize(s.halfSize);
  const bool read = ReadFirstHalf(file, s);
  std::fclose(file);
  if (!read) {
    zoSystem::ShowLoadError(kLoadStream, kCannotReadWave, s.packPath + " : " + Capitals(name));
    return -1;
  }
  object.mixCount = 1;
  object.echo = -1;
  if (!gSoundReloading) object.nextBuffer = 0;
  ReleaseDuplicates(object);
  const int id = plat::CreateVoice(pcm, nullptr, s.bufferSize);
  if (id < 0) {
    zoSystem::ShowError(kLoadStream, kNoSoundBuffer);
    return -1;
  }
  object.buffers[0] = id;
  plat::WriteVoice(id, 0, gStreamBytes.data(), s.halfSize);
  if (gSoundReloading) {
    ApplySettings(object, 0);
  } else {
    object.frequency[0] = static_cast<uint32_t>(pcm.rate);
    object.defaultFrequency = static_cast<uint32_t>(pcm.rate);
    object.volume[0] = 0;
    object.pan[0] = 0;
  }
  object.loaded = 1;
  object.fromPack = 1;
  s.dataSize = dataSize;
  if (!StoreName(slot, name, kLoadStream, kPackNameTooLong)) return -1;
  return slot;
}

int ResetStream(int handle) {
  if (!gSoundAvailable) return 0;
  SoundObject* object = Object(handle);
  if (!object || object->stream.dataSize == 0) return 0;
  SoundStream& s = object->stream;
  std::FILE* file = OpenPack(s.packPath);
  if (!file) {
    zoSystem::ShowError(kResetStream, kNoPackFile);
    return 0;
  }
  const bool read = ReadFirstHalf(file, s);
  std::fclose(file);
  if (!read) {
    zoSystem::ShowError(kResetStream, kCannotStream);
    return 0;
  }
  plat::WriteVoice(object->buffers[0], 0, gStreamBytes.data(), s.halfSize);
  return 1;
}

int Streaming() {
  if (!gSoundAvailable) return 0;
  for (int handle = 0; handle < kObjectCount; ++handle) {
    SoundObject& object = gSoundObjects[handle];
    const int id = object.buffers[0];
    if (!object.loaded || object.stream.dataSize == 0 || !plat::VoicePlaying(id)) continue;
    SoundStream& s = object.stream;
    const auto play = static_cast<uint32_t>(plat::VoicePosition(id));
    if (!RefillDue(play, s.fillStart, s.wrapMark, s.lastPlayPos)) continue;
    s.lastPlayPos = play;
    if (s.endCountdown > 0 && --s.endCountdown == 0) {
      Stop(handle, -1);
      continue;
    }
    if (!Refill(handle, s, id, play)) return 0;
  }
  return 1;
}

}  // namespace zoSound
