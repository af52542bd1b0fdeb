// zoDraw: text on the back buffer. One font description that every text call edits, the list of installed
// faces, and a text that is open from BeginText to EndText. Every text is Shift-JIS (code page 932) bytes.
// Text is clipped to the surface it is drawn on, never to the engine's clip rectangle.
#pragma once
#include <cstdint>

#include "engine/draw/surface.h"
#include "platform/font.h"

// The font description (the layout of the system's 60-byte logical font record).
struct LogFont {
  int32_t height;  // > 0: the cell height in pixels; < 0: the em; 0: 12 pixels
  int32_t width;
  int32_t escapement;  // tenths of a degree, counter-clockwise
  int32_t orientation;
  int32_t weight;  // 400 normal, 700 bold, 0 the default (normal)
  uint8_t italic;
  uint8_t underline;
  uint8_t strikeOut;
  uint8_t charSet;  // 128 Shift-JIS, 2 symbol
  uint8_t outPrecision;
  uint8_t clipPrecision;
  uint8_t quality;
  uint8_t pitchAndFamily;
  char faceName[32];  // Shift-JIS, zero-terminated
};
static_assert(sizeof(LogFont) == 60);

// One installed face.
struct FontEntry {
  char name[36];  // Shift-JIS, zero-terminated, at most 31 bytes
  int32_t kind;   // 1 Shift-JIS face, 3 symbol face, 2 any other, -1 not filled
  uint8_t charSet;
};
constexpr int kFontListSize = 200;
constexpr uint8_t kShiftJisCharSet = 128;
constexpr uint8_t kSymbolCharSet = 2;
constexpr int kFaceNameMax = 31;  // bytes of a face name, without its terminator

// The surface a text draws on and its colours and background mode, as a freshly taken drawing context has them
// (black on white, opaque) until SetTextColors changes them.
struct TextDC {
  zoDraw::PixelView view;
  uint32_t textColor = 0x000000;
  uint32_t backColor = 0xFFFFFF;
  bool transparent = false;
};

// A rectangle of back-buffer pixels; right and bottom exclusive.
struct TextRect {
  int32_t left, top, right, bottom;
  bool operator==(const TextRect&) const = default;
};

extern LogFont gLogFont;
extern plat::FontHandle gFont;
extern TextDC gTextDC;       // view.pixels == nullptr while no text is open
extern TextDC gBackDC;       // taken by GetBackDC
extern int32_t gTextHeight;  // height of the open font (doubled for smooth text)
extern uint32_t gTextColor, gTextBackColor;
extern FontEntry gFontList[kFontListSize];
extern int32_t gFontCount;
extern TextRect gTextRect;  // the rectangle MeasureTextRect measured

// The game's names of the two system faces (Shift-JIS): "標準明朝" and "標準ゴシック".
constexpr char kMinchoFaceName[] = "\x95\x57\x8F\x80\x96\xBE\x92\xA9";
constexpr char kGothicFaceName[] = "\x95\x57\x8F\x80\x83\x53\x83\x56\x83\x62\x83\x4E";

namespace zoDraw {

// Clears the font description, fills the font list and arms the text boxes' copy (gTextBoxCopy = 1).
void InitText();
// Clears the font description and lets go of every font.
void ReleaseText();

// face: 0 Mincho, 1 Gothic, other values keep the face name there is (empty: the system's choice).
// weight: 0 normal, 1 bold, other values the default. angle: degrees counter-clockwise.
int BeginText(int face, int height, int angle, int weight, int italic, int underline);
// The same with a face name (Shift-JIS); its character set comes from the font list.
int BeginTextFace(const char* faceName, int height, int angle, int weight, int italic, int underline);
void EndText();
void SetTextColors(uint32_t text, uint32_t back, int transparent);
// Draws the text with the top-left corner of its cell at (x, y).
int TextOut(int x, int y, const char* text);
// One line of 12-pixel Gothic, white on an opaque dark blue: the engine's plain text line.
int DrawTextLine(int x, int y, const char* text);
int PrintTextLine(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Word-wrapped text in a rectangle, cut to it: alignment 0 left, 1 centred, 2 right (others draw nothing).
// Returns the height of the text.
int DrawTextRect(int left, int top, int right, int bottom, const char* text, int alignment);
// Measures the word-wrapped text (inside an open text): gTextRect becomes the rectangle it needs; returns
// its height.
int MeasureTextRect(int left, int top, int right, int bottom, const char* text);
int GetBackDC();
void ReleaseBackDC();

}  // namespace zoDraw
