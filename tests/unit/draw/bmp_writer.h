// Writes BMP files for the tests: any depth, header and row order.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Describes one test BMP: 1 x 1 at 24 bits, bottom-up, with the 40-byte header and no compression
// unless changed. Each setter returns *this so that calls can be chained.
struct BmpLayout {
  int width = 1;
  int height = 1;
  int bits = 24;
  bool topDown = false;
  uint32_t compression = 0;
  uint32_t headerSize = 40;
  std::vector<uint32_t> palette;  // 0x00RRGGBB
  // For the 40-byte header with compression 3 these are written as 12 bytes after it; for longer
  // headers they fill the first three extra fields.
  uint32_t masks[3] = {0, 0, 0};  // written for BITFIELDS

  BmpLayout(int w, int h, int depth) : width(w), height(h), bits(depth) {}
  BmpLayout& TopDown(bool on) {
    topDown = on;
    return *this;
  }
  BmpLayout& Compression(uint32_t c) {
    compression = c;
    return *this;
  }
  BmpLayout& Header(uint32_t size) {
    headerSize = size;
    return *this;
  }
  BmpLayout& Palette(std::vector<uint32_t> colours) {
    palette = std::move(colours);
    return *this;
  }
  BmpLayout& Masks(uint32_t r, uint32_t g, uint32_t b) {
    masks[0] = r, masks[1] = g, masks[2] = b;
    return *this;
  }
};

// value(x, y) is the raw pixel: a palette index, or the packed bits of a 16, 24 or 32-bit pixel.
inline std::vector<uint8_t> EncodeBmp(const BmpLayout& l, const std::function<uint32_t(int, int)>& value) {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // The 12-byte core header stores 16-bit width and height, has no compression or colour count,
  // and uses 3-byte palette entries.
  const bool core = l.headerSize == 12;
  const bool masksAfterHeader = l.headerSize == 40 && l.compression == 3;
  const uint32_t paletteBytes = static_cast<uint32_t>(l.palette.size()) * (core ? 3 : 4);
  // For example, 24 bits with header 40 and no palette gives 14 + 40 = 54.
  const uint32_t pixelsAt = 14 + l.headerSize + (masksAfterHeader ? 12 : 0) + paletteBytes;
  // Rows are padded to 4 bytes. For width 7 at 24 bits: (168 + 31) / 32 = 6 words, so 24 bytes, 21
  // of them pixels.
  const uint32_t stride = ((static_cast<uint32_t>(l.width) * l.bits + 31) / 32) * 4;
  out.push_back('B');
  out.push_back('M');
  // The whole file's size.
  put(pixelsAt + stride * l.height, 4);
  put(0, 4);
  put(pixelsAt, 4);
  put(l.headerSize, 4);
  if (core) {
    put(l.width, 2);
    put(l.height, 2);
    put(1, 2);
    put(l.bits, 2);
  } else {
    put(l.width, 4);
    // A negative height marks top-down rows.
    put(static_cast<uint32_t>(l.topDown ? -l.height : l.height), 4);
    put(1, 2);
    put(l.bits, 2);
    put(l.compression, 4);
    put(stride * l.height, 4);
    put(2835, 4);
    put(2835, 4);
    put(static_cast<uint32_t>(l.palette.size()), 4);
    put(0, 4);
    // Extra fields past 40 bytes take the three masks first and zeros after them.
    for (uint32_t extra = 40; extra < l.headerSize; extra += 4) {
      const uint32_t index = (extra - 40) / 4;
      put(index < 3 ? l.masks[index] : 0, 4);
    }
  }
  if (masksAfterHeader) {
    for (uint32_t m : l.masks) put(m, 4);
  }
  for (uint32_t colour : l.palette) {
    put(colour & 0xFF, 1);
    put((colour >> 8) & 0xFF, 1);
    put((colour >> 16) & 0xFF, 1);
    if (!core) put(0, 1);
  }
  for (int row = 0; row < l.height; ++row) {
    // Bottom-up files store the picture's last row first.
    const int y = l.topDown ? row : l.height - 1 - row;
    std::vector<uint8_t> bytes(stride, 0);
    for (int x = 0; x < l.width; ++x) {
      const uint32_t v = value(x, y);
      if (l.bits < 8) {
        const int perByte = 8 / l.bits;
        // The leftmost pixel takes the high bits. At 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        bytes[x / perByte] |= static_cast<uint8_t>(v << (8 - l.bits * (1 + x % perByte)));
      } else {
        // Multi-byte pixels are stored low byte first.
        for (int b = 0; b < l.bits / 8; ++b) bytes[x * (l.bits / 8) + b] = static_cast<uint8_t>(v >> (8 * b));
      }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}
