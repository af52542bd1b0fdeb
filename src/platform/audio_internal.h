// Shared state of the audio device, the voices and the music service. Not for game code.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

namespace plat::detail {

// The device lock: held by the mix for a whole block and by every change to voices or music.
std::mutex& AudioMutex();

// Mixes the next frames of voices and music into out; true when a song played its last event in them.
// Takes the device lock itself; the caller posts SongEnded after it, outside the lock.
bool MixAudio(int16_t* out, int frames);

// The music's share of a block, called by MixAudio under the device lock: adds frames of interleaved stereo
// (16-bit steps) into mix. True when the song's last event played in this block.
bool RenderMusic(float* mix, int frames);

// Loads the soundfont and makes the synthesiser, once per run; later calls return the first answer. While the
// background load runs it answers true at once: a song opened meanwhile stands still, silent, until the
// synthesiser is there.
bool StartMusicSynth();
// The same load on a thread of its own, so that the first frame does not wait for it; the music starts a moment
// later. FinishMusicSynthLoad waits for that thread (at exit, before the synthesiser is destroyed).
void StartMusicSynthInBackground();
void FinishMusicSynthLoad();

// The SDL device (sdl/sdl_audio.cpp): opens the default output and starts its callback; why says what failed.
namespace sdl {
bool OpenAudioDevice(std::string& why);
}  // namespace sdl

// The headless device (headless/headless_audio.cpp): opens unless told that there is no sound card.
namespace headless {
bool OpenAudioDevice(std::string& why);
void SetAudioDeviceMissing(bool missing);
}  // namespace headless

}  // namespace plat::detail
