// The player's fighter, for the pictures that show it outside its own sprite strip.
#pragma once
#include <cairo.h>

namespace assetgen {

// Draws the fighter nose up in a 60 x 70 box at the origin; bank from -1 (full left) to +1 (full right).
void DrawFighter(cairo_t* cr, double bank);

}  // namespace assetgen
