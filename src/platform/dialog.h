// Modal boxes. Every box also writes one UTF-8 line to stderr, so a failure is never silent.
// Once the window is open, a box is drawn in it over the last frame, by the painter the engine sets, and
// answered with the keyboard or the mouse there; before that (or with no painter) the system's own box shows.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

enum class BoxKind { Error, Message, Question };

// Shows a box with caption and text (UTF-8) and blocks until it is answered. file, when not empty, names the
// file the box is about: it ends the stderr line and stands on a line of its own in a box drawn in the window.
// Returns 1 when a Question was answered Yes, else 0. Without a display only the stderr line is written
// (and a Question answers No). Enter (or Space) gives the default answer (Yes), Esc and N answer No, Y Yes;
// a click answers with the button under it.
int ShowBox(BoxKind kind, const std::string& caption, const std::string& text, const std::string& file = {});

// A button of a box drawn in the window: frame pixels [left, right) x [top, bottom) and the answer it gives.
struct BoxButton {
  int left = 0, top = 0, right = 0, bottom = 0;
  int answer = 0;
};

// Draws the box over frame (800x600 RGB565, pitch 800) and lists its buttons.
using BoxPainter = std::function<void(BoxKind kind, const std::string& caption, const std::string& text,
                                      const std::string& file, uint16_t* frame, std::vector<BoxButton>& buttons)>;
// Sets the painter of the boxes drawn in the window; an empty one leaves every box to the system.
void SetBoxPainter(BoxPainter painter);

// Short system beep; may do nothing.
void Beep();

}  // namespace plat
