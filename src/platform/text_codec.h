// Code page 932, the encoding of every text the game draws or compares: Shift-JIS with its extension rows of
// symbols and extra kanji; ASCII and half-width katakana in one byte, every other character in two.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// Bytes that open a two-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsCp932LeadByte(uint8_t byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The Unicode code point of a one-byte character (ASCII and half-width katakana); 0 for an unmapped byte.
char32_t Cp932SingleToUnicode(uint8_t byte);

// The Unicode code point of a two-byte character; 0 when the pair is not a character of code page 932
// (a bad trail byte or an unassigned code).
char32_t Cp932PairToUnicode(uint8_t lead, uint8_t trail);

// Converts UTF-8 to code page 932; characters the code page lacks become '?'. For texts written in UTF-8
// in our own sources (tools, tests) and for the names of installed faces.
std::string Utf8ToCp932(std::string_view utf8);

// Converts code page 932 bytes to UTF-8; bytes that form no character become U+FFFD. Writes at most
// capacity - 1 bytes and a terminator into out (whole characters only); returns the bytes written.
size_t Cp932ToUtf8(std::string_view cp932, char* out, size_t capacity);

}  // namespace plat
