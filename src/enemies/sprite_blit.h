// How enemies, their explosion pieces and their bullets are put on the back buffer: which blit, and which cell
// of the picture.
#pragma once
#include <cstdint>

enum class Blit : uint8_t {
  None,         // not drawn
  Keyed,        // zoDraw::BltKeyed: all but the colour key
  Additive,     // zoDraw::BltAdditive: added, each level held at its top
  Translucent,  // zoDraw::BltTranslucent: half and half with what lies below
};

// A source rectangle of a picture, as the blits take it: left, top, right, bottom, the right and bottom edges
// excluded.
struct Cell {
  int32_t left, top, right, bottom;
  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
};

// Cell n of a strip of width-by-height cells laid left to right.
constexpr Cell StripCell(int32_t n, int32_t width, int32_t height) { return {width * n, 0, width * n + width, height}; }

// Cell n of a strip whose cell 0 is `first`.
constexpr Cell StripCell(int32_t n, const Cell& first) {
  const int32_t shift = first.Width() * n;
  return {first.left + shift, first.top, first.right + shift, first.bottom};
}

// Draws the cell of the picture with its top-left corner at (x, y), clipped to the play field.
void BlitCell(Blit blit, int32_t x, int32_t y, int32_t picture, const Cell& cell);
