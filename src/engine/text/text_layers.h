// The two work surfaces of the text boxes: the font layer (internal object 2), where a box is drawn before it is
// copied onto the back buffer, and the strip (internal object 3), where the smooth box draws one line at double
// size. Both are of the screen's size with colour key black.
#pragma once
#include "engine/draw/surface.h"
#include "engine/text/raster.h"
#include "engine/text/text.h"

namespace zoDraw {

constexpr int kFontLayerObject = 2;
constexpr int kFontStripObject = 3;

PixelView FontLayer();
PixelView FontStrip();
// Fills the whole object with pixel 0.
void ClearTextObject(int object);
// Copies the rectangle of the font layer onto the back buffer at the same place, leaving out pixels 0; cut to
// the engine's clip rectangle.
void CopyLayerToBack(const TextRect& rect);
// The engine's clip rectangle, cut to the back buffer.
raster::Box ClipBox();

}  // namespace zoDraw
