// The font description and the open text.
#include <strings.h>

#include <cstring>

#include "engine/text/box_picture.h"
#include "engine/text/text_box.h"
#include "engine/text/text_font.h"
#include "platform/text_codec.h"

LogFont gLogFont{};
// -1 while no font is open; EndText and ReleaseText set it back.
plat::FontHandle gFont = -1;
TextDC gTextDC;
TextDC gBackDC;
int32_t gTextHeight = 0;
uint32_t gTextColor = 0, gTextBackColor = 0;
TextRect gTextRect{};

namespace zoDraw {

namespace {

constexpr int kBoldWeight = 700;
// Weight 700 is drawn bold, and 400 or the default 0 is drawn normal.
constexpr int kBoldFrom = 600;  // the weight from which a regular face is drawn bold

// Matches the kanji name, or "mincho" in any letter case, anywhere in the UTF-8 name.
bool LooksMincho(const char* utf8) {
  if (std::strstr(utf8, "明朝") != nullptr) return true;
  for (const char* p = utf8; *p != '\0'; ++p) {
    if (strncasecmp(p, "mincho", 6) == 0) return true;
  }
  return false;
}

int OpenText(int height, int angle, int weight, int italic, int underline, uint8_t charSet) {
  // Angle 450 gives 900 tenths; a negative angle keeps its sign, so -30 gives -300. Weight 0 picks
  // normal, 1 picks bold, and other values the default.
  DescribeFont(height, (angle % 360) * 10,
               weight == 0   ? kNormalWeight
               : weight == 1 ? kBoldWeight
                             : 0,
               italic, underline, charSet);
  gFont = OpenLogFont();
  // A fresh context resets the colours to black on white, opaque, so SetTextColors has to come
  // after BeginText.
  gTextDC = TakeDC(BackBufferView());
  return 1;
}

}  // namespace

void DescribeFont(int height, int escapement, int weight, int italic, int underline, uint8_t charSet) {
  gTextHeight = height;
  gLogFont.height = height;
  gLogFont.width = 0;
  gLogFont.escapement = escapement;
  gLogFont.orientation = 0;
  gLogFont.weight = weight;
  gLogFont.italic = static_cast<uint8_t>(italic);
  gLogFont.underline = static_cast<uint8_t>(underline);
  gLogFont.charSet = charSet;
}

plat::FontHandle OpenLogFont() {
  plat::FontRequest request;
  char family[sizeof(gLogFont.faceName) * 2];
  const char* name = gLogFont.faceName;
  // The Mincho name asks for the Mincho kind. An empty name or the Gothic name leaves the
  // request's own kind and family. Any other name is converted to UTF-8 and its kind is guessed
  // from it.
  if (std::strcmp(name, kMinchoFaceName) == 0) {
    request.kind = plat::FaceKind::Mincho;
  } else if (name[0] != '\0' && std::strcmp(name, kGothicFaceName) != 0) {
    // strnlen keeps the conversion inside the 32-byte field; the buffer is twice that size to hold
    // the longer UTF-8 form.
    plat::Cp932ToUtf8(std::string_view(name, strnlen(name, sizeof(gLogFont.faceName))), family, sizeof(family));
    request.family = family;
    request.kind = LooksMincho(family) ? plat::FaceKind::Mincho : plat::FaceKind::Gothic;
  }
  request.height = gLogFont.height;
  request.bold = gLogFont.weight >= kBoldFrom;
  request.italic = gLogFont.italic != 0;
  request.angleTenths = gLogFont.escapement;
  return plat::OpenFont(request);
}

TextDC TakeDC(const PixelView& view) {
  TextDC dc;
  dc.view = view;
  return dc;
}

void SetFaceByNumber(int face) {
  if (face == 0) CopyFaceName(gLogFont.faceName, kMinchoFaceName, kFaceNameMax);
  if (face == 1) CopyFaceName(gLogFont.faceName, kGothicFaceName, kFaceNameMax);
}

uint8_t SetFaceByName(const char* faceName) {
  // A null name is treated as empty, which leaves the face to the system's choice.
  CopyFaceName(gLogFont.faceName, faceName != nullptr ? faceName : "", kFaceNameMax);
  return ListedCharSet(gLogFont.faceName);
}

void InitText() {
  gLogFont = LogFont{};
  FillFontList();
  gTextBoxCopy = 1;
  // From here on the engine's boxes are drawn in the window with this text.
  ShowBoxesInWindow(true);
}

void ReleaseText() {
  ShowBoxesInWindow(false);
  gLogFont = LogFont{};
  gTextDC = TextDC{};
  // The handle is dropped before the font service lets go of every font.
  gFont = -1;
  plat::ReleaseFonts();
}

int BeginText(int face, int height, int angle, int weight, int italic, int underline) {
  SetFaceByNumber(face);
  return OpenText(height, angle, weight, italic, underline, kShiftJisCharSet);
}

int BeginTextFace(const char* faceName, int height, int angle, int weight, int italic, int underline) {
  const uint8_t charSet = SetFaceByName(faceName);
  return OpenText(height, angle, weight, italic, underline, charSet);
}

void EndText() {
  // A null view.pixels marks that no text is open; TextOut and DrawTextRect then return 0.
  gTextDC = TextDC{};
  gFont = -1;
}

void SetTextColors(uint32_t text, uint32_t back, int transparent) {
  gTextDC.textColor = text;
  gTextDC.backColor = back;
  gTextDC.transparent = transparent != 0;
  // The text boxes draw with these globals, not with gTextDC's colours.
  gTextColor = text;
  gTextBackColor = back;
}

int GetBackDC() {
  gBackDC = TakeDC(BackBufferView());
  return gBackDC.view.pixels != nullptr ? 1 : 0;
}

void ReleaseBackDC() { gBackDC = TextDC{}; }

}  // namespace zoDraw
