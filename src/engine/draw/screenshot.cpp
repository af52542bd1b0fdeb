// The screenshot: the back buffer as an uncompressed 24-bit BMP file.
#include <cstdio>
#include <vector>
#include "engine/byte_writer.h"

#include "engine/draw/bmp.h"
#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/draw/tables.h"
#include "engine/system.h"

namespace {

// 14 + 40 + 4 = 58; it is written both as the offset of the pixel data and as part of the file
// size.
constexpr uint32_t kHeaderSize = 58;  // file and info headers and one empty colour entry
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPixelsPerMetre = 2834;

}  // namespace

namespace zoDraw {

// Returns 0 only when there is no back buffer; a refused depth or size, or a file that will not
// open, still returns 1.
int SaveScreenshot(const std::string& fileName, int width, int height) {
  if (gBackBuffer.pixels.empty()) return 0;
  const int depth = zoSystem::GetColorDepth();
  if (depth != 16 && depth != 32) return 1;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return 1;
  // Each BMP row is padded to a multiple of four bytes: width 5 gives 15 bytes, (15 + 3) & ~3 =
  // 16.
  const uint32_t rowSize = (3 * static_cast<uint32_t>(width) + 3) & ~3u;
  const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);

  std::vector<uint8_t> header;
  header.push_back('B');
  header.push_back('M');
  Put32(header, kHeaderSize + imageSize);
  Put16(header, 0);
  Put16(header, 0);
  Put32(header, kHeaderSize);
  Put32(header, kInfoHeaderSize);
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  Put16(header, 1);
  Put16(header, 24);
  // In order: compression (none), image size, the two resolutions, colours used, important
  // colours, and the empty colour entry.
  for (uint32_t v : {0u, imageSize, kPixelsPerMetre, kPixelsPerMetre, 0u, 0u, 0u}) Put32(header, v);

  FILE* file = std::fopen((zoSystem::GetAppPath(0) + fileName).c_str(), "wb");
  if (!file) return 1;
  std::fwrite(header.data(), 1, header.size(), file);
  // The padding bytes are never written and stay 0.
  std::vector<uint8_t> row(rowSize, 0);
  // A positive height means bottom-up rows, so the last screen row is written first.
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) {
      // Pixels beyond the back buffer are written black.
      const bool inside = x < gBackBuffer.width && y < gBackBuffer.height;
      const uint8_t* levels = gPixelToRgb5[inside ? gBackBuffer.Row(y)[x] : 0];
      // BMP stores blue, green, red; a level times 8 spans 0 to 248 (31 * 8).
      row[3 * x] = static_cast<uint8_t>(levels[2] * 8);
      row[3 * x + 1] = static_cast<uint8_t>(levels[1] * 8);
      row[3 * x + 2] = static_cast<uint8_t>(levels[0] * 8);
    }
    std::fwrite(row.data(), 1, row.size(), file);
  }
  std::fclose(file);
  return 1;
}

}  // namespace zoDraw
