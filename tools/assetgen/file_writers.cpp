/*
 * Builds two plain file formats in memory: an uncompressed 24-bit BMP from top-down RGB bytes, and
 * a 16-bit PCM WAV from samples. The encoders only append to byte vectors through PutTag, Put16
 * and Put32, and WriteFile is the one step that touches the filesystem.
 */
#include "file_writers.h"
#include "engine/byte_writer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {
// Copies exactly four characters without looking for a terminator, so tag must hold at least four.
void PutTag(std::vector<uint8_t>& v, const char* tag) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, rounded up to 16.
  const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * static_cast<uint32_t>(height);
  constexpr uint32_t kHeaders = 14 + 40;
  std::vector<uint8_t> v;
  v.reserve(kHeaders + imageSize);
  v.push_back('B');
  v.push_back('M');
  Put32(v, kHeaders + imageSize);
  Put32(v, 0);
  Put32(v, kHeaders);
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(width));
  Put32(v, static_cast<uint32_t>(height));  // positive: bottom-up
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);  // BI_RGB
  Put32(v, imageSize);
  Put32(v, 2835);  // 72 dpi
  Put32(v, 2835);
  Put32(v, 0);
  Put32(v, 0);
  // A positive height means bottom-up, so the last input row is written first, and each pixel is
  // reordered from RGB to BGR.
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* src = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      v.push_back(src[x * 3 + 2]);
      v.push_back(src[x * 3 + 1]);
      v.push_back(src[x * 3 + 0]);
    }
    for (uint32_t pad = static_cast<uint32_t>(width) * 3; pad < stride; ++pad) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> EncodeWav16(int sampleRate, int channels, const std::vector<int16_t>& samples) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> v;
  v.reserve(44 + dataBytes);
  PutTag(v, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: the 44-byte header minus 8, plus the
  // data.
  Put32(v, 36 + dataBytes);
  PutTag(v, "WAVE");
  PutTag(v, "fmt ");
  Put32(v, 16);
  Put16(v, 1);  // PCM
  Put16(v, static_cast<uint32_t>(channels));
  Put32(v, static_cast<uint32_t>(sampleRate));
  Put32(v, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(v, static_cast<uint32_t>(channels * 2));
  Put16(v, 16);
  PutTag(v, "data");
  Put32(v, dataBytes);
  for (int16_t s : samples) Put16(v, static_cast<uint16_t>(s));
  return v;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked once, after the write, so a failure to open or to write both end in this
  // throw.
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
