// The display set-up: the back buffer, the internal objects, the pixel format and the tables.
#include "engine/draw/init_modules.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/surface.h"
#include "engine/draw/tables.h"
#include "engine/draw/transition.h"
#include "engine/system.h"
#include "platform/window.h"

// Records below kInternalObjects are Screen's internal surfaces. Loaded and created pictures take
// records from kInternalObjects up.
SurfaceRecord gObjects[kObjectCount];
Surface gBackBuffer;
int32_t gScreenWidth = 0, gScreenHeight = 0, gBitsPerPixel = 16;
// Depths tried after gBitsPerPixel in full screen, in order. A 0 ends the list.
int32_t gFallbackBits[2] = {0, 0};
// Screen sets this to the whole screen. SetClip stores any values without checking them.
int32_t gClipLeft = 0, gClipTop = 0, gClipRight = 0, gClipBottom = 0;
// A non-zero gLoadCornerKey keys each new picture by its own top-left pixel instead of by
// gLoadColorKey.
uint32_t gLoadColorKey = 0, gLoadCornerKey = 0;
uint32_t gStretchSupported = 0;

namespace {

constexpr const char* kScreenLabel = "zoDraw::Screen";
// The only depth the display accepts.
constexpr int kDisplayBits = 16;
constexpr int kDefaultWidth = plat::kFrameWidth;
constexpr int kDefaultHeight = plat::kFrameHeight;

// Set only once the mode is accepted. DisplayBitsPerPixel reports 0 until then.
bool gDisplayUp = false;

void FreeDisplay() {
  // Resets every record, loaded pictures included, and frees their surfaces along with the back
  // buffer.
  for (SurfaceRecord& record : gObjects) record = SurfaceRecord{};
  gBackBuffer = Surface{};
  gDisplayUp = false;
}

// The one mode the window shows; a depth is taken from the list of depths to try, in order.
bool SetDisplayMode(int width, int height) {
  // Only the frame size is accepted.
  if (width != kDefaultWidth || height != kDefaultHeight) return false;
  if (!gFullScreen) {
    gBitsPerPixel = kDisplayBits;
    return true;
  }
  // Example: with 32 and fallbacks 16, 0, depth 32 is refused and 16 is taken. If none is 16,
  // gBitsPerPixel keeps the last depth tried.
  const int32_t tries[3] = {gBitsPerPixel, gFallbackBits[0], gFallbackBits[1]};
  for (int32_t bits : tries) {
    if (bits == 0) break;
    gBitsPerPixel = bits;
    if (bits == kDisplayBits) return true;
  }
  return false;
}

}  // namespace

namespace zoDraw {

// The third argument is ignored. Everything is freed first, so every handle from an earlier call
// is lost.
int Screen(int width, int height, int) {
  FreeDisplay();
  gErrorFlag = 0;
  // A width of −1 asks for the default size, and the given height is then ignored.
  if (width == -1) {
    width = kDefaultWidth;
    height = kDefaultHeight;
  }
  gScreenWidth = width;
  gScreenHeight = height;
  SetClip(0, 0, width, height);
  // On failure, returns ShowError's result with the display still down.
  if (!SetDisplayMode(width, height)) return zoSystem::ShowError(kScreenLabel, "解像度が変更できません");
  gDisplayUp = true;
  gBackBuffer.Allocate(width, height);

  // Every internal surface is screen-sized with a colour key of 0.
  static const char* const kInternalNames[kInternalObjects] = {"内部用１", "内部用２", "内部用３", "内部用４"};
  for (int i = 0; i < kInternalObjects; ++i) {
    SurfaceRecord& record = gObjects[i];
    record.surface = std::make_unique<Surface>();
    record.surface->Allocate(width, height);
    SetColorKey(record.surface.get(), 0);
    record.name = kInternalNames[i];
    record.width = static_cast<uint16_t>(width);
    record.height = static_cast<uint16_t>(height);
  }
  gStretchSupported = 1;  // our blitter stretches

  // The format is checked against the RGB565 masks. This happens after the buffers exist, so a
  // failure leaves them allocated.
  if (!DetectPixelFormat(kRgb565Masks[0], kRgb565Masks[1], kRgb565Masks[2])) {
    return zoSystem::ShowError(kScreenLabel, "ピクセル情報が取得できません");
  }
  BuildSineTable();
  // The 5-bit level tables are built only at 16-bit depth; otherwise they are cleared.
  if (zoSystem::GetColorDepth() == kDisplayBits) {
    BuildLevelTables();
  } else {
    ClearLevelTables();
  }
  ResetTransitionPictures();
  // The other modules start last, once the tables they may use exist.
  InitEngineModules();
  return 1;
}

void Release() {
  FreeDisplay();
  if (gFullScreen) plat::MinimizeWindow();
}

int SetClip(int left, int top, int right, int bottom) {
  gClipLeft = left;
  gClipTop = top;
  gClipRight = right;
  gClipBottom = bottom;
  return 1;
}

void SetBitDepth(int bits, int fallback1, int fallback2) {
  gBitsPerPixel = bits;
  gFallbackBits[0] = fallback1;
  gFallbackBits[1] = fallback2;
}

// Does nothing.
void Restore() {}

int DisplayBitsPerPixel() { return gDisplayUp ? kDisplayBits : 0; }

// Null until Screen has allocated the back buffer.
uint16_t* BackBufferPixels() { return gBackBuffer.pixels.empty() ? nullptr : gBackBuffer.pixels.data(); }

// Rows are packed, so the pitch in pixels is the width.
int BackBufferPitch() { return gBackBuffer.width; }

// An empty view while there is no back buffer.
PixelView BackBufferView() {
  if (gBackBuffer.pixels.empty()) return {};
  return {gBackBuffer.pixels.data(), gBackBuffer.width, gBackBuffer.height, gBackBuffer.width};
}

PixelView ObjectView(int handle) {
  Surface* surface = ObjectSurface(handle);
  if (!surface || surface->pixels.empty()) return {};
  return {surface->pixels.data(), surface->width, surface->height, surface->width};
}

}  // namespace zoDraw
