/*
 * Answers plain questions about the machine from Linux sources: the program's link under /proc,
 * statvfs, /proc/meminfo, environment variables and the local clock. No function keeps state or
 * needs another called first, and failures give a fixed answer ("./", 0, "/tmp") rather than an
 * error.
 */
#include "platform/system_info.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/clock.h"
#include "platform/detail.h"

namespace plat {

std::string ProgramDir() {
  std::string path(4096, '\0');
  // readlink writes no terminator, so the string is cut to the n bytes it reports; a failure or an
  // empty result falls back to the current folder.
  const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) return "./";
  path.resize(static_cast<size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

int DesktopBitsPerPixel() {
  if (detail::Headless()) return 32;
  return detail::sdl::DesktopBits();
}

LocalTime Now() {
  const time_t t = static_cast<time_t>(WallSeconds());
  tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

uint64_t DiskFreeBytes(const std::string& path) {
  struct statvfs info {};
  if (statvfs(path.c_str(), &info) != 0) return 0;
  return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

uint64_t FreeMemoryBytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  uint64_t value = 0;
  std::string unit;
  // Reads whitespace-separated triples: "MemAvailable: 2048 kB" gives 2048 * 1024 = 2097152 bytes.
  while (meminfo >> key >> value >> unit) {
    if (key == "MemAvailable:") return value * 1024;
  }
  return 0;
}

std::string ConfigDir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // Only absolute values count; a relative XDG_CONFIG_HOME or HOME falls through to the next
  // choice.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = std::string(home) + "/.config";
  } else {
    base = "/tmp";
  }
  return base + "/zantorex/";
}

}  // namespace plat
