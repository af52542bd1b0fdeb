#include "platform/platform.h"

#include "platform/detail.h"
#include "platform/headless.h"
#include "platform/instance.h"

// Under the leak checker (the sanitizer build), the leaks of the system's libraries are theirs, not ours:
// fontconfig 2.14 loses a few hundred bytes while it parses its configuration files, and libdbus a kilobyte that
// SDL_Init's connection to the session bus leaves behind. Each is matched by its library in the allocation's
// stack, which none of our own allocations passes through, so a leak of ours is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

namespace plat {
namespace {
Backend gBackend = Backend::Headless;
bool gSdlUp = false;
}  // namespace

bool Init(Backend backend) {
  gBackend = backend;
  if (backend == Backend::Headless) {
    detail::UseVirtualClock(true);
    headless::Reset();
    return true;
  }
  detail::UseVirtualClock(false);
  gSdlUp = detail::sdl::Init();
  return gSdlUp;
}

void Shutdown() {
  if (gSdlUp) {
    detail::sdl::Shutdown();
    gSdlUp = false;
  }
  ReleaseInstanceLock();
}

Backend CurrentBackend() { return gBackend; }

namespace detail {
bool Headless() { return gBackend == Backend::Headless; }
}  // namespace detail

}  // namespace plat
