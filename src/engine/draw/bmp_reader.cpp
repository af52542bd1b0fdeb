/*
 * Decodes BMP files into top-down rows of pixels, either display pixels through ColorToPixel or
 * the 0x00BBGGRR colours themselves, by one template for both. ReadHeader parses the file and
 * picture headers into a Header, DefaultMasks supplies or checks the channel masks and refuses
 * compressed kinds, and DecodeRows then checks the sides, the pixel offset and the data length
 * before it builds the palette or the Channel scalers and converts each row. The public functions
 * clear their output first and again on failure; the file variants read the whole file into memory
 * before decoding.
 */
#include <bit>
#include <fstream>

#include "engine/draw/bmp.h"
#include "engine/draw/pixel_format.h"
#include "engine/draw/surface.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kMaskBytesV2 = 12;  // headers of 52 bytes and more carry the red, green and blue masks
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;
// A file this large cannot be a picture within kMaxPicturePixels.
constexpr std::streamoff kMaxFileBytes = 160 * 1024 * 1024;

// Little-endian reads; callers check that the bytes exist first.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// One channel of a BITFIELDS pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  // A mask must be one unbroken run of bits: 0x03E0 gives shift 5 and low 0x1F, and 0x1F & 0x20 is
  // 0, while 0x05 leaves 0x5 & 0x6 = 4 and is refused.
  bool Set(uint32_t m) {
    mask = m;
    if (m == 0) return true;  // the channel is absent and reads 0
    shift = std::countr_zero(m);
    const uint32_t low = m >> shift;
    if ((low & (low + 1)) != 0) return false;  // not one run of bits
    max = low;
    return true;
  }
  uint32_t To8(uint32_t pixel) const {
    if (mask == 0) return 0;
    // Rounds to the nearest 8-bit value: a 5-bit value of 16 gives (16 * 255 + 15) / 31 = 132.
    return static_cast<uint32_t>(((((pixel & mask) >> shift) * 255) + max / 2) / max);
  }
};

struct Header {
  int64_t width = 0;
  int64_t height = 0;  // negative: rows from the top
  int bits = 0;
  uint32_t compression = kRgb;
  uint32_t colorsUsed = 0;
  size_t headerSize = 0;
  size_t paletteAt = 0;
  size_t paletteEntrySize = 4;
  uint32_t masks[3] = {0, 0, 0};
};

bool ReadHeader(std::span<const uint8_t> file, Header& h) {
  // At least eighteen bytes, for the signature and the picture header's size at offset 14.
  if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return false;
  h.headerSize = U32(file, kFileHeaderSize);
  const size_t at = kFileHeaderSize;
  // The core header has unsigned 16-bit sides, so its rows are always bottom up, three-byte
  // palette entries and no compression field, which stays kRgb.
  if (h.headerSize == kCoreHeaderSize) {
    if (file.size() < at + kCoreHeaderSize) return false;
    h.width = U16(file, at + 4);
    h.height = U16(file, at + 6);
    if (U16(file, at + 8) != 1) return false;
    h.bits = U16(file, at + 10);
    h.paletteEntrySize = 3;
    h.paletteAt = at + kCoreHeaderSize;
    return true;
  }
  switch (h.headerSize) {
    case 40:
    case 52:
    case 56:
    case 108:
    case 124: break;
    default: return false;
  }
  if (file.size() < at + h.headerSize) return false;
  // Sides are signed 32-bit; a negative height marks top-down rows.
  h.width = static_cast<int32_t>(U32(file, at + 4));
  h.height = static_cast<int32_t>(U32(file, at + 8));
  if (U16(file, at + 12) != 1) return false;
  h.bits = U16(file, at + 14);
  h.compression = U32(file, at + 16);
  h.colorsUsed = U32(file, at + 32);
  h.paletteAt = at + h.headerSize;
  if (h.compression == kBitfields || h.compression == kAlphaBitfields) {
    // The masks sit at offset 40 of the picture header either way; only after the 40-byte header
    // do they push the palette further back.
    size_t masksAt = at + kInfoHeaderSize;
    if (h.headerSize == kInfoHeaderSize) {
      // The masks follow the short header; the alpha mask of ALPHABITFIELDS is read past and ignored.
      const size_t maskBytes = h.compression == kAlphaBitfields ? 16 : kMaskBytesV2;
      if (file.size() < masksAt + maskBytes) return false;
      h.paletteAt += maskBytes;
    }
    for (int c = 0; c < 3; ++c) h.masks[c] = U32(file, masksAt + 4 * static_cast<size_t>(c));
  }
  return true;
}

// Uncompressed 16- and 32-bit pictures get 5-5-5 and 8-8-8 masks; other depths use a palette or
// fixed bytes and leave the masks at 0. Bit fields only go with 16 or 32 bits.
bool DefaultMasks(Header& h) {
  if (h.compression == kRgb) {
    if (h.bits == 16) {
      h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else if (h.bits == 32) {
      h.masks[0] = 0xFF0000, h.masks[1] = 0xFF00, h.masks[2] = 0xFF;
    }
    return true;
  }
  if (h.compression == kBitfields || h.compression == kAlphaBitfields) return h.bits == 16 || h.bits == 32;
  return false;  // RLE, embedded JPEG or PNG, or unknown
}

// Decodes the rows into pixels made by convert(0x00BBGGRR): the display's pixels, or the colours themselves.
template <class Pixel, class Convert>
bool DecodeRows(std::span<const uint8_t> file, int& outWidth, int& outHeight, std::vector<Pixel>& pixels,
                Convert convert) {
  outWidth = outHeight = 0;
  pixels.clear();
  Header h;
  if (!ReadHeader(file, h) || !DefaultMasks(h)) return false;
  switch (h.bits) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 24: break;
    case 16:
    case 32:
      // 16 and 32 bits are refused with the core header.
      if (h.headerSize != kCoreHeaderSize) break;
      return false;
    default: return false;
  }
  const bool topDown = h.height < 0;
  const int64_t width = h.width;
  const int64_t height = topDown ? -h.height : h.height;
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return false;
  // Both sides are at most 65535 here, so their product fits easily in 64 bits.
  if (width * height > kMaxPicturePixels) return false;

  const size_t pixelsAt = U32(file, 10);
  // A 24-bit row of width 3 holds 9 bytes of pixels and takes a stride of 12, rows being padded to
  // four bytes.
  const size_t rowBytes = static_cast<size_t>((width * h.bits + 7) / 8);
  const size_t stride = static_cast<size_t>((width * h.bits + 31) / 32) * 4;
  if (pixelsAt < kFileHeaderSize + h.headerSize || pixelsAt > file.size()) return false;
  // The last row's padding may be missing; its pixels may not.
  const size_t pixelBytes = file.size() - pixelsAt;
  // Height 2 with stride 12 and 9 pixel bytes needs 21 bytes; the division keeps stride * height
  // from overflowing.
  if (pixelBytes < rowBytes || (pixelBytes - rowBytes) / stride < static_cast<size_t>(height - 1)) return false;

  Pixel palette[256] = {};
  if (h.bits <= 8) {
    // The palette holds 2^bits entries, cut to colorsUsed when that is smaller and to the entries
    // that fit before the pixels; the rest stay zero-initialised.
    size_t count = size_t{1} << h.bits;
    if (h.colorsUsed != 0 && h.colorsUsed < count) count = h.colorsUsed;
    // Writers put the pixels right after the colours they use; an index past the colours given reads black.
    const size_t room = pixelsAt > h.paletteAt ? (pixelsAt - h.paletteAt) / h.paletteEntrySize : 0;
    if (count > room) count = room;
    for (size_t i = 0; i < count; ++i) {
      const size_t at = h.paletteAt + i * h.paletteEntrySize;
      palette[i] = convert(Rgb(file[at + 2], file[at + 1], file[at]));
    }
  }
  Channel channels[3];
  for (int c = 0; c < 3; ++c) {
    if (!channels[c].Set(h.masks[c])) return false;
    // A 16-bit pixel has no bits above bit 15 for a mask to select.
    if (h.bits == 16 && h.masks[c] > 0xFFFF) return false;
  }

  outWidth = static_cast<int>(width);
  outHeight = static_cast<int>(height);
  // Room for the blank pixels a surface keeps after its rows, so that adopting the picture does not copy it.
  pixels.reserve(static_cast<size_t>(width * height) + Surface::kBlankPixels);
  pixels.resize(static_cast<size_t>(width * height));
  for (int64_t y = 0; y < height; ++y) {
    const int64_t fileRow = topDown ? y : height - 1 - y;
    const uint8_t* src = file.data() + pixelsAt + static_cast<size_t>(fileRow) * stride;
    Pixel* dst = pixels.data() + y * width;
    if (h.bits <= 8) {
      const int perByte = 8 / h.bits;
      const uint32_t indexMask = (1u << h.bits) - 1;
      for (int64_t x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits of its byte: at 4 bits x 0 shifts by 4 and x
        // 1 by 0; at 1 bit x 0 shifts by 7.
        const int shift = 8 - h.bits * (1 + static_cast<int>(x % perByte));
        dst[x] = palette[(src[x / perByte] >> shift) & indexMask];
      }
    } else if (h.bits == 24) {
      // Bytes come as blue, green, red.
      for (int64_t x = 0; x < width; ++x) dst[x] = convert(Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]));
    } else {
      const size_t bytes = static_cast<size_t>(h.bits / 8);
      for (int64_t x = 0; x < width; ++x) {
        const uint8_t* p = src + static_cast<size_t>(x) * bytes;
        const uint32_t value = bytes == 2 ? U16({p, 2}, 0) : U32({p, 4}, 0);
        dst[x] = convert(Rgb(channels[0].To8(value), channels[1].To8(value), channels[2].To8(value)));
      }
    }
  }
  return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  // Opened at the end so tellg gives the size; an empty file or one above kMaxFileBytes is
  // refused.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size <= 0 || size > kMaxFileBytes) return false;
  bytes.resize(static_cast<size_t>(size));
  in.seekg(0);
  // False when the read falls short.
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

uint32_t SameColour(uint32_t colour) { return colour; }

}  // namespace

namespace zoDraw {

bool DecodeBmp(std::span<const uint8_t> file, BmpImage& out) {
  // out is cleared before decoding and again after a failure, so a failed call leaves it empty.
  out = {};
  if (DecodeRows(file, out.width, out.height, out.pixels, ColorToPixel)) return true;
  out = {};
  return false;
}

bool DecodeBmpColours(std::span<const uint8_t> file, BmpColours& out) {
  out = {};
  if (DecodeRows(file, out.width, out.height, out.colours, SameColour)) return true;
  out = {};
  return false;
}

bool ReadBmpFile(const std::string& path, BmpImage& out) {
  // Cleared first, so a file that cannot be read also leaves out empty.
  out = {};
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes) && DecodeBmp(bytes, out);
}

bool ReadBmpColoursFile(const std::string& path, BmpColours& out) {
  out = {};
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes) && DecodeBmpColours(bytes, out);
}

}  // namespace zoDraw
