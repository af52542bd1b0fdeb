// The audio device and our own mixer: a table of voices, each a private copy of PCM data that plays once or
// loops at its own rate, volume and pan, mixed with the music into 16-bit stereo at kMixRate.
// The device's callback pulls the mix through RenderAudio; with no device running (tests, offline renders)
// the caller pulls it itself. Every call here locks the device for its duration, so it is safe against the
// callback; none of them allocates except CreateVoice.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace plat {

// The mix rate and layout, whatever the device asks for (SDL converts to the device's own format).
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;
// Frames the device pulls at a time: 11.6 ms at the mix rate, short enough that a shot is heard with its frame.
// A sound started between two pulls starts with the next one.
constexpr int kDeviceBlockFrames = 512;

// Rates a voice can play at, in frames per second.
constexpr int kMinVoiceRate = 100;
constexpr int kMaxVoiceRate = 100000;

// Levels in hundredths of a decibel, as the game counts them: volume -10000 (silent) to 0 (as recorded);
// pan -10000 (left only) to 10000 (right only), the other side attenuated by that many hundredths of a dB.
constexpr int kMinVolume = -10000;
constexpr int kMaxVolume = 0;
constexpr int kPanLeft = -10000;
constexpr int kPanRight = 10000;

// Sample data the mixer can play: 8-bit unsigned or 16-bit signed little-endian, mono or stereo.
struct PcmFormat {
  int channels = 1;
  int bitsPerSample = 16;
  int rate = kMixRate;
  int FrameBytes() const { return channels * (bitsPerSample / 8); }
};

// True for 1 or 2 channels, 8 or 16 bits and a rate of kMinVoiceRate to kMaxVoiceRate.
bool Playable(const PcmFormat& format);

// The byte value of silence in that format (128 for 8-bit data, 0 for 16-bit).
uint8_t SilenceByte(const PcmFormat& format);

// One voice as the mixer sees it. Plain data: tests build voices by hand and mix them offline.
struct Voice {
  const uint8_t* data = nullptr;  // frames * format.FrameBytes() bytes
  size_t frames = 0;
  PcmFormat format;
  bool playing = false;
  bool looping = false;
  uint64_t position = 0;  // in frames, 32.32 fixed point
  uint64_t step = 0;      // frames advanced per mixed frame, 32.32 fixed point
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
};

// The fixed-point step that plays frequency source frames per second at kMixRate.
uint64_t StepForFrequency(int frequency);

// Left and right gains of a volume and a pan: 10^(level / 2000) each, the pan attenuating one side only.
// Volume 0 and pan 0 give exactly 1.
void LevelsToGains(int volume, int pan, float& gainLeft, float& gainRight);

// The mix: adds every playing voice into out (frames interleaved stereo floats, one unit = one step of a
// 16-bit sample), with linear interpolation between source frames, and advances the voices. A voice that
// passes its last frame wraps when looping and otherwise stops, rewound to its start. Same input, same output.
void MixVoices(std::span<Voice> voices, float* out, int frames);

// Rounds the float mix to 16-bit samples, clamped.
void MixToPcm16(const float* mix, int16_t* out, int samples);

// ---- The device ----

// Opens the audio device once and starts the mix. False when there is none (the game then runs silent; the
// reason is written to stderr once). The headless backend's device never fails and never plays: the mix
// advances only when RenderAudio is called.
bool OpenAudio();
bool AudioOpen();

// Pulls the next frames of the mix (voices and music) as interleaved 16-bit stereo. The device's callback
// calls it; tests and offline renders call it while no device runs. Posts SongEnded when a song ends.
void RenderAudio(int16_t* out, int frames);

// ---- Voices of the device ----
// Ids run from 0 to kMaxVoices - 1; -1 stands for none. A call with an id that is not in use does nothing
// (or returns 0 / false).

constexpr int kMaxVoices = 1024;

// Copies bytes of data (rounded down to whole frames; data may be null for silence) into a new voice,
// stopped at position 0, rate format.rate, volume 0, pan 0. -1 when the format is not Playable, there is no
// whole frame, no device is open or the table is full.
int CreateVoice(const PcmFormat& format, const uint8_t* data, size_t bytes);
void ReleaseVoice(int id);
// Bytes held by the voice.
size_t VoiceBytes(int id);
// Copies bytes into the voice's data from offset on, wrapping to its start at its end (a ring buffer).
void WriteVoice(int id, size_t offset, const uint8_t* data, size_t bytes);
// Writes silence the same way.
void SilenceVoice(int id, size_t offset, size_t bytes);

void StartVoice(int id, bool loop);
void StopVoice(int id);  // keeps the position
bool VoicePlaying(int id);
// Play position in bytes (whole frames); a position past the end is taken modulo the data.
void SetVoicePosition(int id, size_t bytes);
size_t VoicePosition(int id);
void SetVoiceFrequency(int id, int frequency);  // clamped to kMinVoiceRate..kMaxVoiceRate
void SetVoiceLevels(int id, int volume, int pan);

}  // namespace plat
