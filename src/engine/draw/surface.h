// zoDraw: the display, the back buffer and the table of picture surfaces (objects). Every surface is plain
// RGB565 memory; an object's index in the table is the picture handle that every blit takes.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A picture in memory: rows of width pixels, one after the other, and then a few more pixels that are always 0:
// the first is the blank, which the rotated blit reads for destination pixels that show nothing (so its copy loop
// needs no test); the others let its eight-pixel steps read and write back a little past the last row.
struct Surface {
  static constexpr int kBlankPixels = 8;
  std::vector<uint16_t> pixels;
  int width = 0;
  int height = 0;
  uint16_t colorKey = 0;  // the pixel value that the keyed blits leave out
  // The picture's memory was taken back by the display (a display reset); Restore brings the picture back.
  bool lost = false;

  // A surface of that size, every pixel 0.
  void Allocate(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h + kBlankPixels, 0);
  }
  // Takes over rows of w * h pixels.
  void Adopt(std::vector<uint16_t> rows, int w, int h) {
    width = w;
    height = h;
    pixels = std::move(rows);
    pixels.resize(static_cast<size_t>(w) * h + kBlankPixels);
    std::fill(pixels.end() - kBlankPixels, pixels.end(), 0);
  }
  bool Empty() const { return pixels.empty(); }
  int BlankIndex() const { return width * height; }
  uint16_t* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
  const uint16_t* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
};

constexpr int kObjectCount = 500;
// Objects 0 to 3 belong to the engine, each of the screen's size: 0 the scratch surface of the scaled blit
// (and what handle 0 draws), 1 the snapshot that the screen transitions break up, 2 and 3 the text module's.
constexpr int kInternalObjects = 4;
constexpr int kSnapshotObject = 1;
constexpr size_t kMaxObjectName = 30;
// An object's colour key that stands for "the picture's top-left pixel".
constexpr uint32_t kCornerKey = 0xFFFFFFFF;
// The name of a record made by CreateObject.
constexpr const char* kCreatedName = "*";
// Every loader stores this reload mode.
constexpr uint32_t kReloadMode = 2;

struct SurfaceRecord {
  std::unique_ptr<Surface> surface;  // none when the picture could not be made
  std::string name;                  // empty: the record is free
  uint32_t fromPack = 0;
  uint32_t reloadMode = kReloadMode;
  uint32_t colorKey = 0;  // as a colour 0x00BBGGRR, or kCornerKey
  uint16_t width = 0;
  uint16_t height = 0;
};

extern SurfaceRecord gObjects[kObjectCount];
extern Surface gBackBuffer;
extern int32_t gScreenWidth, gScreenHeight, gBitsPerPixel;
extern int32_t gFallbackBits[2];
// The clip rectangle of every blit; right and bottom exclusive.
extern int32_t gClipLeft, gClipTop, gClipRight, gClipBottom;
extern uint32_t gLoadColorKey, gLoadCornerKey;
// 1: the scaled blits stretch straight onto the back buffer, unclipped; 0: through object 0, clipped.
extern uint32_t gStretchSupported;

namespace zoDraw {

// Sets up the display (800x600 at 16 bits is the one mode there is), the back buffer, the internal objects,
// the pixel format and the lookup tables, and the engine's other modules. 1, or 0 after the error box.
int Screen(int width, int height, int memoryMode);
// Gives back every surface and the display.
void Release();
// Every blit is cut to this rectangle (right and bottom exclusive). Not checked.
int SetClip(int left, int top, int right, int bottom);
// The depth asked of the display, and two depths to fall back on (0: none).
void SetBitDepth(int bits, int fallback1, int fallback2);
// Brings back every lost surface and reloads its picture (from its file, or from the pack it came from) with
// the picture's colour key; pictures made by CreateObject come back empty.
void Restore();
// The display's depth while it is up, else 0.
int DisplayBitsPerPixel();

// Loads a BMP file (name relative to the program folder) into the first free object from 4 up.
// Returns the handle, or 0 after the error box; a picture that cannot be read keeps its record.
int LoadObject(const std::string& name, int mode);
// An empty picture of that size, named "*". Handle, or 0 after the error box.
int CreateObject(int width, int height, int mode);
// Loads a picture into the given object in place of its old one. 1, or 0 after the error box.
int SwapObject(const std::string& name, int handle, int mode);
// Frees the object; one without a surface is left as it is.
void ReleaseObject(int handle);

void SetLoadColorKey(uint32_t colorref);
void SetLoadCornerKey();
void SetObjectColorKey(int handle, uint32_t colorref);
void SetObjectCornerKey(int handle);
void CopyColorKey(int dstHandle, int srcHandle);
// The pixel value that the colour takes on the surface; for kCornerKey the surface's top-left pixel.
// All bits set when there is no surface.
uint32_t ColorMatch(const Surface* surface, uint32_t colorref);
void SetColorKey(Surface* surface, uint32_t colorref);

// The surface behind a handle, or nullptr for a handle outside the table or an object without a picture.
inline Surface* ObjectSurface(int handle) {
  if (handle < 0 || handle >= kObjectCount) return nullptr;
  return gObjects[handle].surface.get();
}

// Fills the whole back buffer (the clip rectangle does not apply).
void Clear(uint16_t pixel = 0);
uint16_t* BackBufferPixels();
int BackBufferPitch();  // in pixels

// Direct access to a surface's RGB565 pixels, for the engine's own drawing code (text, effects).
// A view with pixels == nullptr means there is nothing to draw on (bad handle, no surface, no display).
struct PixelView {
  uint16_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  uint16_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
};
PixelView BackBufferView();
PixelView ObjectView(int handle);

}  // namespace zoDraw
