// Stand-in display until the drawing engine lands: one 800x600 back buffer.
#include "engine/draw/surface.h"

#include <algorithm>
#include <vector>

#include "engine/system.h"

int32_t gScreenWidth = 0, gScreenHeight = 0, gBitsPerPixel = 16;

namespace {
std::vector<uint16_t> gBack;
}

namespace zoDraw {
// The memory mode is ignored; the back buffer starts as width * height zero pixels, and its pitch
// is the screen width.
int Screen(int width, int height, int) {
  gScreenWidth = width;
  gScreenHeight = height;
  gBack.assign(static_cast<size_t>(width) * height, 0);
  zoSystem::Init();
  return 1;
}
void Release() { gBack.clear(); }
int SetClip(int, int, int, int) { return 1; }
void Clear(uint16_t pixel) { std::fill(gBack.begin(), gBack.end(), pixel); }
// nullptr before Screen, after Release, or for a zero-sized screen, as the vector is then empty.
uint16_t* BackBufferPixels() { return gBack.empty() ? nullptr : gBack.data(); }
int BackBufferPitch() { return gScreenWidth; }
PixelView BackBufferView() {
  if (gBack.empty()) return {};
  return {gBack.data(), gScreenWidth, gScreenHeight, gScreenWidth};
}
PixelView ObjectView(int) { return {}; }
}  // namespace zoDraw
