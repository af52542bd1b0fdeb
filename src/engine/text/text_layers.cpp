// TODO(graphics): ClearObject, BltKeyed and the clip rectangle of the drawing engine replace the local
// stand-ins here once it is in.
#include "engine/text/text_layers.h"

#include <algorithm>

namespace zoDraw {

PixelView FontLayer() { return ObjectView(kFontLayerObject); }
PixelView FontStrip() { return ObjectView(kFontStripObject); }

void ClearTextObject(int object) {
  const PixelView view = ObjectView(object);
  raster::FillBox(view, raster::Bounds(view), 0);
}

raster::Box ClipBox() { return raster::Bounds(BackBufferView()); }

void CopyLayerToBack(const TextRect& rect) {
  const PixelView layer = FontLayer(), back = BackBufferView();
  const raster::Box box = raster::Intersect(raster::Intersect({rect.left, rect.top, rect.right, rect.bottom}, ClipBox()),
                                            raster::Bounds(layer));
  if (box.Empty()) return;
  for (int y = box.top; y < box.bottom; ++y) {
    const uint16_t* src = layer.Row(y);
    uint16_t* dst = back.Row(y);
    for (int x = box.left; x < box.right; ++x) {
      if (src[x] != 0) dst[x] = src[x];
    }
  }
}

}  // namespace zoDraw
