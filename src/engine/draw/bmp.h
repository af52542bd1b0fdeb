// The BMP reader: every uncompressed depth (1, 2, 4, 8, 16, 24 and 32 bits), both row orders, every size of the
// picture header (the 12-byte core header with 16-bit sides, and the 40- to 124-byte headers with 32-bit ones),
// and channel masks given as bit fields. Compressed pictures (run-length, embedded JPEG or PNG) and anything
// malformed are refused. Pixels come out in the display format through ColorToPixel.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A picture's record keeps its width and height in 16 bits.
constexpr int kMaxPictureSide = 65535;
// 32 MB of pixels: far above any picture of the game, far below what would exhaust memory.
constexpr int64_t kMaxPicturePixels = int64_t{16} * 1024 * 1024;

struct BmpImage {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // rows from the top, width pixels each
};

// The same picture in colours, 0x00BBGGRR with 8 bits a channel, as the file holds them: for writers that keep
// more than the display's 16 bits (the picture packs).
struct BmpColours {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> colours;
};

namespace zoDraw {
// False, with out left empty, for anything that is not a readable uncompressed BMP within the limits above.
bool DecodeBmp(std::span<const uint8_t> file, BmpImage& out);
// Reads and decodes the file at path.
bool ReadBmpFile(const std::string& path, BmpImage& out);
bool DecodeBmpColours(std::span<const uint8_t> file, BmpColours& out);
bool ReadBmpColoursFile(const std::string& path, BmpColours& out);
}  // namespace zoDraw
