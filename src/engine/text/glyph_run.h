// Drawing and measuring a run of Shift-JIS text in one font: the core under every text call.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/draw/surface.h"
#include "engine/text/raster.h"
#include "platform/font.h"

namespace zoDraw {

struct RunStyle {
  uint16_t ink = 0;
  bool opaque = false;  // fill the run's cell with back first
  uint16_t back = 0;
  bool underline = false;
};

// The run's extent along its direction: the sum of its characters' advances.
int RunWidth(plat::FontHandle font, const char* text, size_t length);

// Draws the run with the top-left corner of its cell at (x, y), everything cut to clip (a box inside view).
void DrawRun(const PixelView& view, const raster::Box& clip, plat::FontHandle font, int x, int y, const char* text,
             size_t length, const RunStyle& style);

}  // namespace zoDraw
