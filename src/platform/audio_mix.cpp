// The mixer proper: plain functions over voice state, shared by the device callback and offline renders.
#include <algorithm>
#include <cmath>

#include "platform/audio.h"

namespace plat {
namespace {

constexpr double kHundredthsOfDbPerDecade = 2000.0;  // 20 dB per decade, in hundredths of a dB
constexpr float kFracScale = 1.0f / 4294967296.0f;   // 32.32 fraction to float, exact

float DbToGain(int hundredths) {
  if (hundredths <= kMinVolume) return 0.0f;  // the bottom of the scale is silence, not -100 dB
  return static_cast<float>(std::pow(10.0, hundredths / kHundredthsOfDbPerDecade));
}

// One channel of one frame, in 16-bit steps.
template <int Bits>
float Sample(const uint8_t* frame, int channel) {
  if constexpr (Bits == 8) {
    return static_cast<float>((static_cast<int>(frame[channel]) - 128) * 256);
  } else {
    const uint8_t* p = frame + 2 * channel;
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))));
  }
}

template <int Bits, int Channels>
void MixVoice(Voice& v, float* out, int frames) {
  constexpr int kFrameBytes = Channels * Bits / 8;
  const uint64_t end = static_cast<uint64_t>(v.frames) << 32;
  const size_t last = v.frames - 1;
  int done = 0;
  while (done < frames) {
    if (v.position >= end) {
      if (!v.looping) {
        v.playing = false;
        v.position = 0;
        return;
      }
      v.position %= end;
    }
    // Frames mixed before the position passes the end: the inner loop needs no end test.
    const uint64_t untilEnd = (end - v.position + v.step - 1) / v.step;
    const int n = static_cast<int>(std::min<uint64_t>(untilEnd, static_cast<uint64_t>(frames - done)));
    float* o = out + 2 * done;
    uint64_t pos = v.position;
    const float gl = v.gainLeft;
    const float gr = v.gainRight;
    for (int i = 0; i < n; ++i) {
      const size_t index = static_cast<size_t>(pos >> 32);
      const size_t next = index < last ? index + 1 : (v.looping ? 0 : index);
      const float frac = static_cast<float>(static_cast<uint32_t>(pos)) * kFracScale;
      const uint8_t* a = v.data + index * kFrameBytes;
      const uint8_t* b = v.data + next * kFrameBytes;
      const float l0 = Sample<Bits>(a, 0);
      const float left = l0 + (Sample<Bits>(b, 0) - l0) * frac;
      float right = left;
      if constexpr (Channels == 2) {
        const float r0 = Sample<Bits>(a, 1);
        right = r0 + (Sample<Bits>(b, 1) - r0) * frac;
      }
      o[2 * i] += left * gl;
      o[2 * i + 1] += right * gr;
      pos += v.step;
    }
    v.position = pos;
    done += n;
  }
  // A voice that reaches its end exactly with the block is settled now, so its position always reads inside it.
  if (v.position >= end) {
    if (v.looping) {
      v.position %= end;
    } else {
      v.playing = false;
      v.position = 0;
    }
  }
}

}  // namespace

bool Playable(const PcmFormat& format) {
  return (format.channels == 1 || format.channels == 2) && (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
         format.rate >= kMinVoiceRate && format.rate <= kMaxVoiceRate;
}

uint8_t SilenceByte(const PcmFormat& format) { return format.bitsPerSample == 8 ? 128 : 0; }

uint64_t StepForFrequency(int frequency) {
  const int hz = std::clamp(frequency, kMinVoiceRate, kMaxVoiceRate);
  return (static_cast<uint64_t>(hz) << 32) / kMixRate;
}

void LevelsToGains(int volume, int pan, float& gainLeft, float& gainRight) {
  const float gain = DbToGain(std::clamp(volume, kMinVolume, kMaxVolume));
  const int side = std::clamp(pan, kPanLeft, kPanRight);
  // A pan to the right turns the left side down, and the other way round; the near side keeps its level.
  gainLeft = side > 0 ? gain * DbToGain(-side) : gain;
  gainRight = side < 0 ? gain * DbToGain(side) : gain;
}

void MixVoices(std::span<Voice> voices, float* out, int frames) {
  for (Voice& v : voices) {
    if (!v.playing) continue;
    if (!v.data || v.frames == 0 || v.step == 0 || !Playable(v.format)) {
      v.playing = false;
      continue;
    }
    const bool stereo = v.format.channels == 2;
    if (v.format.bitsPerSample == 8) {
      stereo ? MixVoice<8, 2>(v, out, frames) : MixVoice<8, 1>(v, out, frames);
    } else {
      stereo ? MixVoice<16, 2>(v, out, frames) : MixVoice<16, 1>(v, out, frames);
    }
  }
}

void MixToPcm16(const float* mix, int16_t* out, int samples) {
  for (int i = 0; i < samples; ++i) {
    const float s = std::clamp(mix[i], -32768.0f, 32767.0f);
    out[i] = static_cast<int16_t>(std::lrint(s));
  }
}

}  // namespace plat
