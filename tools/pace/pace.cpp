// zantorex-pace: plays the real game in its window as a player meets it and prints, in one line, how long the
// first frame took to reach the screen after launch, the frames per second and the processor share while a scene
// runs, and the resident memory at the end.
//
//   zantorex-pace [--scene title|stage] [--seconds N] [--warmup N]
//
// title: the title screen, untouched. stage: Enter at the title, F1 in the start menu, then C held down in the
// first stage (the ship firing). The figures are taken over --seconds of wall time (default 10) once the scene
// has run --warmup frames (default 60). Launch is the process's start, or ZANTOREX_PACE_LAUNCHED (nanoseconds
// of the real-time clock, as `date +%s%N` prints them) when the command that starts us sets it.
// tools/pace/pace.sh starts a bare X server of a given size and runs this in it.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "shell/app.h"

namespace {

enum class Goal { Title, Stage };

struct Options {
  Goal goal = Goal::Stage;
  double seconds = 10;
  long warmup = 60;
};

Options gOptions;

// Frames of each scene since it became current, and what the script has sent so far.
long gSceneFrames = 0;
Scene gLastScene = Scene::None;
bool gSentEnter = false;
bool gSentF1 = false;
bool gHolding = false;

// The measurement.
double gLaunch = 0;
double gFirstFrame = -1;
bool gMeasuring = false;
double gStart = 0;
double gCpuStart = 0;
long gFrames = 0;
std::vector<long> gPerSecond;
bool gDone = false;

double Seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The moment of launch on the real-time clock.
double LaunchTime() {
  if (const char* given = std::getenv("ZANTOREX_PACE_LAUNCHED"); given && *given) {
    return std::strtod(given, nullptr) / 1e9;
  }
  // The process's start, in clock ticks since boot (field 22 of /proc/self/stat), moved to the real-time clock.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return Seconds(CLOCK_REALTIME);
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double started = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return Seconds(CLOCK_REALTIME) - (Seconds(CLOCK_BOOTTIME) - started);
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

void SendKey(int key, bool down) {
  plat::Event event;
  event.type = down ? plat::EventType::KeyDown : plat::EventType::KeyUp;
  event.key = key;
  plat::PostEvent(event);
}

// The player's part: through the title and the start menu into the first stage, fire held.
void Play() {
  if (gOptions.goal == Goal::Title) return;
  if (gScene == Scene::Title && gSceneFrames == 20 && !gSentEnter) {
    SendKey(vk::kEnter, true);
    gSentEnter = true;
  }
  if (gScene == Scene::Title && gSceneFrames == 21) SendKey(vk::kEnter, false);
  if (gScene == Scene::Menu && gSceneFrames == 40 && !gSentF1) {
    SendKey(vk::kF1, true);
    gSentF1 = true;
  }
  if (gScene == Scene::Menu && gSceneFrames == 41) SendKey(vk::kF1, false);
  if (gScene == Scene::Stage1 && !gHolding) {
    SendKey(vk::Letter('C'), true);
    gHolding = true;
  }
}

bool InMeasuredScene() { return gOptions.goal == Goal::Title ? gScene == Scene::Title : gScene == Scene::Stage1; }

void Report() {
  const double wall = Seconds(CLOCK_MONOTONIC) - gStart;
  const double cpu = CpuSeconds() - gCpuStart;
  long low = 0, high = 0;
  if (!gPerSecond.empty()) {
    low = *std::min_element(gPerSecond.begin(), gPerSecond.end());
    high = *std::max_element(gPerSecond.begin(), gPerSecond.end());
  }
  std::printf("%s\n", plat::DescribePresent().c_str());
  std::printf(
      "%s: %.2f fps over %.1f s (each second %ld-%ld), processor %.1f%% of a core, first frame %.0f ms "
      "after launch, resident %.1f MB at %.1f s\n",
      gOptions.goal == Goal::Title ? "title" : "stage", static_cast<double>(gFrames) / wall, wall, low, high,
      100.0 * cpu / wall, gFirstFrame * 1000.0, ResidentMegabytes(), Seconds(CLOCK_REALTIME) - gLaunch);
  std::fflush(stdout);
}

void OnFrame() {
  if (gDone) return;
  if (gFirstFrame < 0) gFirstFrame = Seconds(CLOCK_REALTIME) - gLaunch;
  if (gScene != gLastScene) {
    gLastScene = gScene;
    gSceneFrames = 0;
  }
  ++gSceneFrames;
  Play();
  if (!InMeasuredScene()) return;
  const double now = Seconds(CLOCK_MONOTONIC);
  if (!gMeasuring) {
    if (gSceneFrames < gOptions.warmup) return;
    gMeasuring = true;
    gStart = now;
    gCpuStart = CpuSeconds();
    return;
  }
  ++gFrames;
  const auto second = static_cast<size_t>(now - gStart);
  // Only whole seconds count towards the spread.
  if (second < static_cast<size_t>(gOptions.seconds)) {
    if (gPerSecond.size() <= second) gPerSecond.resize(second + 1, 0);
    ++gPerSecond[second];
  }
  if (now - gStart < gOptions.seconds) return;
  Report();
  gDone = true;
  plat::Event close;
  close.type = plat::EventType::CloseRequest;
  plat::PostEvent(close);
}

[[noreturn]] void Usage() {
  std::fprintf(stderr, "usage: zantorex-pace [--scene title|stage] [--seconds N] [--warmup N]\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  gLaunch = LaunchTime();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) Usage();
    const std::string value = argv[++i];
    if (arg == "--scene" && (value == "title" || value == "stage")) {
      gOptions.goal = value == "title" ? Goal::Title : Goal::Stage;
    } else if (arg == "--seconds") {
      gOptions.seconds = std::max(1.0, std::atof(value.c_str()));
    } else if (arg == "--warmup") {
      gOptions.warmup = std::max(1L, std::atol(value.c_str()));
    } else {
      Usage();
    }
  }
  if (!plat::Init(plat::Backend::Sdl)) return 1;
  SetFrameObserver(OnFrame);
  char name[] = "zantorex";
  char* gameArgv[] = {name, nullptr};
  const int result = GameMain(1, gameArgv);
  plat::Shutdown();
  if (!gDone) {
    std::fprintf(stderr, "zantorex-pace: the game ended before the measurement did\n");
    return 1;
  }
  return result;
}
