/*
 * Runs the game inside the SDL platform and exits 1 if Init fails.
 */
#include "platform/platform.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  if (!plat::Init(plat::Backend::Sdl)) return 1;
  const int result = GameMain(argc, argv);
  plat::Shutdown();
  return result;
}
