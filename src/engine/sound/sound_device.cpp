// The sound module as a whole: device set-up and release, reloading every object, the playback format, the
// synchronous player and the beep.
#include <vector>

#include "engine/sound/sound.h"
#include "engine/sound/sound_object.h"
#include "engine/sound/wave_format.h"
#include "engine/system.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/dialog.h"

zoSound::WaveFormat gPrimaryFormat;

namespace zoSound {
namespace {

// SelectFormat's short rates.
struct ShortRate {
  int given;
  int hz;
};
constexpr ShortRate kShortRates[] = {{8, 8000}, {11, 11025}, {22, 22050}, {44, 44100}};

int RateInHz(int rate) {
  for (const ShortRate& r : kShortRates) {
    if (r.given == rate) return r.hz;
  }
  return rate;
}

void ReleaseAllDuplicates() {
  for (SoundObject& object : gSoundObjects) ReleaseDuplicates(object);
}

// Reloads every loaded object in place, each by what it is.
void ReloadAll() {
  gSoundReloading = 1;
  for (gSoundSlot = 0; gSoundSlot < kObjectCount; ++gSoundSlot) {
    SoundObject& object = gSoundObjects[gSoundSlot];
    if (!object.loaded) continue;
    const int mix = static_cast<int>(object.mixCount);
    if (object.stream.dataSize != 0) {
      gSoundPackPath = object.stream.packPath;
      LoadStream(object.name, static_cast<uint32_t>(object.stream.loopStart - object.stream.dataStart));
    } else if (object.fromPack) {
      LoadPack(object.name, mix);
    } else {
      LoadObject(object.name, mix);
    }
  }
  gSoundReloading = 0;
}

}  // namespace

int Init() {
  ReleaseAllDuplicates();
  gSoundReloading = 0;
  gSoundAvailable = plat::OpenAudio() ? 1 : 0;
  return static_cast<int>(gSoundAvailable);
}

void Release() {
  if (!gSoundAvailable) return;
  ReleaseAllDuplicates();
}

void Restore() {
  if (!gSoundAvailable) return;
  if (!Init()) return;
  ReloadAll();
}

int SelectFormat(int channels, int rate, int bits) {
  if (!gSoundAvailable) return 1;
  ReleaseAllDuplicates();
  plat::PcmFormat pcm;
  pcm.channels = channels;
  pcm.bitsPerSample = bits;
  pcm.rate = RateInHz(rate);
  // The format must be one the mixer could play; what it asks is kept, the mix itself does not change.
  if (!plat::Playable(pcm)) {
    zoSystem::ShowError("zoSound::SelectFormat", kCannotSetFormat);
    return 0;
  }
  WaveFormat& format = gPrimaryFormat;
  format.formatTag = kFormatPcm;
  format.channels = static_cast<uint16_t>(pcm.channels);
  format.samplesPerSec = static_cast<uint32_t>(pcm.rate);
  format.bitsPerSample = static_cast<uint16_t>(pcm.bitsPerSample);
  format.blockAlign = static_cast<uint16_t>(pcm.FrameBytes());
  format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
  format.extraSize = 0;
  ReloadAll();
  return 1;
}

void PlayWaveSync(const std::string& file) {
  Release();
  std::vector<uint8_t> format;
  std::vector<uint8_t> data;
  WaveFormat wave;
  plat::PcmFormat pcm;
  if (gSoundAvailable && ReadWave(file, format, data) == 0 && DecodeWaveFormat(format, wave) &&
      ToPcmFormat(wave, pcm)) {
    const int id = plat::CreateVoice(pcm, data.data(), data.size());
    if (id >= 0) {
      plat::StartVoice(id, false);
      // Waits the sound's own length on the game's clock (so a headless run waits no real time).
      const uint64_t frames = data.size() / static_cast<size_t>(pcm.FrameBytes());
      plat::SleepMs(static_cast<uint32_t>((frames * 1000 + static_cast<uint64_t>(pcm.rate) - 1) / pcm.rate));
      plat::ReleaseVoice(id);
    }
  }
  Restore();
}

void Beep() { plat::Beep(); }

}  // namespace zoSound
