// Loses a block of its own on purpose, after the font lookup has let fontconfig lose its own: under the leak
// checker the run must report our block and nothing of the system libraries, whose leaks the platform
// suppresses. A suppression wide enough to hide a leak of ours fails this.
#include <cstdio>
#include <cstdlib>

#include "platform/font.h"
#include "platform/platform.h"

namespace {

// Out of line and its block kept nowhere, so that the report names this function.
[[gnu::noinline]] void LeakOnPurpose() {
  void* volatile block = std::malloc(4096);
  std::printf("a block of 4096 bytes lost at %p\n", block);
}

}  // namespace

int main() {
  plat::Init(plat::Backend::Headless);
  std::printf("%zu font families listed\n", plat::ListFaces().size());
  LeakOnPurpose();
  plat::Shutdown();
  return 0;
}
