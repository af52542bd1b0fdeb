// The engine's boxes drawn in the game's window with its own text, so that they read the same on every desktop
// (a system box on a desktop without Japanese fonts shows its text as garbage).
#pragma once
#include <string>
#include <vector>

#include "engine/draw/surface.h"
#include "platform/dialog.h"

namespace zoDraw {

// Draws the box centred on view (an 800x600 frame): the caption on its title bar, the text below, wrapped to
// the box and cut to the frame, the file on its own line, and the buttons (OK, or Yes and No), whose frame
// rectangles and answers go to buttons. caption, text and file are UTF-8.
void DrawBoxPicture(const PixelView& view, plat::BoxKind kind, const std::string& caption, const std::string& text,
                    const std::string& file, std::vector<plat::BoxButton>& buttons);

// Hands DrawBoxPicture to the platform as its box painter (on), or takes it back (off).
void ShowBoxesInWindow(bool on);

}  // namespace zoDraw
