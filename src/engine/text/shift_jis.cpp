/*
 * Decodes one CP932 character at a time through the platform codec and matches the text boxes'
 * hanging characters by their exact bytes.
 */
#include "engine/text/shift_jis.h"

#include <cstring>

#include "engine/text/text_box.h"
#include "platform/text_codec.h"

// "、" "。" "，" "．" "・" "…" "‥" "”" "’" "（" "」" "," "." the ideographic space, the space.
const char* const gHangingChars[kHangingCharCount] = {"\x81\x41", "\x81\x42", "\x81\x43", "\x81\x44", "\x81\x45",
                                                      "\x81\x63", "\x81\x64", "\x81\x68", "\x81\x66", "\x81\x69",
                                                      "\x81\x76", ",",        ".",        "\x81\x40", " "};

namespace zoDraw {
namespace {
// U+30FB stands in for any byte or pair the codec maps to 0.
constexpr char32_t kDefaultChar = 0x30FB;
constexpr uint8_t kLineFeed = 10;
}  // namespace

SjisChar NextSjisChar(const char* text, size_t length, size_t i) {
  SjisChar c;
  const auto lead = static_cast<uint8_t>(text[i]);
  // A lead byte in the last position fails the length test and decodes as a single byte.
  if (plat::IsCp932LeadByte(lead) && i + 1 < length) {
    c.bytes = 2;
    c.code = plat::Cp932PairToUnicode(lead, static_cast<uint8_t>(text[i + 1]));
  } else {
    c.code = plat::Cp932SingleToUnicode(lead);
    c.lineFeed = lead == kLineFeed;
  }
  // A lone NUL byte keeps code 0; any other byte or pair that decodes to 0 becomes the default
  // character.
  if (c.code == 0 && !(c.bytes == 1 && lead == 0)) c.code = kDefaultChar;
  return c;
}

bool IsHangingChar(const char* bytes, int count) {
  for (const char* hanging : gHangingChars) {
    // Matches the whole byte sequence, so a single byte never matches a two-byte entry.
    if (std::strlen(hanging) == static_cast<size_t>(count) && std::memcmp(hanging, bytes, count) == 0) return true;
  }
  return false;
}

}  // namespace zoDraw
