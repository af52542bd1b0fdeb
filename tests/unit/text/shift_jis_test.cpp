// Code page 932 decoding with the lead-byte rules of the text calls, and the tables written in Shift-JIS.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/text/shift_jis.h"
#include "engine/text/text.h"
#include "engine/text/text_box.h"
#include "platform/text_codec.h"

namespace {

struct DecodeCase {
  const char* bytes;
  int length;
  int expectBytes;
  char32_t expectCode;
};

TEST(ShiftJis, DecodesLeadAndTrailBytes) {
  const DecodeCase cases[] = {
      {"A", 1, 1, U'A'},
      {"\x5C", 1, 1, 0x5C},
      {"\xB1", 1, 1, 0xFF71},      // half-width katakana ｱ: one byte
      {"\x82\xA0", 2, 2, 0x3042},  // あ
      {"\x88\x9F", 2, 2, 0x4E9C},  // 亜
      {"\x81\x40", 2, 2, 0x3000},  // ideographic space
      {"\x87\x40", 2, 2, 0x2460},  // ① (a code page 932 addition)
      {"\xFA\x40", 2, 2, 0x2170},  // ⅰ (a code page 932 addition)
      {"\x9F\xFC", 2, 2, 0x6ECC},  // 滌: the last trail byte, under the last lead byte below 0xA0
      {"\xE0\x40", 2, 2, 0x6F3E},  // first lead byte above the katakana
      {"\x81\x7F", 2, 2, 0x30FB},  // no character: the default "・", both bytes taken
      {"\x81", 1, 1, 0x30FB},      // a lead byte at the end stands alone
      {"\x82\xA0\x82", 3, 2, 0x3042},
  };
  for (const DecodeCase& c : cases) {
    const zoDraw::SjisChar ch = zoDraw::NextSjisChar(c.bytes, static_cast<size_t>(c.length), 0);
    EXPECT_EQ(ch.bytes, c.expectBytes) << "bytes of " << std::string(c.bytes, c.length);
    EXPECT_EQ(static_cast<uint32_t>(ch.code), static_cast<uint32_t>(c.expectCode));
    EXPECT_FALSE(ch.lineFeed);
  }
  EXPECT_TRUE(zoDraw::NextSjisChar("\n", 1, 0).lineFeed);
  // The last character of "あ" + lone lead byte is the lone byte, not the terminator behind it.
  const zoDraw::SjisChar last = zoDraw::NextSjisChar("\x82\xA0\x82", 3, 2);
  EXPECT_EQ(last.bytes, 1);
}

TEST(ShiftJis, ConvertsFromAndToUtf8) {
  EXPECT_EQ(plat::Utf8ToCp932("Aあｱ亜"), "A\x82\xA0\xB1\x88\x9F");
  EXPECT_EQ(plat::Utf8ToCp932("\xF0\x9F\x98\x80"), "?");  // not in the code page
  char out[8];
  // Only whole characters fit: "あい" is 6 bytes of UTF-8, a third would not fit into 7.
  EXPECT_EQ(plat::Cp932ToUtf8("\x82\xA0\x82\xA2\x82\xA4", out, sizeof(out)), 6u);
  EXPECT_STREQ(out, "あい");
  EXPECT_EQ(plat::Cp932ToUtf8("A\x81", out, sizeof(out)), 4u);  // the lone lead byte becomes U+FFFD
  EXPECT_STREQ(out, "A\xEF\xBF\xBD");
}

TEST(ShiftJis, SystemFaceNames) {
  EXPECT_STREQ(kMinchoFaceName, plat::Utf8ToCp932("標準明朝").c_str());
  EXPECT_STREQ(kGothicFaceName, plat::Utf8ToCp932("標準ゴシック").c_str());
}

TEST(ShiftJis, HangingCharacters) {
  const char* listed[kHangingCharCount] = {"、", "。", "，", "．", "・", "…",  "‥", "”",
                                           "’",  "（", "」", ",",  ".",  "　", " "};
  for (int i = 0; i < kHangingCharCount; ++i) {
    const std::string bytes = plat::Utf8ToCp932(listed[i]);
    EXPECT_EQ(bytes, gHangingChars[i]) << i;
    EXPECT_TRUE(zoDraw::IsHangingChar(bytes.data(), static_cast<int>(bytes.size()))) << i;
  }
  for (const char* other : {"A", "\x82\xA0" /* あ */, "\x81\x75" /* 「 */, "\x81"}) {
    EXPECT_FALSE(zoDraw::IsHangingChar(other, static_cast<int>(std::strlen(other)))) << other;
  }
}

}  // namespace
