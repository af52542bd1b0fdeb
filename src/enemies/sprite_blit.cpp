/*
 * Passes the picture, the corner and the cell's left, top, right and bottom edges to the zoDraw
 * blit that the mode names.
 */
#include "enemies/sprite_blit.h"

#include "engine/draw/blend.h"
#include "engine/draw/blit.h"

void BlitCell(Blit blit, int32_t x, int32_t y, int32_t picture, const Cell& cell) {
  switch (blit) {
    // Blit::None returns before any draw call, so the back buffer is left unchanged.
    case Blit::None: return;
    case Blit::Keyed: zoDraw::BltKeyed(x, y, picture, cell.left, cell.top, cell.right, cell.bottom); return;
    case Blit::Additive: zoDraw::BltAdditive(x, y, picture, cell.left, cell.top, cell.right, cell.bottom); return;
    case Blit::Translucent: zoDraw::BltTranslucent(x, y, picture, cell.left, cell.top, cell.right, cell.bottom); return;
  }
}
