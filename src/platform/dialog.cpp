#include "platform/dialog.h"

#include <cstdio>

#include "platform/detail.h"

namespace plat {

int ShowBox(BoxKind kind, const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  if (detail::Headless()) return detail::headless::ShowBox(static_cast<int>(kind), caption.c_str(), text.c_str());
  return detail::sdl::ShowBox(static_cast<int>(kind), caption.c_str(), text.c_str());
}

void Beep() {
  // A terminal bell is the nearest thing without a window system sound.
}

}  // namespace plat
