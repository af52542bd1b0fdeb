// The SDL audio device: 16-bit stereo at the mix rate, a short buffer, and a callback that runs our mixer.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/window.h"

namespace plat::detail::sdl {
namespace {

SDL_AudioDeviceID gDevice = 0;
Uint32 gWakeEvent = 0;

void Callback(void*, Uint8* stream, int length) {
  const int frames = length / static_cast<int>(kMixChannels * sizeof(int16_t));
  if (!MixAudio(reinterpret_cast<int16_t*>(stream), frames)) return;
  PostSongEnded();
  // The main loop may be resting in SDL's event wait: an event of our own wakes it for the song's end.
  if (gWakeEvent != static_cast<Uint32>(-1)) {
    SDL_Event wake{};
    wake.type = gWakeEvent;
    SDL_PushEvent(&wake);
  }
}

// The callback must be stopped before the voices and the synthesiser are destroyed at exit.
void CloseAtExit() {
  if (gDevice) SDL_CloseAudioDevice(gDevice);
  gDevice = 0;
  FinishMusicSynthLoad();
}

}  // namespace

bool OpenAudioDevice(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_S16SYS;
  want.channels = kMixChannels;
  want.samples = kDeviceBlockFrames;
  want.callback = Callback;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts our mix to whatever the device really takes.
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gDevice == 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  gWakeEvent = SDL_RegisterEvents(1);
  std::atexit(CloseAtExit);
  // The soundfont is loaded from start-up on, beside the loading and the first frames, so that neither the first
  // frame nor the first song waits for it.
  StartMusicSynthInBackground();
  SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

}  // namespace plat::detail::sdl
