// Whether a window manager runs on the X desktop. Apart from the other SDL files, since SDL's window-system
// header brings the X library's macros (None, Window...) with it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "platform/sdl/sdl_window.h"

namespace plat::detail::sdl {

// Asked of the root window the way managers announce themselves
// (_NET_SUPPORTING_WM_CHECK). Through the X library SDL has loaded already, so the game does not link it.
// True when it cannot tell (not X, or the library's calls not found): then the full-screen request is made.
bool WindowManagerPresent(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return true;
  using InternAtom = unsigned long (*)(Display*, const char*, int);
  using DefaultRoot = unsigned long (*)(Display*);
  using GetProperty = int (*)(Display*, unsigned long, unsigned long, long, long, int, unsigned long, unsigned long*,
                              int*, unsigned long*, unsigned long*, unsigned char**);
  using Free = int (*)(void*);
  const auto internAtom = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
  const auto defaultRoot = reinterpret_cast<DefaultRoot>(dlsym(x11, "XDefaultRootWindow"));
  const auto getProperty = reinterpret_cast<GetProperty>(dlsym(x11, "XGetWindowProperty"));
  const auto release = reinterpret_cast<Free>(dlsym(x11, "XFree"));
  bool present = true;
  if (internAtom && defaultRoot && getProperty && release) {
    Display* display = info.info.x11.display;
    constexpr unsigned long kAnyType = 0;
    const unsigned long check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", 1);
    unsigned long type = 0, items = 0, after = 0;
    int format = 0;
    unsigned char* data = nullptr;
    present = check != 0 &&
              getProperty(display, defaultRoot(display), check, 0, 1, 0, kAnyType, &type, &format, &items, &after,
                          &data) == 0 &&
              items > 0;
    if (data) release(data);
  }
  dlclose(x11);
  return present;
}

}  // namespace plat::detail::sdl
