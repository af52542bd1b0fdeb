// The font description and the open text, shared by the text calls, the text boxes and the smooth text.
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/text/text.h"

namespace zoDraw {

constexpr int kNormalWeight = 400;

// Writes the font description's height (also into gTextHeight), escapement, weight, italic, underline and
// character set; width and orientation become 0, the face name stays.
void DescribeFont(int height, int escapement, int weight, int italic, int underline, uint8_t charSet);

// Creates the font that the font description asks for (cached by the font service).
plat::FontHandle OpenLogFont();

// A freshly taken drawing context on the view: black on white, opaque.
TextDC TakeDC(const PixelView& view);

// Face 0 writes the Mincho name into the font description, face 1 the Gothic name; others leave it.
void SetFaceByNumber(int face);
// Copies a face name into the font description (cut to kFaceNameMax bytes, whole characters only) and
// returns the character set the font list gives it (128 when it is not listed).
uint8_t SetFaceByName(const char* faceName);

// The font list: filled from the installed faces; the character set of a listed name (128 when not listed).
void FillFontList();
uint8_t ListedCharSet(const char* name);
// Copies at most max bytes of whole Shift-JIS characters and a terminator.
void CopyFaceName(char* out, const char* name, size_t max);

}  // namespace zoDraw
