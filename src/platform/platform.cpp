#include "platform/platform.h"

#include "platform/detail.h"
#include "platform/headless.h"
#include "platform/instance.h"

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
