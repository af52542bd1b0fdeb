// Every picture the game loads: file name, size, how its pixels are finished and who paints it.
#pragma once
#include <span>

#include "canvas.h"

namespace assetgen {

// A painter gets a cleared (transparent) canvas of the picture's size and a family-specific variant.
using Painter = void (*)(Canvas&, int variant);

struct PictureEntry {
  const char* name;  // under IMAGE/, without ".BMP"; case matters
  int width;
  int height;
  Finish finish;
  Painter paint;
  int variant;
};

// One entry per distinct file, in the game's load order (VAL402 is loaded twice but written once).
std::span<const PictureEntry> Pictures();

}  // namespace assetgen
