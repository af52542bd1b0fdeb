// The headless audio device: always there (unless a test takes it away) and never playing by itself; the mix
// advances only when a test or an offline render pulls it with RenderAudio.
#include <string>

#include "platform/audio_internal.h"

namespace plat::detail::headless {
namespace {
bool gMissing = false;
}  // namespace

bool OpenAudioDevice(std::string& why) {
  if (gMissing) why = "no sound card";
  return !gMissing;
}

void SetAudioDeviceMissing(bool missing) { gMissing = missing; }

}  // namespace plat::detail::headless
