// The WAV reader, and the mixer on whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/sound/wave_file.h"
#include "engine/sound/wave_format.h"
#include "platform/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> format;
  std::vector<uint8_t> samples;
  if (zoSound::ParseWave({data, size}, format, samples) != 0) return 0;
  zoSound::WaveFormat wave;
  plat::PcmFormat pcm;
  if (!zoSound::DecodeWaveFormat(format, wave) || !zoSound::ToPcmFormat(wave, pcm)) return 0;
  plat::Voice voice;
  voice.data = samples.data();
  voice.frames = samples.size() / static_cast<size_t>(pcm.FrameBytes());
  if (voice.frames == 0) return 0;
  voice.format = pcm;
  voice.playing = true;
  voice.looping = (size & 1) != 0;
  // Rate, volume and pan taken from the file's last bytes, so the fuzzer steers them too.
  const uint8_t a = data[size - 1];
  const uint8_t b = size > 1 ? data[size - 2] : 0;
  voice.step = plat::StepForFrequency(pcm.rate * (1 + a % 8) / (1 + b % 8));
  plat::LevelsToGains(-40 * a, 80 * (b - 128), voice.gainLeft, voice.gainRight);
  float mix[2 * 512] = {};
  plat::MixVoices({&voice, 1}, mix, 512);
  int16_t out[2 * 512];
  plat::MixToPcm16(mix, out, 2 * 512);
  return 0;
}
