// What the text box and the smooth text box share.
#pragma once
#include "engine/draw/surface.h"
#include "engine/text/text_box.h"

namespace zoDraw {

// Black is the layers' colour key, so text and shadow colours darker than 16 in every channel become 0x101010.
void LiftDarkColors();

// Draws one character in the style: the shadow in gTextBackColor shadowOffset pixels down and right (one more
// with each stroke bit), then the character in gTextColor, doubled to the right and down by the stroke bits.
void DrawBoxChar(const PixelView& view, int x, int y, const char* bytes, int count, int style, int shadowOffset);

// What every box does at its end: the typewriter starts over and the next box is copied again.
void FinishTextBox();

}  // namespace zoDraw
