// zantorex-pace: runs the real game in its window for a number of frames (default 300) and prints the wall
// time they took and the processor time the program used meanwhile, to check the frame pacing.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/window.h"
#include "shell/app.h"

namespace {
long gTarget = 300;
long gCount = 0;
std::chrono::steady_clock::time_point gStart;
double gCpuStart = 0;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void OnFrame() {
  if (++gCount == 1) {
    gStart = std::chrono::steady_clock::now();
    gCpuStart = CpuSeconds();
    return;
  }
  if (gCount == gTarget + 1) {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - gStart).count();
    const double cpu = CpuSeconds() - gCpuStart;
    std::printf("%ld frames in %.3f s wall (%.2f fps), %.3f s processor (%.1f%% of one core)\n", gTarget, wall,
                static_cast<double>(gTarget) / wall, cpu, 100.0 * cpu / wall);
    plat::Event close;
    close.type = plat::EventType::CloseRequest;
    plat::PostEvent(close);
  }
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) gTarget = std::atol(argv[1]);
  if (!plat::Init(plat::Backend::Sdl)) return 1;
  SetFrameObserver(OnFrame);
  char name[] = "zantorex";
  char* gameArgv[] = {name, nullptr};
  const int result = GameMain(1, gameArgv);
  plat::Shutdown();
  return result;
}
