// Modal boxes. Every box also writes one UTF-8 line to stderr, so a failure is never silent.
#pragma once
#include <string>

namespace plat {

enum class BoxKind { Error, Message, Question };

// Shows a box with caption and text (UTF-8) and blocks until it is answered.
// Returns 1 when a Question was answered Yes, else 0. Without a display only the stderr line is written
// (and a Question answers No).
int ShowBox(BoxKind kind, const std::string& caption, const std::string& text);

// Short system beep; may do nothing.
void Beep();

}  // namespace plat
