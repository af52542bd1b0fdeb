/*
 * Drawing helpers for a Sprite. DrawCell cuts one cell out of the horizontal strip, DrawSprite
 * picks the still cell or the animated one and steps the frame, and DrawTurned rotates cell 0.
 */
#include "enemies/families/family_common.h"

#include "engine/draw/blend.h"
#include "engine/draw/blit.h"
#include "engine/draw/rotate.h"
#include "game/whole_pixels.h"

void DrawCell(const Sprite& sprite, float x, float y, int32_t cell) {
  // For example, cell 3 with width 16 gives a source rectangle from x 48 to 64, spanning the full
  // height.
  const int left = cell * sprite.width;
  const int px = WholePixel(x), py = WholePixel(y);
  if (sprite.blit == SpriteBlit::Additive) {
    zoDraw::BltAdditive(px, py, *sprite.picture, left, 0, left + sprite.width, sprite.height);
  } else {
    zoDraw::BltKeyed(px, py, *sprite.picture, left, 0, left + sprite.width, sprite.height);
  }
}

void DrawSprite(const Sprite& sprite, float x, float y, int32_t& frame, int32_t stillCell) {
  // A still sprite leaves the frame unchanged.
  if (sprite.cells <= 1) {
    DrawCell(sprite, x, y, stillCell);
    return;
  }
  // CellOfFrame keeps any frame inside the strip; the frame is stepped only after drawing.
  DrawCell(sprite, x, y, CellOfFrame(frame, sprite.cells));
  frame += 1;
  if (frame >= sprite.cells) frame = 0;
}

void DrawTurned(const Sprite& sprite, float x, float y, int32_t degrees) {
  const int px = WholePixel(x), py = WholePixel(y);
  // The destination is one cell's size, with the rotation applied inside it.
  zoDraw::BltRotated(px, py, px + sprite.width, py + sprite.height, degrees, *sprite.picture, 0, 0, sprite.width,
                     sprite.height);
}
