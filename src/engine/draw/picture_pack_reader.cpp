// The picture-pack file: finding, reading and writing entries. A pack is outside input: every size is checked
// against the file before it is used.
#include <sys/types.h>

#include "engine/draw/bmp.h"
#include "engine/draw/picture_pack.h"
#include "engine/draw/pixel_format.h"
#include "platform/files.h"

namespace {

// Pack pixels hold three 5-bit levels: red in bits 10 to 14, green in bits 5 to 9, blue in bits 0
// to 4.
constexpr int kStoredLevelBits = 5;
constexpr uint16_t kStoredLevelMask = 0x1F;

// Little-endian: the bytes 0x34 0x12 give 0x1234.
bool ReadU16(std::FILE* file, uint16_t& value) {
  uint8_t b[2];
  if (std::fread(b, 1, 2, file) != 2) return false;
  value = static_cast<uint16_t>(b[0] | (b[1] << 8));
  return true;
}

void WriteU16(std::FILE* file, uint16_t value) {
  const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  std::fwrite(b, 1, 2, file);
}

// Reads a name up to its 0 byte; false when the file ends first or the name is longer than an entry name can be.
bool ReadName(std::FILE* file, std::string& name) {
  name.clear();
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF) return false;
    if (c == 0) return true;
    // The check comes before each byte is appended, so a 127-byte name followed by its 0 byte is
    // read, and a 128th non-zero byte fails.
    if (name.size() == kPackEntryNameLimit) return false;
    name += static_cast<char>(c);
  }
}

}  // namespace

namespace zoDraw {

// Example: 0x00FF8007 gives r 7, g 128, b 255, so the levels are 0, 16 and 31 and the result is
// (16 << 5) | 31 = 0x21F. A red of 7 alone has all levels 0 and becomes 1.
uint16_t PackPixel(uint32_t colorref) {
  const uint32_t r = colorref & 0xFF, g = (colorref >> 8) & 0xFF, b = (colorref >> 16) & 0xFF;
  if (r == 0 && g == 0 && b == 0) return 0;
  const uint32_t r5 = r >> 3, g5 = g >> 3, b5 = b >> 3;
  if (r5 == 0 && g5 == 0 && b5 == 0) return 1;
  return static_cast<uint16_t>((r5 << (2 * kStoredLevelBits)) | (g5 << kStoredLevelBits) | b5);
}

// With the RGB565 shifts {11, 6, 0}, 0x21F gives levels 0, 16 and 31, so the result is (16 << 6) |
// 31 = 0x41F, with the lowest green bit 0.
uint16_t UnpackPixel(uint16_t stored) {
  const uint32_t r = (stored >> (2 * kStoredLevelBits)) & kStoredLevelMask;
  const uint32_t g = (stored >> kStoredLevelBits) & kStoredLevelMask;
  const uint32_t b = stored & kStoredLevelMask;
  return static_cast<uint16_t>((r << gRgb5Shifts[0]) | (g << gRgb5Shifts[1]) | (b << gRgb5Shifts[2]));
}

// Walks the entries from offset 0, skipping each entry's pixels by seeking. Example: a 2x3 entry
// named "A" has a 4-byte size and a 2-byte name, so its pixels start at 6 and end at 6 + 12 = 18,
// where the next entry starts. An empty file, or one that ends exactly after the last entry, fails
// the next ReadU16 and returns false.
bool FindPictureEntry(std::FILE* file, const std::string& name, PicturePackEntry& entry) {
  uint64_t size = 0;
  if (!plat::FileSize(file, size) || !plat::SeekTo(file, 0)) return false;
  std::string found;
  for (;;) {
    uint16_t width = 0, height = 0;
    if (!ReadU16(file, width) || !ReadU16(file, height) || !ReadName(file, found)) return false;
    const off_t here = ftello(file);
    if (here < 0) return false;
    const auto pixelsOffset = static_cast<uint64_t>(here);
    // Computed in 64 bits, so even 65535 x 65535 x 2 bytes cannot overflow, and an entry running
    // past the file's size stops the search.
    const uint64_t end = pixelsOffset + uint64_t{width} * height * sizeof(uint16_t);
    if (end > size) return false;
    if (found == name) {
      entry = {width, height, pixelsOffset};
      return true;
    }
    if (!plat::SeekTo(file, end)) return false;
  }
}

bool ReadPictureEntry(std::FILE* file, const PicturePackEntry& entry, std::vector<uint16_t>& stored) {
  stored.clear();
  // The limits are checked before allocating, and the product is taken in 64 bits, so a large
  // width times a large height cannot overflow int.
  if (entry.width <= 0 || entry.height <= 0 || entry.width > kMaxPictureSide || entry.height > kMaxPictureSide ||
      int64_t{entry.width} * entry.height > kMaxPicturePixels) {
    return false;
  }
  const size_t count = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height);
  std::vector<uint8_t> bytes(count * sizeof(uint16_t));
  if (!plat::SeekTo(file, entry.pixelsOffset) || std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    return false;
  }
  stored.resize(count);
  for (size_t i = 0; i < count; ++i) {
    stored[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  return true;
}

void WritePictureEntry(std::FILE* file, const std::string& name, int width, int height,
                       const std::vector<uint16_t>& stored) {
  WriteU16(file, static_cast<uint16_t>(width));
  WriteU16(file, static_cast<uint16_t>(height));
  // size() + 1 bytes include the terminating 0 byte that ReadName stops at.
  std::fwrite(name.c_str(), 1, name.size() + 1, file);
  std::vector<uint8_t> bytes(stored.size() * sizeof(uint16_t));
  // Low byte first, the same order ReadPictureEntry decodes.
  for (size_t i = 0; i < stored.size(); ++i) {
    bytes[2 * i] = static_cast<uint8_t>(stored[i]);
    bytes[2 * i + 1] = static_cast<uint8_t>(stored[i] >> 8);
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

}  // namespace zoDraw
