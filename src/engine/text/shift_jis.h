// Walking Shift-JIS text one character at a time.
#pragma once
#include <cstddef>
#include <cstdint>

namespace zoDraw {

struct SjisChar {
  int bytes = 1;      // 1 or 2
  char32_t code = 0;  // Unicode; U+30FB "・" (the code page's default character) for bytes that form none
  bool lineFeed = false;
};

// The character that starts at text[i] (i < length). A lead byte takes the next byte as its trail byte;
// a lead byte with no byte after it is a character of its own.
SjisChar NextSjisChar(const char* text, size_t length, size_t i);

// Whether the character's bytes are one of the hanging characters of the text boxes.
bool IsHangingChar(const char* bytes, int count);

}  // namespace zoDraw
