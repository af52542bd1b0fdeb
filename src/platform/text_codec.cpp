// The two-byte half of code page 932 comes from the C library's converter, read once into a table: a character
// lookup while drawing is then one array read. Without the converter the table stays empty and only one-byte
// characters decode; the stderr line says why Japanese text is missing.
#include "platform/text_codec.h"

#include <iconv.h>

#include <array>
#include <cstdio>
#include <unordered_map>

namespace plat {
namespace {

// Rows only for lead bytes: 0x81..0x9F gives 31 and 0xE0..0xFC gives 29, so 60 rows.
constexpr int kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);

// Packs the two lead ranges into consecutive rows: 0x81 -> 0, 0x9F -> 30, 0xE0 -> 31, 0xFC -> 59.
// Callers check IsCp932LeadByte first, since other bytes give indexes outside the table.
int LeadIndex(uint8_t lead) { return lead <= 0x9F ? lead - 0x81 : (0x9F - 0x81 + 1) + (lead - 0xE0); }

struct PairTable {
  // Each row is indexed directly by the trail byte; a zero entry means the pair has no character.
  std::array<std::array<char32_t, 256>, kLeadCount> code{};
  bool built = false;
};

PairTable& Pairs() {
  static PairTable table;
  // Marked built before the converter is tried, so a missing converter is reported and tried once,
  // and the table then stays all zeros.
  if (table.built) return table;
  table.built = true;
  iconv_t cd = reinterpret_cast<iconv_t>(-1);
  for (const char* name : {"CP932", "WINDOWS-31J", "SHIFT_JIS"}) {
    cd = iconv_open("UTF-32LE", name);
    if (cd != reinterpret_cast<iconv_t>(-1)) break;
  }
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "text: no code page 932 converter (iconv); Japanese characters are not drawn\n");
    return table;
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsCp932LeadByte(static_cast<uint8_t>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      unsigned char out[8] = {};
      char* inPtr = in;
      char* outPtr = reinterpret_cast<char*>(out);
      size_t inLeft = 2, outLeft = sizeof(out);
      // Resets the converter's state before each pair, so a failed earlier pair leaves nothing
      // behind for this one.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // A pair is skipped when the converter rejects it or does not consume both bytes.
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) continue;
      if (sizeof(out) - outLeft != 4) continue;  // one pair, one code point
      // The four UTF-32LE bytes are joined little-endian: 0x42, 0x30, 0x00, 0x00 give 0x3042.
      table.code[LeadIndex(static_cast<uint8_t>(lead))][trail] = static_cast<char32_t>(
          out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<uint32_t>(out[3]) << 24));
    }
  }
  iconv_close(cd);
  return table;
}

// Unicode back to code page 932, first code wins where the code page holds a character twice.
const std::unordered_map<char32_t, uint16_t>& Reverse() {
  // Built once on first use from the pair table. Leads and trails are scanned upward and emplace
  // keeps an existing key, so the lowest code page value wins.
  static const std::unordered_map<char32_t, uint16_t> reverse = [] {
    std::unordered_map<char32_t, uint16_t> map;
    const PairTable& pairs = Pairs();
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsCp932LeadByte(static_cast<uint8_t>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        const char32_t c = pairs.code[LeadIndex(static_cast<uint8_t>(lead))][trail];
        if (c != 0) map.emplace(c, static_cast<uint16_t>(lead << 8 | trail));
      }
    }
    return map;
  }();
  return reverse;
}

// One code point from UTF-8; malformed input yields U+FFFD and skips one byte.
char32_t NextUtf8(std::string_view text, size_t& i) {
  // Expects i < text.size(); the caller's loop ensures it.
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t b0 = byte(i);
  int extra = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text is rejected: "\xC3" alone at i = 0 has extra 1, and
  // 0 + 1 >= 1.
  if (i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

// Writes up to four bytes; out must have room for all of them.
size_t PutUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

}  // namespace

char32_t Cp932SingleToUnicode(uint8_t byte) {
  if (byte < 0x80) return byte;
  // For example 0xB1 gives 0xFF61 + 0x10 = 0xFF71.
  if (byte >= 0xA1 && byte <= 0xDF) return 0xFF61 + (byte - 0xA1);  // half-width katakana
  return 0;
}

char32_t Cp932PairToUnicode(uint8_t lead, uint8_t trail) {
  if (!IsCp932LeadByte(lead)) return 0;
  // The trail byte is used directly as the column; pairs the converter did not give stay 0.
  return Pairs().code[LeadIndex(lead)][trail];
}

std::string Utf8ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = NextUtf8(utf8, i);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      out.push_back(static_cast<char>(0xA1 + (c - 0xFF61)));
    } else if (const auto it = Reverse().find(c); it != Reverse().end()) {
      out.push_back(static_cast<char>(it->second >> 8));
      out.push_back(static_cast<char>(it->second & 0xFF));
    } else {
      // Characters the code page lacks become a single '?'.
      out.push_back('?');
    }
  }
  return out;
}

size_t Cp932ToUtf8(std::string_view cp932, char* out, size_t capacity) {
  if (capacity == 0) return 0;
  size_t written = 0;
  for (size_t i = 0; i < cp932.size();) {
    const auto lead = static_cast<uint8_t>(cp932[i]);
    char32_t c = 0;
    // A lead byte at the very end has no trail, so it goes through the one-byte path, gives 0 and
    // then U+FFFD.
    if (IsCp932LeadByte(lead) && i + 1 < cp932.size()) {
      c = Cp932PairToUnicode(lead, static_cast<uint8_t>(cp932[i + 1]));
      i += 2;
    } else {
      c = Cp932SingleToUnicode(lead);
      i += 1;
    }
    // Only a real zero byte may decode to 0; any other undecodable input becomes U+FFFD.
    if (c == 0 && lead != 0) c = 0xFFFD;
    char buffer[4];
    const size_t n = PutUtf8(c, buffer);
    // One byte is kept for the terminator, and only whole characters are written: with capacity 4,
    // a three-byte character fits because 0 + 3 > 3 is false.
    if (written + n > capacity - 1) break;
    for (size_t k = 0; k < n; ++k) out[written++] = buffer[k];
  }
  out[written] = '\0';
  return written;
}

}  // namespace plat
