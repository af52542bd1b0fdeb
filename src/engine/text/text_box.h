// zoDraw: text boxes. Shift-JIS text laid out character by character in a rectangle, with a drop shadow,
// thicker strokes, line feeds, wrapping with hanging punctuation and a typewriter reveal; the smooth box draws
// each line at double size and reduces it 2:1 against the picture beneath. Both draw on the font layer
// (internal object 2) and copy it onto the back buffer with the colour-keyed blit.
#pragma once
#include <cstdint>

#include "engine/text/text.h"

// Rectangle 0 bounds the last box; 1 to gTextBoxCount - 1 are its characters in reading order. A text longer
// than the table is laid out up to its last entry.
constexpr int kTextBoxRects = 3200;
extern TextRect gTextBoxes[kTextBoxRects];
extern int32_t gTextBoxCount;
extern uint32_t gTextBoxCopy;   // 0 during a prepare call: the box stays on the font layer
extern int32_t gTextRevealed;   // characters the typewriter has shown
extern float gTextRevealTimer;  // seconds since it showed the last one

// The characters that may hang past the right edge of a box instead of starting the next line (Shift-JIS).
constexpr int kHangingCharCount = 15;
extern const char* const gHangingChars[kHangingCharCount];

// The style word: the low byte is extra line spacing in pixels; the bits below add a shadow and thicker strokes.
constexpr int kStyleShadow = 0x100;
constexpr int kStyleBoldRight = 0x200;
constexpr int kStyleBoldDown = 0x400;

namespace zoDraw {

// Inside an open text (BeginText ... EndText).
int DrawTextBox(int left, int top, int right, int bottom, const char* text, int style);
int PrepareTextBox(int left, int top, int right, int bottom, const char* text, int style);

// A font of twice the height on the strip surface (internal object 3), for the smooth box.
int BeginSmoothText(int face, int height);
int BeginSmoothTextFace(const char* faceName, int height);
void EndSmoothText();
int DrawSmoothTextBox(int left, int top, int right, int bottom, const char* text, int style);
int PrepareSmoothTextBox(int left, int top, int right, int bottom, const char* text, int style);

// Reduces (sl, st)-(sr, sb) of the strip 2:1 into the font layer at (x, y), each pixel mixed with the back
// buffer beneath; clipped to the clip rectangle. 1, or 0 when a surface is missing.
int ReduceTextStrip(int x, int y, int sl, int st, int sr, int sb);

// Once per frame after a prepare call: shows one more character each interval. 1 once all is shown.
int TypeText(float seconds);

}  // namespace zoDraw
