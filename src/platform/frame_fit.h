// Where the 800x600 frame lands in a window of any size, and the frame turned into the window's own pixels
// there: as large as fits with its aspect kept, centred, every window pixel the frame pixel nearest its centre.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// A rectangle of window pixels.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Viewport&) const = default;
};

// The frame's place in a window of that size: the largest 4:3 rectangle that fits (at least 1x1), centred.
// The margins are black bars on the two sides that the frame does not reach.
Viewport FitFrame(int windowWidth, int windowHeight);

// A window pixel to the frame pixel drawn on it, clamped to the frame (the bars give the nearest edge).
void WindowToFrame(const Viewport& viewport, int windowX, int windowY, int& frameX, int& frameY);
// A frame pixel to the window point at its centre.
void FrameToWindow(const Viewport& viewport, int frameX, int frameY, int& windowX, int& windowY);

// Draws RGB565 frames into a viewport of 32-bit or 16-bit window pixels, nearest neighbour. Set up once per
// viewport size and pixel format; a frame then costs one table lookup per window pixel of a distinct row, and
// a copy for each row that repeats the one above it.
class FrameScaler {
 public:
  // The window's pixel value for an 8-bit colour, as the display's pixel format packs it.
  using PackColour = uint32_t (*)(void* context, uint8_t r, uint8_t g, uint8_t b);

  // False, leaving the scaler unusable, for a size below 1x1 or a pixel size other than 2 or 4 bytes.
  bool Setup(int width, int height, int bytesPerPixel, PackColour pack, void* context);
  bool Ready() const { return width_ > 0; }

  // Draws the 800x600 frame (pitch in pixels) at out, width x height pixels of outPitch bytes a row.
  void Draw(const uint16_t* frame, int pitch, uint8_t* out, int outPitch) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int bytesPerPixel_ = 0;
  std::vector<uint32_t> colours_;  // window pixel of every RGB565 value
  std::vector<int> columns_;       // frame column of each window column
  std::vector<int> rows_;          // frame row of each window row
};

}  // namespace plat
