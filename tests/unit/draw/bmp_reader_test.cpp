/*
 * Checks the BMP decoder against files built in memory by EncodeBmp. The files cover direct-colour
 * depths in both row orders, 16-bit pictures with and without masks, palette depths under both
 * header kinds, and a table of inputs that must be refused. Each picture comes from a pixel
 * function, and every decoded 16-bit pixel is compared with that function's colour packed through
 * ColorToPixel. A refused input must leave the output pixels empty. Files in the fuzz data folder
 * must either fail or decode to exactly width times height pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "bmp_writer.h"
#include "engine/draw/bmp.h"
#include "engine/draw/pixel_format.h"

namespace {

// A test picture: each pixel's colour as 0x00RRGGBB, chosen so that every row and column differs.
uint32_t Colour(int x, int y) {
  // Every channel fits a byte for the 7 x 5 picture used here, so no channel spills into the next.
  // For example, Colour(1, 2) has red 37 = 0x25, green 106 = 0x6A and blue 33 = 0x21, giving
  // 0x256A21.
  return (static_cast<uint32_t>(x * 37) << 16) | ((y * 53u) << 8) | ((x + y) * 11u & 0xFF);
}

uint16_t Expected(uint32_t rgb) {
  // Swaps the red and blue bytes before packing, so ColorToPixel gets red in the low byte. For
  // example, 0x256A21 is passed as 0x216A25.
  return zoDraw::ColorToPixel(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// EXPECT_TRUE does not stop the test on failure, so a refused file still returns whatever the
// image holds and the pixel checks report the mismatch.
BmpImage Decode(const std::vector<uint8_t>& bytes) {
  BmpImage image;
  EXPECT_TRUE(zoDraw::DecodeBmp(bytes, image));
  return image;
}

TEST(BmpReader, DirectColourDepthsAndBothRowOrders) {
  constexpr int w = 7, h = 5;
  for (bool topDown : {false, true}) {
    for (uint32_t headerSize : {40u, 108u, 124u}) {
      SCOPED_TRACE(testing::Message() << "topDown " << topDown << " header " << headerSize);
      // Tries both row orders with the plain 40-byte info header and the two longer ones.
      BmpLayout l = BmpLayout(w, h, 24).TopDown(topDown).Header(headerSize);
      BmpImage image = Decode(EncodeBmp(l, Colour));
      ASSERT_EQ(image.width, w);
      ASSERT_EQ(image.height, h);
      for (int y = 0; y < h; ++y) {
        // Row 0 is the top row in both file orders, so the decoder must turn bottom-up files over.
        for (int x = 0; x < w; ++x) ASSERT_EQ(image.pixels[y * w + x], Expected(Colour(x, y))) << x << "," << y;
      }
      // The layout is reused with only the depth changed. 0xAB in the top byte must not reach the
      // result.
      l.bits = 32;  // BGRX, the fourth byte ignored
      image = Decode(EncodeBmp(l, [](int x, int y) { return Colour(x, y) | 0xAB000000u; }));
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) ASSERT_EQ(image.pixels[y * w + x], Expected(Colour(x, y)));
      }
    }
  }
}

TEST(BmpReader, SixteenBitPicturesAre555UnlessTheirMasksSayOtherwise) {
  // 555 without masks: five-bit levels, green widened to six bits by repeating its top bit.
  BmpLayout l(3, 1, 16);
  // These are raw 555 values. 0x7FFF sets all three levels to 31, 0x03E0 sets only green to 31,
  // and 0x4210 sets every level to 16.
  BmpImage image = Decode(EncodeBmp(l, [](int x, int) { return std::vector<uint32_t>{0x7FFF, 0x03E0, 0x4210}[x]; }));
  EXPECT_EQ(image.pixels[0], 0xFFFF);
  EXPECT_EQ(image.pixels[1], 0x07E0);
  // Green 16 (10000) becomes 100001 = 33, so the pixel is 16 << 11 | 33 << 5 | 16 = 0x8430.
  EXPECT_EQ(image.pixels[2], 0x8430);  // green 16 of 31 is 33 of 63
  // 565 through BITFIELDS, in both places the masks can be: loaded exactly.
  for (uint32_t headerSize : {40u, 56u, 124u}) {
    // With header 40 the writer puts the masks after the header; with 56 and 124 they sit inside
    // it.
    const BmpLayout bf = BmpLayout(4, 2, 16).Compression(3).Header(headerSize).Masks(0xF800, 0x07E0, 0x001F);
    image = Decode(EncodeBmp(bf, [](int x, int y) { return 0x1234u * (x + 1) + 0x0F0Fu * y; }));
    for (int y = 0; y < 2; ++y) {
      // The masks match the 565 output layout, so each raw value should come back unchanged, cut
      // to 16 bits.
      for (int x = 0; x < 4; ++x) EXPECT_EQ(image.pixels[y * 4 + x], (0x1234u * (x + 1) + 0x0F0Fu * y) & 0xFFFF);
    }
  }
  // 32-bit BITFIELDS with red in the low byte.
  const BmpLayout bf32 = BmpLayout(1, 1, 32).Compression(3).Masks(0xFF, 0xFF00, 0xFF0000);
  image = Decode(EncodeBmp(bf32, [](int, int) { return 0x0000FFu; }));
  // A full red level read through a low-byte red mask packs to 0xF800.
  EXPECT_EQ(image.pixels[0], 0xF800);
}

TEST(BmpReader, PaletteDepthsAndTheCoreHeader) {
  const std::vector<uint32_t> palette16 = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080,
                                           0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x111111,
                                           0x222222, 0x333333, 0x444444, 0x555555};
  for (int bits : {1, 2, 4, 8}) {
    for (uint32_t headerSize : {12u, 40u}) {
      SCOPED_TRACE(testing::Message() << bits << " bits, header " << headerSize);
      // The count is capped at 16 because palette16 has 16 entries: 1 bit gives 2 colours, 2 bits
      // give 4, and 4 and 8 bits give 16.
      const int colours = std::min(1 << bits, 16);
      BmpLayout l = BmpLayout(13, 3, bits).Header(headerSize).Palette({palette16.begin(), palette16.begin() + colours});
      // With no count field, the full 1 << bits table is written, padded with black (256 entries
      // at 8 bits).
      if (headerSize == 12) l.palette.resize(size_t{1} << bits, 0);  // the core header has no colour count
      // Cycles through every palette entry across the rows.
      const auto index = [colours](int x, int y) { return static_cast<uint32_t>((x * 3 + y) % colours); };
      const BmpImage image = Decode(EncodeBmp(l, index));
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 13; ++x) ASSERT_EQ(image.pixels[y * 13 + x], Expected(palette16[index(x, y)]));
      }
    }
  }
}

TEST(BmpReader, AnIndexPastTheColoursGivenReadsBlack) {
  const BmpLayout l = BmpLayout(2, 1, 8).Palette({0xFFFFFF, 0xFFFFFF});
  // Index 200 lies beyond the two colours given, while index 1 is the second white.
  const BmpImage image = Decode(EncodeBmp(l, [](int x, int) { return x == 0 ? 1u : 200u; }));
  EXPECT_EQ(image.pixels[0], 0xFFFF);
  EXPECT_EQ(image.pixels[1], 0x0000);
}

TEST(BmpReader, RefusesCompressedMalformedAndOversizedPictures) {
  const BmpLayout good(4, 4, 24);
  // Each case below patches this valid 4 x 4 file. Offsets follow the writer: 10 is the pixel
  // offset, 14 the header size, 18 the width, 22 the height, 26 the planes, 28 the depth and 30
  // the compression.
  const std::vector<uint8_t> base = EncodeBmp(good, Colour);
  auto with = [&base](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> out = base;
    // at() throws if a patch would run past the file's end.
    for (size_t i = 0; i < bytes.size(); ++i) out.at(at + i) = bytes[i];
    return out;
  };
  // Little-endian, as every BMP field is stored.
  auto le32 = [](uint32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  const struct {
    const char* what;
    std::vector<uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"not BM", with(0, {'P', 'K'})},
      {"truncated header", {base.begin(), base.begin() + 30}},
      {"last row cut short", {base.begin(), base.end() - 6}},
      {"RLE8", EncodeBmp(BmpLayout(4, 4, 8).Compression(1).Palette({0}), Colour)},
      {"RLE4", EncodeBmp(BmpLayout(4, 4, 4).Compression(2).Palette({0}), Colour)},
      {"embedded JPEG", with(30, le32(4))},
      {"embedded PNG", with(30, le32(5))},
      {"BITFIELDS on 24 bits", with(30, le32(3))},
      {"zero width", with(18, le32(0))},
      {"negative width", with(18, le32(static_cast<uint32_t>(-4)))},
      {"zero height", with(22, le32(0))},
      {"most negative height", with(22, le32(0x80000000u))},
      {"two planes", with(26, {2, 0})},
      {"depth 7", with(28, {7, 0})},
      {"header size 20", with(14, le32(20))},
      {"pixels past the end", with(10, le32(0x7FFFFFF0u))},
      {"pixels inside the header", with(10, le32(20))},
      {"width over 16 bits", with(18, le32(70000))},
      {"height over 16 bits", with(22, le32(70000))},
      {"too many pixels",
       [&] {
         // Each side passes a 16-bit check on its own; only their product, 65535 squared, is too
         // many pixels.
         std::vector<uint8_t> out = with(18, le32(65535));
         for (size_t i = 0; i < 4; ++i) out.at(22 + i) = le32(65535)[i];
         return out;
       }()},
      {"masks not one run of bits", EncodeBmp(BmpLayout(1, 1, 16).Compression(3).Masks(0xF00F, 0x0FF0, 0), Colour)},
      {"16-bit masks wider than the pixel",
       EncodeBmp(BmpLayout(1, 1, 16).Compression(3).Masks(0xF0000, 0x0FF0, 0xF), Colour)},
  };
  for (const auto& c : cases) {
    BmpImage image;
    EXPECT_FALSE(zoDraw::DecodeBmp(c.file, image)) << c.what;
    // A refused file must not leave a partial picture behind.
    EXPECT_TRUE(image.pixels.empty()) << c.what;
  }
}

// Inputs from the fuzzer's runs (a few of its odd findings; every crash input found goes here too): each must
// be refused cleanly or read within the reader's limits.
TEST(BmpReader, FuzzFindingsAreHandled) {
  const std::filesystem::path folder = std::filesystem::path(ZANTOREX_TEST_DATA) / "bmp";
  ASSERT_TRUE(std::filesystem::exists(folder));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BmpImage image;
    if (zoDraw::DecodeBmp(bytes, image)) {
      // Casting before multiplying keeps the product in size_t instead of int.
      EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height) << entry.path();
    }
  }
}

}  // namespace
