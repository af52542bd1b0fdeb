// The device's table of voices, its lock and the block mix that the device (or a test) pulls.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/detail.h"
#include "platform/headless.h"
#include "platform/window.h"

namespace plat {
namespace {

// A voice's data is far below this; the mixer's 32.32 positions need frame counts under 2^32.
constexpr size_t kMaxVoiceBytes = size_t{1} << 30;
// Frames mixed per pass; a longer pull is mixed in several.
constexpr int kMixChunk = 1024;

// Guards every table below, and MixAudio holds it for a whole pull, so work done under it is kept
// short.
std::mutex gAudioMutex;
bool gOpen = false;
// Limits the no-device message to one per run, even when OpenAudio is tried again.
bool gSaidSilent = false;

std::array<Voice, kMaxVoices> gVoices;
// Owns each voice's bytes, and gVoices[id].data points into this vector, so it is never resized
// while the voice is in use.
std::array<std::vector<uint8_t>, kMaxVoices> gVoiceData;
std::array<bool, kMaxVoices> gInUse{};
// Scratch space for one chunk of interleaved stereo floats, touched only by MixAudio under the
// lock.
float gMix[kMixChunk * kMixChannels];

bool InUse(int id) { return id >= 0 && id < kMaxVoices && gInUse[id]; }

size_t FrameBytes(int id) { return static_cast<size_t>(gVoices[id].format.FrameBytes()); }

// Writes bytes into the ring of a voice's data, from data or (null) as silence.
void WriteRing(int id, size_t offset, const uint8_t* data, size_t bytes) {
  std::vector<uint8_t>& ring = gVoiceData[id];
  if (ring.empty()) return;
  // A write longer than the ring keeps only its first ring.size() bytes. For example, 10 bytes
  // written into a 4-byte ring at offset 3 become 4 bytes: one at offset 3, then three from offset
  // 0.
  bytes = std::min(bytes, ring.size());
  offset %= ring.size();
  const uint8_t silence = SilenceByte(gVoices[id].format);
  while (bytes > 0) {
    const size_t n = std::min(bytes, ring.size() - offset);
    if (data) {
      std::memcpy(ring.data() + offset, data, n);
      data += n;
    } else {
      std::memset(ring.data() + offset, silence, n);
    }
    bytes -= n;
    // After the first piece, the write always goes on from the ring's start.
    offset = 0;
  }
}

void ReleaseAllVoices() {
  for (int id = 0; id < kMaxVoices; ++id) {
    gVoices[id] = Voice{};
    gVoiceData[id] = {};
    gInUse[id] = false;
  }
}

}  // namespace

namespace detail {

std::mutex& AudioMutex() { return gAudioMutex; }

bool MixAudio(int16_t* out, int frames) {
  std::lock_guard lock(gAudioMutex);
  bool songEnded = false;
  // A pull of 2500 frames is mixed in chunks of 1024, 1024 and 452. Each chunk is cleared, filled
  // by the voices and then the music, and converted into its own place in out.
  for (int done = 0; done < frames; done += kMixChunk) {
    const int n = std::min(kMixChunk, frames - done);
    std::fill_n(gMix, n * kMixChannels, 0.0f);
    MixVoices(gVoices, gMix, n);
    // A song that ends in any chunk is reported for the whole pull.
    songEnded |= RenderMusic(gMix, n);
    MixToPcm16(gMix, out + done * kMixChannels, n * kMixChannels);
  }
  return songEnded;
}

}  // namespace detail

bool OpenAudio() {
  if (gOpen) return true;
  std::string why;
  // A failed open leaves gOpen false, so a later call tries again.
  gOpen = detail::Headless() ? detail::headless::OpenAudioDevice(why) : detail::sdl::OpenAudioDevice(why);
  if (!gOpen && !gSaidSilent) {
    gSaidSilent = true;
    std::fprintf(stderr, "zantorex: no audio device (%s): the game runs silent\n", why.c_str());
  }
  return gOpen;
}

bool AudioOpen() { return gOpen; }

void RenderAudio(int16_t* out, int frames) {
  if (frames <= 0) return;
  if (detail::MixAudio(out, frames)) PostSongEnded();
}

// A missing device drops every voice and closes the mix only in headless mode. Under SDL this call
// only passes the flag on.
void SetAudioDeviceMissing(bool missing) {
  detail::headless::SetAudioDeviceMissing(missing);
  if (!missing || !detail::Headless()) return;
  std::lock_guard lock(gAudioMutex);
  ReleaseAllVoices();
  gOpen = false;
}

int CreateVoice(const PcmFormat& format, const uint8_t* data, size_t bytes) {
  if (!gOpen || !Playable(format)) return -1;
  const size_t frameBytes = static_cast<size_t>(format.FrameBytes());
  // Trailing bytes of a partial frame are dropped: 5 bytes of 16-bit stereo, at 4 bytes per frame,
  // keep 4.
  bytes -= bytes % frameBytes;
  if (bytes == 0 || bytes > kMaxVoiceBytes) return -1;
  // The copy is made before taking the lock, so the mix never waits for an allocation.
  std::vector<uint8_t> copy(bytes, SilenceByte(format));
  if (data) std::memcpy(copy.data(), data, bytes);
  std::lock_guard lock(gAudioMutex);
  for (int id = 0; id < kMaxVoices; ++id) {
    if (gInUse[id]) continue;
    gInUse[id] = true;
    // v.data is taken after the move, so it points into the vector the table owns.
    gVoiceData[id] = std::move(copy);
    Voice& v = gVoices[id];
    v = Voice{};
    v.data = gVoiceData[id].data();
    v.frames = bytes / frameBytes;
    v.format = format;
    v.step = StepForFrequency(format.rate);
    return id;
  }
  return -1;
}

void ReleaseVoice(int id) {
  std::vector<uint8_t> freed;  // freed after the lock is let go
  {
    std::lock_guard lock(gAudioMutex);
    if (!InUse(id)) return;
    gVoices[id] = Voice{};
    freed.swap(gVoiceData[id]);
    gInUse[id] = false;
  }
}

size_t VoiceBytes(int id) {
  std::lock_guard lock(gAudioMutex);
  return InUse(id) ? gVoiceData[id].size() : 0;
}

void WriteVoice(int id, size_t offset, const uint8_t* data, size_t bytes) {
  // A null source is ignored here; silence goes through SilenceVoice.
  if (!data) return;
  std::lock_guard lock(gAudioMutex);
  if (InUse(id)) WriteRing(id, offset, data, bytes);
}

void SilenceVoice(int id, size_t offset, size_t bytes) {
  std::lock_guard lock(gAudioMutex);
  if (InUse(id)) WriteRing(id, offset, nullptr, bytes);
}

void StartVoice(int id, bool loop) {
  std::lock_guard lock(gAudioMutex);
  if (!InUse(id)) return;
  gVoices[id].looping = loop;
  gVoices[id].playing = true;
}

void StopVoice(int id) {
  std::lock_guard lock(gAudioMutex);
  if (InUse(id)) gVoices[id].playing = false;
}

bool VoicePlaying(int id) {
  std::lock_guard lock(gAudioMutex);
  return InUse(id) && gVoices[id].playing;
}

void SetVoicePosition(int id, size_t bytes) {
  std::lock_guard lock(gAudioMutex);
  if (!InUse(id)) return;
  Voice& v = gVoices[id];
  // Bytes round down to whole frames and wrap. In a 4-frame 16-bit mono voice (2 bytes per frame),
  // 10 bytes land on frame 5 % 4 = 1.
  v.position = static_cast<uint64_t>((bytes / FrameBytes(id)) % v.frames) << 32;
}

size_t VoicePosition(int id) {
  std::lock_guard lock(gAudioMutex);
  if (!InUse(id)) return 0;
  // Only the whole-frame part of the 32.32 position is reported, in bytes.
  return static_cast<size_t>(gVoices[id].position >> 32) * FrameBytes(id);
}

void SetVoiceFrequency(int id, int frequency) {
  std::lock_guard lock(gAudioMutex);
  if (InUse(id)) gVoices[id].step = StepForFrequency(frequency);
}

void SetVoiceLevels(int id, int volume, int pan) {
  float left = 1.0f;
  float right = 1.0f;
  // The gains are worked out before the lock is taken, which keeps the pow calls out of the time
  // the mix can wait.
  LevelsToGains(volume, pan, left, right);
  std::lock_guard lock(gAudioMutex);
  if (!InUse(id)) return;
  gVoices[id].gainLeft = left;
  gVoices[id].gainRight = right;
}

}  // namespace plat
