/*
 * Maps between the fixed frame and window pixels, and scales frames into the window. FitFrame
 * picks the largest frame-aspect rectangle that fits and centres it. WindowToFrame and
 * FrameToWindow convert through that viewport using the same nearest-centre rule as the scaler.
 * FrameScaler::Setup must succeed before Draw does anything: it builds a table from every RGB565
 * value to a packed window pixel, and the frame row and column for each window row and column.
 * Draw then only looks values up.
 */
#include "platform/frame_fit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/window.h"

namespace plat {

// Sizes below 1 count as 1. The aspect test compares cross products in 64 bits, so no division
// rounds. Example: 1920x1080 fails the test, giving height 1080, width (864000+300)/600 = 1440, x
// 240, y 0.
Viewport FitFrame(int windowWidth, int windowHeight) {
  const int64_t w = std::max(1, windowWidth);
  const int64_t h = std::max(1, windowHeight);
  Viewport v;
  if (w * kFrameHeight <= h * kFrameWidth) {
    // As wide as the window: bars above and below.
    v.width = static_cast<int>(w);
    // Adding half the divisor rounds to the nearest pixel.
    v.height = static_cast<int>(std::max<int64_t>(1, (w * kFrameHeight + kFrameWidth / 2) / kFrameWidth));
  } else {
    v.height = static_cast<int>(h);
    v.width = static_cast<int>(std::max<int64_t>(1, (h * kFrameWidth + kFrameHeight / 2) / kFrameHeight));
  }
  v.x = static_cast<int>((w - v.width) / 2);
  v.y = static_cast<int>((h - v.height) / 2);
  return v;
}

void WindowToFrame(const Viewport& v, int windowX, int windowY, int& frameX, int& frameY) {
  const int64_t dx = static_cast<int64_t>(windowX) - v.x;
  const int64_t dy = static_cast<int64_t>(windowY) - v.y;
  // The pixel drawn there: the one nearest the window pixel's centre, as the scaler picks it.
  const int64_t fx = dx < 0 ? 0 : (2 * dx + 1) * kFrameWidth / (2 * static_cast<int64_t>(std::max(1, v.width)));
  const int64_t fy = dy < 0 ? 0 : (2 * dy + 1) * kFrameHeight / (2 * static_cast<int64_t>(std::max(1, v.height)));
  frameX = static_cast<int>(std::min<int64_t>(fx, kFrameWidth - 1));
  frameY = static_cast<int>(std::min<int64_t>(fy, kFrameHeight - 1));
}

void FrameToWindow(const Viewport& v, int frameX, int frameY, int& windowX, int& windowY) {
  // Frame coordinates are clamped first. Example: viewport width 1440 maps frameX 0 to 1440/1600 =
  // 0 and frameX 799 to 1599*1440/1600 = 1439.
  frameX = std::clamp(frameX, 0, kFrameWidth - 1);
  frameY = std::clamp(frameY, 0, kFrameHeight - 1);
  windowX = v.x + static_cast<int>((static_cast<int64_t>(2 * frameX + 1) * v.width) / (2 * kFrameWidth));
  windowY = v.y + static_cast<int>((static_cast<int64_t>(2 * frameY + 1) * v.height) / (2 * kFrameHeight));
}

namespace {

// The frame line nearest the centre of each of count window lines.
std::vector<int> NearestLines(int count, int frameLines) {
  // Uses the same formula as WindowToFrame, so the drawn pixels agree with the coordinate mapping.
  // Since 2i+1 < 2*count, each result lies in 0..frameLines-1.
  std::vector<int> lines(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    lines[static_cast<size_t>(i)] = static_cast<int>((static_cast<int64_t>(2 * i + 1) * frameLines) /
                                                     (2 * static_cast<int64_t>(count)));
  }
  return lines;
}

template <typename Pixel>
void DrawRows(const uint16_t* frame, int pitch, uint8_t* out, int outPitch, int width, const std::vector<int>& rows,
              const std::vector<int>& columns, const uint32_t* colours) {
  // At the frame's width NearestLines gives column i for window column i, so the column table is
  // skipped.
  const bool sameWidth = width == kFrameWidth;
  for (size_t r = 0; r < rows.size(); ++r) {
    auto* line = reinterpret_cast<Pixel*>(out + static_cast<ptrdiff_t>(r) * outPitch);
    // Rows are nondecreasing, so window rows that repeat a frame row are adjacent; each repeat
    // copies the finished row above instead of looking it up again.
    if (r > 0 && rows[r] == rows[r - 1]) {
      std::memcpy(line, out + static_cast<ptrdiff_t>(r - 1) * outPitch, static_cast<size_t>(width) * sizeof(Pixel));
      continue;
    }
    const uint16_t* src = frame + static_cast<ptrdiff_t>(rows[r]) * pitch;
    if (sameWidth) {
      for (int c = 0; c < width; ++c) line[c] = static_cast<Pixel>(colours[src[c]]);
    } else {
      const int* column = columns.data();
      for (int c = 0; c < width; ++c) line[c] = static_cast<Pixel>(colours[src[column[c]]]);
    }
  }
}

}  // namespace

bool FrameScaler::Setup(int width, int height, int bytesPerPixel, PackColour pack, void* context) {
  // Cleared first, so a failed Setup leaves Ready false even after an earlier success.
  width_ = 0;
  if (width < 1 || height < 1 || (bytesPerPixel != 2 && bytesPerPixel != 4) || pack == nullptr) return false;
  colours_.resize(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    // Five and six bits widened to eight by repeating their top bits, so white stays white.
    const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
    colours_[p] = pack(context, static_cast<uint8_t>((r5 << 3) | (r5 >> 2)),
                       static_cast<uint8_t>((g6 << 2) | (g6 >> 4)), static_cast<uint8_t>((b5 << 3) | (b5 >> 2)));
  }
  columns_ = NearestLines(width, kFrameWidth);
  rows_ = NearestLines(height, kFrameHeight);
  width_ = width;
  height_ = height;
  bytesPerPixel_ = bytesPerPixel;
  return true;
}

void FrameScaler::Draw(const uint16_t* frame, int pitch, uint8_t* out, int outPitch) const {
  if (!Ready() || frame == nullptr || out == nullptr) return;
  // The pixel size picks the store type; with 2 bytes, packed values are cut to their low 16 bits.
  if (bytesPerPixel_ == 4) {
    DrawRows<uint32_t>(frame, pitch, out, outPitch, width_, rows_, columns_, colours_.data());
  } else {
    DrawRows<uint16_t>(frame, pitch, out, outPitch, width_, rows_, columns_, colours_.data());
  }
}

}  // namespace plat
