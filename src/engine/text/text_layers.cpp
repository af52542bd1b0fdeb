/*
 * Names the two text work objects, clears them, and copies font-layer rectangles onto the back
 * buffer through the keyed blit at the same coordinates.
 */
#include "engine/text/text_layers.h"

#include "engine/draw/blit.h"

namespace zoDraw {

PixelView FontLayer() { return ObjectView(kFontLayerObject); }
PixelView FontStrip() { return ObjectView(kFontStripObject); }

void ClearTextObject(int object) { ClearObject(object); }

raster::Box ClipBox() {
  return raster::Intersect({gClipLeft, gClipTop, gClipRight, gClipBottom}, raster::Bounds(BackBufferView()));
}

void CopyLayerToBack(const TextRect& rect) {
  BltKeyed(rect.left, rect.top, kFontLayerObject, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace zoDraw
