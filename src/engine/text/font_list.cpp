// The list of installed faces, as the text calls that take a face name read it.
#include <cstring>

#include "engine/text/text_font.h"
#include "platform/text_codec.h"

FontEntry gFontList[kFontListSize];
int32_t gFontCount = 0;

namespace zoDraw {
namespace {

// Shift-JIS faces are kind 1, symbol faces kind 3, and every other char set kind 2.
int KindOf(uint8_t charSet) {
  if (charSet == kShiftJisCharSet) return 1;
  if (charSet == kSymbolCharSet) return 3;
  return 2;
}

}  // namespace

// Copies the longest prefix of name that fits in max bytes without splitting a two-byte CP932
// character, so out needs max + 1 bytes. With max 3, one single-byte character followed by two
// double-byte ones copies 3 bytes.
void CopyFaceName(char* out, const char* name, size_t max) {
  size_t n = 0;
  while (name[n] != '\0') {
    const size_t bytes = plat::IsCp932LeadByte(static_cast<uint8_t>(name[n])) && name[n + 1] != '\0' ? 2 : 1;
    if (n + bytes > max) break;
    n += bytes;
  }
  std::memcpy(out, name, n);
  out[n] = '\0';
}

void FillFontList() {
  for (FontEntry& entry : gFontList) entry = FontEntry{{}, -1, 0};
  gFontCount = 0;
  for (const plat::FaceInfo& face : plat::ListFaces()) {
    if (gFontCount == kFontListSize) break;
    const std::string name = plat::Utf8ToCp932(face.family);
    // A face marked Japanese is stored as Shift-JIS even if it is also marked symbol.
    if (name.empty() || name.find('?') != std::string::npos) continue;  // not a name the game could write
    FontEntry& entry = gFontList[gFontCount++];
    CopyFaceName(entry.name, name.c_str(), kFaceNameMax);
    entry.charSet = face.japanese ? kShiftJisCharSet : face.symbol ? kSymbolCharSet : 0;
    entry.kind = KindOf(entry.charSet);
  }
}

// Looks for an exact, case-sensitive match; a name not in the list reads as Shift-JIS.
uint8_t ListedCharSet(const char* name) {
  for (int i = 0; i < gFontCount; ++i) {
    if (std::strcmp(gFontList[i].name, name) == 0) return gFontList[i].charSet;
  }
  return kShiftJisCharSet;
}

}  // namespace zoDraw
