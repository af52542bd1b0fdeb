// Plain questions about the machine and the program's place on it.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// The folder that holds the program file, with a trailing '/'. Every data file is looked up under it.
std::string ProgramDir();

// Colour depth of the desktop in bits per pixel (32 when unknown).
int DesktopBitsPerPixel();

struct LocalTime {
  int year, month, day, weekday;  // weekday 0 = Sunday
  int hour, minute, second;
};
LocalTime Now();

// Free bytes on the file system that holds path; 0 when unknown.
uint64_t DiskFreeBytes(const std::string& path);

// Available physical memory in bytes; 0 when unknown.
uint64_t FreeMemoryBytes();

// The folder for per-user settings ($XDG_CONFIG_HOME/zantorex or ~/.config/zantorex), with a trailing '/'.
std::string ConfigDir();

}  // namespace plat
